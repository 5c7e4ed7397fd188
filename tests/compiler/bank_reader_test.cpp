/*
 * Feeds the bank reader small banks and checks the findings or the document that come back. A case
 * starts as a rule from ValidBank(), which must stay free of faults; Changed, Sized and Edited
 * alter one thing in it, while Raw gives text that no JSON writer would produce. ReadInMemory
 * passes the text to ReadBank with pictures from a map and the real Qt decoder, and Errors and
 * Warnings turn the findings into English lines. The folder cases at the end use ReadBankFolder on
 * real temporary folders, for links, sizes and devices that memory cannot show.
 */
#include "compiler/bank_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "compiler/bank_check_words.h"
#include "compiler/bank_checks.h"
#include "compiler/picture_decoder.h"
#include "temp_folder.h"
#include "tiny_jpeg.h"

namespace marvolin {
namespace {

using Json = nlohmann::json;
using fixtures::TempFolder;
using fixtures::TinyJpeg;
using fixtures::TinyJpegClaiming;

// Counted from 0, so this is the row that the messages call the 3rd settings row.
constexpr int kGuessingRow = 2;

// Makes a question with the four keys that the reader requires. The picture and its description
// are optional and are added by the caller.
Json Question(const std::string& text, std::vector<std::string> options, int correct,
              std::vector<std::string> explanation) {
  return Json{{"text", text}, {"options", options}, {"correct", correct}, {"explanation", explanation}};
}

// Three questions, the guessing check off; question 2 has a figure with its
// description and two options that differ only in trailing blanks, which is
// allowed.
Json ValidBank() {
  // Options 1 and 2 are kept apart by four blanks alone, and option 1 is the right one. A reader
  // that trimmed texts would find the right answer twice and reject the bank.
  Json second = Question("Хипотенузата е:", {"2см.;    ", "2см.;", "3см.;", "4см.;"}, 1, {});
  // ReadInMemory supplies a picture under this very name, so the two must be changed together.
  second["image"] = "images/q2.jpg";
  second["image_description"] = "Триъгълник ABC с прав ъгъл при върха C, „AB = ?“ до хипотенузата.";
  // The JSON library turns a brace list into an object when all its entries are pairs that begin
  // with a text, and into an array otherwise. That is why the outer list becomes the block with
  // two keys, and the six settings become a list.
  return Json{
      {"settings",
       {"Настройки - последната цифра", "ЧЕО - фраза от 2 части - 0", "Проверка за Тото - 0", "Проба",
        "Дава описание - 1", "Дава обяснения - 0"}},
      {"questions",
       {Question("Колко е 2 + 2?", {"3", "4", "5"}, 2, {"2 + 2 = 4"}), second,
        Question("Кое е вярно?", {"да", "не"}, 2, {"ред 1", "ред 2"})}},
  };
}

// Gives a bank of exactly the wanted number of questions, with the guessing switch set to the
// given digit. Questions are taken away or added at the end, so the first ones stay those of
// ValidBank() as far as the count allows.
Json WithQuestions(std::size_t count, int guessing_flag) {
  Json bank = ValidBank();
  // The switch is the last digit of the row, so the whole row is written again with the new digit.
  bank["settings"][kGuessingRow] = "Проверка за Тото - " + std::to_string(guessing_flag);
  Json& questions = bank["questions"];
  // At most one of the two loops runs: the first for a count below three, the second for a count
  // above it.
  while (questions.size() > count) {
    questions.erase(questions.size() - 1);
  }
  while (questions.size() < count) {
    // The number in the text is the place of the question: after the three valid ones the first
    // filler is "Въпрос 4".
    questions.push_back(Question("Въпрос " + std::to_string(questions.size() + 1), {"а", "б"}, 1, {}));
  }
  return bank;
}

// The findings as `check` prints them in English.
std::vector<std::string> Errors(const ReadResult& result) {
  // ReadResult keeps errors and warnings in one list, so they are parted here by severity. A bank
  // can have warnings and still be ok().
  return BankFindingLines(result.findings, Severity::kError, Language::kEnglish);
}
std::vector<std::string> Warnings(const ReadResult& result) {
  return BankFindingLines(result.findings, Severity::kWarning, Language::kEnglish);
}

// The text of bank.json for one case.
using BankText = std::function<std::string()>;

// Returns a function, so the bank is built when the case runs and not while the tables of cases
// are set up. The change is captured by value, because the lambda passed in is gone by then.
BankText Changed(const std::function<void(Json&)>& change) {
  return [change] {
    Json bank = ValidBank();
    change(bank);
    // Written with an indent of two, over several lines; Edited uses the compact form instead, as
    // its search texts depend on it.
    return bank.dump(2);
  };
}
// The count is that of the questions written in the file, without the copy that the guessing check
// may add.
BankText Sized(std::size_t count, int guessing_flag) {
  return [=] { return WithQuestions(count, guessing_flag).dump(2); };
}
// For text that cannot come from a Json value: broken syntax, a raw zero byte, or bytes that are
// not UTF-8, on which dump() would throw.
BankText Raw(const std::string& text) {
  return [text] { return text; };
}
// Replaces the first place where the text occurs in the compact form of the valid bank, which has
// no blanks after colons and commas. If it does not occur, replace() throws, so a stale search
// text cannot pass unseen. A key written twice needs this way, since a Json object holds a key
// once.
BankText Edited(const std::string& from, const std::string& to) {
  return [=] {
    std::string text = ValidBank().dump();
    text.replace(text.find(from), from.size(), to);
    return text;
  };
}

// A picture for ReadInMemory; the path is the name as bank.json writes it, with the folder in it.
struct File {
  std::string path;
  std::vector<unsigned char> bytes;
};

// The eight bytes of the PNG signature and nothing more: enough for the reader to tell the kind of
// file, with no picture behind them.
std::vector<unsigned char> Png() { return {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A}; }

// The count must not exceed the size, or the subtraction would wrap round to a huge length.
std::vector<unsigned char> WithoutLast(std::vector<unsigned char> bytes, std::size_t count) {
  bytes.resize(bytes.size() - count);
  return bytes;
}

// TinyJpeg() with one segment (FF <marker> and its length) left out.
std::vector<unsigned char> WithoutSegment(unsigned char marker) {
  std::vector<unsigned char> bytes = TinyJpeg();
  // The walk starts at 2, after the two bytes of the start marker. The condition keeps all four
  // bytes of the segment's head within the data.
  for (std::size_t at = 2; at + 3 < bytes.size();) {
    // The length is stored with the high byte first and counts its own two bytes but not the
    // marker's two. The bytes 00 43 give 67, so that segment takes 2 + 67 = 69 bytes in all.
    const std::size_t length = (std::size_t{bytes[at + 2]} << 8U) | bytes[at + 3];
    if (bytes[at + 1] == marker) {
      // Removes the marker, the length and the content in one piece, so the next segment follows
      // directly. The first segment of the kind is removed and the walk ends there.
      bytes.erase(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                  bytes.begin() + static_cast<std::ptrdiff_t>(at + 2 + length));
      return bytes;
    }
    at += 2 + length;
  }
  // Reached when no such segment was found; the picture then comes back unchanged, and a case
  // built on it would fail for lack of an error.
  return bytes;
}

// The position must lie inside the picture. The bytes are taken by value, so the caller's copy
// stays as it was.
std::vector<unsigned char> WithByte(std::vector<unsigned char> bytes, std::size_t at, unsigned char value) {
  bytes[at] = value;
  return bytes;
}

// TinyJpeg() followed by zeros up to the given size.
std::vector<unsigned char> PaddedTo(std::size_t size) {
  std::vector<unsigned char> bytes = TinyJpeg();
  // resize() fills up with zeros, but it would cut the picture if the size were smaller than
  // TinyJpeg() itself.
  bytes.resize(size);
  return bytes;
}

// The folder name that messages of an in-memory bank start with.
constexpr const char* kFolder = "my-test";

// A bank held in memory: the text of bank.json and the pictures by name; the
// valid bank's figure is there unless a file of the same name replaces it.
ReadResult ReadInMemory(const std::string& text, const std::vector<File>& files = {}) {
  std::map<std::string, std::vector<unsigned char>> pictures{{"images/q2.jpg", TinyJpeg()}};
  for (const File& file : files) {
    // Assigning by name either replaces the valid bank's figure or adds another picture beside it.
    pictures[file.path] = file.bytes;
  }
  // The map is captured by reference, which holds because ReadBank is called while this function
  // is still running.
  const PictureFiles fetch = [&](const std::string& name) {
    PictureFile file;
    // Set before the search, because the message about a picture that does not exist has to name
    // it as well, for example "my-test/images/q9.jpg".
    file.shown_as = std::string(kFolder) + "/" + name;
    // When the name is not in the map, the result keeps its default state and has no bytes; the
    // ImageMissing case relies on that being read as not found.
    if (const auto it = pictures.find(name); it != pictures.end()) {
      file.found = PictureFile::Found::kYes;
      file.size = it->second.size();
      file.bytes = it->second;
    }
    return file;
  };
  // This is the decoder in real use and not a stub, so some expected messages below quote its own
  // words and depend on the JPEG library behind it.
  return ReadBank(std::string(kFolder) + "/bank.json", text, fetch, DecodeWithQt);
}

// The text is a function, called inside the test, so that each case starts from a newly built
// bank.
struct PassingCase {
  const char* name;
  BankText text;
};

// GoogleTest finds this function through the type of its argument and prints the case's name with
// it; otherwise it would show the bytes of the struct.
void PrintTo(const PassingCase& c, std::ostream* out) { *out << c.name; }

class WellFormedBankTest : public ::testing::TestWithParam<PassingCase> {};

TEST_P(WellFormedBankTest, HasNoFaults) {
  const ReadResult result = ReadInMemory(GetParam().text());
  // Asks for no errors, not for no findings: a warning does not make a bank fail.
  EXPECT_TRUE(result.ok()) << ::testing::PrintToString(Errors(result));
}

// The cases sit on the edges of what is allowed. A run has 3 to 29 questions, and the guessing
// check adds one when its digit is 1: 2 + 1 = 3 and 28 + 1 = 29 both pass. With the digit 2 there
// is no copy, so 29 written questions still fit.
const PassingCase kPassing[] = {
    {"AsWritten", Changed([](Json&) {})},
    {"ByteOrderMark", [] { return "\xEF\xBB\xBF" + ValidBank().dump(); }},
    {"EmptyImageMeansNone", Changed([](Json& b) { b["questions"][0]["image"] = ""; })},
    {"FiveOptions", Changed([](Json& b) {
       b["questions"][0]["options"] = {"1", "2", "3", "4", "5"};
     })},
    {"TwoQuestionsAndTheGuessingCopy", Sized(2, 1)},
    {"TwentyNineQuestions", Sized(29, 0)},
    {"TwentyEightQuestionsAndTheGuessingCopy", Sized(28, 1)},
    {"GuessingDigitTwoAddsNoCopy", Sized(29, 2)},
    // Characters are counted, not bytes: 500 Cyrillic letters are 1000 bytes.
    {"ImageDescriptionAtTheLimit", Changed([](Json& b) {
       std::string text;
       // The limit itself is taken from the constant, so the case stays on the edge when the limit
       // is moved. The letter takes two bytes, which would fail a check that counted bytes.
       for (std::size_t i = 0; i < kMaxImageDescriptionChars; ++i) {
         text += "ж";
       }
       b["questions"][1]["image_description"] = text;
     })},
    {"ResultsFolder", Changed([](Json& b) { b["results_folder"] = "\\\\server\\share\\7а"; })},
    {"EmptyResultsFolderMeansNone", Changed([](Json& b) { b["results_folder"] = ""; })},
    {"EmptyImageDescriptionMeansNone", Changed([](Json& b) {
       // Question 1 has no picture and question 2 has one; an empty description has to count as
       // none in both situations.
       b["questions"][0]["image_description"] = "";
       b["questions"][1]["image_description"] = "";
     })},
};

INSTANTIATE_TEST_SUITE_P(Banks, WellFormedBankTest, ::testing::ValuesIn(kPassing),
                         [](const ::testing::TestParamInfo<PassingCase>& row) { return row.param.name; });

// One fault and the message it must give. An empty file list means the valid bank's own picture,
// and an empty place means that the fault concerns the bank as a whole and not a line or a
// question.
struct BrokenCase {
  const char* name;
  BankText text;
  std::vector<File> files;
  const char* file;   // the file the message names, relative to the bank folder
  const char* where;  // what the message says after "<file>: "
  const char* what;   // a phrase of what is wrong
};

void PrintTo(const BrokenCase& c, std::ostream* out) { *out << c.name; }

class BrokenBankTest : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenBankTest, GivesOneMessageNamingFileAndPlace) {
  const BrokenCase& c = GetParam();
  const ReadResult result = ReadInMemory(c.text(), c.files);
  // Exactly one, so a fault must not draw further messages after it. Fatal, because front() below
  // needs an element.
  ASSERT_EQ(Errors(result).size(), 1U) << ::testing::PrintToString(Errors(result));
  const std::string message = Errors(result).front();
  const std::string start = std::string(kFolder) + "/" + c.file + ": " + c.where;
  // The file and the place must open the message, while the phrase of what is wrong may stand
  // anywhere in it.
  EXPECT_EQ(message.substr(0, start.size()), start) << message;
  EXPECT_NE(message.find(c.what), std::string::npos) << message;
  // The same finding in Bulgarian names the same file, in Cyrillic words.
  const auto error = std::find_if(result.findings.begin(), result.findings.end(),
                                  [](const Finding& f) { return f.severity == Severity::kError; });
  // The search above cannot come back empty here, since the list was found to hold one error.
  const std::string bulgarian = RenderBankFindingLine(*error, Language::kBulgarian);
  // The length compared is the folder, the slash, the file, then the colon and blank: for
  // "my-test/bank.json: " that is 7 + 1 + 9 + 2 = 19.
  EXPECT_EQ(bulgarian.substr(0, std::string(kFolder).size() + 1 + std::string(c.file).size() + 2),
            std::string(kFolder) + "/" + c.file + ": ")
      << bulgarian;
  // D0 is the first byte of the Cyrillic capitals and of the small letters up to п in UTF-8. The
  // folder and file names are Latin, so it can come from the words alone.
  EXPECT_NE(bulgarian.find('\xD0'), std::string::npos) << bulgarian;
}

// Each bank has a single fault, or the test would get more than one message. Columns count
// characters from 1, not bytes: in NotUtf8 four blanks, a quote, nine letters and a blank make 15
// characters, so the bad byte is in column 16, though the letters take 18 bytes. In
// TextOverALineBreak column 20 is the line break itself, right after the three letters in columns
// 17 to 19.
const BrokenCase kBroken[] = {
    // Text and syntax: the first fault stops the reading.
    {"NotUtf8",
     Raw("{\n  \"settings\": [\n    \"Настройки \xE8\"]\n}"),
     {},
     "bank.json",
     "line 3, column 16: ",
     "not UTF-8"},
    {"Empty", Raw(""), {}, "bank.json", "", "the file is empty"},
    {"TrailingComma",
     Raw("{\n  \"questions\": [\n    {},\n  ]\n}"),
     {},
     "bank.json",
     "line 4, column 3: ",
     "remove the comma"},
    {"MissingComma",
     Raw("{\n  \"settings\": []\n  \"questions\": []\n}"),
     {},
     "bank.json",
     "line 3, column 3: ",
     "a comma is missing"},
    {"TextOverALineBreak",
     Raw("{\n  \"settings\": [\"Про\nба\"]\n}"),
     {},
     "bank.json",
     "line 2, column 20: ",
     "not valid JSON: a text in quotes runs over a line break"},
    {"UnquotedText", Raw("{\n  \"settings\": [Проба]\n}"), {}, "bank.json", "line 2, column 16: ", "in double quotes"},
    {"NumberTooLarge", Raw("{\"settings\": 1e400}"), {}, "bank.json", "line 1, column 18: ", "a number is too large"},
    {"EndsEarly", Raw("{\n  \"settings\": [\n"), {}, "bank.json", "line 3, column 1: ", "ends too early"},
    {"NotABlock", Raw("[]"), {}, "bank.json", "", "one block in braces"},
    {"KeyWrittenTwice",
     Edited("\"text\":\"Кое е вярно?\"", "\"text\":\"А\",\"text\":\"Кое е вярно?\""),
     {},
     "bank.json",
     "question 3: ",
     "the key \"text\" is written twice"},
    {"UnknownBankKey", Changed([](Json& b) { b["title"] = "Проба"; }), {}, "bank.json", "", "unknown key \"title\""},
    // Where the results go.
    {"ResultsFolderNotText",
     Changed([](Json& b) { b["results_folder"] = 7; }),
     {},
     "bank.json",
     "",
     "\"results_folder\" must be a text in double quotes"},
    // Settings and the size of the run.
    {"SettingsMissing", Changed([](Json& b) { b.erase("settings"); }), {}, "bank.json", "", "\"settings\" is missing"},
    {"FiveSettingsRows",
     Changed([](Json& b) { b["settings"].erase(5); }),
     {},
     "bank.json",
     "",
     "\"settings\" has 5 rows; it needs exactly 6"},
    {"SettingsRowNotText",
     Changed([](Json& b) { b["settings"][3] = 7; }),
     {},
     "bank.json",
     "",
     "the 4th settings row must be a text"},
    {"TwoQuestions", Sized(2, 0), {}, "bank.json", "", "the bank has 2 questions; a test needs 3 to 29 questions"},
    {"ThirtyQuestions", Sized(30, 0), {}, "bank.json", "", "the bank has 30 questions; a test needs 3 to 29"},
    {"GuessingCopyMakesThirty",
     Sized(29, 1),
     {},
     "bank.json",
     "",
     "the bank has 29 questions, and the guessing check (switched on in the 3rd settings row) adds a copy of "
     "question 1, making 30; a test needs 3 to 29 questions in all"},
    // A question's fields.
    {"QuestionNotABlock",
     Changed([](Json& b) { b["questions"][1] = "Хипотенузата е:"; }),
     {},
     "bank.json",
     "question 2: ",
     "must be a block in braces"},
    {"UnknownQuestionKey",
     Changed([](Json& b) { b["questions"][1]["figure"] = ""; }),
     {},
     "bank.json",
     "question 2: ",
     R"(unknown key "figure"; a question has the keys "text", "options")"},
    {"MisspeltQuestionKey",
     Changed([](Json& b) { b["questions"][1]["imgae"] = ""; }),
     {},
     "bank.json",
     "question 2: ",
     R"(unknown key "imgae" (did you mean "image"?))"},
    {"TextMissing",
     Changed([](Json& b) { b["questions"][0].erase("text"); }),
     {},
     "bank.json",
     "question 1: ",
     "\"text\" is missing"},
    {"TextEmpty",
     Changed([](Json& b) { b["questions"][0]["text"] = ""; }),
     {},
     "bank.json",
     "question 1: ",
     "\"text\" is empty"},
    {"TextNotText",
     Changed([](Json& b) { b["questions"][0]["text"] = {"Колко"}; }),
     {},
     "bank.json",
     "question 1: ",
     "\"text\" must be a text"},
    {"SixOptions",
     Changed([](Json& b) { b["questions"][1]["options"] = {"1", "2", "3", "4", "5", "6"}; }),
     {},
     "bank.json",
     "question 2: ",
     "has 6 options; a question needs 2 to 5"},
    {"OneOption",
     Changed([](Json& b) {
       b["questions"][0]["options"] = {"4"};
       // The valid question has 2 as its right option. With one option left that would be out of
       // range and bring a second message, so it is set to 1.
       b["questions"][0]["correct"] = 1;
     }),
     {},
     "bank.json",
     "question 1: ",
     "has 1 option; a question needs 2 to 5"},
    {"OptionsNotAList",
     Changed([](Json& b) { b["questions"][2]["options"] = "да, не"; }),
     {},
     "bank.json",
     "question 3: ",
     "\"options\" must be a list"},
    {"OptionNotText",
     Changed([](Json& b) { b["questions"][0]["options"][0] = 3; }),
     {},
     "bank.json",
     "question 1: ",
     "option 1 must be a text"},
    {"CorrectMissing",
     Changed([](Json& b) { b["questions"][0].erase("correct"); }),
     {},
     "bank.json",
     "question 1: ",
     "\"correct\" is missing; it must give the number of the correct option (1 to 3)"},
    {"CorrectZero",
     Changed([](Json& b) { b["questions"][0]["correct"] = 0; }),
     {},
     "bank.json",
     "question 1: ",
     "\"correct\" is 0, but the options are numbered 1 to 3"},
    {"CorrectPastTheLast",
     Changed([](Json& b) { b["questions"][1]["correct"] = 5; }),
     {},
     "bank.json",
     "question 2: ",
     "\"correct\" is 5, but the options are numbered 1 to 4"},
    {"CorrectAsText",
     Changed([](Json& b) { b["questions"][0]["correct"] = "2"; }),
     {},
     "bank.json",
     "question 1: ",
     "\"correct\" must be a whole number"},
    {"CorrectAsFraction",
     Changed([](Json& b) { b["questions"][0]["correct"] = 2.0; }),
     {},
     "bank.json",
     "question 1: ",
     "\"correct\" must be a whole number"},
    {"CorrectTextTwice",
     Changed([](Json& b) { b["questions"][1]["options"][3] = "2см.;    "; }),
     {},
     "bank.json",
     "question 2: ",
     "options 1 and 4 are both \"2см.;    \"; no other option may have the exact text"},
    {"ExplanationMissing",
     Changed([](Json& b) { b["questions"][2].erase("explanation"); }),
     {},
     "bank.json",
     "question 3: ",
     "\"explanation\" is missing"},
    {"ExplanationLineNotText",
     Changed([](Json& b) { b["questions"][2]["explanation"][1] = nullptr; }),
     {},
     "bank.json",
     "question 3: ",
     "explanation line 2 must be a text"},
    {"NulInOption",
     Changed([](Json& b) { b["questions"][0]["options"][2] = std::string("5\0", 2); }),
     {},
     "bank.json",
     "question 1: ",
     "option 3 contains a NUL character"},
    {"NulInSettings",
     Changed([](Json& b) { b["settings"][3] = std::string("Про") + '\0' + "ба"; }),
     {},
     "bank.json",
     "",
     "the 4th settings row contains a NUL character"},
    // What a text may hold.
    {"NulByteAfterTheBank",
     Raw(std::string("{\n  \"settings\": []\n}\0garbage", 27)),
     {},
     "bank.json",
     "line 3, column 2: ",
     "a NUL character (a zero byte), which the file may not hold"},
    {"NulByteInAKey",
     Raw(std::string("{\n  \"set\0tings\": []\n}", 21)),
     {},
     "bank.json",
     "line 2, column 7: ",
     "a NUL character"},
    {"OptionEmpty",
     Changed([](Json& b) { b["questions"][0]["options"][1] = ""; }),
     {},
     "bank.json",
     "question 1: ",
     "option 2 is empty"},
    {"LineBreakInText",
     Changed([](Json& b) { b["questions"][0]["text"] = "Колко е\n2 + 2?"; }),
     {},
     "bank.json",
     "question 1: ",
     R"(the text holds a line break (\n or \r); a text stays on one line; only "explanation" has several lines)"},
    {"CarriageReturnInOption",
     Changed([](Json& b) { b["questions"][2]["options"][0] = "да\r"; }),
     {},
     "bank.json",
     "question 3: ",
     "option 1 holds a line break"},
    {"LineBreakInSettings",
     Changed([](Json& b) { b["settings"][3] = "Про\nба"; }),
     {},
     "bank.json",
     "",
     "the 4th settings row holds a line break"},
    {"NoncharacterInTheTitle",
     Changed([](Json& b) { b["settings"][3] = "\uFFFEПроба"; }),
     {},
     "bank.json",
     "",
     "the 4th settings row holds the noncharacter U+FFFE, which no export can carry; delete it"},
    {"ControlCharacterInTheTitle",
     Changed([](Json& b) {
       // dump() writes this character as an escape, so the file is still valid JSON. The fault is
       // therefore found in the text after parsing and is named by its settings row, not by line
       // and column.
       b["settings"][3] =
           "Про\x1b"
           "ба";
     }),
     {},
     "bank.json",
     "",
     "the 4th settings row holds the control character U+001B, which no export can carry"},
    {"LineBreakInExplanation",
     Changed([](Json& b) { b["questions"][2]["explanation"][0] = "ред 1\nред 2"; }),
     {},
     "bank.json",
     "question 3: ",
     R"(explanation line 1 holds a line break (\n or \r); a text stays on one line: write each line of the )"
     R"(explanation as a text of its own in "explanation")"},
    // Texts the exports cannot carry back: too long for the imports, blanks
    // alone, Unicode's line breaks.
    {"OptionTooLong",
     Changed([](Json& b) { b["questions"][0]["options"][1] = std::string(10001, 'x'); }),
     {},
     "bank.json",
     "question 1: ",
     "option 2 is 10001 characters long, and a text may be at most 10000; shorten it or split it"},
    {"ExplanationLineTooLong",
     Changed(
         [](Json& b) { b["questions"][1]["explanation"][0] = std::string(5001, 'x') + std::string(5000, 'y') + "ж"; }),
     {},
     "bank.json",
     "question 2: ",
     "explanation line 1 is 10002 characters long"},
    {"TextOfBlanks",
     Changed([](Json& b) { b["questions"][0]["text"] = " \t "; }),
     {},
     "bank.json",
     "question 1: ",
     "the text is only blanks; write the text, or leave the question out"},
    {"OptionOfBlanks",
     Changed([](Json& b) { b["questions"][2]["options"][1] = "   "; }),
     {},
     "bank.json",
     "question 3: ",
     "option 2 is only blanks; write the text, or leave the option out"},
    {"OptionOfLineSeparators",
     Changed([](Json& b) { b["questions"][2]["options"][1] = "\u2028\u2028"; }),
     {},
     "bank.json",
     "question 3: ",
     "option 2 holds Unicode's line or paragraph separator (\\u2028 or \\u2029)"},
    {"ParagraphSeparatorInExplanation",
     Changed([](Json& b) { b["questions"][2]["explanation"][0] = "ред\u2029ред"; }),
     {},
     "bank.json",
     "question 3: ",
     "explanation line 1 holds Unicode's line or paragraph separator"},
    // Images.
    {"ImageMissing",
     Changed([](Json& b) { b["questions"][1]["image"] = "images/q9.jpg"; }),
     {},
     "images/q9.jpg",
     "question 2: ",
     "the image file does not exist"},
    {"ImageWithBackslash",
     Changed([](Json& b) { b["questions"][1]["image"] = "images\\q2.jpg"; }),
     {},
     "bank.json",
     "question 2: ",
     R"("image" is "images\q2.jpg"; write / between folders, not \, as in "images/q01.jpg")"},
    {"ImageIsAPng",
     Changed([](Json&) {}),
     {{"images/q2.jpg", Png()}},
     "images/q2.jpg",
     "question 2: ",
     "not a usable JPEG picture: it is a PNG file; save the picture as JPEG"},
    {"ImageEmpty",
     Changed([](Json&) {}),
     {{"images/q2.jpg", {}}},
     "images/q2.jpg",
     "question 2: ",
     "not a usable JPEG picture: the file is empty"},
    {"ImageCutShortInItsHeaders",
     Changed([](Json&) {}),
     {{"images/q2.jpg", WithoutLast(TinyJpeg(), 30)}},
     "images/q2.jpg",
     "question 2: ",
     "not a usable JPEG picture: the picture is damaged or cut short (the decoder says \"Invalid JPEG file structure: "
     "missing SOS marker\"); open it in a picture editor and save it again"},
    {"ImageCutShortInItsData",
     Changed([](Json&) {}),
     {{"images/q2.jpg", WithoutLast(TinyJpeg(), 4)}},
     "images/q2.jpg",
     "question 2: ",
     "the picture is damaged or cut short (the decoder says \"Corrupt JPEG data: premature end"},
    {"ImageWithoutQuantisationTable",
     Changed([](Json&) {}),
     {{"images/q2.jpg", WithoutSegment(0xDB)}},
     "images/q2.jpg",
     "question 2: ",
     "Quantization table 0x00 was not defined"},
    {"ImageWithTwelveBitPrecision",
     Changed([](Json&) {}),
     {{"images/q2.jpg", WithByte(TinyJpeg(), fixtures::kTinyJpegFrame + 4, 12)}},
     "images/q2.jpg",
     "question 2: ",
     "Unsupported JPEG data precision 12"},
    {"ImageOfZeroHeight",
     Changed([](Json&) {}),
     {{"images/q2.jpg", TinyJpegClaiming(8, 0)}},
     "images/q2.jpg",
     "question 2: ",
     "not a usable JPEG picture: the picture is damaged or cut short (the decoder says"},
    {"ImageOfTheLargestJpegSize",
     Changed([](Json&) {}),
     {{"images/q2.jpg", TinyJpegClaiming(65535, 65535)}},
     "images/q2.jpg",
     "question 2: ",
     "Maximum supported image dimension is 65500 pixels"},
    {"ImageTooWide",
     Changed([](Json&) {}),
     {{"images/q2.jpg", TinyJpegClaiming(2001, 8)}},
     "images/q2.jpg",
     "question 2: ",
     "the picture is 2001 × 8 pixels; a picture may be at most 2000 × 2000 pixels"},
    {"ImageTooTall",
     Changed([](Json&) {}),
     {{"images/q2.jpg", TinyJpegClaiming(8, 60000)}},
     "images/q2.jpg",
     "question 2: ",
     "the picture is 8 × 60000 pixels"},
    {"ImageTooLarge",
     Changed([](Json&) {}),
     {{"images/q2.jpg", PaddedTo(kMaxPictureBytes + 1)}},
     "images/q2.jpg",
     "question 2: ",
     "the picture is 129 kB (131073 bytes); a picture may be at most 128 kB"},
    {"ImageOutsideTheFolder",
     Changed([](Json& b) { b["questions"][1]["image"] = "../q2.jpg"; }),
     {},
     "bank.json",
     "question 2: ",
     "\"image\" must name a file inside the bank folder"},
    {"ImageNotText",
     Changed([](Json& b) { b["questions"][1]["image"] = 2; }),
     {},
     "bank.json",
     "question 2: ",
     "\"image\" must be a file name"},
    // The picture's description.
    {"ImageDescriptionWithoutImage",
     Changed([](Json& b) { b["questions"][0]["image_description"] = "Триъгълник"; }),
     {},
     "bank.json",
     "question 1: ",
     R"("image_description" is given, but the question has no "image")"},
    {"ImageDescriptionWithAnEmptyImage",
     Changed([](Json& b) { b["questions"][1]["image"] = ""; }),
     {},
     "bank.json",
     "question 2: ",
     R"(the question has no "image")"},
    {"ImageDescriptionNotText",
     Changed([](Json& b) { b["questions"][1]["image_description"] = {"Триъгълник"}; }),
     {},
     "bank.json",
     "question 2: ",
     R"("image_description" must be a text in double quotes)"},
    {"ImageDescriptionOverALine",
     Changed([](Json& b) { b["questions"][1]["image_description"] = "Триъгълник ABC.\nПрав ъгъл при C."; }),
     {},
     "bank.json",
     "question 2: ",
     R"("image_description" holds a line break (\n or \r); a description stays on one line)"},
    {"ImageDescriptionWithAControlCharacter",
     Changed([](Json& b) { b["questions"][1]["image_description"] = "Триъгълник\x07 ABC"; }),
     {},
     "bank.json",
     "question 2: ",
     R"("image_description" holds the control character U+0007, which a picture's description cannot carry)"},
    {"ImageDescriptionOutsideTheCodePage",
     Changed([](Json& b) { b["questions"][1]["image_description"] = "AB² = AC² + BC², ∠C = 90°"; }),
     {},
     "bank.json",
     "question 2: ",
     R"("image_description" holds characters that the Windows-1251 code page has no place for (²²²∠))"},
    {"ImageDescriptionTooLong",
     Changed([](Json& b) { b["questions"][1]["image_description"] = std::string(kMaxImageDescriptionChars + 1, 'a'); }),
     {},
     "bank.json",
     "question 2: ",
     R"("image_description" is 501 characters long; a description may be at most 500)"},
    {"MisspeltImageDescription",
     Changed([](Json& b) { b["questions"][1]["image_descripton"] = "Триъгълник"; }),
     {},
     "bank.json",
     "question 2: ",
     R"(unknown key "image_descripton" (did you mean "image_description"?))"},
};

INSTANTIATE_TEST_SUITE_P(Banks, BrokenBankTest, ::testing::ValuesIn(kBroken),
                         [](const ::testing::TestParamInfo<BrokenCase>& row) { return row.param.name; });

// Faults in the content do not stop the reading, unlike those in the syntax. The messages follow
// the questions, so the bank.json fault of question 2 comes before the picture fault of question
// 3.
TEST(ReadBankTest, EveryFaultGetsItsOwnMessageInOrder) {
  const ReadResult result = ReadInMemory(Changed([](Json& b) {
    b["questions"][1]["options"] = {"1", "2", "3", "4", "5", "6"};
    b["questions"][2]["image"] = "images/missing.jpg";
  })());
  EXPECT_EQ(Errors(result), (std::vector<std::string>{
                                "my-test/bank.json: question 2: has 6 options; a question needs 2 to 5",
                                "my-test/images/missing.jpg: question 3: the image file does not exist",
                            }));
}

// Compares the document with what ValidBank() wrote, down to the blanks at the end of an option
// and the bytes of the picture.
TEST(ReadBankTest, KeepsTextsAndPicturesExactly) {
  const ReadResult result = ReadInMemory(ValidBank().dump());
  ASSERT_TRUE(result.ok()) << ::testing::PrintToString(Errors(result));
  const BankDocument& document = result.document;
  // Fatal, like the check of the questions below, because fixed places in the lists are read next.
  ASSERT_EQ(document.settings.size(), 6U);
  EXPECT_EQ(document.settings[3], "Проба");
  ASSERT_EQ(document.questions.size(), 3U);
  const QuestionEntry& second = document.questions[1];
  EXPECT_EQ(second.text, "Хипотенузата е:");
  EXPECT_EQ(second.options, (std::vector<std::string>{"2см.;    ", "2см.;", "3см.;", "4см.;"}));
  // The number stays as the file gives it, counted from 1, and is not turned into an index.
  EXPECT_EQ(second.correct, 1);
  EXPECT_TRUE(second.explanation.empty());
  EXPECT_EQ(second.image, TinyJpeg());
  EXPECT_EQ(second.image_description, "Триъгълник ABC с прав ъгъл при върха C, „AB = ?“ до хипотенузата.");
  EXPECT_TRUE(document.questions[0].image_description.empty());
  EXPECT_EQ(document.questions[2].explanation, (std::vector<std::string>{"ред 1", "ред 2"}));
  // A key that is absent from the file gives an empty value and not an error; the same goes for
  // the results folder below.
  EXPECT_TRUE(document.questions[0].image.empty());
  EXPECT_TRUE(document.results_folder.empty());
}

TEST(ReadBankTest, KeepsTheResultsFolder) {
  // A relative name, a network share and an absolute path. Each must come back letter by letter:
  // backslashes are kept here, whereas in "image" they are refused.
  for (const std::string folder : {"rezultati", "\\\\server\\share\\7а", "/srv/results"}) {
    const ReadResult result = ReadInMemory(Changed([&](Json& b) { b["results_folder"] = folder; })());
    ASSERT_TRUE(result.ok()) << ::testing::PrintToString(Errors(result));
    EXPECT_EQ(result.document.results_folder, folder);
  }
}

// A character outside Windows-1251 in a text the window shows is kept, and
// the author warned of it, once for each text that holds one, each sign
// once; the signs outside Windows-1251 that the font has (², √, ≈) are
// shown as they are.
TEST(ReadBankTest, WarnsOfSignsTheWindowsFontLacksInEveryText) {
  Json bank = ValidBank();
  bank["settings"][3] = "Проба – ∠C";
  // Holds ∠ twice and ∡ once, and the warning must name them as "∠∡": each sign once, in the order
  // of its first use. The three ² are not named.
  bank["questions"][0]["text"] = "∠A + ∠B = ∡C, c² = a² + b²?";
  bank["questions"][0]["options"][1] = "√2 ≈ 1,41 ⟂";
  // Has signs outside Windows-1251 but none that the font lacks, so no warning about question 2 is
  // expected below.
  bank["questions"][1]["options"][0] = "x² ≤ 4, α ≠ β, ½ → ∞, ±√3";
  // This sign takes four bytes in UTF-8 and must be named whole, as one sign.
  bank["questions"][2]["explanation"][1] = "😀";
  const ReadResult result = ReadInMemory(bank.dump());
  // Warnings leave the bank usable: the read is ok() and the text of question 1 is unchanged.
  ASSERT_TRUE(result.ok()) << ::testing::PrintToString(Errors(result));
  EXPECT_EQ(result.document.questions[0].text, "∠A + ∠B = ∡C, c² = a² + b²?");
  const std::string says =
      ": the pupils' window has no sign for it (its font, Liberation Serif, has none); write it "
      "in words or with other signs";
  // The settings come first, then the questions in order, and within question 1 the text comes
  // before the option. The comparison covers the whole list, so one warning too many fails as
  // well.
  EXPECT_EQ(Warnings(result), (std::vector<std::string>{
                                  "my-test/bank.json: warning: the 4th settings row holds ∠" + says,
                                  "my-test/bank.json: question 1: warning: the text holds ∠∡" + says,
                                  "my-test/bank.json: question 1: warning: option 2 holds ⟂" + says,
                                  "my-test/bank.json: question 3: warning: explanation line 2 holds 😀" + says,
                              }));
  // The unchanged bank gives no warnings, so the four above come from the texts altered here.
  EXPECT_TRUE(Warnings(ReadInMemory(ValidBank().dump())).empty());
}

// Bytes after the end-of-image marker harm no one: the decoder ignores them.
TEST(ReadBankTest, PictureAtTheByteLimitIsKept) {
  // The limit is inclusive: 131072 bytes, which is 128 kB, still pass, and the ImageTooLarge case
  // shows that one byte more is refused.
  const ReadResult result = ReadInMemory(ValidBank().dump(), {{"images/q2.jpg", PaddedTo(kMaxPictureBytes)}});
  ASSERT_TRUE(result.ok()) << ::testing::PrintToString(Errors(result));
  // The zeros after the end marker are part of the file and are kept; the reader does not trim the
  // picture.
  EXPECT_EQ(result.document.questions[1].image.size(), kMaxPictureBytes);
}

TEST(ReadBankTest, ListsEveryPictureNameItAskedFor) {
  // Names are listed in the order of the questions, and a picture that was not found is listed
  // too, although the bank then has an error.
  const ReadResult result = ReadInMemory(Changed([](Json& b) { b["questions"][2]["image"] = "images/missing.jpg"; })());
  EXPECT_EQ(result.picture_names, (std::vector<std::string>{"images/q2.jpg", "images/missing.jpg"}));
}

// The folder reader: what only a real folder can hold.
struct FolderCase {
  const char* name;
  // Called when the bank folder already holds a valid bank.json but no picture yet. The second
  // folder is for files that have to lie outside the bank.
  std::function<void(const TempFolder& bank, const TempFolder& elsewhere)> arrange;
  const char* file;  // the file the message names, relative to the bank folder; nullptr when it passes
  const char* what;
};

void PrintTo(const FolderCase& c, std::ostream* out) { *out << c.name; }

class FolderBankTest : public ::testing::TestWithParam<FolderCase> {};

TEST_P(FolderBankTest, FollowsLinksAndNamesTheFile) {
  const FolderCase& c = GetParam();
  // Two separate folders, so that a file in the second is truly outside the bank and not in some
  // folder below it.
  const TempFolder bank;
  const TempFolder elsewhere;
  // Written before arrange runs, which may then overwrite it, change its size or remove it.
  bank.Write("bank.json", ValidBank().dump(2));
  c.arrange(bank, elsewhere);
  const ReadResult result = ReadBankFolder(bank.path());
  if (c.file == nullptr) {
    EXPECT_TRUE(result.ok()) << ::testing::PrintToString(Errors(result));
    // The picture must arrive with its own bytes also when it was reached through a link.
    EXPECT_EQ(result.document.questions.at(1).image, TinyJpeg());
    return;
  }
  ASSERT_EQ(Errors(result).size(), 1U) << ::testing::PrintToString(Errors(result));
  // The whole message is compared here, with the real path of the file, and not just its start and
  // a phrase as in the in-memory cases.
  EXPECT_EQ(Errors(result).at(0), (bank.path() / c.file).string() + ": " + c.what);
}

namespace fs = std::filesystem;

// A link is judged by where it leads: one that stays in the bank folder is followed, one that
// leaves it is refused even when the picture behind it is good.
const FolderCase kFolders[] = {
    {"PictureInTheFolder", [](const TempFolder& bank, const TempFolder&) { bank.Write("images/q2.jpg", TinyJpeg()); },
     nullptr, ""},
    {"LinkToAPictureInTheFolder",
     [](const TempFolder& bank, const TempFolder&) {
       bank.Write("pictures/triangle.jpg", TinyJpeg());
       // create_symlink does not make folders, so the link's own folder has to exist first.
       fs::create_directory(bank.path() / "images");
       // A relative target is resolved from the folder that holds the link: from images it goes up
       // one level and into pictures, which is still inside the bank.
       fs::create_symlink("../pictures/triangle.jpg", bank.path() / "images/q2.jpg");
     },
     nullptr, ""},
    {"LinkToAPictureOutside",
     [](const TempFolder& bank, const TempFolder& elsewhere) {
       elsewhere.Write("q2.jpg", TinyJpeg());
       fs::create_directory(bank.path() / "images");
       fs::create_symlink(elsewhere.path() / "q2.jpg", bank.path() / "images/q2.jpg");
     },
     "images/q2.jpg",
     "question 2: the image file is a link to a file outside the bank folder; copy the picture into the folder"},
    {"LinkedFolderOutside",
     [](const TempFolder& bank, const TempFolder& elsewhere) {
       elsewhere.Write("q2.jpg", TinyJpeg());
       // Here the picture itself is an ordinary file and the link is the folder on the way to it.
       // A check of the last part of the path alone would miss this.
       fs::create_directory_symlink(elsewhere.path(), bank.path() / "images");
     },
     "images/q2.jpg",
     "question 2: the image file is a link to a file outside the bank folder; copy the picture into the folder"},
    {"PictureIsAFolder", [](const TempFolder& bank, const TempFolder&) { bank.Write("images/q2.jpg/x", "x"); },
     "images/q2.jpg", "question 2: the image file cannot be read"},
    {"PictureTooLargeToRead",
     [](const TempFolder& bank, const TempFolder&) {
       // Three times the limit: 3 * 131072 = 393216 bytes, or 384 kB. The content is not a JPEG at
       // all, yet the message speaks of the size, so the size has to be checked before the picture
       // is looked at.
       bank.Write("images/q2.jpg", std::string(3 * kMaxPictureBytes, 'x'));
     },
     "images/q2.jpg",
     "question 2: the picture is 384 kB (393216 bytes); a picture may be at most 128 kB; save it smaller or "
     "with a lower JPEG quality"},
    {"PictureIsTheFolderItself",
     [](const TempFolder& bank, const TempFolder&) {
       // The name "." lies inside the bank folder and exists, but it is a folder. It must give a
       // message about reading and not one about a missing file or a path outside.
       bank.Write("bank.json", Changed([](Json& b) { b["questions"][1]["image"] = "."; })());
     },
     ".", "question 2: the image file cannot be read"},
    // Refused by its size before it is read: a file of no size on the disk.
    {"BankFileTooLarge",
     [](const TempFolder& bank, const TempFolder&) {
       // One byte over 20 MB is shown as 21 MB, so the size is rounded up; rounding down would
       // print a size that seems to be allowed.
       fs::resize_file(bank.path() / "bank.json", kMaxBankFileBytes + 1);
     },
     "bank.json", "the file is 21 MB, and a bank.json may be at most 20 MB; a whole test takes less than 1 MB"},
    {"NoBankFile", [](const TempFolder& bank, const TempFolder&) { fs::remove(bank.path() / "bank.json"); },
     "bank.json", "the file does not exist; the bank folder must hold it"},
    {"BankFileTooLargeToRead",
     [](const TempFolder& bank, const TempFolder&) {
       // The file is far over the limit, and a whole number of megabytes is shown as it is: 50 *
       // 1024 * 1024 bytes read as 50 MB.
       fs::resize_file(bank.path() / "bank.json", std::uintmax_t{50} * 1024 * 1024);
     },
     "bank.json", "the file is 50 MB, and a bank.json may be at most 20 MB; a whole test takes less than 1 MB"},
    {"BankFileIsADevice",
     [](const TempFolder& bank, const TempFolder&) {
       // The file has to go first, because create_symlink fails when the name is already taken.
       fs::remove(bank.path() / "bank.json");
       // This device gives zeros without end, so a reader that went on to the end of the file
       // would never finish. It has no size that the limit could catch, so it has to be refused
       // for not being an ordinary file.
       fs::create_symlink("/dev/zero", bank.path() / "bank.json");
     },
     "bank.json", "the file cannot be read"},
};

INSTANTIATE_TEST_SUITE_P(Folders, FolderBankTest, ::testing::ValuesIn(kFolders),
                         [](const ::testing::TestParamInfo<FolderCase>& row) { return row.param.name; });

}  // namespace
}  // namespace marvolin
