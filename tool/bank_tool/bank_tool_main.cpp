// marvolin-bank: the bank tool for teachers. Makes the pupils' programs of a
// test, checks a bank folder, makes one from a GIFT, Aiken or Moodle XML file,
// and writes a bank out as GIFT or Moodle XML.
#include <exception>
#include <filesystem>
#include <iostream>
#include <optional>
#include <span>
#include <string>
#include <string_view>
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
#include "tool/bank_tool/message_catalog.h"
#include "tool/bank_tool/message_language.h"
#include "tool/bank_tool/picture_fitting.h"
#include "tool/bank_tool/results_command.h"
#include "tool/bank_tool/results_make_words.h"
#include "tool/bank_tool/secret_command.h"
#include "tool/bank_tool/teacher_secret.h"
#include "tool/bank_tool/translated_output.h"
#include "tool/formats/html_text.h"

namespace {

namespace fs = std::filesystem;
using marvolin::kExitFaults;
using marvolin::kExitUsage;
using marvolin::PathOf;
using marvolin::PathText;

constexpr std::string_view kHelp = R"(marvolin-bank: makes and checks the question bank of a Marvolin test.

A bank folder holds bank.json (the questions and the settings) and the
pictures. A test's programs are made from one bank folder or question file.

  marvolin-bank make QUESTIONS --name NAME [--debian] [--windows] [--output FOLDER]
                     [--title TITLE] [--version VERSION] [--maintainer "NAME <E-MAIL>"]
                     [--results FOLDER]
      Makes the programs the pupils get, in a second and with no compiler:
      with --debian the Debian package marvolin-NAME_VERSION_amd64.deb (for
      Debian 12 or later; made on Debian, by its dpkg-deb), with --windows marvolin-NAME.exe, which runs as it
      is from a USB stick or a network share, and marvolin-NAME-setup.exe,
      which installs it for every user. Without either, the one for this
      computer's system. QUESTIONS is a bank folder or a GIFT (.gift), Aiken
      (.txt) or Moodle XML (.xml) file, checked as `check` checks a folder.
      NAME: lower-case Latin letters, digits and + - . (e.g. geometria);
      tests with different names install side by side. The version is the
      tool's followed by the date and time of the newest change to the
      questions (or SOURCE_DATE_EPOCH), so that the same questions give the
      same files, byte for byte, and changed ones a newer version; --version
      sets another. --title is a question file's title; a bank folder's is
      its 4th settings row. The files go to FOLDER (default: this folder).
      --results FOLDER: each pupil's result is written into FOLDER as a file
      of its own (a share such as \\server\share\7a, a drive such as
      D:\Results, /srv/results, or a folder relative to the one the test's
      program is started from, e.g. results on the USB stick that carries
      it); a bank folder's "results_folder" gives one too. Without it the
      test writes nothing. The results are signed with a key made from your
      results secret (see secret) and the test's name, so that the same test
      made twice gives the same files.

  marvolin-bank secret [--export FILE | --import FILE [--replace]]
      Your results secret, which the first make with --results makes and
      keeps in your profile: without it results read as not checked. Shows
      where it is; --export writes it into a new FILE, to be carried to
      another computer, where --import FILE keeps it. --import does not take
      the place of another secret without --replace, and then results of
      tests made with that other secret read as not checked.

  marvolin-bank import-gift FILE.gift FOLDER [--title TITLE] [--replace]
      Makes a bank folder from questions in Moodle's GIFT format: multiple
      choice with one right answer (2 to 5 options), true/false, and
      sentences with a gap. Other questions are skipped, each with a warning
      that names its line. Pictures written into a question as
      <img src="data:image/jpeg;base64,..."> go to FOLDER/images.

  marvolin-bank import-aiken FILE.txt FOLDER [--title TITLE] [--replace]
      The same for the Aiken format: a question line, the options
      "A. text" or "A) text", then "ANSWER: B".

  marvolin-bank import-moodle-xml FILE.xml FOLDER [--title TITLE] [--replace]
      The same for Moodle XML, the format Moodle exports a question bank in
      by default: multiple choice with one right answer and true/false, with
      their pictures (the <file> elements the question text shows).

      The title is TITLE, or else the file's first category ($CATEGORY)
      or question name, or else the file's name. Phrase mode is switched on
      when every question is a sentence with a gap, the guessing check when
      the test has at most 28 questions; explanations and paging in the
      review are on.
      FOLDER must be new or empty; a folder that holds a bank is replaced
      only with --replace, and then in one step: the old bank, pictures and
      all, stays until the new one has passed the build's checks.

  marvolin-bank export-gift FOLDER FILE.gift
      Writes the bank as a GIFT file, for Moodle or another platform, with
      its pictures; importing that file gives back the same questions.

  marvolin-bank export-moodle-xml FOLDER FILE.xml
      The same as Moodle XML, which Moodle imports with the pictures.

  marvolin-bank check FOLDER
      Checks a bank folder as the build does, with the same messages,
      without building the program.

  marvolin-bank results [FOLDER|FILE...] [--csv OUT] [--codes LIST [--program PROGRAM]]
                        [--test NAME] [--grades P3,P4,P5,P6]
      Reads the pupils' result files (*.marvolin-result) of tests made with
      --results: the files each FOLDER holds itself, and each FILE. Prints a
      table per test, a row per attempt (name, class, score, grade, guessing
      check, time, computer, and whether the file is checked, altered or
      not checked, of another test or version, or a second attempt), and a
      table of its questions (share right, how many chose each option, how
      well it tells strong pupils from weak ones). The grade is
      2 + 4 x right/questions, rounded half up; --grades 50,65,80,90 gives
      3, 4, 5 and 6 from those percents instead. --test NAME marks the other
      tests' files. --csv writes both tables into OUT, which Excel and
      LibreOffice open as it is; it replaces only a table it wrote before.
      --codes LIST adds the result codes pupils copied from their screen
      when no folder could be reached, "name;class;CODE" a line; a code is
      read by its test's questions, so give the test's program (the .exe,
      or /usr/bin/marvolin-NAME) with --program, or one pupil's file of the
      test. A mistyped code is named with its line and its wrong group.
      Nothing is sent anywhere. docs/results.md tells more.

  marvolin-bank --help
      Shows this text.

  marvolin-bank --version
      Shows the tool's version, which is the version of the programs it makes.

Exit code: 0 when done, 1 when the file or the bank has faults (the
messages say which and where), 2 when the command line is wrong.

The messages are in Bulgarian where the system's language is Bulgarian
(LC_ALL, LC_MESSAGES or LANG starting with "bg"; on Windows the display
language), else in English; MARVOLIN_LANGUAGE=en or MARVOLIN_LANGUAGE=bg
chooses one. A message with no Bulgarian words yet stays in English.
docs/bank-format.md, docs/gift-import.md and docs/results.md tell more.
)";

int Usage(const std::string& why) {
  std::cerr << "marvolin-bank: " << why << "\nSee marvolin-bank --help.\n";
  return kExitUsage;
}

marvolin::Language ToolLanguage() { return marvolin::MessageLanguage(marvolin::SystemLanguageSettings()); }

// The window shows a picture at its own size from the top left: a larger
// one is cut off, which the build allows.
void AddFigureBoxWarnings(const fs::path& folder, marvolin::ReadResult& result) {
  int k = 0;
  for (const marvolin::QuestionEntry& question : result.document.questions) {
    ++k;
    if (question.image.empty()) {
      continue;
    }
    const marvolin::PictureFacts facts = marvolin::DecodeWithQt(question.image);
    if (marvolin::LargerThanFigureBox(facts.width, facts.height)) {
      marvolin::FindingPlace place{PathText(folder / "bank.json"), 0, k, marvolin::Field::kPicture, 0};
      result.findings.push_back(marvolin::MakeFinding(
          marvolin::FindingCode::kPictureLargerThanFigureBox, marvolin::Severity::kWarning, std::move(place),
          {facts.width, facts.height, marvolin::kFigureBoxWidth, marvolin::kFigureBoxHeight}));
    }
  }
}

int Check(const fs::path& folder) {
  using marvolin::Severity;
  marvolin::ReadResult result = marvolin::ReadBankFolder(folder);
  if (result.ok()) {
    AddFigureBoxWarnings(folder, result);
  }
  const marvolin::Language language = ToolLanguage();
  for (const Severity severity : {Severity::kError, Severity::kWarning}) {
    for (const std::string& line : marvolin::BankFindingLines(result.findings, severity, language)) {
      std::cerr << line << '\n';
    }
  }
  if (!result.ok()) {
    const std::size_t count = result.ErrorCount();
    std::cerr << "marvolin-bank: " << count << (count == 1 ? " fault" : " faults") << " in the bank in "
              << PathText(folder) << "; no program is built until " << (count == 1 ? "it is" : "they are")
              << " fixed\n";
    return kExitFaults;
  }
  // Where the results of a test made of it go: checked as make checks it.
  const std::string& results = result.document.results_folder;
  const std::vector<marvolin::Finding> faults =
      results.empty() ? std::vector<marvolin::Finding>{} : marvolin::ResultsFolderFindings(results);
  for (const marvolin::Finding& fault : faults) {
    std::cerr << PathText(folder / "bank.json") << ": results_folder: " << marvolin::ResultsMakeWords(fault, language)
              << '\n';
  }
  if (!faults.empty()) {
    return kExitFaults;
  }
  std::cout << PathText(folder) << ": the bank is fine: " << result.document.questions.size() << " questions\n";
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
        return Usage("--title needs the title after it");
      }
      request.title = args[++i];
    } else if (args[i] == "--replace") {
      request.replace = true;
    } else if (args[i].starts_with("--")) {
      return Usage("unknown option " + args[i]);
    } else {
      places.push_back(args[i]);
    }
  }
  if (places.size() != 2) {
    return Usage("give the question file and the bank folder to write");
  }
  request.source = PathOf(places[0]);
  request.folder = PathOf(places[1]);
  request.language = ToolLanguage();
  return marvolin::ImportCommand(request, std::cout, std::cerr);
}

int Make(std::span<const std::string> args) {
  marvolin::MakeRequest request;
  std::vector<std::string> places;
  bool named = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--debian") {
      request.debian = true;
    } else if (arg == "--windows") {
      request.windows = true;
    } else if (arg == "--name" || arg == "--output" || arg == "--title" || arg == "--version" ||
               arg == "--maintainer" || arg == "--programs" || arg == "--results") {
      if (i + 1 >= args.size()) {
        return Usage(arg + " needs a value after it");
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
        request.programs = PathOf(value);
      }
    } else if (arg.starts_with("--")) {
      return Usage("unknown option " + arg);
    } else {
      places.push_back(arg);
    }
  }
  if (places.size() != 1) {
    return Usage("give one bank folder or question file to make the test of");
  }
  if (!named) {
    return Usage("give the test a name with --name, e.g. --name geometria");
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
        return Usage(args[i] + " needs a file after it");
      }
      (args[i] == "--export" ? request.export_to : request.import_from) = PathOf(args[i + 1]);
      ++i;
    } else if (args[i] == "--replace") {
      request.replace = true;
    } else {
      return Usage(args[i].starts_with("--") ? "unknown option " + args[i] : "secret takes no " + args[i]);
    }
  }
  if (request.export_to && request.import_from) {
    return Usage("give --export or --import, not both");
  }
  if (request.replace && !request.import_from) {
    return Usage("--replace goes with --import");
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
        return Usage(arg + " needs a value after it");
      }
      const std::string& value = args[++i];
      if (arg == "--csv") {
        request.csv = PathOf(value);
      } else if (arg == "--codes") {
        request.codes = PathOf(value);
      } else if (arg == "--program") {
        request.program = PathOf(value);
      } else if (arg == "--test") {
        request.test_name = value;
      } else if (const auto scale = marvolin::ThresholdScale(value)) {
        request.scale = *scale;
      } else {
        return Usage("--grades needs the least percent for 3, 4, 5 and 6, e.g. --grades 50,65,80,90");
      }
    } else if (arg.starts_with("--")) {
      return Usage("unknown option " + arg);
    } else {
      request.places.push_back(PathOf(arg));
    }
  }
  if (request.places.empty() && !request.codes) {
    return Usage("give the folders or files of the results to read");
  }
  if (request.program && !request.codes) {
    return Usage("--program goes with --codes");
  }
  request.language = marvolin::MessageLanguage(marvolin::SystemLanguageSettings());
  request.secret_folder = marvolin::TeacherSecretFolder();
  return marvolin::ResultsCommand(request, std::cout, std::cerr);
}

int Run(const std::vector<std::string>& args) {
  if (args.empty() || args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
    std::cout << kHelp;
    return args.empty() ? kExitUsage : 0;
  }
  if (args[0] == "--version") {
    std::cout << marvolin::kProgramVersion << '\n';
    return 0;
  }
  const std::string& command = args[0];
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
                            : Usage("give the bank folder and the GIFT file to write");
  }
  if (command == "export-moodle-xml") {
    return rest.size() == 2 ? marvolin::ExportCommand(marvolin::ExportFormat::kMoodleXml, PathOf(rest[0]),
                                                      PathOf(rest[1]), std::cout, std::cerr, ToolLanguage())
                            : Usage("give the bank folder and the Moodle XML file to write");
  }
  if (command == "secret") {
    return Secret(rest);
  }
  if (command == "results") {
    return Results(rest);
  }
  if (command == "check") {
    return rest.size() == 1 ? Check(PathOf(rest[0])) : Usage("give the bank folder to check");
  }
  return Usage("unknown command " + command);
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
  for (int i = 1; wide != nullptr && i < count; ++i) {
    args.push_back(PathText(fs::path(wide[i])));
  }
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
  ConsoleSession(const ConsoleSession&) = delete;
  ConsoleSession& operator=(const ConsoleSession&) = delete;
  ConsoleSession(ConsoleSession&&) = delete;
  ConsoleSession& operator=(ConsoleSession&&) = delete;
  ~ConsoleSession() {
    DWORD mode = 0;
    DWORD processes[2] = {};
    if (GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &mode) != 0 && GetConsoleProcessList(processes, 2) == 1) {
      std::cout << "\nPress Enter to close this window." << std::flush;
      std::string line;
      std::getline(std::cin, line);
    }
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
    marvolin::StartTextLayout();
    return Run(Arguments(argc, argv));
  } catch (const std::filesystem::filesystem_error& error) {
    std::cerr << marvolin::PathText(error.path1()) << ": " << marvolin::DiskWords(error.code()) << '\n';
  } catch (const std::exception& error) {
    std::cerr << "marvolin-bank: " << error.what() << '\n';
  } catch (...) {
    std::cerr << "marvolin-bank: unexpected failure\n";
  }
  return kExitFaults;
}

}  // namespace

int main(int argc, char** argv) {
#ifdef _WIN32
  const ConsoleSession console;
#endif
  // Set after the console, so that they are gone before its last words.
  std::optional<marvolin::TranslatedOutput> out;
  std::optional<marvolin::TranslatedOutput> err;
  if (marvolin::MessageLanguage(marvolin::SystemLanguageSettings()) == marvolin::Language::kBulgarian) {
    out.emplace(std::cout, marvolin::LineInBulgarian);
    err.emplace(std::cerr, marvolin::LineInBulgarian);
  }
  return RunGuarded(argc, argv);
}
