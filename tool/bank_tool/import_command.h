#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

#include "bank/bank_document.h"
#include "compiler/exit_codes.h"
#include "text/language.h"
#include "tool/formats/imported_questions.h"

namespace marvolin {

enum class QuestionFile { kGift, kAiken, kMoodleXml };

struct ImportRequest {
  QuestionFile kind = QuestionFile::kGift;
  std::filesystem::path source;  // the teacher's file
  std::filesystem::path folder;  // the bank folder to write
  std::optional<std::string> title;
  bool replace = false;                    // a bank already in the folder may be replaced
  Language language = Language::kEnglish;  // of the findings and the messages
  bool tell_folder = true;                 // the summary ends with the bank file written
  bool check_only = false;                 // the bank checked in memory, no folder written
};

// The bank of the imported questions with the default switches: phrase mode
// when every question has its gap, the guessing check when there is room for
// the copy of question 1, explanations and paging in the review.
BankDocument MakeBank(const ImportedQuestions& imported, const std::string& title);

// Reads the teacher's file and fits its pictures as the import does, for a
// program that keeps the questions in memory (the editor). A file that cannot
// be read gives its reason in `error`; the findings name `source` as given.
ImportedQuestions ImportQuestions(QuestionFile kind, const std::filesystem::path& source);

// The title the import gives the bank: the requested one, else the file's
// own, else the file's name; on one line.
std::string ImportTitle(const ImportedQuestions& imported, const std::filesystem::path& source,
                        const std::optional<std::string>& requested);

// Reads the file, writes the bank folder and checks it as the build does.
// The summary goes to out, warnings and faults to err; gives the exit code.
int ImportCommand(const ImportRequest& request, std::ostream& out, std::ostream& err);

}  // namespace marvolin
