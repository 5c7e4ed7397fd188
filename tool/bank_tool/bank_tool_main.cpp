// marvolin-bank: the bank tool for teachers. Makes the pupils' programs of a
// test, checks a bank folder, makes one from a GIFT, Aiken or Moodle XML file,
// and writes a bank out as GIFT or Moodle XML.
#include <exception>
#include <filesystem>
#include <iostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "build_settings.h"
#include "tool/bank_tool/bank_folder_writer.h"
#include "tool/bank_tool/export_command.h"
#include "tool/bank_tool/import_command.h"
#include "tool/bank_tool/make_command.h"
#include "tool/bank_tool/picture_fitting.h"
#include "tool/compiler/bank_checks.h"
#include "tool/compiler/picture_decoder.h"
#include "tool/formats/html_text.h"

namespace {

namespace fs = std::filesystem;
using marvolin::kExitFaults;
using marvolin::kExitUsage;

constexpr std::string_view kHelp = R"(marvolin-bank: makes and checks the question bank of a Marvolin test.

A bank folder holds bank.json (the questions and the settings) and the
pictures. A test's programs are made from one bank folder or question file.

  marvolin-bank make QUESTIONS --name NAME [--debian] [--windows] [--output FOLDER]
                     [--title TITLE] [--version VERSION] [--maintainer "NAME <E-MAIL>"]
      Makes the programs the pupils get, in a second and with no compiler:
      with --debian the Debian package marvolin-NAME_VERSION_amd64.deb (for
      Debian 12 or later), with --windows marvolin-NAME.exe, which runs as it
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

  marvolin-bank --help
      Shows this text.

  marvolin-bank --version
      Shows the tool's version, which is the version of the programs it makes.

Exit code: 0 when done, 1 when the file or the bank has faults (the
messages say which and where), 2 when the command line is wrong.
docs/bank-format.md and docs/gift-import.md tell more.
)";

int Usage(const std::string& why) {
  std::cerr << "marvolin-bank: " << why << "\nSee marvolin-bank --help.\n";
  return kExitUsage;
}

int Check(const fs::path& folder) {
  const marvolin::ReadResult result = marvolin::ReadBankFolder(folder);
  for (const std::string& error : result.errors) {
    std::cerr << error << '\n';
  }
  for (const std::string& warning : result.warnings) {
    std::cerr << warning << '\n';
  }
  if (!result.ok()) {
    const std::size_t count = result.errors.size();
    std::cerr << "marvolin-bank: " << count << (count == 1 ? " fault" : " faults") << " in the bank in "
              << folder.string() << "; no program is built until " << (count == 1 ? "it is" : "they are") << " fixed\n";
    return kExitFaults;
  }
  // The window shows a picture at its own size from the top left: a larger
  // one is cut off, which the build allows.
  int k = 0;
  for (const marvolin::QuestionEntry& question : result.document.questions) {
    ++k;
    if (question.image.empty()) {
      continue;
    }
    const marvolin::PictureFacts facts = marvolin::DecodeWithQt(question.image);
    if (marvolin::LargerThanFigureBox(facts.width, facts.height)) {
      std::cerr << (folder / "bank.json").string() << ": question " << k << ": warning: the picture is " << facts.width
                << " × " << facts.height << " pixels, and the window's figure box shows " << marvolin::kFigureBoxWidth
                << " × " << marvolin::kFigureBoxHeight << " of it from the top left; scale it down to fit\n";
    }
  }
  std::cout << folder.string() << ": the bank is fine: " << result.document.questions.size() << " questions\n";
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
  request.source = places[0];
  request.folder = places[1];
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
               arg == "--maintainer" || arg == "--programs") {
      if (i + 1 >= args.size()) {
        return Usage(arg + " needs a value after it");
      }
      const std::string& value = args[++i];
      if (arg == "--name") {
        request.name = value;
        named = true;
      } else if (arg == "--output") {
        request.output = value;
      } else if (arg == "--title") {
        request.title = value;
      } else if (arg == "--version") {
        request.version = value;
      } else if (arg == "--maintainer") {
        request.maintainer = value;
      } else {
        request.programs = fs::path(value);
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
  request.questions = places[0];
  return marvolin::MakeCommand(request, std::cout, std::cerr);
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
    return rest.size() == 2
               ? marvolin::ExportCommand(marvolin::ExportFormat::kGift, rest[0], rest[1], std::cout, std::cerr)
               : Usage("give the bank folder and the GIFT file to write");
  }
  if (command == "export-moodle-xml") {
    return rest.size() == 2
               ? marvolin::ExportCommand(marvolin::ExportFormat::kMoodleXml, rest[0], rest[1], std::cout, std::cerr)
               : Usage("give the bank folder and the Moodle XML file to write");
  }
  if (command == "check") {
    return rest.size() == 1 ? Check(rest[0]) : Usage("give the bank folder to check");
  }
  return Usage("unknown command " + command);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    marvolin::StartTextLayout();
    return Run(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const std::filesystem::filesystem_error& error) {
    std::cerr << error.path1().string() << ": " << marvolin::DiskWords(error.code()) << '\n';
  } catch (const std::exception& error) {
    std::cerr << "marvolin-bank: " << error.what() << '\n';
  } catch (...) {
    std::cerr << "marvolin-bank: unexpected failure\n";
  }
  return kExitFaults;
}
