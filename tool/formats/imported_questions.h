#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bank/bank_document.h"
#include "compiler/bank_reader.h"
#include "compiler/teacher_file.h"
#include "text/finding.h"
#include "tool/formats/html_text.h"

namespace marvolin {

// A question read from a teacher's file that the bank can hold.
struct ImportedQuestion {
  QuestionEntry entry;
  int line = 0;               // where the question starts in the file
  bool missing_word = false;  // its answers stood in the middle of the sentence
};

// A finding of an import: its place names the teacher's file and line, and
// the question's number in the test when the question is kept.
struct ImportFinding {
  Finding finding;
  std::string question;  // the question's own name or its first words; empty for none
};

// What a question file gave: the questions that fit, and a finding for each
// question or picture that had to be left out (kError: the question is
// skipped; kWarning: something of it is; kNote: more on the finding before).
struct ImportedQuestions {
  std::vector<ImportedQuestion> questions;
  std::vector<ImportFinding> findings;
  std::optional<Finding> error;  // set when the file cannot be read at all
  int found = 0;                 // questions in the file, the skipped ones included
  std::string title;             // the file's own name for the test, empty when it has none
};

// Reads marked-up text (HTML, Markdown): its lines and its pictures.
using MarkupReader = std::function<MarkupText(std::string_view)>;

struct GiftMarkup {
  MarkupReader html;
  MarkupReader markdown;
};

// No question of a test comes near these; a file or a question beyond them is
// not one a teacher wrote, and reading it would take minutes and gigabytes.
inline constexpr std::size_t kMaxQuestionFileBytes = kMaxTeacherFileBytes;
inline constexpr std::size_t kMaxQuestionBytes = std::size_t{1024} * 1024;  // a picture written in included
inline constexpr std::size_t kMaxTextCharacters = kMaxTextChars;

// The longest text of a question in characters, to be held against
// kMaxTextCharacters.
std::size_t LongestText(const QuestionEntry& entry);

// A count as a finding's value.
inline FindingValue ImportCount(std::size_t count) { return static_cast<long long>(count); }

// The formats Moodle writes a text in, whatever the file it comes in.
enum class TextFormat { kMoodle, kPlain, kMarkdown, kHtml };

// The text as Moodle shows it: HTML as a browser shows it, Moodle's own
// format the same with its line ends as line breaks, plain text as written;
// problem is set when the markup is too large to be read.
MarkupText RenderText(TextFormat format, const std::string& written, const GiftMarkup& markup);

// The last part of a category path such as "$course$/top/Geometry".
std::string CategoryName(std::string_view path);

}  // namespace marvolin
