#include "compiler/bank_reader.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

#include "bank/bank_layout.h"
#include "bank/bank_source.h"
#include "bank/bolk_danni.h"
#include "bank/settings_rows.h"
#include "compiler/json_syntax.h"
#include "text/cp1251.h"
#include "text/utf8.h"

namespace marvolin {
namespace {

using Json = nlohmann::json;

constexpr auto kGuessingRow = static_cast<std::size_t>(SettingsIndex(SettingsRow::kGuessingCheck));
constexpr std::array<std::string_view, 3> kBankKeys{"settings", "questions", "results_folder"};
constexpr std::array<std::string_view, 6> kQuestionKeys{"text",        "options", "correct",
                                                        "explanation", "image",   "image_description"};

std::string Ordinal(std::size_t n) {
  static constexpr std::array<std::string_view, 7> kWords{"0th", "1st", "2nd", "3rd", "4th", "5th", "6th"};
  return n < kWords.size() ? std::string(kWords[n]) : std::to_string(n) + "th";
}

std::string Plural(std::size_t n, std::string_view one, std::string_view many) {
  return std::to_string(n) + " " + std::string(n == 1 ? one : many);
}

std::string KeyList(std::span<const std::string_view> keys) {
  std::string list;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    list += i == 0 ? "" : (i + 1 == keys.size() ? " and " : ", ");
    list += "\"" + std::string(keys[i]) + "\"";
  }
  return list;
}

bool Known(std::span<const std::string_view> keys, const std::string& key) {
  for (std::string_view known : keys) {
    if (known == key) {
      return true;
    }
  }
  return false;
}

// Edits (insert, delete, replace) that turn one text into the other.
std::size_t EditDistance(std::string_view a, std::string_view b) {
  std::vector<std::size_t> row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) {
    row[j] = j;
  }
  for (std::size_t i = 1; i <= a.size(); ++i) {
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t above = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

std::string UnknownKey(const std::string& key, std::span<const std::string_view> keys, std::string_view owner) {
  std::string what = "unknown key \"" + key + "\"";
  for (std::string_view known : keys) {
    if (EditDistance(key, known) <= 2) {
      return what + " (did you mean \"" + std::string(known) + "\"?)";
    }
  }
  return what + "; " + std::string(owner) + " has the keys " + KeyList(keys);
}

// Unicode's line and paragraph separators, which the window and HTML read as
// line breaks.
bool HasSeparator(std::string_view text) {
  return text.find("\u2028") != std::string_view::npos || text.find("\u2029") != std::string_view::npos;
}

// A relative name that stays inside the folder, judged by its text alone; links
// are the folder reader's concern.
bool InsideTheFolder(const std::string& name) {
  const std::filesystem::path relative{std::u8string(name.begin(), name.end())};
  if (relative.has_root_path()) {
    return false;
  }
  return std::none_of(relative.begin(), relative.end(), [](const std::filesystem::path& part) { return part == ".."; });
}

std::string Kilobytes(std::size_t bytes) { return std::to_string((bytes + 1023) / 1024) + " kB"; }

std::string Pixels(int width, int height) { return std::to_string(width) + " × " + std::to_string(height) + " pixels"; }

const Json* Find(const Json& object, const char* key) {
  const auto it = object.find(key);
  return it == object.end() ? nullptr : &*it;
}

// Collects every fault instead of stopping at the first, so that an author can
// fix a bank in one round. The program trusts the layout and checks nothing at
// run time, so whatever it relies on is checked here.
class Reader {
 public:
  Reader(std::string_view bank_file, const PictureFiles& pictures, const PictureDecoder& decode)
      : file_(bank_file), pictures_(pictures), decode_(decode) {}

  ReadResult Read(std::string_view text) {
    if (CheckBankText(text)) {
      if (const auto root = Parse(text)) {
        ReadRoot(*root);
      }
    }
    return std::move(result_);
  }

 private:
  void Fault(const std::string& what) { result_.errors.push_back(file_ + ": " + what); }
  void QuestionFault(int k, const std::string& what) { Fault("question " + std::to_string(k) + ": " + what); }

  bool CheckBankText(std::string_view text) {
    if (text.empty()) {
      Fault("the file is empty");
      return false;
    }
    if (const std::size_t bad = utf8::FirstInvalid(text); bad != std::string::npos) {
      Fault(TextPosition(text, bad) +
            ": not UTF-8 text; save the file with the UTF-8 encoding (it may have been saved as Windows-1251)");
      return false;
    }
    // The parser would stop at a NUL byte and take what comes before it for
    // the whole file.
    if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos) {
      Fault(TextPosition(text, nul) +
            ": a NUL character (a zero byte), which the file may not hold; the file may be damaged or saved as UTF-16");
      return false;
    }
    return true;
  }

  std::optional<Json> Parse(std::string_view text) {
    JsonSyntax syntax = CheckJsonSyntax(text);
    if (syntax.error) {
      Fault(syntax.error->position + ": not valid JSON: " + syntax.error->reason);
      return std::nullopt;
    }
    for (const DuplicateKey& duplicate : syntax.duplicates) {
      const std::string what = "the key \"" + duplicate.key + "\" is written twice";
      duplicate.question == 0 ? Fault(what) : QuestionFault(duplicate.question, what);
    }
    return Json::parse(text);
  }

  void ReadRoot(const Json& root) {
    if (!root.is_object()) {
      Fault("the bank must be one block in braces { } with the keys " + KeyList(kBankKeys));
      return;
    }
    for (const auto& [key, value] : root.items()) {
      if (!Known(kBankKeys, key)) {
        Fault(UnknownKey(key, kBankKeys, "the bank"));
      }
    }
    ReadSettings(Find(root, "settings"));
    ReadResultsFolder(Find(root, "results_folder"));
    const Json* questions = Find(root, "questions");
    if (questions == nullptr) {
      Fault("\"questions\" is missing");
      return;
    }
    if (!questions->is_array()) {
      Fault("\"questions\" must be a list in brackets [ ] of questions in braces { }");
      return;
    }
    CheckRunSize(questions->size());
    int k = 0;
    for (const Json& question : *questions) {
      ReadQuestion(++k, question);
    }
    if (result_.errors.empty()) {
      CheckBankSize();
    }
  }

  // Measured as the program holds it, so that every bank that passes fits
  // into every test program.
  void CheckBankSize() {
    const std::size_t bytes = EncodeBank(LayOut(result_.document), "").size();
    if (bytes > kMaxBankBytes) {
      Fault("the bank takes " + Kilobytes(bytes) + " (" + std::to_string(bytes) +
            " bytes) with its pictures, and a test may take at most " + Kilobytes(kMaxBankBytes) + " (" +
            std::to_string(kMaxBankBytes) +
            " bytes); save the largest pictures smaller (the window shows 225 × 137 pixels of each)");
    }
  }

  // The folder make takes when it is given none, checked as make checks
  // its --results; empty is none.
  void ReadResultsFolder(const Json* folder) {
    if (folder != nullptr && !folder->is_string()) {
      Fault("\"results_folder\" must be a text in double quotes, the folder the pupils' results go to");
    } else if (folder != nullptr) {
      result_.document.results_folder = folder->get<std::string>();
    }
  }

  void ReadSettings(const Json* settings) {
    if (settings == nullptr) {
      Fault("\"settings\" is missing; the bank needs its " + std::to_string(kSettingsRows) + " settings rows");
      return;
    }
    if (!settings->is_array()) {
      Fault("\"settings\" must be a list in brackets [ ] of " + std::to_string(kSettingsRows) + " texts");
      return;
    }
    if (settings->size() != kSettingsRows) {
      Fault("\"settings\" has " + Plural(settings->size(), "row", "rows") + "; it needs exactly " +
            std::to_string(kSettingsRows));
    }
    std::size_t row = 0;
    for (const Json& value : *settings) {
      const std::string where = "the " + Ordinal(++row) + " settings row";
      if (!value.is_string()) {
        Fault(where + " must be a text in double quotes");
        result_.document.settings.emplace_back();
        continue;
      }
      result_.document.settings.push_back(value.get<std::string>());
      CheckText(0, where, result_.document.settings.back());
      CheckSettingsCharacters(where, result_.document.settings.back());
    }
  }

  // The title goes out as the category of a Moodle XML export, plain text
  // that no XML can hold these in; they would be lost on the way.
  void CheckSettingsCharacters(const std::string& where, const std::string& row) {
    std::string code;
    for (std::size_t i = 0; i < row.size() && code.empty(); ++i) {
      const auto c = static_cast<unsigned char>(row[i]);
      if ((c < 0x20 && c != '\t' && c != '\n' && c != '\r' && c != 0) || c == 0x7F) {
        code = "the control character U+00" + std::string(1, "0123456789ABCDEF"[c >> 4]) + "0123456789ABCDEF"[c & 15];
      } else if (row.compare(i, 3, "\xEF\xBF\xBE") == 0 || row.compare(i, 3, "\xEF\xBF\xBF") == 0) {
        code = std::string("the noncharacter U+") + (row[i + 2] == '\xBE' ? "FFFE" : "FFFF");
      }
    }
    if (!code.empty()) {
      Fault(where + " holds " + code + ", which no export can carry; delete it (it is invisible in most editors)");
    }
  }

  void CheckRunSize(std::size_t questions) {
    const auto& settings = result_.document.settings;
    const bool guessing = settings.size() > kGuessingRow && SwitchFlag(settings[kGuessingRow]) == 1;
    const std::size_t run = questions + (guessing ? 1 : 0);
    if (run >= kMinRunQuestions && run <= kMaxRunQuestions) {
      return;
    }
    std::string what = "the bank has " + Plural(questions, "question", "questions");
    if (guessing) {
      what += ", and the guessing check (switched on in the " + Ordinal(kGuessingRow + 1) +
              " settings row) adds a copy of question 1, making " + std::to_string(run);
    }
    Fault(what + "; a test needs " + std::to_string(kMinRunQuestions) + " to " + std::to_string(kMaxRunQuestions) +
          " questions" + (guessing ? " in all" : ""));
  }

  // Texts the window shows on one line each; explanation lines are one text
  // per line instead.
  enum class TextKind { kOneLine, kExplanationLine };

  void Warn(int k, const std::string& what) {
    result_.warnings.push_back(file_ + ": " + (k == 0 ? "" : "question " + std::to_string(k) + ": ") +
                               "warning: " + what);
  }

  void CheckText(int k, const std::string& where, const std::string& text, TextKind kind = TextKind::kOneLine) {
    // The program's texts are kept in Windows-1251, as the tests that teachers
    // pass around are; a character it has no place for is lost there.
    if (const std::string outside = NotInCp1251(text); !outside.empty()) {
      Warn(k, where + " holds characters that the Windows-1251 code page has no place for (" + outside +
                  "); write them in words or with the letters and signs of a Bulgarian keyboard");
    }
    std::string what;
    if (text.find('\0') != std::string::npos) {
      what = where + " contains a NUL character (\\u0000), which no text may hold";
    } else if (text.find_first_of("\n\r") != std::string::npos || HasSeparator(text)) {
      what = where + (HasSeparator(text) ? " holds Unicode's line or paragraph separator (\\u2028 or \\u2029), a line "
                                           "break to the window and to HTML; a text stays on one line"
                                         : " holds a line break (\\n or \\r); a text stays on one line");
      what += kind == TextKind::kExplanationLine
                  ? ": write each line of the explanation as a text of its own in \"explanation\""
                  : "; only \"explanation\" has several lines, written as one text for each line";
    } else if (const std::size_t length = utf8::CharCount(text); k != 0 && length > kMaxTextChars) {
      what = question_rules::TooLong(where, length);
    } else if (kind == TextKind::kOneLine && k != 0 && !text.empty() &&
               text.find_first_not_of(" \t\v\f") == std::string::npos) {
      // The window would show nothing, and no export carries blanks alone.
      what = where + " is only blanks; write the text, or leave the " +
             (where == question_rules::kQuestionTextName ? std::string("question") : std::string("option")) + " out";
    } else {
      return;
    }
    k == 0 ? Fault(what) : QuestionFault(k, what);
  }

  void ReadQuestion(int k, const Json& question) {
    QuestionEntry& entry = result_.document.questions.emplace_back();
    if (!question.is_object()) {
      QuestionFault(k, "must be a block in braces { } with the keys " + KeyList(kQuestionKeys));
      return;
    }
    for (const auto& [key, value] : question.items()) {
      if (!Known(kQuestionKeys, key)) {
        QuestionFault(k, UnknownKey(key, kQuestionKeys, "a question"));
      }
    }
    ReadQuestionText(k, Find(question, "text"), entry);
    const bool options_read = ReadOptions(k, Find(question, "options"), entry);
    ReadCorrect(k, Find(question, "correct"), options_read, entry);
    ReadExplanation(k, Find(question, "explanation"), entry);
    ReadImage(k, Find(question, "image"), entry);
    ReadImageDescription(k, Find(question, "image_description"), Find(question, "image"), entry);
  }

  void ReadImageDescription(int k, const Json* description, const Json* image, QuestionEntry& entry) {
    if (description == nullptr) {
      return;
    }
    if (!description->is_string()) {
      QuestionFault(k, "\"image_description\" must be a text in double quotes");
      return;
    }
    const auto& text = description->get_ref<const std::string&>();
    if (text.empty()) {
      return;
    }
    if (const auto problem = ImageDescriptionProblem(text)) {
      QuestionFault(k, "\"image_description\" " + *problem);
      return;
    }
    // An "image" that is not a text has a fault of its own already.
    const bool no_image = image == nullptr || (image->is_string() && image->get_ref<const std::string&>().empty());
    if (no_image) {
      QuestionFault(k, R"("image_description" is given, but the question has no "image"; the description says in )"
                       "words what its picture shows");
      return;
    }
    entry.image_description = text;
  }

  void ReadQuestionText(int k, const Json* text, QuestionEntry& entry) {
    if (text == nullptr) {
      QuestionFault(k, "\"text\" is missing");
    } else if (!text->is_string()) {
      QuestionFault(k, "\"text\" must be a text in double quotes");
    } else if (text->get_ref<const std::string&>().empty()) {
      QuestionFault(k, "\"text\" is empty");
    } else {
      entry.text = text->get<std::string>();
      CheckText(k, std::string(question_rules::kQuestionTextName), entry.text);
    }
  }

  // True when every option is a text, so that options can be compared.
  bool ReadOptions(int k, const Json* options, QuestionEntry& entry) {
    const std::string limits = question_rules::OptionRange();
    if (options == nullptr) {
      QuestionFault(k, "\"options\" is missing; a question needs " + limits + " options");
      return false;
    }
    if (!options->is_array()) {
      QuestionFault(k, "\"options\" must be a list in brackets [ ] of " + limits + " texts");
      return false;
    }
    if (!question_rules::OptionCountFits(options->size())) {
      QuestionFault(k, question_rules::WrongOptionCount(options->size()));
    }
    bool all_texts = true;
    std::size_t p = 0;
    for (const Json& option : *options) {
      const std::string where = question_rules::OptionName(++p);
      if (!option.is_string()) {
        QuestionFault(k, where + " must be a text in double quotes");
        entry.options.emplace_back();
        all_texts = false;
        continue;
      }
      entry.options.push_back(option.get<std::string>());
      if (entry.options.back().empty()) {
        QuestionFault(k, question_rules::EmptyOption(p));
      }
      CheckText(k, where, entry.options.back());
    }
    return all_texts;
  }

  void ReadCorrect(int k, const Json* correct, bool options_read, QuestionEntry& entry) {
    const std::size_t n = entry.options.size();
    const std::string range = n > 0 ? " (1 to " + std::to_string(n) + ")" : "";
    if (correct == nullptr) {
      QuestionFault(k, "\"correct\" is missing; it must give the number of the correct option" + range);
      return;
    }
    if (!correct->is_number_integer()) {
      QuestionFault(k, "\"correct\" must be a whole number, the number of the correct option" + range);
      return;
    }
    if (n == 0) {
      return;  // the options fault says it already
    }
    const bool in_range =
        correct->is_number_unsigned() && correct->get<std::uint64_t>() >= 1 && correct->get<std::uint64_t>() <= n;
    if (!in_range) {
      QuestionFault(k,
                    "\"correct\" is " + correct->dump() + ", but the options are numbered 1 to " + std::to_string(n));
      return;
    }
    entry.correct = correct->get<int>();
    if (!options_read) {
      return;
    }
    const auto key = static_cast<std::size_t>(entry.correct - 1);
    for (std::size_t i = 0; i < entry.options.size(); ++i) {
      if (i != key && entry.options[i] == entry.options[key]) {
        const std::size_t first = std::min(i, key) + 1;
        const std::size_t second = std::max(i, key) + 1;
        QuestionFault(k, question_rules::SameAsCorrect(first, second, entry.options[key], key + 1));
      }
    }
  }

  void ReadExplanation(int k, const Json* explanation, QuestionEntry& entry) {
    if (explanation == nullptr) {
      QuestionFault(k, R"("explanation" is missing; write "explanation": [] when there is none)");
      return;
    }
    if (!explanation->is_array()) {
      QuestionFault(k, "\"explanation\" must be a list in brackets [ ] of texts, one for each line");
      return;
    }
    std::size_t line = 0;
    for (const Json& row : *explanation) {
      const std::string where = question_rules::ExplanationLineName(++line);
      if (!row.is_string()) {
        QuestionFault(k, where + " must be a text in double quotes");
        continue;
      }
      entry.explanation.push_back(row.get<std::string>());
      CheckText(k, where, entry.explanation.back(), TextKind::kExplanationLine);
    }
  }

  void ReadImage(int k, const Json* image, QuestionEntry& entry) {
    if (image == nullptr) {
      return;
    }
    if (!image->is_string()) {
      QuestionFault(k, R"("image" must be a file name in double quotes, such as "images/q01.jpg")");
      return;
    }
    const auto& name = image->get_ref<const std::string&>();
    if (name.empty()) {
      return;
    }
    if (name.find('\0') != std::string::npos) {
      CheckText(k, "\"image\"", name);
      return;
    }
    if (name.find('\\') != std::string::npos) {
      QuestionFault(k, R"("image" is ")" + name + R"("; write / between folders, not \, as in "images/q01.jpg")");
      return;
    }
    if (!InsideTheFolder(name)) {
      QuestionFault(k, R"("image" must name a file inside the bank folder, such as "images/q01.jpg")");
      return;
    }
    result_.picture_names.push_back(name);
    PictureFile file = pictures_(name);
    const auto fault = [&](const std::string& what) {
      result_.errors.push_back(file.shown_as + ": question " + std::to_string(k) + ": " + what);
    };
    switch (file.found) {
      case PictureFile::Found::kYes:
        break;
      case PictureFile::Found::kMissing:
        fault("the image file does not exist");
        return;
      case PictureFile::Found::kNotAFile:
        fault("the image file cannot be read");
        return;
      case PictureFile::Found::kOutside:
        fault("the image file is a link to a file outside the bank folder; copy the picture into the folder");
        return;
    }
    if (file.size > kMaxPictureBytes) {
      fault("the picture is " + Kilobytes(file.size) + " (" + std::to_string(file.size) +
            " bytes); a picture may be at most " + Kilobytes(kMaxPictureBytes) +
            "; save it smaller or with a lower JPEG quality");
      return;
    }
    if (file.bytes.empty()) {
      fault("not a usable JPEG picture: the file is empty");
      return;
    }
    const PictureFacts facts = decode_(file.bytes);
    if (facts.width > kMaxPictureSide || facts.height > kMaxPictureSide) {
      fault("the picture is " + Pixels(facts.width, facts.height) + "; a picture may be at most " +
            Pixels(kMaxPictureSide, kMaxPictureSide) + ", and the window shows 225 × 137 pixels of it");
      return;
    }
    if (facts.problem) {
      fault("not a usable JPEG picture: " + *facts.problem);
      return;
    }
    entry.image = std::move(file.bytes);
  }

  std::string file_;
  const PictureFiles& pictures_;
  const PictureDecoder& decode_;
  ReadResult result_;
};

}  // namespace

std::optional<std::string> ImageDescriptionProblem(std::string_view text) {
  if (text.find('\0') != std::string_view::npos) {
    return "contains a NUL character (\\u0000), which no text may hold";
  }
  if (text.find_first_of("\n\r") != std::string_view::npos) {
    return "holds a line break (\\n or \\r); a description stays on one line";
  }
  // An alt text is an attribute of HTML, which holds no control character:
  // the exports would drop it.
  for (const char c : text) {
    if ((static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == '\x7F') {
      char code[8];
      std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(static_cast<unsigned char>(c)));
      return "holds the control character " + std::string(code) +
             ", which a picture's description cannot carry; delete it (it is invisible in most editors)";
    }
  }
  if (const std::string outside = NotInCp1251(text); !outside.empty()) {
    return "holds characters that the Windows-1251 code page has no place for (" + outside +
           "); write them in words or with the letters and signs of a Bulgarian keyboard";
  }
  if (const std::size_t length = utf8::CharCount(text); length > kMaxImageDescriptionChars) {
    return "is " + std::to_string(length) + " characters long; a description may be at most " +
           std::to_string(kMaxImageDescriptionChars);
  }
  return std::nullopt;
}

ReadResult ReadBank(std::string_view bank_file, std::string_view text, const PictureFiles& pictures,
                    const PictureDecoder& decode) {
  return Reader(bank_file, pictures, decode).Read(text);
}

}  // namespace marvolin
