/*
 * Reads a teacher's list of result codes into attempts that can stand beside those read from
 * files. CodeTestsOf first collects the layouts that the files show, ReadCodeLines splits the list
 * into name, class and code, and DecodeCodeLines tries each code against the layouts in turn.
 * Whatever cannot be read becomes a finding that carries its line in the list, and the remaining
 * lines are still handled.
 */
#include "results/coded_attempts.h"

#include <algorithm>

namespace marvolin::results {

namespace {

// The carriage return is trimmed as well, because lines are split at the line feed alone and a
// CRLF list leaves one at each end.
std::string Trimmed(std::string_view text) {
  const std::size_t start = text.find_first_not_of(" \t\r");
  // All blank or empty: substr from npos would throw.
  if (start == std::string_view::npos) {
    return "";
  }
  return std::string(text.substr(start, text.find_last_not_of(" \t\r") - start + 1));
}

Attempt CodedAttempt(const CodeLine& line, const CodeContent& content, const CodeTest& known) {
  Attempt a;
  a.test = known.test;
  a.pupil_name = line.pupil_name;
  a.pupil_class = line.pupil_class;
  for (std::size_t i = 0; i < known.layout.bank_numbers.size() && i < content.chosen.size(); ++i) {
    // the order shown and each answer's verdict are not in a code
    a.questions.push_back({known.layout.bank_numbers[i], "", content.chosen[i], false});
  }
  a.right = content.right;
  a.total = static_cast<int>(known.layout.bank_numbers.size());
  a.percent = a.total > 0 ? 100 * a.right / a.total : 0;
  a.guessing = content.guessing;
  return a;
}

// Of the tests' verdicts on a code none read, the one that says most: a
// mistyped group rather than "another test's code".
std::vector<Finding> BestFaults(std::vector<std::vector<Finding>> faults) {
  // Only a list with this single finding counts as "another test's code". When every test says so,
  // the first test's list is returned, so faults must not be empty.
  const auto other_test = [](const std::vector<Finding>& f) {
    return f.size() == 1 && f[0].code == FindingCode::kResultCodeOtherTest;
  };
  const auto best = std::find_if(faults.begin(), faults.end(), [&](const auto& f) { return !other_test(f); });
  return best != faults.end() ? *best : faults.front();
}

}  // namespace

std::vector<CodeTest> CodeTestsOf(std::span<const NamedRead> files) {
  std::vector<CodeTest> known;
  for (const NamedRead& file : files) {
    if (!file.read.attempt || file.from_code || file.read.authenticity == Authenticity::kAltered) {
      continue;
    }
    CodeLayout layout = LayoutOf(*file.read.attempt);
    // The layout alone decides whether a test is known already, so the first file with a given
    // layout also supplies the identity its coded attempts will carry.
    if (std::none_of(known.begin(), known.end(), [&](const CodeTest& k) { return k.layout == layout; })) {
      known.push_back({std::move(layout), file.read.attempt->test});
    }
  }
  return known;
}

CodeLines ReadCodeLines(std::string_view text, std::string_view shown_as) {
  CodeLines out;
  int number = 0;
  while (!text.empty()) {
    // A last line without a line feed runs to the end of the text.
    const std::size_t end = std::min(text.find('\n'), text.size());
    const std::string_view line = text.substr(0, end);
    // Steps over the line feed too, but never past the end, which remove_prefix does not allow:
    // for a last line "b", end + 1 is 2 and the size is 1.
    text.remove_prefix(std::min(end + 1, text.size()));
    // Counted before blank lines are skipped, so that the number matches the line the teacher sees
    // in the list.
    ++number;
    if (Trimmed(line).empty()) {
      continue;
    }
    const std::size_t first = line.find(';');
    const std::size_t second = first == std::string_view::npos ? first : line.find(';', first + 1);
    const std::string name = first == std::string_view::npos ? "" : Trimmed(line.substr(0, first));
    // Two separators and a name are required; an empty class or code passes here. Any further ';'
    // stays in the code, as "B;C" in "name;7a;B;C".
    if (second == std::string_view::npos || name.empty()) {
      out.findings.push_back(
          MakeFinding(FindingCode::kResultsCodeLine, Severity::kError, {std::string(shown_as), number, 0, {}, 0}));
      continue;
    }
    out.lines.push_back(
        {number, name, Trimmed(line.substr(first + 1, second - first - 1)), Trimmed(line.substr(second + 1))});
  }
  return out;
}

std::vector<NamedRead> DecodeCodeLines(std::span<const CodeLine> lines, std::span<const CodeTest> known,
                                       std::string_view shown_as, std::vector<Finding>& findings) {
  std::vector<NamedRead> decoded;
  for (const CodeLine& line : lines) {
    const FindingPlace place{std::string(shown_as), line.line, 0, Field::kResults, 0};
    // Without a known test there would be no faults for BestFaults to choose from, so each line
    // gets its own finding here.
    if (known.empty()) {
      findings.push_back(MakeFinding(FindingCode::kResultsCodeNoTest, Severity::kError, place));
      continue;
    }
    std::vector<std::vector<Finding>> faults;
    const CodeTest* match = nullptr;
    DecodedCode code;
    for (const CodeTest& test : known) {
      code = DecodeResultCode(line.code, test.layout);
      // The loop stops at once, so code still holds the content that belongs to match when the
      // attempt is built below.
      if (code.content) {
        match = &test;
        break;
      }
      faults.push_back(code.findings);
    }
    if (match == nullptr) {
      for (Finding fault : BestFaults(std::move(faults))) {
        // The decoder is given only the code, not its place in the list, so file and line are
        // filled in here; the rest of the fault's place is kept.
        fault.place.file = place.file;
        fault.place.line = place.line;
        findings.push_back(std::move(fault));
      }
      continue;
    }
    NamedRead read;
    read.file = std::string(shown_as) + ":" + std::to_string(line.line);
    read.read.attempt = CodedAttempt(line, *code.content, *match);
    read.read.authenticity = Authenticity::kNotChecked;
    read.from_code = true;
    decoded.push_back(std::move(read));
  }
  return decoded;
}

}  // namespace marvolin::results
