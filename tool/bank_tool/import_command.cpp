#include "tool/bank_tool/import_command.h"

#include <sstream>
#include <system_error>
#include <variant>

#include "bank/bank_source.h"
#include "bank/bolk_danni.h"
#include "compiler/bank_checks.h"
#include "compiler/exit_codes.h"
#include "compiler/path_text.h"
#include "compiler/picture_decoder.h"
#include "compiler/teacher_file.h"
#include "text/utf8.h"
#include "tool/bank_tool/bank_replacement.h"
#include "tool/bank_tool/picture_fitting.h"
#include "tool/formats/aiken/aiken_reader.h"
#include "tool/formats/gift/gift_reader.h"
#include "tool/formats/html_text.h"
#include "tool/formats/moodle_xml/moodle_xml_reader.h"
#include "tool/formats/text_lines.h"

namespace marvolin {
namespace {

namespace fs = std::filesystem;

constexpr int kMaxWithGuessing = kMaxRunQuestions - 1;
constexpr std::size_t kPhraseRow = 1;
constexpr std::size_t kGuessingRow = 2;
constexpr std::size_t kTitleRow = 3;

// The teacher's file, or why it cannot be read.
std::variant<std::string, std::string> ReadQuestionFile(const fs::path& file) {
  const std::string name = PathText(file);
  TeacherFile read = ReadTeacherFile(file, kMaxQuestionFileBytes);
  const auto refused = [](std::string why) {
    return std::variant<std::string, std::string>(std::in_place_index<1>, std::move(why));
  };
  switch (read.refused) {
    case TeacherFile::Refused::kNo:
      break;
    case TeacherFile::Refused::kFolder:
      return refused(name + ": is a folder; give the question file (.gift or .txt) to import");
    case TeacherFile::Refused::kNotAFile:
      return refused(name + ": is not a file but a device or a pipe (or a link to one); give the question file");
    case TeacherFile::Refused::kTooLarge:
      return refused(name + ": the file is " + Megabytes(read.size) + ", and a question file may be at most " +
                     Megabytes(kMaxQuestionFileBytes) +
                     "; a whole test with its pictures takes a few MB: split the file");
    case TeacherFile::Refused::kMissing:
    case TeacherFile::Refused::kUnreadable:
      return refused(name + ": the file does not exist or cannot be read");
  }
  return std::variant<std::string, std::string>(std::in_place_index<0>, std::move(read.bytes));
}

// A file with hundreds of faults is not read by anyone line by line: the
// first ones show what is wrong, the count tells how much.
constexpr std::size_t kShownWarnings = 50;

void PrintWarnings(const std::vector<std::string>& warnings, std::ostream& err) {
  for (std::size_t i = 0; i < warnings.size() && i < kShownWarnings; ++i) {
    err << warnings[i] << '\n';
  }
  if (warnings.size() > kShownWarnings) {
    const std::size_t rest = warnings.size() - kShownWarnings;
    err << "... and " << rest << (rest == 1 ? " more warning" : " more warnings") << " not shown\n";
  }
}

// Pictures larger than the window's figure box are scaled down to fit, since
// the window would show only their top left; pictures the build would refuse
// are left out, the question kept.
void FitPictures(const std::string& file, ImportedQuestions& imported) {
  for (ImportedQuestion& question : imported.questions) {
    auto& image = question.entry.image;
    if (image.empty()) {
      continue;
    }
    const std::string where = file + ":" + std::to_string(question.line) + ": the question's picture";
    PictureFacts facts = DecodeWithQt(image);
    const bool other_format = facts.problem && facts.fault == PictureFault::kOtherFormat;
    if (other_format ||
        (!facts.problem && (LargerThanFigureBox(facts.width, facts.height) || image.size() > kMaxPictureBytes))) {
      if (FittedPicture fitted = FitIntoFigureBox(image); !fitted.problem) {
        if (fitted.format != "jpeg") {
          std::string said = where + " is a ";
          for (const char c : fitted.format) {
            said += c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
          }
          said += " file and is saved as JPEG";
          imported.warnings.push_back(said);
        }
        if (fitted.fitted_width != fitted.width || fitted.fitted_height != fitted.height) {
          imported.warnings.push_back(where + " is " + std::to_string(fitted.width) + " × " +
                                      std::to_string(fitted.height) + " pixels and is scaled down to " +
                                      std::to_string(fitted.fitted_width) + " × " +
                                      std::to_string(fitted.fitted_height) + " to fit the window's figure box");
        }
        image = std::move(fitted.bytes);
        facts = DecodeWithQt(image);
      } else {
        facts.problem = fitted.problem;
      }
    }
    if (facts.problem) {
      imported.warnings.push_back(where + " is left out: " + *facts.problem);
      image.clear();
      question.entry.image_description.clear();  // it described the picture left out
    }
  }
}

std::string On(bool on) { return on ? "on" : "off"; }

// What to do when the questions that could be imported make no test.
std::optional<std::string> CountProblem(std::size_t count, std::size_t skipped, const std::string& file) {
  if (count < kMinRunQuestions) {
    return "a test needs at least " + std::to_string(kMinRunQuestions) + " questions, and " + std::to_string(count) +
           (count == 1 ? " was" : " were") + " imported; add questions to " + file +
           (skipped > 0 ? " or rewrite the skipped ones as the warnings above say" : "");
  }
  if (count > kMaxRunQuestions) {
    return "a test holds at most " + std::to_string(kMaxRunQuestions) + " questions, and " + std::to_string(count) +
           " were imported; split " + file + " into files of at most " + std::to_string(kMaxRunQuestions) +
           " questions and import each into its own folder";
  }
  return std::nullopt;
}

fs::path FolderNamed(const fs::path& given) {
  fs::path folder = given.lexically_normal();
  return folder.has_filename() ? folder : folder.parent_path();  // "my-test/" names my-test
}

void Report(const BankDocument& bank, std::ostream& out) {
  const bool phrase = SwitchFlag(bank.settings[kPhraseRow]) == 1;
  const bool guessing = SwitchFlag(bank.settings[kGuessingRow]) == 1;
  out << "title: " << bank.settings[kTitleRow] << '\n';
  out << "phrase mode: " << On(phrase)
      << (phrase ? " (every question is a sentence with a gap)" : " (not every question is a sentence with a gap)")
      << '\n';
  out << "guessing check: " << On(guessing)
      << (guessing
              ? " (question 1 is asked twice)"
              : " (" + std::to_string(bank.questions.size()) + " questions leave no room for the copy of question 1)")
      << '\n';
  out << "explanations in the review: on; paging in the review: on\n";
}

// A title in another encoding, shown with what cannot be read as U+FFFD, and
// where it came from; nothing when it is UTF-8.
std::optional<std::string> TitleProblem(const std::string& title, const ImportRequest& request) {
  if (utf8::FirstInvalid(title) == std::string::npos) {
    return std::nullopt;
  }
  std::string shown;
  for (std::string_view rest = title; !rest.empty();) {
    const std::size_t bad = utf8::FirstInvalid(rest);
    shown += rest.substr(0, bad);
    if (bad == std::string_view::npos) {
      break;
    }
    shown += "\uFFFD";
    rest.remove_prefix(bad + 1);
  }
  if (request.title && !request.title->empty()) {
    return "--title \"" + shown +
           "\": not UTF-8 text; give the title in UTF-8 (the command window may use another encoding)";
  }
  return PathText(request.source) + ": the file's name, the test's title \"" + shown +
         "\", is not UTF-8 text (it may be in Windows-1251); rename the file, or give the title with --title";
}

ImportedQuestions Read(QuestionFile kind, const std::string& file, const std::string& text) {
  switch (kind) {
    case QuestionFile::kGift:
      return ReadGift(file, text, {ReadHtml, ReadMarkdown});
    case QuestionFile::kAiken:
      return ReadAiken(file, text, {ReadHtml, ReadMarkdown});
    case QuestionFile::kMoodleXml:
      return ReadMoodleXml(file, text, {ReadHtml, ReadMarkdown});
  }
  return {};
}

}  // namespace

BankDocument MakeBank(const ImportedQuestions& imported, const std::string& title) {
  bool phrase = !imported.questions.empty();
  for (const ImportedQuestion& question : imported.questions) {
    phrase = phrase && question.missing_word;
  }
  const bool guessing = imported.questions.size() <= kMaxWithGuessing;
  BankDocument bank;
  bank.settings = {
      "Настройки - последната цифра",
      std::string("ЧЕО - фраза от 2 части - ") + (phrase ? "1" : "0"),
      std::string("Проверка за Тото - ") + (guessing ? "1" : "0"),
      title,
      "Дава описание - 1",
      "Дава обяснения - 1",
  };
  for (const ImportedQuestion& question : imported.questions) {
    bank.questions.push_back(question.entry);
  }
  return bank;
}

ImportedQuestions ImportQuestions(QuestionFile kind, const fs::path& source) {
  const std::string file = source.string();
  const auto read = ReadQuestionFile(source);
  if (read.index() == 1) {
    ImportedQuestions failed;
    failed.error = std::get<1>(read);
    return failed;
  }
  ImportedQuestions imported = Read(kind, file, std::get<0>(read));
  if (imported.error.empty()) {
    FitPictures(file, imported);
  }
  return imported;
}

std::string ImportTitle(const ImportedQuestions& imported, const fs::path& source,
                        const std::optional<std::string>& requested) {
  std::string title = requested.value_or("");
  if (title.empty()) {
    title = imported.title.empty() ? PathText(source.stem()) : imported.title;
  }
  // The title is a settings row, which stays on one line and holds no
  // character that the exports cannot carry.
  return text::JoinOnOneLine(text::SplitLines(text::CarriedInTitle(title)));
}

int ImportCommand(const ImportRequest& request, std::ostream& out, std::ostream& err) {
  const std::string file = PathText(request.source);
  const auto read = ReadQuestionFile(request.source);
  if (read.index() == 1) {
    err << std::get<1>(read) << '\n';
    return kExitFaults;
  }
  const std::string* text = &std::get<0>(read);
  if (const auto problem = FolderProblem(request.folder, request.replace)) {
    err << *problem << '\n';
    return kExitFaults;
  }
  ImportedQuestions imported = Read(request.kind, file, *text);
  if (!imported.error.empty()) {
    err << imported.error << '\n';
    return kExitFaults;
  }
  FitPictures(file, imported);
  PrintWarnings(imported.warnings, err);
  const std::size_t count = imported.questions.size();
  const std::size_t skipped = static_cast<std::size_t>(imported.found) - count;
  out << "imported " << count << " of " << imported.found << " questions, " << skipped << " skipped\n";
  if (const auto problem = CountProblem(count, skipped, file)) {
    err << "no bank written: " << *problem << '\n';
    return kExitFaults;
  }
  const std::string title = ImportTitle(imported, request.source, request.title);
  if (const auto problem = TitleProblem(title, request)) {
    err << "no bank written: " << *problem << '\n';
    return kExitFaults;
  }
  const BankDocument bank = MakeBank(imported, title);
  const fs::path folder = FolderNamed(request.folder);
  Placing placing;
  placing.replace = request.replace;
  placing.language = request.language;
  if (const auto failure = PutBankInPlace(bank, folder, placing, err)) {
    err << *failure << '\n';
    return kExitFaults;
  }
  Report(bank, out);
  out << "wrote " << PathText((folder / kBankFileName)) << "; change the switches in its settings rows if needed\n";
  return 0;
}

}  // namespace marvolin
