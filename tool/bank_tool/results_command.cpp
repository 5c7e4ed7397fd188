#include "tool/bank_tool/results_command.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>
#include <map>

#include "compiler/exit_codes.h"
#include "compiler/path_text.h"
#include "packaging/output_files.h"
#include "results/class_csv.h"
#include "results/class_results.h"
#include "results/class_tables.h"
#include "results/coded_attempts.h"
#include "results/item_analysis.h"
#include "results/results_words.h"
#include "text/finding_words.h"
#include "tool/bank_tool/program_code_test.h"
#include "tool/bank_tool/result_inputs.h"
#include "tool/bank_tool/results_finding_words.h"
#include "tool/bank_tool/results_keys.h"
#include "tool/bank_tool/results_make_words.h"
#include "tool/bank_tool/teacher_secret.h"
#include "tool/bank_tool/terminal_table.h"
#include "tool/bank_tool/tool_words.h"

namespace marvolin {

namespace {

namespace fs = std::filesystem;

std::string_view In(Language language, std::string_view english, std::string_view bulgarian) {
  return language == Language::kBulgarian ? bulgarian : english;
}

bool Holds(std::span<const Wording> table, FindingCode code) {
  return std::any_of(table.begin(), table.end(), [code](const Wording& w) { return w.code == code; });
}

// The reader's findings have its words, the secret's have make's; the files
// and folders this command reads, and the CSV it writes, have its own.
std::span<const Wording> WordsOf(FindingCode code) {
  if (Holds(ResultsReadingWordings(), code)) {
    return ResultsReadingWordings();
  }
  return Holds(ResultsMakeWordings(), code) ? ResultsMakeWordings() : results::ResultsWordings();
}

// "file: words", or "file:line: words" for a line of the codes' list.
void PrintFinding(const Finding& finding, Language language, std::ostream& err) {
  std::string place = finding.place.file;
  if (finding.place.line > 0) {
    place += ":" + std::to_string(finding.place.line);
  }
  const std::string words = RenderFinding(finding, language, WordsOf(finding.code));
  err << TerminalText(place.empty() ? words : place + ": " + words) << '\n';
}

// What is wrong with each file, with its name; a class's files made under
// a secret the teacher's tools lack are said once for all of them, not once
// a file.
void PrintFileFindings(std::span<const results::NamedRead> files, Language language, std::ostream& err) {
  std::map<std::string, long long> unknown_secrets;
  for (const results::NamedRead& file : files) {
    for (const Finding& finding : file.read.findings) {
      const auto* id = finding.values.empty() ? nullptr : std::get_if<std::string>(&finding.values[0]);
      if (finding.code == FindingCode::kResultKeyNotHeld && id != nullptr) {
        ++unknown_secrets[*id];
      } else {
        PrintFinding(finding, language, err);
      }
    }
  }
  for (const auto& [id, count] : unknown_secrets) {
    PrintFinding(MakeFinding(FindingCode::kResultsSecretNotHeld, Severity::kWarning, {}, {count, id}), language, err);
  }
}

// The codes of the list, read by the tests of the files; false when the
// list cannot be read or a line is not a code.
bool AddCodes(const ResultsRequest& request, std::vector<results::NamedRead>& files, std::ostream& err) {
  const std::vector<fs::path> places = {*request.codes};
  const ResultInputs input = ReadResultInputs(places);
  std::vector<Finding> findings = input.findings;
  std::vector<results::CodeTest> tests = results::CodeTestsOf(files);
  if (request.program) {
    if (std::optional<results::CodeTest> test = CodeTestOfProgram(*request.program, findings)) {
      tests.insert(tests.begin(), std::move(*test));
    }
  }
  if (!input.files.empty()) {
    const results::CodeLines lines = results::ReadCodeLines(input.files[0].bytes, input.files[0].shown_as);
    findings.insert(findings.end(), lines.findings.begin(), lines.findings.end());
    std::vector<results::NamedRead> decoded =
        results::DecodeCodeLines(lines.lines, tests, input.files[0].shown_as, findings);
    std::move(decoded.begin(), decoded.end(), std::back_inserter(files));
  }
  for (const Finding& finding : findings) {
    PrintFinding(finding, request.language, err);
  }
  return findings.empty();
}

// "geometria (Геометрия), version 1.0: 25 attempts, 23 counted"; for a test
// asked for and not found, that its files are none.
void PrintHeading(const results::TestTable& table, Language language, std::ostream& out) {
  long long counted = 0;
  for (const results::AttemptRow& row : table.rows) {
    counted += results::Counted(row) ? 1 : 0;
  }
  const std::vector<FindingValue> values = {table.test.name, table.test.title, table.test.version,
                                            static_cast<long long>(table.rows.size()), counted};
  const bool found = !table.test.bank_digest.empty();
  const std::string_view pattern =
      found ? In(language, "{1} ({2}), version {3}: {4} {4|attempt|attempts}, {5} counted",
                 "{1} ({2}), версия {3}: {4} {4|опит|опита}, {5} {5|отчетен|отчетени}")
            : In(language, "{1}: no result of this test was read; {4} {4|result is|results are} of other tests",
                 "{1}: не е прочетен резултат от този тест; {4} {4|резултат е|резултата са} от други тестове");
  out << TerminalText(FillPattern(pattern, values)) << "\n\n";
}

void PrintTables(const results::ClassResults& gathered, Language language, std::ostream& out) {
  const char mark = language == Language::kBulgarian ? ',' : '.';
  bool first = true;
  for (const results::TestTable& table : gathered.tables) {
    out << (first ? "" : "\n");
    first = false;
    PrintHeading(table, language, out);
    PrintTable(results::ClassTable(table, language, mark), out);
    const std::vector<results::QuestionAnalysis> questions = results::AnalyseQuestions(table);
    if (!questions.empty()) {
      out << '\n';
      PrintTable(results::QuestionTable(questions, language, mark), out);
    }
  }
}

}  // namespace

// A CSV is written only where none is, or over one the tool wrote: a
// teacher's own file of that name is never lost.
std::optional<Finding> WriteResultsCsv(const fs::path& file, const std::string& bytes, Language language) {
  const FindingPlace place{PathText(file), 0, 0, Field::kNone, 0};
  std::error_code error;
  const fs::file_status status = fs::symlink_status(file, error);
  if (fs::exists(status)) {
    std::ifstream in(file, std::ios::binary);
    std::string start(256, '\0');
    in.read(start.data(), static_cast<std::streamsize>(start.size()));
    start.resize(static_cast<std::size_t>(in.gcount()));
    if (!fs::is_regular_file(status) || !results::IsResultsCsv(start)) {
      return MakeFinding(FindingCode::kResultsCsvExists, Severity::kError, place);
    }
  }
  const std::optional<Finding> failed =
      WriteInOneStep(file, {reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()}, false);
  if (failed) {
    return MakeFinding(FindingCode::kResultsCsvNotWritten, Severity::kError, place, {ToolWords(*failed, language)});
  }
  return std::nullopt;
}

int ResultsCommand(const ResultsRequest& request, const ResultReader& read, std::ostream& out, std::ostream& err) {
  const ResultInputs inputs = ReadResultInputs(request.places);
  bool faults = !inputs.findings.empty();
  for (const Finding& finding : inputs.findings) {
    PrintFinding(finding, request.language, err);
  }
  std::vector<results::NamedRead> files;
  files.reserve(inputs.files.size());
  for (const ResultInput& input : inputs.files) {
    files.push_back({input.shown_as, read(input.bytes, input.shown_as)});
    const results::ReadFile& file = files.back().read;
    faults = faults || !file.attempt || file.authenticity == results::Authenticity::kAltered;
  }
  PrintFileFindings(files, request.language, err);
  if (request.codes) {
    faults = !AddCodes(request, files, err) || faults;
  }
  const results::ClassResults gathered = results::GatherResults(files, {request.test_name, request.scale});
  PrintTables(gathered, request.language, out);
  if (request.csv) {
    if (const std::optional<Finding> failed =
            WriteResultsCsv(*request.csv, results::ResultsCsv(gathered, request.language), request.language)) {
      PrintFinding(*failed, request.language, err);
      return kExitFaults;
    }
    out << '\n'
        << TerminalText(
               FillPattern(In(request.language, "the tables are written to {1}", "таблиците са записани в {1}"),
                           {PathText(*request.csv)}))
        << '\n';
  }
  return faults ? kExitFaults : 0;
}

int ResultsCommand(const ResultsRequest& request, std::ostream& out, std::ostream& err) {
  const SecretLookup found = ReadTeacherSecret(request.secret_folder);
  if (found.fault) {
    PrintFinding(*found.fault, request.language, err);
  }
  const results::KeyLookup keys = TeacherKeys(found.secret);
  const auto read = [&keys](std::string_view bytes, std::string_view shown_as) {
    return results::ReadResultFileText(bytes, shown_as, keys);
  };
  return ResultsCommand(request, read, out, err);
}

std::optional<results::GradeScale> ThresholdScale(std::string_view text) {
  results::GradeScale scale{results::GradeScale::Kind::kThresholds, {}};
  for (std::size_t i = 0; i < scale.thresholds.size(); ++i) {
    const std::size_t comma = text.find(',');
    const std::string_view part = text.substr(0, comma);
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), scale.thresholds[i]);
    if (error != std::errc{} || end != part.data() + part.size() || part.empty() ||
        (comma == std::string_view::npos) != (i + 1 == scale.thresholds.size())) {
      return std::nullopt;
    }
    text.remove_prefix(comma == std::string_view::npos ? text.size() : comma + 1);
  }
  return results::ValidScale(scale) ? std::optional(scale) : std::nullopt;
}

}  // namespace marvolin
