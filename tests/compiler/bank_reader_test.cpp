#include "bank/compiler/bank_reader.h"

#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "temp_folder.h"
#include "tiny_jpeg.h"

namespace marvolin {
namespace {

using Json = nlohmann::json;
using fixtures::TempFolder;
using fixtures::TinyJpeg;

constexpr int kGuessingRow = 2;

Json Question(const std::string& text, std::vector<std::string> options, int correct,
              std::vector<std::string> explanation) {
  return Json{{"text", text}, {"options", options}, {"correct", correct}, {"explanation", explanation}};
}

// Three questions, the guessing check off; question 2 has a figure and two
// options that differ only in trailing blanks, which is allowed.
Json ValidBank() {
  Json second = Question("Хипотенузата е:", {"2см.;    ", "2см.;", "3см.;", "4см.;"}, 1, {});
  second["image"] = "images/q2.jpg";
  return Json{
      {"settings",
       {"Настройки - последната цифра", "ЧЕО - фраза от 2 части - 0", "Проверка за Тото - 0", "Проба",
        "Дава описание - 1", "Дава обяснения - 0"}},
      {"questions",
       {Question("Колко е 2 + 2?", {"3", "4", "5"}, 2, {"2 + 2 = 4"}), second,
        Question("Кое е вярно?", {"да", "не"}, 2, {"ред 1", "ред 2"})}},
  };
}

Json WithQuestions(std::size_t count, int guessing_flag) {
  Json bank = ValidBank();
  bank["settings"][kGuessingRow] = "Проверка за Тото - " + std::to_string(guessing_flag);
  Json& questions = bank["questions"];
  while (questions.size() > count) {
    questions.erase(questions.size() - 1);
  }
  while (questions.size() < count) {
    questions.push_back(Question("Въпрос " + std::to_string(questions.size() + 1), {"а", "б"}, 1, {}));
  }
  return bank;
}

// The text of bank.json for one case.
using BankText = std::function<std::string()>;

BankText Changed(const std::function<void(Json&)>& change) {
  return [change] {
    Json bank = ValidBank();
    change(bank);
    return bank.dump(2);
  };
}
BankText Sized(std::size_t count, int guessing_flag) {
  return [=] { return WithQuestions(count, guessing_flag).dump(2); };
}
BankText Raw(const std::string& text) {
  return [text] { return text; };
}
BankText Edited(const std::string& from, const std::string& to) {
  return [=] {
    std::string text = ValidBank().dump();
    text.replace(text.find(from), from.size(), to);
    return text;
  };
}

struct File {
  std::string path;
  std::vector<unsigned char> bytes;
};

std::vector<unsigned char> Png() { return {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A}; }

std::vector<unsigned char> TruncatedJpeg() {
  std::vector<unsigned char> bytes = TinyJpeg();
  bytes.resize(bytes.size() - 2);
  return bytes;
}

// Writes a bank folder: bank.json, the valid bank's figure, and extra files
// that may replace it.
void WriteBank(const TempFolder& folder, const BankText& text, const std::vector<File>& files = {}) {
  folder.Write("bank.json", text());
  folder.Write("images/q2.jpg", TinyJpeg());
  for (const File& file : files) {
    folder.Write(file.path, file.bytes);
  }
}

struct PassingCase {
  const char* name;
  BankText text;
};

void PrintTo(const PassingCase& c, std::ostream* out) { *out << c.name; }

class WellFormedBankTest : public ::testing::TestWithParam<PassingCase> {};

TEST_P(WellFormedBankTest, HasNoFaults) {
  const TempFolder folder;
  WriteBank(folder, GetParam().text);
  const ReadResult result = ReadBank(folder.path());
  EXPECT_TRUE(result.ok()) << ::testing::PrintToString(result.errors);
}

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
};

INSTANTIATE_TEST_SUITE_P(Banks, WellFormedBankTest, ::testing::ValuesIn(kPassing),
                         [](const ::testing::TestParamInfo<PassingCase>& row) { return row.param.name; });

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
  const TempFolder folder;
  WriteBank(folder, c.text, c.files);
  const ReadResult result = ReadBank(folder.path());
  ASSERT_EQ(result.errors.size(), 1U) << ::testing::PrintToString(result.errors);
  const std::string& message = result.errors.front();
  const std::string start = (folder.path() / c.file).string() + ": " + c.where;
  EXPECT_EQ(message.substr(0, start.size()), start) << message;
  EXPECT_NE(message.find(c.what), std::string::npos) << message;
}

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
    // Images.
    {"ImageMissing",
     Changed([](Json& b) { b["questions"][1]["image"] = "images/q9.jpg"; }),
     {},
     "images/q9.jpg",
     "question 2: ",
     "the image file does not exist"},
    {"ImageIsAPng",
     Changed([](Json&) {}),
     {{"images/q2.jpg", Png()}},
     "images/q2.jpg",
     "question 2: ",
     "not a usable JPEG picture: it is a PNG file"},
    {"ImageEmpty",
     Changed([](Json&) {}),
     {{"images/q2.jpg", {}}},
     "images/q2.jpg",
     "question 2: ",
     "not a usable JPEG picture: the file is empty"},
    {"ImageTruncated",
     Changed([](Json&) {}),
     {{"images/q2.jpg", TruncatedJpeg()}},
     "images/q2.jpg",
     "question 2: ",
     "not a usable JPEG picture: the file is cut short"},
    {"ImageIsAFolder",
     Changed([](Json& b) { b["questions"][1]["image"] = "images"; }),
     {},
     "images",
     "question 2: ",
     "the image file cannot be read"},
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
};

INSTANTIATE_TEST_SUITE_P(Banks, BrokenBankTest, ::testing::ValuesIn(kBroken),
                         [](const ::testing::TestParamInfo<BrokenCase>& row) { return row.param.name; });

TEST(ReadBankTest, MissingBankFileIsReported) {
  const TempFolder folder;
  const ReadResult result = ReadBank(folder.path());
  ASSERT_EQ(result.errors.size(), 1U);
  EXPECT_EQ(result.errors[0],
            (folder.path() / "bank.json").string() + ": the file does not exist; the bank folder must hold it");
}

TEST(ReadBankTest, EveryFaultGetsItsOwnMessageInOrder) {
  const TempFolder folder;
  WriteBank(folder, Changed([](Json& b) {
              b["questions"][1]["options"] = {"1", "2", "3", "4", "5", "6"};
              b["questions"][2]["image"] = "images/missing.jpg";
            }));
  const ReadResult result = ReadBank(folder.path());
  EXPECT_EQ(result.errors,
            (std::vector<std::string>{
                (folder.path() / "bank.json").string() + ": question 2: has 6 options; a question needs 2 to 5",
                (folder.path() / "images/missing.jpg").string() + ": question 3: the image file does not exist",
            }));
}

TEST(ReadBankTest, KeepsTextsAndPicturesExactly) {
  const TempFolder folder;
  WriteBank(folder, Changed([](Json&) {}));
  const ReadResult result = ReadBank(folder.path());
  ASSERT_TRUE(result.ok()) << ::testing::PrintToString(result.errors);
  const BankDocument& document = result.document;
  ASSERT_EQ(document.settings.size(), 6U);
  EXPECT_EQ(document.settings[3], "Проба");
  ASSERT_EQ(document.questions.size(), 3U);
  const QuestionEntry& second = document.questions[1];
  EXPECT_EQ(second.text, "Хипотенузата е:");
  EXPECT_EQ(second.options, (std::vector<std::string>{"2см.;    ", "2см.;", "3см.;", "4см.;"}));
  EXPECT_EQ(second.correct, 1);
  EXPECT_TRUE(second.explanation.empty());
  EXPECT_EQ(second.image, TinyJpeg());
  EXPECT_EQ(document.questions[2].explanation, (std::vector<std::string>{"ред 1", "ред 2"}));
  EXPECT_TRUE(document.questions[0].image.empty());
}

}  // namespace
}  // namespace marvolin
