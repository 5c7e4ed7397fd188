#include "tool/bank_tool/make_command.h"

#include <QCoreApplication>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <regex>
#include <stdexcept>
#include <system_error>
#include <utility>
#include <vector>

#include "bank/bank_layout.h"
#include "bank/results_folder.h"
#include "build_settings.h"
#include "compiler/bank_check_words.h"
#include "compiler/bank_checks.h"
#include "compiler/exit_codes.h"
#include "compiler/path_text.h"
#include "compiler/program_writer.h"
#include "packaging/debian_package.h"
#include "packaging/output_files.h"
#include "packaging/package_texts.h"
#include "packaging/windows_edition.h"
#include "results/test_key.h"
#include "tool/bank_tool/bank_folder_writer.h"
#include "tool/bank_tool/import_command.h"
#include "tool/bank_tool/message_language.h"
#include "tool/bank_tool/results_make_words.h"
#include "tool/bank_tool/teacher_secret.h"
#include "tool/bank_tool/tool_words.h"

namespace marvolin {
namespace {

namespace fs = std::filesystem;

// Names go into file names, paths and the package's name: Debian's rules,
// and short enough for every file system and for the program's area.
bool GoodName(const std::string& name) {
  // The first character and at least one more are asked for, so "a7" passes while "a" and "-a" do
  // not; the whole name has to match.
  static const std::regex kName("[a-z0-9][a-z0-9+.-]+");
  return name.size() <= 60 && std::regex_match(name, kName);
}

bool GoodVersion(const std::string& version) {
  // One digit is enough, and a hyphen is refused: in a Debian version it would begin the package's
  // revision.
  static const std::regex kVersion("[0-9][A-Za-z0-9.+~]*");
  return version.size() <= 60 && std::regex_match(version, kVersion);
}

bool GoodMaintainer(const std::string& maintainer) {
  // The name must end in something other than a blank, followed by one space and an address with a
  // single @ in angle brackets. A line break is refused in every part, so the value stays on one
  // line.
  static const std::regex kMaintainer("[^<>@\n]*[^<>@\n ] <[^<>@ \n]+@[^<>@ \n]+>");
  return std::regex_match(maintainer, kMaintainer);
}

std::optional<QuestionFile> KindOf(const fs::path& file) {
  std::string extension = PathText(file.extension());
  // The lambda takes unsigned char since std::tolower is undefined for negative values, which the
  // bytes of non-Latin letters can be as plain char. ".GIFT" and ".gift" name the same kind.
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (extension == ".gift") {
    return QuestionFile::kGift;
  }
  if (extension == ".txt") {
    return QuestionFile::kAiken;
  }
  if (extension == ".xml") {
    return QuestionFile::kMoodleXml;
  }
  return std::nullopt;
}

// The time of the newest change to the questions dates everything the test's
// files hold, so that the same questions give the same bytes, and a later
// change a greater version.
std::optional<std::time_t> QuestionsDate(const fs::path& questions, Language language, std::ostream& err) {
  if (const char* epoch = std::getenv("SOURCE_DATE_EPOCH"); epoch != nullptr && *epoch != '\0') {
    if (!std::regex_match(epoch, std::regex("[0-9]{1,12}"))) {
      err << ToolWords(FindingCode::kSourceDateEpochBad, language, {std::string(epoch)}) << '\n';
      return std::nullopt;
    }
    return static_cast<std::time_t>(std::stoll(epoch));
  }
  std::error_code error;
  fs::file_time_type newest = fs::last_write_time(questions, error);
  if (fs::is_directory(questions, error)) {
    newest = fs::file_time_type::min();
    for (const auto& item : fs::recursive_directory_iterator(questions, error)) {
      if (item.is_regular_file(error)) {
        newest = std::max(newest, item.last_write_time(error));
      }
    }
  }
  const auto system = std::chrono::file_clock::to_sys(newest);
  return std::chrono::system_clock::to_time_t(system);
}

// UTC and fixed-width fields from the year down to the second make a later date compare greater
// and give the same version in every time zone: second 0 adds "+19700101.000000".
std::string VersionOfDate(std::time_t date) {
  return std::string(kProgramVersion) + "+" + UtcDate(date, "%Y%m%d.%H%M%S");
}

// A menu shows one line.
std::string OneLine(const std::string& title) {
  // Breaks go first, so that one at the end has become a blank when the blanks at both ends are
  // cut; a run such as "\r\n" leaves one space. A title of nothing else falls back to "Marvolin".
  std::string line = std::regex_replace(title, std::regex("[\r\n\t]+"), " ");
  line = std::regex_replace(line, std::regex("^ +| +$"), "");
  return line.empty() ? "Marvolin" : line;
}

// Why the files cannot go to the output folder: it, or a folder on the way to
// it, is a file. Said before anything is made.
std::optional<Finding> OutputProblem(const fs::path& output) {
  std::error_code error;
  for (fs::path on_the_way = output; !on_the_way.empty(); on_the_way = on_the_way.parent_path()) {
    const fs::file_status status = fs::status(on_the_way, error);
    if (fs::is_directory(status)) {
      return std::nullopt;
    }
    if (fs::exists(status)) {
      return on_the_way == output ? MakeFinding(FindingCode::kOutputIsFile, Severity::kError, {}, {PathText(output)})
                                  : MakeFinding(FindingCode::kOutputUnderFile, Severity::kError, {},
                                                {PathText(output), PathText(on_the_way)});
    }
    if (on_the_way == on_the_way.parent_path()) {
      break;
    }
  }
  return std::nullopt;
}

std::optional<std::string> ReadText(const fs::path& file) {
  const auto bytes = ReadWholeFile(file);
  if (!bytes) {
    return std::nullopt;
  }
  std::string text(bytes->begin(), bytes->end());
  // The end of line that closes a text file would otherwise go into the value. Blanks at the start
  // stay, and an empty file gives an empty text, not nullopt.
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) {
    text.pop_back();
  }
  return text;
}

// A results folder the pupils' programs could not write into is a usage
// fault, found before anything else is done.
bool GoodResultsFolder(const MakeRequest& request, std::ostream& err) {
  if (!request.results) {
    return true;
  }
  const std::vector<Finding> faults = ResultsFolderFindings(*request.results);
  for (const Finding& fault : faults) {
    err << "--results: " << ResultsMakeWords(fault, request.language) << '\n';
  }
  return faults.empty();
}

// The test's edition; with results, the key of its result files, from the
// teacher's secret (made now when she has none) and the test's name, so that
// the same test made twice gets the same bytes.
std::optional<TestEdition> EditionOf(const MakeRequest& request, const PackageFacts& facts, std::ostream& out,
                                     std::ostream& err) {
  TestEdition edition{request.name, facts.version, std::nullopt};
  if (!request.results) {
    return edition;
  }
  const fs::path folder = request.secret_folder.value_or(TeacherSecretFolder());
  bool made = false;
  const SecretLookup secret = TeacherSecretMadeIfNeeded(folder, SystemRandomBytes, made);
  if (!secret.secret) {
    err << "marvolin-bank: " << (secret.fault ? ResultsMakeWords(*secret.fault, request.language) : "?") << '\n';
    return std::nullopt;
  }
  if (made) {
    const Finding note = MakeFinding(FindingCode::kSecretMade, Severity::kNote, {},
                                     {PathText(folder / kTeacherSecretFileName), results::SecretId(*secret.secret)});
    out << ResultsMakeWords(note, request.language) << '\n';
  }
  edition.results = ResultsSettings{*request.results, results::DeriveTestKey(*secret.secret, request.name),
                                    results::SecretId(*secret.secret)};
  return edition;
}

void SayWhereResultsGo(const MakeRequest& request, const TestEdition& edition, std::ostream& out, std::ostream& err) {
  if (!edition.results) {
    return;
  }
  const std::string& folder = edition.results->folder;
  out << WhereResultsGo(folder, request.language) << '\n';
  if (request.debian && ResultsFolderIsWindowsOnly(folder)) {
    const Finding warning = MakeFinding(FindingCode::kResultsFolderOfWindows, Severity::kWarning, {}, {folder});
    err << ResultsMakeWords(warning, request.language) << '\n';
  }
}

// A copy of one prebuilt program with the bank written in, or why not.
std::optional<std::vector<unsigned char>> WrittenProgram(const fs::path& prebuilt, const BankLayout& layout,
                                                         const std::string& stem, const TestEdition& edition,
                                                         Language language, std::ostream& err) {
  auto program = ReadWholeFile(prebuilt);
  if (!program) {
    err << ToolWords(FindingCode::kPrebuiltMissing, language, {PathText(prebuilt)}) << '\n';
    return std::nullopt;
  }
  if (const auto problem = WriteBankIntoProgram(*program, layout, stem, kProgramVersion, edition)) {
    err << PathText(prebuilt) << ": " << ProgramWriterWords(*problem, language) << '\n';
    return std::nullopt;
  }
  return program;
}

}  // namespace

fs::path DefaultProgramsFolder() {
  const fs::path tool = PathOf(QCoreApplication::applicationDirPath().toStdString());
  // Debian: /usr/bin/marvolin-bank and /usr/lib/marvolin/prebuilt; Windows
  // and the build tree: beside the tool, or one folder up.
  for (const fs::path& candidate :
       {tool.parent_path() / "lib" / "marvolin" / "prebuilt", tool / "prebuilt", tool.parent_path() / "prebuilt"}) {
    std::error_code error;
    if (fs::is_directory(candidate, error)) {
      return candidate;
    }
  }
  // With none of the three present, the Debian place is given all the same, so that the later
  // message names a path to look in.
  return tool.parent_path() / "lib" / "marvolin" / "prebuilt";
}

int MakeCommand(const MakeRequest& given, std::ostream& out, std::ostream& err) {
  MakeRequest request = given;
  const auto say = [&request](FindingCode code, std::vector<FindingValue> values = {}) {
    return ToolWords(code, request.language, std::move(values)) + '\n';
  };
  if (!request.debian && !request.windows) {
#ifdef _WIN32
    request.windows = true;
#else
    request.debian = true;
#endif
  }
#ifdef _WIN32
  if (request.debian) {
    // A Debian package is written by Debian's own dpkg-deb, which Windows
    // does not have.
    err << say(FindingCode::kDebianOnWindows);
    return kExitUsage;
  }
#endif
  if (!GoodName(request.name)) {
    err << say(FindingCode::kNameBad, {request.name});
    return kExitUsage;
  }
  if (request.version && !GoodVersion(*request.version)) {
    err << say(FindingCode::kVersionBad, {*request.version});
    return kExitUsage;
  }
  if (request.maintainer && !GoodMaintainer(*request.maintainer)) {
    err << say(FindingCode::kMaintainerBad, {*request.maintainer});
    return kExitUsage;
  }
  if (const auto problem = OutputProblem(request.output)) {
    err << ToolWords(*problem, request.language) << '\n';
    return kExitFaults;
  }
  if (!GoodResultsFolder(request, err)) {
    return kExitUsage;
  }
  std::error_code error;
  const fs::file_status status = fs::status(request.questions, error);
  if (!fs::exists(status)) {
    err << say(FindingCode::kNoSuchQuestions, {PathText(request.questions)});
    return kExitFaults;
  }
  const bool folder = fs::is_directory(status);
  if (folder && request.title) {
    err << say(FindingCode::kTitleForFolder);
    return kExitUsage;
  }
  const std::optional<QuestionFile> kind = folder ? std::nullopt : KindOf(request.questions);
  if (!folder && !kind) {
    err << say(FindingCode::kQuestionsKindUnknown, {PathText(request.questions)});
    return kExitUsage;
  }
  const fs::path programs = request.programs.value_or(DefaultProgramsFolder());
  const auto date = QuestionsDate(request.questions, request.language, err);
  if (!date) {
    return kExitUsage;
  }

  // A question file becomes a bank folder of the run's own, as import makes one.
  const ScratchFolder scratch;
  fs::path bank = request.questions;
  if (!folder) {
    ImportRequest import;
    import.kind = *kind;
    import.source = request.questions;
    import.folder = scratch.path() / "bank";
    import.title = request.title;
    import.language = request.language;
    import.tell_folder = false;
    // The import's summary, without where it put the folder (tell_folder):
    // that folder is the run's own and is gone when the run ends.
    if (const int code = ImportCommand(import, out, err); code != 0) {
      err << say(FindingCode::kMakeImportFailed, {PathText(request.questions)});
      return code;
    }
    bank = import.folder;
  }
  ReadResult read = ReadBankFolder(bank);
  if (!folder) {
    // The import's own rules warned of these already, naming the file's line.
    std::erase_if(read.findings, [](const Finding& f) { return f.code == FindingCode::kSameWrongOptions; });
  }
  for (const std::string& warning : BankFindingLines(read.findings, Severity::kWarning, request.language)) {
    err << warning << '\n';
  }
  if (!read.ok()) {
    for (const std::string& fault : BankFindingLines(read.findings, Severity::kError, request.language)) {
      err << fault << '\n';
    }
    err << "marvolin-bank: "
        << say(FindingCode::kBankFaultsNoTest, {static_cast<long long>(read.ErrorCount()), PathText(bank)});
    return kExitFaults;
  }

  // A bank folder that names its results folder: make takes it when the
  // command line gives none.
  if (!request.results && !read.document.results_folder.empty()) {
    request.results = read.document.results_folder;
    if (!GoodResultsFolder(request, err)) {
      return kExitFaults;
    }
  }

  PackageFacts facts;
  facts.name = request.name;
  facts.title = OneLine(read.document.settings.size() > 3 ? read.document.settings[3] : std::string());
  facts.version = request.version.value_or(VersionOfDate(*date));
  facts.questions = read.document.questions.size();
  facts.maker = std::string(kMakerAddress);
  facts.maintainer = request.maintainer.value_or(DefaultMaintainer(facts.maker));
  facts.date = *date;
  const std::string stem = PackageStem(facts);
  const BankLayout layout = LayOut(read.document);
  const std::optional<TestEdition> test_edition = EditionOf(request, facts, out, err);
  if (!test_edition) {
    return kExitFaults;
  }

  // Everything is made before anything is written, so that a refusal leaves
  // the output folder as it was.
  std::optional<std::vector<unsigned char>> linux_program;
  std::string depends;
  if (request.debian) {
    linux_program = WrittenProgram(programs / "marvolin-prebuilt", layout, stem, *test_edition, request.language, err);
    const auto read_depends = ReadText(programs / "marvolin-prebuilt.depends");
    if (!linux_program) {
      return kExitFaults;
    }
    if (!read_depends) {
      err << say(FindingCode::kPrebuiltDependsMissing, {PathText(programs / "marvolin-prebuilt.depends")});
      return kExitFaults;
    }
    depends = *read_depends;
  }
  std::optional<std::vector<unsigned char>> windows_program;
  std::vector<unsigned char> windows_setup;
  if (request.windows) {
    const fs::path prebuilt_exe = programs / "marvolin-prebuilt.exe";
    windows_program = WrittenProgram(prebuilt_exe, layout, stem, *test_edition, request.language, err);
    if (!windows_program) {
      return kExitFaults;
    }
    const WindowsEdition edition{stem, facts.title, facts.version, facts.maker,
                                 test_edition->results ? test_edition->results->folder : std::string()};
    if (const auto problem = StampWindowsProgram(*windows_program, edition)) {
      err << say(FindingCode::kPrebuiltDamaged, {PathText(prebuilt_exe), *problem});
      return kExitFaults;
    }
    const fs::path setup_file = programs / "marvolin-prebuilt-setup.exe";
    const auto prebuilt = ReadWholeFile(prebuilt_exe);
    const auto prebuilt_setup = ReadWholeFile(setup_file);
    if (!prebuilt || !prebuilt_setup) {
      err << say(FindingCode::kPrebuiltSetupMissing, {PathText(setup_file)});
      return kExitFaults;
    }
    try {
      windows_setup = WriteWindowsSetup(*prebuilt_setup, *prebuilt, *windows_program, edition);
    } catch (const std::invalid_argument& fault) {
      err << say(FindingCode::kPrebuiltDamaged, {PathText(setup_file), std::string(fault.what())});
      return kExitFaults;
    }
  }

  const bool made_output = !fs::exists(request.output, error);
  if (made_output && !fs::create_directories(request.output, error)) {
    err << say(FindingCode::kOutputNotMade, {PathText(request.output), DiskWords(error, request.language)});
    return kExitFaults;
  }
  int code = 0;
  if (request.debian) {
    const DebianParts parts{*linux_program, depends, programs / "icons"};
    const auto written = WriteDebianPackage(facts, parts, request.output);
    if (written.index() == 1) {
      err << ToolWords(std::get<1>(written), request.language) << '\n';
      code = kExitFaults;
    } else {
      out << say(FindingCode::kWritten, {PathText(std::get<0>(written))});
      out << say(FindingCode::kInstallWithApt, {PathText(std::get<0>(written))});
    }
  }
  // Windows: the exe with the test's version information, and its setup
  // program: the prebuilt setup with this edition's trailer.
  if (request.windows && code == 0) {
    const fs::path exe = request.output / (stem + ".exe");
    const fs::path setup = request.output / (stem + "-setup.exe");
    for (const auto& [file, bytes] : {std::pair{&exe, &*windows_program}, std::pair{&setup, &windows_setup}}) {
      if (const auto problem = WriteInOneStep(*file, *bytes, true)) {
        err << ToolWords(*problem, request.language) << '\n';
        code = kExitFaults;
        break;
      }
      out << say(FindingCode::kWritten, {PathText(*file)});
    }
  }
  if (code != 0 && made_output) {
    fs::remove(request.output, error);  // only when still empty
  }
  if (code == 0) {
    SayWhereResultsGo(request, *test_edition, out, err);
  }
  return code;
}

}  // namespace marvolin
