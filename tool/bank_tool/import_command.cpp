/*
 * Turns a GIFT, Aiken or Moodle XML file into a bank: the bytes are read, parsed into
 * ImportedQuestions, their pictures fitted, and the result copied into a BankDocument with its
 * settings rows. ImportCommand goes the whole way, printing faults and then either checking the
 * bank or putting it in its folder. ImportQuestions stops after the pictures and hands a failure
 * back in the error field, leaving title and bank to ImportTitle and MakeBank. Pictures have to be
 * fitted before the warnings are printed and before MakeBank copies the entries, since fitting
 * changes both findings and entries.
 */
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
#include "tool/bank_tool/question_file_check.h"
#include "tool/formats/aiken/aiken_reader.h"
#include "tool/formats/gift/gift_reader.h"
#include "tool/formats/html_text.h"
#include "tool/formats/import_words.h"
#include "tool/formats/moodle_xml/moodle_xml_reader.h"
#include "tool/formats/text_lines.h"

namespace marvolin {
namespace {

namespace fs = std::filesystem;

// One less than the largest test the import accepts: a file with exactly kMaxRunQuestions
// questions passes CountProblem but gets the guessing check switched off.
constexpr int kMaxWithGuessing = kMaxRunQuestions - 1;
// Places in bank.settings, counted from 0, so kTitleRow = 3 is the 4th row. They have to match the
// order in which MakeBank lists the rows, because Report reads the rows back through them.
constexpr std::size_t kPhraseRow = 1;
constexpr std::size_t kGuessingRow = 2;
constexpr std::size_t kTitleRow = 3;

// Rounds up, so that a file just over a limit is not shown with the limit's own number: 10485761
// bytes, one more than 10 MB, give 11, while 10485760 give 10.
long long MegabyteCount(std::uintmax_t bytes) {
  constexpr std::uintmax_t kMegabyte = std::uintmax_t{1024} * 1024;
  return static_cast<long long>((bytes + kMegabyte - 1) / kMegabyte);
}

// The teacher's file, or why it cannot be read.
std::variant<std::string, Finding> ReadQuestionFile(const fs::path& file) {
  using Read = std::variant<std::string, Finding>;
  const std::string name = PathText(file);
  // The limit goes in with the read, and a refusal comes back as a value, which the switch turns
  // into the sentence for the user.
  TeacherFile read = ReadTeacherFile(file, kMaxQuestionFileBytes);
  switch (read.refused) {
    case TeacherFile::Refused::kNo:
      break;
    case TeacherFile::Refused::kFolder:
      // The alternative is chosen by its index: 0 holds the bytes, 1 the fault. Both callers test
      // index() == 1 before they take either out.
      return Read(std::in_place_index<1>, text::FileFault(FindingCode::kImportFileIsFolder, name));
    case TeacherFile::Refused::kNotAFile:
      return Read(std::in_place_index<1>, text::FileFault(FindingCode::kImportFileNotRegular, name));
    case TeacherFile::Refused::kTooLarge:
      // Both the file's size and the limit are told, in megabytes rounded up; the 0 stands where a
      // line number would, as the fault belongs to the file as a whole.
      return Read(std::in_place_index<1>,
                  text::FileFault(FindingCode::kImportFileTooLarge, name, 0,
                                  {MegabyteCount(read.size), MegabyteCount(kMaxQuestionFileBytes)}));
    // A file that is missing and one that cannot be opened for reading share one message.
    case TeacherFile::Refused::kMissing:
    case TeacherFile::Refused::kUnreadable:
      return Read(std::in_place_index<1>, text::FileFault(FindingCode::kImportFileMissing, name));
  }
  return Read(std::in_place_index<0>, std::move(read.bytes));
}

// A file with hundreds of faults is not read by anyone line by line: the
// first ones show what is wrong, the count tells how much.
constexpr std::size_t kShownWarnings = 50;

// With 53 lines the first 50 are printed and a note counts the other 3; with exactly 50 there is
// no note.
void PrintWarnings(const ImportedQuestions& imported, Language language, std::ostream& err) {
  const std::vector<std::string> lines = ImportLines(imported.findings, language);
  for (std::size_t i = 0; i < lines.size() && i < kShownWarnings; ++i) {
    err << lines[i] << '\n';
  }
  if (lines.size() > kShownWarnings) {
    const std::size_t rest = lines.size() - kShownWarnings;
    err << ImportWords(MakeFinding(FindingCode::kImportMoreNotShown, Severity::kNote, {}, {ImportCount(rest)}),
                       language)
        << '\n';
  }
}

// True for a picture refused only for its format, which converting can cure, and for a readable
// one too large in pixels or in bytes. A picture with another problem gives false, so FitPictures
// does not try to convert it and reports it as damaged.
bool NeedsFitting(const PictureFacts& facts, std::size_t bytes) {
  const bool other_format = facts.problem && facts.fault == PictureFault::kOtherFormat;
  return other_format ||
         (!facts.problem && (LargerThanFigureBox(facts.width, facts.height) || bytes > kMaxPictureBytes));
}

// Changes only a to z, without regard to the locale: "webp" becomes "WEBP", and digits and other
// bytes stay.
std::string Upper(const std::string& format) {
  std::string upper;
  for (const char c : format) {
    upper += c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  }
  return upper;
}

// Pictures larger than the window's figure box are scaled down to fit, since
// the window would show only their top left; pictures the build would refuse
// are left out, the question kept.
void FitPictures(const std::string& file, ImportedQuestions& imported) {
  for (std::size_t k = 0; k < imported.questions.size(); ++k) {
    ImportedQuestion& question = imported.questions[k];
    auto& image = question.entry.image;
    if (image.empty()) {
      continue;
    }
    // Puts a finding at the question's line in the file and under its number, counted from 1: k =
    // 0 is question 1. Findings are added to those of the reader, so one list holds both.
    const auto tell = [&](Finding finding) {
      finding.place = {file, question.line, static_cast<int>(k) + 1, Field::kPicture, 0};
      imported.findings.push_back({std::move(finding), ""});
    };
    const auto warn = [&](FindingCode code, std::vector<FindingValue> values) {
      tell(MakeFinding(code, Severity::kWarning, {}, std::move(values)));
    };
    PictureFacts facts = DecodeWithQt(image);
    std::optional<Finding> left_out;
    if (NeedsFitting(facts, image.size())) {
      // The picture is replaced only when the fitting succeeded; otherwise the question's own
      // bytes are still there until the block for left-out pictures clears them.
      if (FittedPicture fitted = FitIntoFigureBox(image); !fitted.problem) {
        // The format compared here is that of the picture as it came, so a JPEG that was merely
        // scaled gets no word about conversion.
        if (fitted.format != "jpeg") {
          warn(FindingCode::kImportPictureSavedAsJpeg, {Upper(fitted.format)});
        }
        // A picture fitted only for its format or its byte count can keep its width and height,
        // and then nothing is said of scaling.
        if (fitted.fitted_width != fitted.width || fitted.fitted_height != fitted.height) {
          warn(FindingCode::kImportPictureScaled,
               {static_cast<long long>(fitted.width), static_cast<long long>(fitted.height),
                static_cast<long long>(fitted.fitted_width), static_cast<long long>(fitted.fitted_height)});
        }
        image = std::move(fitted.bytes);
        // Decoded again because the first facts describe the old bytes: a picture converted from
        // another format would otherwise still carry its old problem and be left out just below.
        facts = DecodeWithQt(image);
      } else {
        // With left_out set, the next test is passed over, so a picture that could not be fitted
        // is reported once, with the fitter's reason and not the decoder's.
        left_out = std::move(fitted.problem);
      }
    }
    if (!left_out && facts.problem) {
      // The picture reader's own sentence, which the import has no code of
      // its own for.
      left_out = MakeFinding(FindingCode::kImportPictureDamaged, Severity::kError, {}, {*facts.problem});
    }
    if (left_out) {
      // The picture is lost to the test, so the finding counts as an error whatever severity it
      // came with. This does not stop ImportCommand by itself: it gives up on imported.error, not
      // on a finding in the list.
      left_out->severity = Severity::kError;
      tell(std::move(*left_out));
      // An empty image is how a question without a picture looks, here and at the top of this
      // loop, so the question goes on as a plain text one.
      image.clear();
      question.entry.image_description.clear();  // it described the picture left out
    }
  }
}

// What to do when the questions that could be imported make no test.
std::optional<Finding> CountProblem(std::size_t count, std::size_t skipped, const std::string& file) {
  // Both limits are themselves allowed: exactly kMinRunQuestions or kMaxRunQuestions questions
  // give no problem. When questions were skipped the message is another one, since the file may
  // hold enough questions of which too few could be imported.
  if (count < kMinRunQuestions) {
    return MakeFinding(skipped > 0 ? FindingCode::kImportTooFewSkipped : FindingCode::kImportTooFew, Severity::kError,
                       {}, {static_cast<long long>(kMinRunQuestions), ImportCount(count), file});
  }
  if (count > kMaxRunQuestions) {
    return MakeFinding(FindingCode::kImportTooMany, Severity::kError, {},
                       {static_cast<long long>(kMaxRunQuestions), ImportCount(count), file});
  }
  return std::nullopt;
}

std::string Said(FindingCode code, Language language, std::vector<FindingValue> values = {}) {
  return ImportWords(MakeFinding(code, Severity::kNote, {}, std::move(values)), language);
}

fs::path FolderNamed(const fs::path& given) {
  // Works on the text of the path without looking at the disk: "tests/../geometria/" becomes
  // "geometria/", whose file name is empty, and the parent path then gives "geometria".
  fs::path folder = given.lexically_normal();
  return folder.has_filename() ? folder : folder.parent_path();  // "my-test/" names my-test
}

// Reads the switches back from the rows of the finished bank instead of working them out again, so
// what is told is what the bank holds. It needs the rows as MakeBank lays them out.
void Report(const BankDocument& bank, Language language, std::ostream& out) {
  const bool phrase = SwitchFlag(bank.settings[kPhraseRow]) == 1;
  const bool guessing = SwitchFlag(bank.settings[kGuessingRow]) == 1;
  out << Said(FindingCode::kImportTitleLine, language, {bank.settings[kTitleRow]}) << '\n';
  out << Said(phrase ? FindingCode::kImportPhraseOn : FindingCode::kImportPhraseOff, language) << '\n';
  out << (guessing ? Said(FindingCode::kImportGuessingOn, language)
                   : Said(FindingCode::kImportGuessingOff, language, {ImportCount(bank.questions.size())}))
      << '\n';
  out << Said(FindingCode::kImportReviewSwitches, language) << '\n';
}

// A title in another encoding, shown with what cannot be read as U+FFFD, and
// where it came from; nothing when it is UTF-8.
std::optional<Finding> TitleProblem(const std::string& title, const ImportRequest& request) {
  if (utf8::FirstInvalid(title) == std::string::npos) {
    return std::nullopt;
  }
  std::string shown;
  // Copies the valid stretch, then puts one mark for the bad byte and goes on after it. For the
  // bytes a, b, 0xFF, c the first turn finds 2, adds "ab" and the mark and drops 3 bytes; the
  // second finds nothing bad, adds "c" and stops.
  for (std::string_view rest = title; !rest.empty();) {
    const std::size_t bad = utf8::FirstInvalid(rest);
    shown += rest.substr(0, bad);
    // Leaving here keeps npos out of the bad + 1 below, which would wrap round to 0 and drop
    // nothing.
    if (bad == std::string_view::npos) {
      break;
    }
    shown += "\uFFFD";
    rest.remove_prefix(bad + 1);
  }
  // An empty option counts as not given, the same as in ImportTitle, so the message names the
  // option only when the title was taken from it.
  if (request.title && !request.title->empty()) {
    return MakeFinding(FindingCode::kImportTitleOptionNotUtf8, Severity::kError, {}, {shown});
  }
  return MakeFinding(FindingCode::kImportTitleFileNameNotUtf8, Severity::kError, {}, {PathText(request.source), shown});
}

// Each reader gets the same pair of functions for HTML and Markdown text, so marked-up text is
// turned into plain entries by the same code whatever the file's format.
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
  // Starts as false for a file without questions; the loop alone would leave it true, as no
  // question speaks against it. After that a single question without a missing word switches
  // phrase mode off.
  bool phrase = !imported.questions.empty();
  for (const ImportedQuestion& question : imported.questions) {
    phrase = phrase && question.missing_word;
  }
  const bool guessing = imported.questions.size() <= kMaxWithGuessing;
  BankDocument bank;
  // The order of the rows is their meaning: kPhraseRow, kGuessingRow and kTitleRow point into this
  // list. A switch is the last digit of its row, so 20 questions that all have a gap give rows 1
  // and 2 ending in 1. The wording is the same in whichever language the messages are.
  bank.settings = {
      "Настройки - последната цифра",
      std::string("ЧЕО - фраза от 2 части - ") + (phrase ? "1" : "0"),
      std::string("Проверка за Тото - ") + (guessing ? "1" : "0"),
      title,
      "Дава описание - 1",
      "Дава обяснения - 1",
  };
  for (const ImportedQuestion& question : imported.questions) {
    // Copied and not moved, because ImportCommand still hands the imported questions to
    // CheckImportedBank beside the bank.
    bank.questions.push_back(question.entry);
  }
  return bank;
}

// Prints nothing: a file that cannot be read and one that cannot be parsed both come back with
// error set, which the caller has to test first. The number of questions and the title are not
// checked here.
ImportedQuestions ImportQuestions(QuestionFile kind, const fs::path& source) {
  const std::string file = source.string();
  const auto read = ReadQuestionFile(source);
  if (read.index() == 1) {
    ImportedQuestions failed;
    failed.error = std::get<1>(read);
    return failed;
  }
  ImportedQuestions imported = Read(kind, file, std::get<0>(read));
  // After an error of the reader the pictures are left as they are, since the questions will not
  // be used.
  if (!imported.error) {
    FitPictures(file, imported);
  }
  return imported;
}

// The requested title comes first, then the one found in the file, then the file's name without
// its ending: algebra.gift gives "algebra". An empty request is passed over like a missing one.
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

// Gives kExitFaults at the first fault that stops the import, and the bank's folder is written
// only by PutBankInPlace near the end, so an earlier return leaves an existing bank as it was.
int ImportCommand(const ImportRequest& request, std::ostream& out, std::ostream& err) {
  const std::string file = PathText(request.source);
  const auto read = ReadQuestionFile(request.source);
  if (read.index() == 1) {
    err << ImportLine({std::get<1>(read), ""}, request.language) << '\n';
    return kExitFaults;
  }
  // Points into read, which has to live as long as the text is used; the file's bytes are not
  // copied.
  const std::string* text = &std::get<0>(read);
  // Asked before the questions are parsed, so that a folder that cannot be used is told at once
  // and not after a long list of warnings. A check writes no folder and so does not ask.
  if (const auto problem =
          request.check_only ? std::nullopt : FolderProblem(request.folder, request.replace, request.language)) {
    err << *problem << '\n';
    return kExitFaults;
  }
  ImportedQuestions imported = Read(request.kind, file, *text);
  if (imported.error) {
    err << ImportLine({*imported.error, ""}, request.language) << '\n';
    return kExitFaults;
  }
  FitPictures(file, imported);
  const Language language = request.language;
  // Comes after FitPictures, so the list includes what happened to the pictures.
  PrintWarnings(imported, language, err);
  const std::size_t count = imported.questions.size();
  // Needs found to be at least count, as the subtraction is unsigned. With 12 questions found and
  // 10 imported, 2 were skipped.
  const std::size_t skipped = static_cast<std::size_t>(imported.found) - count;
  out << Said(FindingCode::kImportSummary, language,
              {ImportCount(count), static_cast<long long>(imported.found), ImportCount(skipped)})
      << '\n';
  if (const auto problem = CountProblem(count, skipped, file)) {
    err << ImportWords(*problem, language) << '\n';
    return kExitFaults;
  }
  const std::string title = ImportTitle(imported, request.source, request.title);
  // Tested on the finished title, after it was joined into one line, because this is the very text
  // that becomes the settings row.
  if (const auto problem = TitleProblem(title, request)) {
    err << ImportWords(*problem, language) << '\n';
    return kExitFaults;
  }
  const BankDocument bank = MakeBank(imported, title);
  // For a check the exit code is that of the bank's checks, and the function ends before a folder
  // is named or written. The imported questions go along with the bank because they carry the
  // lines of the file.
  if (request.check_only) {
    Report(bank, language, out);
    return CheckImportedBank(bank, imported, file, language, out, err);
  }
  const fs::path folder = FolderNamed(request.folder);
  Placing placing;
  placing.replace = request.replace;
  placing.language = request.language;
  // A failure comes back as a sentence ready to print. The settings are reported only after this
  // has succeeded, so out does not describe a bank that was not put in place.
  if (const auto failure = PutBankInPlace(bank, folder, placing, err)) {
    err << *failure << '\n';
    return kExitFaults;
  }
  Report(bank, language, out);
  if (request.tell_folder) {
    out << Said(FindingCode::kImportWrote, language, {PathText(folder / kBankFileName)}) << '\n';
  }
  return 0;
}

}  // namespace marvolin
