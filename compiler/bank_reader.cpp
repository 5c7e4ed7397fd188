/*
 * Turns the text of a bank into a ReadResult: a document, filled as far as it can be read, and the
 * findings met on the way. ReadBank makes one Reader for one call, which tests the raw bytes, then
 * the JSON syntax, then walks the parsed tree; a failure in the first two steps ends the reading,
 * while most faults in the tree are noted and passed over. Settings are read before the questions
 * are counted, and options before the number of the right one, because the later step uses what
 * the earlier one stored. Pictures arrive through two callbacks, one fetching by name and one
 * decoding.
 */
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
#include "compiler/bank_check_words.h"
#include "compiler/json_syntax.h"
#include "text/cp1251.h"
#include "text/utf8.h"
#include "text/window_font.h"

namespace marvolin {
namespace {

using Json = nlohmann::json;

// A position from 0 in document.settings. It holds only while ReadSettings stores one entry per
// row, faulty rows included.
constexpr auto kGuessingRow = static_cast<std::size_t>(SettingsIndex(SettingsRow::kGuessingCheck));
constexpr std::array<std::string_view, 3> kBankKeys{"settings", "questions", "results_folder"};
// A key listed here is merely no longer reported as unknown; its value is read only if
// ReadQuestion looks it up as well.
constexpr std::array<std::string_view, 6> kQuestionKeys{"text",        "options", "correct",
                                                        "explanation", "image",   "image_description"};

// The match is exact, case included: "Text" is not known, and NearKey then finds it one edit away
// from "text".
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
  // One row of the usual table is enough: after round i, row[j] is the distance from the first i
  // bytes of a to the first j bytes of b. Before the first round a's part is empty, so reaching j
  // bytes takes j inserts.
  std::vector<std::size_t> row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) {
    row[j] = j;
  }
  for (std::size_t i = 1; i <= a.size(); ++i) {
    // Keeps the previous round's row[j - 1], which the inner loop is about to overwrite and still
    // needs for a replacement.
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t above = row[j];
      // The three choices are deleting from a (row[j], still the old round's), inserting (row[j -
      // 1], already the new one's) and replacing or keeping (diagonal). Two swapped letters cost
      // two replacements, so "txet" is 2 away from "text".
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

// A key as close as this to a known one is taken for a slip of the finger.
std::optional<std::string_view> NearKey(const std::string& key, std::span<const std::string_view> keys) {
  // The first key within two edits wins, in the order of the list, even if a later one is nearer.
  // The distance counts bytes, and a Cyrillic letter is two bytes in UTF-8.
  for (std::string_view known : keys) {
    if (EditDistance(key, known) <= 2) {
      return known;
    }
  }
  return std::nullopt;
}

// Unicode's line and paragraph separators, which the window and HTML read as
// line breaks.
bool HasSeparator(std::string_view text) {
  return text.find("\u2028") != std::string_view::npos || text.find("\u2029") != std::string_view::npos;
}

// A relative name that stays inside the folder, judged by its text alone; links
// are the folder reader's concern.
bool InsideTheFolder(const std::string& name) {
  // The bytes are UTF-8. Going through u8string makes the path read them so; a plain char string
  // would be taken in the system's own encoding, which on Windows may be a code page.
  const std::filesystem::path relative{std::u8string(name.begin(), name.end())};
  // Wider than a test for an absolute path: on Windows "C:pic.jpg" is relative, yet its drive name
  // would lead away from the folder.
  if (relative.has_root_path()) {
    return false;
  }
  // Whole parts are compared, so "a..b.jpg" passes, while "a/../b.jpg" is refused although it
  // would end up inside.
  return std::none_of(relative.begin(), relative.end(), [](const std::filesystem::path& part) { return part == ".."; });
}

// Rounds up, so 1025 bytes give 2 and a size just over a limit of whole kilobytes is not shown as
// equal to it.
long long Kilobytes(std::size_t bytes) { return static_cast<long long>((bytes + 1023) / 1024); }

long long Number(std::size_t n) { return static_cast<long long>(n); }

// Items count from 1; 0 means the field as a whole.
FindingPlace At(Field field, std::size_t item = 0) { return question_rules::FieldPlace(field, item); }

// "U+0007"
std::string CodePoint(unsigned char c) {
  // Room for "U+", four hex digits and the closing NUL, 7 in all; an unsigned char never needs
  // more than four digits.
  char code[8];
  std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
  return code;
}

// The pointer leads into the object and lasts no longer than the tree. A null result means the key
// is absent; a key written with the value null is found, and then fails the caller's type test.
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

  // Good for one call per Reader, since the result is moved out at the end. Text that fails
  // CheckBankText or Parse leaves no tree to walk, so the findings then come from those steps
  // alone.
  ReadResult Read(std::string_view text) {
    if (CheckBankText(text)) {
      if (const auto root = Parse(text)) {
        ReadRoot(*root);
      }
    }
    return std::move(result_);
  }

 private:
  // The single way into the findings. k is the question's number from 1, or 0 for the bank as a
  // whole. The bank's file is filled in unless the place already names another, as ReadPicture's
  // does.
  void Add(Severity severity, FindingCode code, int k, FindingPlace place, std::vector<FindingValue> values) {
    if (place.file.empty()) {
      place.file = file_;
    }
    place.question = k;
    result_.findings.push_back(MakeFinding(code, severity, std::move(place), std::move(values)));
  }
  void Fault(FindingCode code, std::vector<FindingValue> values = {}) {
    Add(Severity::kError, code, 0, {}, std::move(values));
  }
  void QuestionFault(int k, FindingCode code, FindingPlace place = {}, std::vector<FindingValue> values = {}) {
    Add(Severity::kError, code, k, std::move(place), std::move(values));
  }
  // A rule's finding, made without its question.
  void QuestionFault(int k, Finding finding) {
    Add(finding.severity, finding.code, k, std::move(finding.place), std::move(finding.values));
  }

  void FaultAt(FindingCode code, std::string_view text, std::size_t offset) {
    const TextPlace at = TextPlaceOf(text, offset);
    FindingPlace place;
    place.line = at.line;
    Add(Severity::kError, code, 0, place, {at.line, at.column});
  }

  bool CheckBankText(std::string_view text) {
    if (text.empty()) {
      Fault(FindingCode::kBankFileEmpty);
      return false;
    }
    // Comes before the search for NUL, which is valid UTF-8 and so passes here.
    if (const std::size_t bad = utf8::FirstInvalid(text); bad != std::string::npos) {
      FaultAt(FindingCode::kBankNotUtf8, text, bad);
      return false;
    }
    // The parser would stop at a NUL byte and take what comes before it for
    // the whole file.
    if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos) {
      FaultAt(FindingCode::kBankNulByte, text, nul);
      return false;
    }
    return true;
  }

  std::optional<Json> Parse(std::string_view text) {
    // Json::parse below throws on text it cannot read and nothing here catches that, so broken
    // syntax has to be turned away at this step, which also supplies the line and column.
    JsonSyntax syntax = CheckJsonSyntax(text);
    if (syntax.error) {
      const SyntaxError& error = *syntax.error;
      FindingPlace place;
      place.line = error.place.line;
      Add(Severity::kError, error.reason, 0, place, {error.place.line, error.place.column, error.parser_says});
      return std::nullopt;
    }
    // The parsed tree keeps one value per key, so a repeated key can no longer be seen in it and
    // has to be reported from the syntax check. It is an error, but the reading goes on.
    for (const DuplicateKey& duplicate : syntax.duplicates) {
      QuestionFault(duplicate.question, FindingCode::kBankDuplicateKey, {}, {duplicate.key});
    }
    return Json::parse(text);
  }

  void UnknownKey(int k, const std::string& key, std::span<const std::string_view> keys) {
    // "corect" is one insert away from "correct" and is reported with that suggestion; "weight" is
    // near no question key and gets the plain code for a question or, when k is 0, for the bank.
    if (const auto near = NearKey(key, keys)) {
      QuestionFault(k, FindingCode::kUnknownKeyNear, {}, {key, std::string(*near)});
    } else {
      QuestionFault(k, k == 0 ? FindingCode::kUnknownBankKey : FindingCode::kUnknownQuestionKey, {}, {key});
    }
  }

  void ReadRoot(const Json& root) {
    if (!root.is_object()) {
      Fault(FindingCode::kBankNotBlock);
      return;
    }
    // The library keeps an object's keys sorted, so unknown keys are reported in alphabetical
    // order, not in that of the file.
    for (const auto& [key, value] : root.items()) {
      if (!Known(kBankKeys, key)) {
        UnknownKey(0, key, kBankKeys);
      }
    }
    // Has to come before CheckRunSize, which looks up the guessing switch among the stored
    // settings.
    ReadSettings(Find(root, "settings"));
    ReadResultsFolder(Find(root, "results_folder"));
    const Json* questions = Find(root, "questions");
    if (questions == nullptr) {
      Fault(FindingCode::kQuestionsMissing);
      return;
    }
    if (!questions->is_array()) {
      Fault(FindingCode::kQuestionsNotList);
      return;
    }
    // Counts the elements of the list, malformed ones included, so a question that cannot be read
    // does not add a second fault about the count.
    CheckRunSize(questions->size());
    int k = 0;
    for (const Json& question : *questions) {
      ReadQuestion(++k, question);
    }
    // A faulty question leaves its entry half filled, so the document is laid out and encoded only
    // when the result is ok.
    if (result_.ok()) {
      CheckBankSize();
    }
  }

  // Measured as the program holds it, so that every bank that passes fits
  // into every test program.
  void CheckBankSize() {
    const std::size_t bytes = EncodeBank(LayOut(result_.document), "").size();
    if (bytes > kMaxBankBytes) {
      Fault(FindingCode::kBankTooLarge,
            {Kilobytes(bytes), Number(bytes), Kilobytes(kMaxBankBytes), Number(kMaxBankBytes)});
    }
  }

  // The folder make takes when it is given none, checked as make checks
  // its --results; empty is none.
  void ReadResultsFolder(const Json* folder) {
    // The key may be left out without a finding, but a null written as its value is a fault,
    // because Find returns it as present.
    if (folder != nullptr && !folder->is_string()) {
      FindingPlace place;
      place.field = Field::kResults;
      QuestionFault(0, FindingCode::kBankResultsFolderNotText, place);
    } else if (folder != nullptr) {
      result_.document.results_folder = folder->get<std::string>();
    }
  }

  void ReadSettings(const Json* settings) {
    if (settings == nullptr) {
      Fault(FindingCode::kSettingsMissing, {kSettingsRows});
      return;
    }
    if (!settings->is_array()) {
      Fault(FindingCode::kSettingsNotList, {kSettingsRows});
      return;
    }
    // A wrong count does not end the reading: the rows there are still checked, so their own
    // faults show in the same round.
    if (settings->size() != kSettingsRows) {
      Fault(FindingCode::kSettingsRowCount, {Number(settings->size()), kSettingsRows});
    }
    std::size_t row = 0;
    for (const Json& value : *settings) {
      const FindingPlace where = At(Field::kSetting, ++row);
      if (!value.is_string()) {
        QuestionFault(0, FindingCode::kValueNotText, where);
        // The empty row keeps later ones at their positions; without it kGuessingRow would point
        // at the wrong setting.
        result_.document.settings.emplace_back();
        continue;
      }
      result_.document.settings.push_back(value.get<std::string>());
      // Question 0 marks a setting, which CheckText spares the tests for length and for blanks
      // alone.
      CheckText(0, where, result_.document.settings.back());
      CheckSettingsCharacters(where, result_.document.settings.back());
    }
  }

  // The title goes out as the category of a Moodle XML export, plain text
  // that no XML can hold these in; they would be lost on the way.
  void CheckSettingsCharacters(const FindingPlace& where, const std::string& row) {
    for (std::size_t i = 0; i < row.size(); ++i) {
      const auto c = static_cast<unsigned char>(row[i]);
      // NUL and line breaks are left out because CheckText, called just before, already gives a
      // row holding them a fault. Tab is allowed.
      if ((c < 0x20 && c != '\t' && c != '\n' && c != '\r' && c != 0) || c == 0x7F) {
        QuestionFault(0, FindingCode::kSettingControlCharacter, where, {CodePoint(c)});
        return;
      }
      // These are the UTF-8 bytes of U+FFFE and U+FFFF. Near the end compare takes the shorter
      // rest, which cannot match, so row[i + 2] is read only where it exists.
      if (row.compare(i, 3, "\xEF\xBF\xBE") == 0 || row.compare(i, 3, "\xEF\xBF\xBF") == 0) {
        QuestionFault(0, FindingCode::kSettingNoncharacter, where, {row[i + 2] == '\xBE' ? "U+FFFE" : "U+FFFF"});
        return;
      }
    }
  }

  void CheckRunSize(std::size_t questions) {
    const auto& settings = result_.document.settings;
    // The list may be shorter than it should be, so its size is tested before the row is looked
    // up; a missing row counts as switched off.
    const bool guessing = settings.size() > kGuessingRow && SwitchFlag(settings[kGuessingRow]) == 1;
    // The guessing check takes a place in the run: 10 questions with it switched on make a run of
    // 11, and it is the 11 that has to lie within the limits.
    const std::size_t run = questions + (guessing ? 1 : 0);
    if (run >= kMinRunQuestions && run <= kMaxRunQuestions) {
      return;
    }
    FindingPlace place = At(Field::kQuestions);
    if (guessing) {
      QuestionFault(0, FindingCode::kRunSizeWithGuessing, place,
                    {Number(questions), Number(run), kMinRunQuestions, kMaxRunQuestions});
    } else {
      QuestionFault(0, FindingCode::kRunSize, place, {Number(questions), kMinRunQuestions, kMaxRunQuestions});
    }
  }

  // Texts the window shows on one line each; explanation lines are one text
  // per line instead.
  enum class TextKind { kOneLine, kExplanationLine };

  // A text gets at most one error, from the first test that fails, with NUL ahead of the rest. An
  // empty text passes, so callers that forbid one report it themselves; an explanation line may
  // also be blank.
  void CheckText(int k, const FindingPlace& where, const std::string& text, TextKind kind = TextKind::kOneLine) {
    // The window draws every character its font has a glyph for; one it has
    // none for a pupil may see as an empty box.
    if (const std::string outside = NotInWindowFont(text); !outside.empty()) {
      // Stands apart from the chain of errors below, so one text can get both this warning and an
      // error.
      Add(Severity::kWarning, FindingCode::kTextNoWindowSign, k, where, {outside});
    }
    const bool explanation = kind == TextKind::kExplanationLine;
    if (text.find('\0') != std::string::npos) {
      QuestionFault(k, FindingCode::kTextNul, where);
    } else if (HasSeparator(text)) {
      QuestionFault(k, explanation ? FindingCode::kTextSeparatorInExplanation : FindingCode::kTextSeparator, where);
    } else if (text.find_first_of("\n\r") != std::string::npos) {
      QuestionFault(k, explanation ? FindingCode::kTextLineBreakInExplanation : FindingCode::kTextLineBreak, where);
    } else if (const std::size_t length = utf8::CharCount(text); k != 0 && length > kMaxTextChars) {
      // The length is in characters, not bytes, so Cyrillic text is not charged double.
      QuestionFault(k, question_rules::TooLong(where.field, static_cast<std::size_t>(where.item), length));
    } else if (!explanation && k != 0 && !text.empty() && text.find_first_not_of(" \t\v\f") == std::string::npos) {
      // The window would show nothing, and no export carries blanks alone.
      QuestionFault(k,
                    where.field == Field::kQuestionText ? FindingCode::kTextOnlyBlanks : FindingCode::kOptionOnlyBlanks,
                    where);
    }
  }

  void ReadQuestion(int k, const Json& question) {
    // Added before the question is looked at, so that question k is always questions[k - 1], even
    // when it is not an object. The reference stays valid because nothing else is added to the
    // list until this method returns.
    QuestionEntry& entry = result_.document.questions.emplace_back();
    if (!question.is_object()) {
      QuestionFault(k, FindingCode::kQuestionNotBlock);
      return;
    }
    for (const auto& [key, value] : question.items()) {
      if (!Known(kQuestionKeys, key)) {
        UnknownKey(k, key, kQuestionKeys);
      }
    }
    ReadQuestionText(k, Find(question, "text"), entry);
    // The options come before "correct", whose range is the number of entries stored here.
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
    const FindingPlace where = At(Field::kImageDescription);
    if (!description->is_string()) {
      QuestionFault(k, FindingCode::kValueNotText, where);
      return;
    }
    const auto& text = description->get_ref<const std::string&>();
    if (text.empty()) {
      return;
    }
    // Looked at before the test for a picture, so a faulty description without one gets only the
    // fault in its text.
    if (auto fault = ImageDescriptionFault(text)) {
      QuestionFault(k, std::move(*fault));
      return;
    }
    // An "image" that is not a text has a fault of its own already.
    const bool no_image = image == nullptr || (image->is_string() && image->get_ref<const std::string&>().empty());
    if (no_image) {
      QuestionFault(k, FindingCode::kDescriptionWithoutImage, where);
      return;
    }
    entry.image_description = text;
  }

  void ReadQuestionText(int k, const Json* text, QuestionEntry& entry) {
    const FindingPlace where = At(Field::kQuestionText);
    if (text == nullptr) {
      QuestionFault(k, FindingCode::kTextMissing, where);
    } else if (!text->is_string()) {
      QuestionFault(k, FindingCode::kTextNotText, where);
    } else if (text->get_ref<const std::string&>().empty()) {
      QuestionFault(k, FindingCode::kTextEmpty, where);
    } else {
      entry.text = text->get<std::string>();
      CheckText(k, where, entry.text);
    }
  }

  // True when every option is a text, so that options can be compared.
  bool ReadOptions(int k, const Json* options, QuestionEntry& entry) {
    if (options == nullptr) {
      QuestionFault(k, FindingCode::kOptionsMissing, At(Field::kOption), {kMinOptions, kMaxOptions});
      return false;
    }
    if (!options->is_array()) {
      QuestionFault(k, FindingCode::kOptionsNotList, At(Field::kOption), {kMinOptions, kMaxOptions});
      return false;
    }
    // The options are read even when their number is wrong, so that each one's faults are reported
    // too.
    if (!question_rules::OptionCountFits(options->size())) {
      QuestionFault(k, question_rules::WrongOptionCount(options->size()));
    }
    bool all_texts = true;
    std::size_t p = 0;
    for (const Json& option : *options) {
      const FindingPlace where = At(Field::kOption, ++p);
      if (!option.is_string()) {
        QuestionFault(k, FindingCode::kValueNotText, where);
        // The empty entry keeps option p at options[p - 1] and the count equal to the list's, on
        // which the range of "correct" rests.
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
    const FindingPlace where = At(Field::kCorrect);
    if (correct == nullptr) {
      // n is 0 when the options are missing, not a list or an empty list; there is no range to
      // name then, hence the second code.
      n > 0 ? QuestionFault(k, FindingCode::kCorrectMissing, where, {Number(n)})
            : QuestionFault(k, FindingCode::kCorrectMissingNoRange, where);
      return;
    }
    // A whole number is required as written: 2.0 is a floating-point number to the parser and "2"
    // a text, and both are refused.
    if (!correct->is_number_integer()) {
      n > 0 ? QuestionFault(k, FindingCode::kCorrectNotNumber, where, {Number(n)})
            : QuestionFault(k, FindingCode::kCorrectNotNumberNoRange, where);
      return;
    }
    if (n == 0) {
      return;  // the options fault says it already
    }
    // The parser keeps a number without a minus sign as unsigned, so the first test rules out
    // negatives. Comparing in 64 bits before narrowing matters: 4294967297 cut to a 32-bit int
    // would become 1 and pass.
    const bool in_range =
        correct->is_number_unsigned() && correct->get<std::uint64_t>() >= 1 && correct->get<std::uint64_t>() <= n;
    if (!in_range) {
      // The number goes out as text, because one such as 18446744073709551615 does not fit a long
      // long.
      QuestionFault(k, FindingCode::kCorrectOutOfRange, where, {correct->dump(), Number(n)});
      return;
    }
    entry.correct = correct->get<int>();
    if (options_read) {
      CheckSameOptions(k, entry);
    }
  }

  void CheckSameOptions(int k, const QuestionEntry& entry) {
    // Needs entry.correct between 1 and the number of options, as ReadCorrect has made sure; a 0
    // would wrap round to a huge index. For the options A, B, A, B with 3 correct, key is 2: the
    // first loop reports 1 and 3, the second 2 and 4.
    const auto key = static_cast<std::size_t>(entry.correct - 1);
    const auto& options = entry.options;
    // An empty right option and another empty one: each has its own fault.
    for (std::size_t i = 0; i < options.size(); ++i) {
      if (i != key && !options[key].empty() && options[i] == options[key]) {
        QuestionFault(k,
                      question_rules::SameAsCorrect(std::min(i, key) + 1, std::max(i, key) + 1, options[key], key + 1));
      }
    }
    // Two wrong options alike, each pair once; empty ones have a fault of
    // their own.
    for (std::size_t i = 0; i < options.size(); ++i) {
      // Starting at i + 1 gives each pair once; three wrong options alike still make three
      // findings.
      for (std::size_t j = i + 1; j < options.size(); ++j) {
        if (i != key && j != key && !options[i].empty() && options[i] == options[j]) {
          QuestionFault(k, question_rules::SameWrongOptions(i + 1, j + 1, options[i]));
        }
      }
    }
  }

  void ReadExplanation(int k, const Json* explanation, QuestionEntry& entry) {
    if (explanation == nullptr) {
      QuestionFault(k, FindingCode::kExplanationMissing, At(Field::kExplanation));
      return;
    }
    if (!explanation->is_array()) {
      QuestionFault(k, FindingCode::kExplanationNotList, At(Field::kExplanation));
      return;
    }
    // Counts the rows of the file, not the lines stored: a row that is not a text is skipped
    // without an empty entry, and later findings still name the right row. An empty list passes.
    std::size_t line = 0;
    for (const Json& row : *explanation) {
      const FindingPlace where = At(Field::kExplanation, ++line);
      if (!row.is_string()) {
        QuestionFault(k, FindingCode::kValueNotText, where);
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
    const FindingPlace where = At(Field::kPicture);
    if (!image->is_string()) {
      QuestionFault(k, FindingCode::kImageNotText, where);
      return;
    }
    const auto& name = image->get_ref<const std::string&>();
    if (name.empty()) {
      return;
    }
    if (name.find('\0') != std::string::npos) {
      // Called for its NUL fault. The name must go no further, since the system's file calls would
      // take it as ending at the NUL.
      CheckText(k, where, name);
      return;
    }
    // A backslash separates folders on Windows and is an ordinary character elsewhere, so one name
    // could mean two different files.
    if (name.find('\\') != std::string::npos) {
      QuestionFault(k, FindingCode::kImageBackslash, where, {name});
      return;
    }
    if (!InsideTheFolder(name)) {
      QuestionFault(k, FindingCode::kImageOutsideFolder, where);
      return;
    }
    // Noted before the picture is fetched, so names of missing or damaged pictures are listed too,
    // and a name used by two questions appears twice.
    result_.picture_names.push_back(name);
    ReadPicture(k, pictures_(name), entry);
  }

  void ReadPicture(int k, PictureFile file, QuestionEntry& entry) {
    // The finding names the picture's own path; Add puts in the bank's file only where this is
    // empty.
    FindingPlace where = At(Field::kPicture);
    where.file = file.shown_as;
    const auto fault = [&](FindingCode code, std::vector<FindingValue> values = {}) {
      QuestionFault(k, code, where, std::move(values));
    };
    switch (file.found) {
      case PictureFile::Found::kYes:
        break;
      case PictureFile::Found::kMissing:
        return fault(FindingCode::kImageMissing);
      case PictureFile::Found::kNotAFile:
        return fault(FindingCode::kImageUnreadable);
      case PictureFile::Found::kOutside:
        return fault(FindingCode::kImageLinkOutside);
    }
    // Has to come before the test for no bytes: the folder reader hands over a picture that is too
    // large with its size but without its bytes, and it would otherwise be reported as empty.
    if (file.size > kMaxPictureBytes) {
      return fault(FindingCode::kPictureTooLarge,
                   {Kilobytes(file.size), Number(file.size), Kilobytes(kMaxPictureBytes)});
    }
    if (file.bytes.empty()) {
      return fault(FindingCode::kPictureEmpty);
    }
    const PictureFacts facts = decode_(file.bytes);
    // Tested before the decoder's own problem, so a picture that is too large in pixels is
    // reported as that even when the decoder also complains.
    if (facts.width > kMaxPictureSide || facts.height > kMaxPictureSide) {
      return fault(FindingCode::kPictureTooManyPixels, {facts.width, facts.height, kMaxPictureSide, kMaxPictureSide});
    }
    if (facts.problem) {
      return fault(PictureCode(facts.fault), {facts.said});
    }
    // Reached only when no test has failed, so a refused picture leaves the entry without an
    // image.
    entry.image = std::move(file.bytes);
  }

  static FindingCode PictureCode(PictureFault fault) {
    switch (fault) {
      case PictureFault::kOtherFormat:
        return FindingCode::kPictureOtherFormat;
      case PictureFault::kNotJpeg:
        return FindingCode::kPictureNotJpeg;
      case PictureFault::kDamaged:
        break;
    }
    return FindingCode::kPictureDamaged;
  }

  std::string file_;
  // Both callbacks are held by reference and must outlive the Reader, which ReadBank ensures by
  // using it within one expression.
  const PictureFiles& pictures_;
  const PictureDecoder& decode_;
  ReadResult result_;
};

}  // namespace

// Returns the first fault found, without a question number; the Reader adds that when it passes
// the finding on. An empty text has no fault.
std::optional<Finding> ImageDescriptionFault(std::string_view text) {
  const auto fault = [](FindingCode code, std::vector<FindingValue> values = {}, Severity severity = Severity::kError) {
    return MakeFinding(code, severity, At(Field::kImageDescription), std::move(values));
  };
  if (text.find('\0') != std::string_view::npos) {
    return fault(FindingCode::kTextNul);
  }
  // NUL and line breaks are tested before the loop, which would otherwise report them under the
  // general code for control characters.
  if (text.find_first_of("\n\r") != std::string_view::npos) {
    return fault(FindingCode::kDescriptionLineBreak);
  }
  // An alt text is an attribute of HTML, which holds no control character:
  // the exports would drop it.
  for (const char c : text) {
    // Where char is signed, the bytes of a Cyrillic letter are negative and would count as below
    // 0x20 without the cast.
    if ((static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == '\x7F') {
      return fault(FindingCode::kDescriptionControlCharacter, {CodePoint(static_cast<unsigned char>(c))});
    }
  }
  if (const std::string outside = NotInCp1251(text); !outside.empty()) {
    return fault(FindingCode::kTextNotCp1251, {outside});
  }
  if (const std::size_t length = utf8::CharCount(text); length > kMaxImageDescriptionChars) {
    return fault(FindingCode::kDescriptionTooLong, {Number(length), Number(kMaxImageDescriptionChars)});
  }
  return std::nullopt;
}

std::optional<std::string> ImageDescriptionProblem(std::string_view text) {
  const auto fault = ImageDescriptionFault(text);
  if (!fault) {
    return std::nullopt;
  }
  // The words without the field's name they start with.
  const std::string words = RenderBankFinding(*fault, Language::kEnglish);
  // The same language has to be used for both texts, or the start would not match and the words
  // would come back whole, field name included.
  const std::string field = FieldName(fault->place, Language::kEnglish) + " ";
  return words.starts_with(field) ? words.substr(field.size()) : words;
}

// Warnings are left out, so a result can have findings and still count 0.
std::size_t ReadResult::ErrorCount() const {
  return static_cast<std::size_t>(
      std::count_if(findings.begin(), findings.end(), [](const Finding& f) { return f.severity == Severity::kError; }));
}

// bank_file serves only to name the file in findings; the text comes from the caller and nothing
// is opened under that name here.
ReadResult ReadBank(std::string_view bank_file, std::string_view text, const PictureFiles& pictures,
                    const PictureDecoder& decode) {
  return Reader(bank_file, pictures, decode).Read(text);
}

}  // namespace marvolin
