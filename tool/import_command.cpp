/*
 * Imports a GIFT or Aiken file as a bank folder and reports to the user what was taken.
 * ImportCommand reads the file, drops pictures over the limits, prints the warnings and checks the
 * number of questions before MakeBank builds the document. The bank is then written to a staging
 * folder beside the target, read back with the bank's own checks and moved into place only if they
 * pass. A failure at any step prints a message and returns kExitFaults.
 */
#include "tool/import_command.h"

#include <unistd.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>

#include "bank/bank_source.h"
#include "bank/bolk_danni.h"
#include "tool/aiken_reader.h"
#include "tool/bank_checks.h"
#include "tool/bank_folder_writer.h"
#include "tool/gift_reader.h"
#include "tool/html_text.h"
#include "tool/picture_decoder.h"

namespace marvolin {
namespace {

namespace fs = std::filesystem;

// The guessing check asks question 1 twice, and the copy takes one of the kMaxRunQuestions places.
constexpr int kMaxWithGuessing = kMaxRunQuestions - 1;

std::optional<std::string> ReadWhole(const fs::path& file) {
  // Binary mode keeps the line ends as they are in the file. An empty file gives an empty string,
  // not the missing value that means it could not be opened.
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    return std::nullopt;
  }
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  // The search goes on behind the inserted text, so a replacement that contains the searched text
  // is not replaced again. The searched text must not be empty, or find would match at each step
  // and the loop would not end.
  for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) {
    text.replace(at, from.size(), to);
  }
  return text;
}

// The build would refuse these pictures; the question is kept without one.
void DropUnusablePictures(const std::string& file, ImportedQuestions& imported) {
  for (ImportedQuestion& question : imported.questions) {
    auto& image = question.entry.image;
    if (image.empty()) {
      continue;
    }
    std::optional<std::string> problem;
    // The size is tested first, so a picture over the limit is not decoded at all. The kB are
    // rounded up: 1025 bytes read as 2 kB, and a picture one byte over the limit is not reported
    // as being at it.
    if (image.size() > kMaxPictureBytes) {
      problem = "it is " + std::to_string((image.size() + 1023) / 1024) + " kB, and a picture may be at most " +
                std::to_string(kMaxPictureBytes / 1024) + " kB";
    } else if (const PictureFacts facts = DecodeWithQt(image); facts.problem) {
      problem = facts.problem;
    } else if (facts.width > kMaxPictureSide || facts.height > kMaxPictureSide) {
      problem = "it is " + std::to_string(facts.width) + " × " + std::to_string(facts.height) +
                " pixels, and a picture may be at most " + std::to_string(kMaxPictureSide) + " pixels on each side";
    }
    if (problem) {
      imported.warnings.push_back(file + ":" + std::to_string(question.line) +
                                  ": the question's picture is left out: " + *problem);
      image.clear();
    }
  }
}

// A folder the import may write into: new, empty, or an earlier bank.
std::optional<std::string> FolderProblem(const fs::path& folder) {
  std::error_code error;
  if (!fs::exists(folder, error)) {
    return std::nullopt;
  }
  if (!fs::is_directory(folder, error)) {
    return folder.string() + ": exists and is not a folder; give the name of a new folder";
  }
  if (fs::is_empty(folder, error) || fs::exists(folder / kBankFileName, error)) {
    return std::nullopt;
  }
  return folder.string() +
         ": the folder holds other files and no bank.json; give a new or empty folder, or a bank folder to replace";
}

// Moves the checked bank out of the staging folder: pictures first, bank.json
// last, so that the folder never holds a bank.json whose pictures are missing.
std::optional<std::string> MoveInto(const fs::path& staging, const fs::path& folder, const BankDocument& bank) {
  // Each step runs only while error is clear, so the first failure stops the moves and bank.json
  // is not replaced. A picture's name may hold a folder, which must exist before the rename.
  std::error_code error;
  fs::create_directories(folder, error);
  for (std::size_t k = 0; k < bank.questions.size() && !error; ++k) {
    if (!bank.questions[k].image.empty()) {
      const std::string name = PictureName(static_cast<int>(k) + 1);
      fs::create_directories((folder / name).parent_path(), error);
      if (!error) {
        fs::rename(staging / name, folder / name, error);
      }
    }
  }
  if (!error) {
    fs::rename(staging / kBankFileName, folder / kBankFileName, error);
  }
  if (error) {
    return folder.string() + ": cannot be written: " + error.message();
  }
  return std::nullopt;
}

std::string On(bool on) { return on ? "on" : "off"; }

}  // namespace

BankDocument MakeBank(const ImportedQuestions& imported, const std::string& title) {
  // Phrase mode holds for the whole bank, so one question without a gap turns it off; a bank
  // without questions has it off too.
  bool phrase = !imported.questions.empty();
  for (const ImportedQuestion& question : imported.questions) {
    phrase = phrase && question.missing_word;
  }
  const bool guessing = imported.questions.size() <= kMaxWithGuessing;
  BankDocument bank;
  // The order of the rows is fixed: ImportCommand reads the switches back at places 1 and 2, and
  // WriteGift takes the phrase switch from 1 and the title from 3.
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

int ImportCommand(const ImportRequest& request, std::ostream& out, std::ostream& err) {
  const std::string file = request.source.string();
  const std::optional<std::string> text = ReadWhole(request.source);
  if (!text) {
    err << file << ": the file does not exist or cannot be read\n";
    return kExitFaults;
  }
  // Checked before the questions are read, so a folder that cannot be used ends the import at
  // once.
  if (const auto problem = FolderProblem(request.folder)) {
    err << *problem << '\n';
    return kExitFaults;
  }
  ImportedQuestions imported = request.kind == QuestionFile::kGift
                                   ? ReadGift(file, *text, {HtmlToPlainText, MarkdownToPlainText})
                                   : ReadAiken(file, *text);
  if (!imported.error.empty()) {
    err << imported.error << '\n';
    return kExitFaults;
  }
  // Must come before the loop that prints the warnings, as it adds its own to them.
  DropUnusablePictures(file, imported);
  for (const std::string& warning : imported.warnings) {
    err << warning << '\n';
  }
  const std::size_t count = imported.questions.size();
  const std::size_t skipped = static_cast<std::size_t>(imported.found) - count;
  out << "imported " << count << " of " << imported.found << " questions, " << skipped << " skipped\n";
  if (count < kMinRunQuestions) {
    err << "no bank written: a test needs at least " << kMinRunQuestions << " questions, and " << count
        << (count == 1 ? " was" : " were") << " imported; add questions to " << file
        << (skipped > 0 ? " or rewrite the skipped ones as the warnings above say" : "") << '\n';
    return kExitFaults;
  }
  if (count > kMaxRunQuestions) {
    err << "no bank written: a test holds at most " << kMaxRunQuestions << " questions, and " << count
        << " were imported; split " << file << " into files of at most " << kMaxRunQuestions
        << " questions and import each into its own folder\n";
    return kExitFaults;
  }
  // The title asked for comes first, then the one found in the file, then the file's name without
  // its extension. An empty title in the request counts as none.
  std::string title = request.title.value_or("");
  if (title.empty()) {
    title = imported.title.empty() ? request.source.stem().string() : imported.title;
  }
  const BankDocument bank = MakeBank(imported, title);

  fs::path folder = request.folder.lexically_normal();
  if (!folder.has_filename()) {
    folder = folder.parent_path();  // "my-test/" names my-test
  }
  // For "tests/my-test" and process 4711 the staging folder is "tests/.my-test.import-4711"; a
  // bare "my-test" has no parent, so "." stands in. Next to the target, the renames in MoveInto
  // normally stay on one file system, and the process number keeps two running imports apart.
  const fs::path parent = folder.has_parent_path() ? folder.parent_path() : fs::path(".");
  const fs::path staging = parent / ("." + folder.filename().string() + ".import-" + std::to_string(getpid()));
  std::error_code ignored;
  fs::remove_all(staging, ignored);
  std::optional<std::string> failure = WriteBankFolder(bank, staging);
  if (!failure) {
    // The written files are read back before the target folder is touched, so a bank that fails
    // the checks leaves an earlier one as it was. The errors name the staging folder, which the
    // user never chose, so its path is replaced by the target's.
    const ReadResult check = ReadBankFolder(staging);
    for (const std::string& error : check.errors) {
      err << Replaced(error, staging.string(), folder.string()) << '\n';
    }
    if (!check.ok()) {
      failure = "no bank written: the imported bank does not pass the build's checks";
    }
  }
  if (!failure) {
    failure = MoveInto(staging, folder, bank);
  }
  // Runs after success and failure alike, so no staging folder is left behind on purpose; an error
  // here does not change the result.
  fs::remove_all(staging, ignored);
  if (failure) {
    err << *failure << '\n';
    return kExitFaults;
  }

  // Taken from the finished settings instead of being worked out again, so the report matches the
  // rows that were written.
  const bool phrase = SwitchFlag(bank.settings[1]) == 1;
  const bool guessing = SwitchFlag(bank.settings[2]) == 1;
  out << "title: " << title << '\n';
  out << "phrase mode: " << On(phrase)
      << (phrase ? " (every question is a sentence with a gap)" : " (not every question is a sentence with a gap)")
      << '\n';
  out << "guessing check: " << On(guessing)
      << (guessing ? " (question 1 is asked twice)"
                   : " (" + std::to_string(count) + " questions leave no room for the copy of question 1)")
      << '\n';
  out << "explanations in the review: on; paging in the review: on\n";
  out << "wrote " << (folder / kBankFileName).string() << "; change the switches in its settings rows if needed\n";
  return 0;
}

}  // namespace marvolin
