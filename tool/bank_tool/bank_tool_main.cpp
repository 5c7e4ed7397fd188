// marvolin-bank: the bank tool for teachers. Makes the pupils' programs of a
// test, checks a bank folder, makes one from a GIFT, Aiken or Moodle XML file,
// and writes a bank out as GIFT or Moodle XML.
#include <algorithm>
#include <cctype>
#include <exception>
#include <filesystem>
#include <iostream>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#ifdef _WIN32
#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>
#endif

#include "bank/results_folder.h"
#include "build_settings.h"
#include "compiler/bank_check_words.h"
#include "compiler/bank_checks.h"
#include "compiler/exit_codes.h"
#include "compiler/path_text.h"
#include "compiler/picture_decoder.h"
#include "tool/bank_tool/bank_folder_writer.h"
#include "tool/bank_tool/export_command.h"
#include "tool/bank_tool/import_command.h"
#include "tool/bank_tool/make_command.h"
#include "tool/bank_tool/message_language.h"
#include "tool/bank_tool/picture_fitting.h"
#include "tool/bank_tool/results_command.h"
#include "tool/bank_tool/results_make_words.h"
#include "tool/bank_tool/secret_command.h"
#include "tool/bank_tool/teacher_secret.h"
#include "tool/bank_tool/tool_words.h"
#include "tool/formats/html_text.h"

namespace {

namespace fs = std::filesystem;
using marvolin::kExitFaults;
using marvolin::kExitUsage;
using marvolin::PathOf;
using marvolin::PathText;

using marvolin::FindingCode;

// Asks the system settings afresh at each call and keeps nothing, so it also works where no
// command is running: in the handlers of RunGuarded and in the console's closing prompt.
marvolin::Language ToolLanguage() { return marvolin::MessageLanguage(marvolin::SystemLanguageSettings()); }

std::string Words(FindingCode code, std::vector<marvolin::FindingValue> values = {}) {
  return marvolin::ToolWords(code, ToolLanguage(), std::move(values));
}

// Writes the reason and then the hint about help to the error stream, and gives back the exit
// code, so that a parser can refuse in one return statement. The parsers call it before they start
// their command, so a refused command line has done none of its work.
int Usage(FindingCode why, std::vector<marvolin::FindingValue> values = {}) {
  std::cerr << "marvolin-bank: " << Words(why, std::move(values)) << '\n' << Words(FindingCode::kUsageSeeHelp) << '\n';
  return kExitUsage;
}

// The window shows a picture at its own size from the top left: a larger
// one is cut off, which the build allows.
void AddFigureBoxWarnings(const fs::path& folder, marvolin::ReadResult& result) {
  // Counts questions from 1 and goes up before the test for a picture, so a question without one
  // still takes its number: with pictures on the first and third questions only, the places name 1
  // and 3.
  int k = 0;
  for (const marvolin::QuestionEntry& question : result.document.questions) {
    ++k;
    if (question.image.empty()) {
      continue;
    }
    const marvolin::PictureFacts facts = marvolin::DecodeWithQt(question.image);
    if (marvolin::LargerThanFigureBox(facts.width, facts.height)) {
      marvolin::FindingPlace place{PathText(folder / "bank.json"), 0, k, marvolin::Field::kPicture, 0};
      // Added as a warning because Check asks result.ok() again afterwards: the bank should still
      // pass with an oversized picture.
      result.findings.push_back(marvolin::MakeFinding(
          marvolin::FindingCode::kPictureLargerThanFigureBox, marvolin::Severity::kWarning, std::move(place),
          {facts.width, facts.height, marvolin::kFigureBoxWidth, marvolin::kFigureBoxHeight}));
    }
  }
}

// The kind of a question file, for a file whose name says it is one.
std::optional<marvolin::QuestionFile> QuestionFileKind(const fs::path& file) {
  // The error code overload does not throw for a missing path but answers false, so a mistyped
  // "test.gift" still counts as a question file and is reported by the import's reading. A folder
  // that happens to be called "bank.xml" is treated as a bank folder.
  std::error_code error;
  if (fs::is_directory(file, error)) {
    return std::nullopt;
  }
  std::string extension = PathText(file.extension());
  // Lower case on both sides lets "TEST.GIFT" match. The parameter is unsigned char because
  // std::tolower is undefined for negative values, which the bytes of non-ASCII letters are where
  // char is signed.
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (extension == ".gift") {
    return marvolin::QuestionFile::kGift;
  }
  // The extension alone decides, so GIFT questions saved as .txt are read as Aiken here. The
  // import commands take the kind from the command's name instead.
  if (extension == ".txt") {
    return marvolin::QuestionFile::kAiken;
  }
  if (extension == ".xml") {
    return marvolin::QuestionFile::kMoodleXml;
  }
  return std::nullopt;
}

// A question file is checked as the import reads it, and the bank it makes
// as check checks a folder, at the file's lines; nothing is written.
int CheckQuestionFile(marvolin::QuestionFile kind, const fs::path& file) {
  // The folder, title and replace fields keep their defaults, since a check has no bank folder to
  // fill.
  marvolin::ImportRequest request;
  request.kind = kind;
  request.source = file;
  request.language = ToolLanguage();
  request.check_only = true;
  return marvolin::ImportCommand(request, std::cout, std::cerr);
}

int Check(const fs::path& folder) {
  using marvolin::Severity;
  marvolin::ReadResult result = marvolin::ReadBankFolder(folder);
  // Pictures are decoded for their size only once the bank has passed its checks; a bank with
  // errors gets no figure box warnings.
  if (result.ok()) {
    AddFigureBoxWarnings(folder, result);
  }
  const marvolin::Language language = ToolLanguage();
  // Two passes put all errors before all warnings, whatever order the findings were collected in.
  for (const Severity severity : {Severity::kError, Severity::kWarning}) {
    for (const std::string& line : marvolin::BankFindingLines(result.findings, severity, language)) {
      std::cerr << line << '\n';
    }
  }
  if (!result.ok()) {
    const auto count = static_cast<long long>(result.ErrorCount());
    std::cerr << "marvolin-bank: " << Words(FindingCode::kBankFaultsNoProgram, {count, PathText(folder)}) << '\n';
    return kExitFaults;
  }
  // Where the results of a test made of it go: checked as make checks it.
  const std::string& results = result.document.results_folder;
  // An empty results_folder is no fault: it gives an empty list, and the line about where results
  // go is left out further down.
  const std::vector<marvolin::Finding> faults =
      results.empty() ? std::vector<marvolin::Finding>{} : marvolin::ResultsFolderFindings(results);
  for (const marvolin::Finding& fault : faults) {
    // The file and the field are written in front by hand, because ResultsFolderFindings is given
    // only the folder's text and cannot know which bank it came from.
    std::cerr << PathText(folder / "bank.json") << ": results_folder: " << marvolin::ResultsMakeWords(fault, language)
              << '\n';
  }
  if (!faults.empty()) {
    return kExitFaults;
  }
  // Reached only when both the bank and its results folder have no faults. Warnings may already
  // stand on the error stream, and the exit code is still 0.
  std::cout << Words(FindingCode::kBankFine,
                     {PathText(folder), static_cast<long long>(result.document.questions.size())})
            << '\n';
  if (!results.empty()) {
    std::cout << marvolin::WhereResultsGo(results, language) << '\n';
  }
  return 0;
}

int Import(marvolin::QuestionFile kind, std::span<const std::string> args) {
  std::vector<std::string> places;
  marvolin::ImportRequest request;
  request.kind = kind;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--title") {
      if (i + 1 >= args.size()) {
        return Usage(FindingCode::kUsageNeedsValue, {args[i]});
      }
      // Takes the next argument as it stands, even one that begins with "--", and steps over it so
      // that the loop does not count it as a place. The size test above must come first. A title
      // given twice keeps the last.
      request.title = args[++i];
    } else if (args[i] == "--replace") {
      request.replace = true;
    } else if (args[i].starts_with("--")) {
      return Usage(FindingCode::kUsageUnknownOption, {args[i]});
    } else {
      places.push_back(args[i]);
    }
  }
  // Counted after the loop, so options may stand before, between or after the two places: the
  // first is the question file, the second the bank folder.
  if (places.size() != 2) {
    return Usage(FindingCode::kUsageImportPlaces);
  }
  request.source = PathOf(places[0]);
  request.folder = PathOf(places[1]);
  request.language = ToolLanguage();
  return marvolin::ImportCommand(request, std::cout, std::cerr);
}

int Make(std::span<const std::string> args) {
  marvolin::MakeRequest request;
  std::vector<std::string> places;
  // Remembers that --name was given, apart from its value, so leaving it out is refused here while
  // the value itself goes on to MakeCommand.
  bool named = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // The two systems are separate switches: both may be set, and with neither the request keeps
    // its defaults.
    if (arg == "--debian") {
      request.debian = true;
    } else if (arg == "--windows") {
      request.windows = true;
    } else if (arg == "--name" || arg == "--output" || arg == "--title" || arg == "--version" ||
               arg == "--maintainer" || arg == "--programs" || arg == "--results") {
      if (i + 1 >= args.size()) {
        return Usage(FindingCode::kUsageNeedsValue, {arg});
      }
      const std::string& value = args[++i];
      if (arg == "--name") {
        request.name = value;
        named = true;
      } else if (arg == "--output") {
        request.output = PathOf(value);
      } else if (arg == "--title") {
        request.title = value;
      } else if (arg == "--version") {
        request.version = value;
      } else if (arg == "--maintainer") {
        request.maintainer = value;
      } else if (arg == "--results") {
        request.results = value;
      } else {
        // Only --programs is left at this point. An option added to the condition above needs its
        // own branch before this one, or its value would end up as the programs folder.
        request.programs = PathOf(value);
      }
    } else if (arg.starts_with("--")) {
      return Usage(FindingCode::kUsageUnknownOption, {arg});
    } else {
      places.push_back(arg);
    }
  }
  if (places.size() != 1) {
    return Usage(FindingCode::kUsageMakePlace);
  }
  if (!named) {
    return Usage(FindingCode::kUsageMakeName);
  }
  request.questions = PathOf(places[0]);
  request.language = ToolLanguage();
  return marvolin::MakeCommand(request, std::cout, std::cerr);
}

int Secret(std::span<const std::string> args) {
  marvolin::SecretRequest request;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--export" || args[i] == "--import") {
      if (i + 1 >= args.size()) {
        return Usage(FindingCode::kUsageNeedsFile, {args[i]});
      }
      (args[i] == "--export" ? request.export_to : request.import_from) = PathOf(args[i + 1]);
      // Steps over the file only now, because the assignment above reads both the option at i and
      // its file at i + 1.
      ++i;
    } else if (args[i] == "--replace") {
      request.replace = true;
    } else {
      return Usage(args[i].starts_with("--") ? FindingCode::kUsageUnknownOption : FindingCode::kUsageSecretTakesNo,
                   {args[i]});
    }
  }
  // These rules are tested after the loop so that the order of options does not matter: "--replace
  // --import file" is as good as "--import file --replace".
  if (request.export_to && request.import_from) {
    return Usage(FindingCode::kUsageSecretBoth);
  }
  if (request.replace && !request.import_from) {
    return Usage(FindingCode::kUsageReplaceWithImport);
  }
  request.folder = marvolin::TeacherSecretFolder();
  request.language = marvolin::MessageLanguage(marvolin::SystemLanguageSettings());
  return marvolin::SecretCommand(request, std::cout, std::cerr);
}

int Results(std::span<const std::string> args) {
  marvolin::ResultsRequest request;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--csv" || arg == "--codes" || arg == "--program" || arg == "--test" || arg == "--grades") {
      if (i + 1 >= args.size()) {
        return Usage(FindingCode::kUsageNeedsValue, {arg});
      }
      const std::string& value = args[++i];
      if (arg == "--csv") {
        request.csv = PathOf(value);
      } else if (arg == "--codes") {
        request.codes = PathOf(value);
      } else if (arg == "--program") {
        request.program = PathOf(value);
      } else if (arg == "--test") {
        // What remains is --grades. Its value is read during parsing, so a scale that
        // ThresholdScale cannot read is refused at once, before missing places are noticed.
        request.test_name = value;
      } else if (const auto scale = marvolin::ThresholdScale(value)) {
        request.scale = *scale;
      } else {
        return Usage(FindingCode::kUsageGradesBad);
      }
    } else if (arg.starts_with("--")) {
      return Usage(FindingCode::kUsageUnknownOption, {arg});
    } else {
      request.places.push_back(PathOf(arg));
    }
  }
  // Codes alone are enough to work on; without them at least one place is needed.
  if (request.places.empty() && !request.codes) {
    return Usage(FindingCode::kUsageResultsPlaces);
  }
  if (request.program && !request.codes) {
    return Usage(FindingCode::kUsageProgramWithCodes);
  }
  request.language = marvolin::MessageLanguage(marvolin::SystemLanguageSettings());
  request.secret_folder = marvolin::TeacherSecretFolder();
  return marvolin::ResultsCommand(request, std::cout, std::cerr);
}

int Run(const std::vector<std::string>& args) {
  // The test for no arguments must stay first, since the others read args[0].
  if (args.empty() || args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
    std::cout << marvolin::HelpText(ToolLanguage());
    // Help that was asked for is a success. With no arguments the same text is shown, but the exit
    // code is the usage one, so a script that lost its command does not pass.
    return args.empty() ? kExitUsage : 0;
  }
  if (args[0] == "--version") {
    std::cout << marvolin::kProgramVersion << '\n';
    return 0;
  }
  const std::string& command = args[0];
  // A view without a copy: it points into args, which the caller keeps alive until Run returns.
  // There is at least the command in args here, so begin() + 1 is valid.
  const std::span<const std::string> rest(args.begin() + 1, args.end());
  if (command == "make") {
    return Make(rest);
  }
  if (command == "import-gift") {
    return Import(marvolin::QuestionFile::kGift, rest);
  }
  if (command == "import-aiken") {
    return Import(marvolin::QuestionFile::kAiken, rest);
  }
  if (command == "import-moodle-xml") {
    return Import(marvolin::QuestionFile::kMoodleXml, rest);
  }
  if (command == "export-gift") {
    return rest.size() == 2 ? marvolin::ExportCommand(marvolin::ExportFormat::kGift, PathOf(rest[0]), PathOf(rest[1]),
                                                      std::cout, std::cerr, ToolLanguage())
                            : Usage(FindingCode::kUsageExportPlaces, {"GIFT"});
  }
  if (command == "export-moodle-xml") {
    return rest.size() == 2 ? marvolin::ExportCommand(marvolin::ExportFormat::kMoodleXml, PathOf(rest[0]),
                                                      PathOf(rest[1]), std::cout, std::cerr, ToolLanguage())
                            : Usage(FindingCode::kUsageExportPlaces, {"Moodle XML"});
  }
  if (command == "secret") {
    return Secret(rest);
  }
  if (command == "results") {
    return Results(rest);
  }
  if (command == "check") {
    if (rest.size() != 1) {
      return Usage(FindingCode::kUsageCheckPlace);
    }
    // Only a path with a question file's extension that is not a folder goes to the import's
    // reading; everything else is checked as a bank folder.
    if (const auto kind = QuestionFileKind(PathOf(rest[0]))) {
      return CheckQuestionFile(*kind, PathOf(rest[0]));
    }
    return Check(PathOf(rest[0]));
  }
  return Usage(FindingCode::kUsageUnknownCommand, {command});
}

// The arguments as UTF-8. Windows hands a program's narrow argv over in the
// code page, which holds few of a teacher's file names (and no Cyrillic in a
// Western one); its wide command line holds them all.
std::vector<std::string> Arguments(int argc, char** argv) {
#ifdef _WIN32
  (void)argc;
  (void)argv;
  std::vector<std::string> args;
  int count = 0;
  wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
  // Starts at 1 to leave out the program's own name. If Windows could not split the command line,
  // wide is null, the list stays empty and Run shows the help.
  for (int i = 1; wide != nullptr && i < count; ++i) {
    args.push_back(PathText(fs::path(wide[i])));
  }
  // CommandLineToArgvW gives one block for the array and its strings, freed by this single call;
  // LocalFree accepts null.
  LocalFree(static_cast<void*>(wide));
  return args;
#else
  return {argv + 1, argv + argc};
#endif
}

#ifdef _WIN32
// The console as the tool needs it while it runs: UTF-8, since the messages
// name the teacher's files. The console's own code page comes back at the
// end, for the command prompt the tool shares it with. Started from
// Explorer, the tool has a console window of its own, which would close with
// the messages unread: it waits for Enter first.
class ConsoleSession {
 public:
  ConsoleSession() : code_page_(GetConsoleOutputCP()) { SetConsoleOutputCP(CP_UTF8); }
  // Neither copied nor moved: a second session would wait for Enter and set the code page back a
  // second time.
  ConsoleSession(const ConsoleSession&) = delete;
  ConsoleSession& operator=(const ConsoleSession&) = delete;
  ConsoleSession(ConsoleSession&&) = delete;
  ConsoleSession& operator=(ConsoleSession&&) = delete;
  ~ConsoleSession() {
    DWORD mode = 0;
    DWORD processes[2] = {};
    // GetConsoleMode succeeds only when the output is a real console, so a redirected run never
    // waits. A process count of 1 means the tool is alone in its window; with a command prompt
    // attached the count is 2 or more, and a failed call gives 0.
    if (GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &mode) != 0 && GetConsoleProcessList(processes, 2) == 1) {
      std::cout << '\n' << Words(FindingCode::kPressEnter) << std::flush;
      std::string line;
      std::getline(std::cin, line);
    }
    // Zero means the old code page could not be read, so there is nothing to put back. This comes
    // after the prompt, whose words still need UTF-8.
    if (code_page_ != 0) {
      SetConsoleOutputCP(code_page_);
    }
  }

 private:
  UINT code_page_;
};
#endif

int RunGuarded(int argc, char** argv) {
  try {
    // Inside the try block, so that a failure to start is reported like any other, and ahead of
    // every command.
    marvolin::StartTextLayout();
    return Run(Arguments(argc, argv));
  } catch (const std::filesystem::filesystem_error& error) {
    // This handler has to stand before the one for std::exception, from which filesystem_error
    // derives; otherwise the path and the disk's own words would be lost.
    std::cerr << marvolin::PathText(error.path1()) << ": " << marvolin::DiskWords(error.code(), ToolLanguage()) << '\n';
  } catch (const std::exception& error) {
    std::cerr << "marvolin-bank: " << Words(FindingCode::kToolFailure, {std::string(error.what())}) << '\n';
  } catch (...) {
    std::cerr << "marvolin-bank: " << Words(FindingCode::kToolFailureUnknown) << '\n';
  }
  // Reached only after a caught exception; a command's own exit code returns from within the try
  // block.
  return kExitFaults;
}

}  // namespace

int main(int argc, char** argv) {
#ifdef _WIN32
  // A named object, so it lives until main ends: UTF-8 is set before the first message, and the
  // wait for Enter comes after the last. RunGuarded catches what the commands throw, so the
  // destructor runs on those failures too.
  const ConsoleSession console;
#endif
  return RunGuarded(argc, argv);
}
