/*
 * Runs the question import end to end on files written into temporary folders and judges it by
 * exit code, printed output and the files left on disk. Small helpers build GIFT, Aiken and Moodle
 * XML text, run ImportCommand into string streams, and read the written folder back, either as raw
 * text or through ReadBankFolder. The tests that replace a bank also call PutBankInPlace directly,
 * so that they can hook its single changes or hand it a document the import would not make. Nearly
 * every test owns its temporary folder, and many count its entries to prove that nothing else was
 * left there. The line numbers expected in messages follow from the layout the helpers give the
 * text.
 */
#include "tool/bank_tool/import_command.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "compiler/bank_check_words.h"
#include "compiler/bank_checks.h"
#include "compiler/path_text.h"
#include "compiler/picture_decoder.h"
#include "compiler/temp_folder.h"
#include "compiler/tiny_jpeg.h"
#include "tool/bank_tool/bank_folder_lock.h"
#include "tool/bank_tool/bank_folder_writer.h"
#include "tool/bank_tool/bank_replacement.h"
#include "tool/formats/base64.h"

namespace marvolin {
namespace {

namespace fs = std::filesystem;
using fixtures::TempFolder;

std::string Questions(int count, const std::string& shape = "Въпрос {k}? {=да ~не}") {
  std::string gift;
  for (int k = 1; k <= count; ++k) {
    std::string question = shape;
    question.replace(question.find("{k}"), 3, std::to_string(k));
    gift += question + "\n\n";
  }
  return gift;
}

// Binary mode keeps the bytes as they are, which the picture comparisons need. A file that cannot
// be opened gives an empty string and no failure here, so a caller comparing two results should
// know that one of them is not empty.
std::string Contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The -1 is a value no test expects, so an Outcome that was never filled cannot pass for a
// finished run.
struct Outcome {
  int rc = -1;
  std::string out;
  std::string err;
};

// The file's name is the same in every call, so messages begin with "questions.gift:" and the
// title falls back to "questions". The question file lies beside the bank folder, not in it: after
// a good first run the temporary folder holds two entries, after a refused one just the question
// file. A second call with the same folder writes over the first call's questions.
Outcome Import(const TempFolder& temp, const std::string& gift, const std::string& folder = "bank",
               std::optional<std::string> title = std::nullopt, bool replace = false) {
  const std::string file = "questions.gift";
  temp.Write(file, gift);
  std::ostringstream out;
  std::ostringstream err;
  const int rc = ImportCommand(
      {QuestionFile::kGift, temp.path() / file, temp.path() / folder, std::move(title), replace}, out, err);
  return {rc, out.str(), err.str()};
}

// Reads the strings of the first array in bank.json without a JSON parser, so that the tests see
// the text as written. It holds as long as the settings are the first array and no row contains a
// bracket or an escaped quote. Without a file the result is empty, and the callers' at() then
// throws instead of reading past the end.
std::vector<std::string> Settings(const fs::path& folder) {
  const std::string json = Contents(folder / "bank.json");
  std::vector<std::string> rows;
  const std::size_t end = json.find(']');
  // Here `at` is on an opening quote. The body moves it to the closing one, so the step's search
  // from at + 1 finds the next row's opening quote and not the same row's end. When no quote is
  // left, npos is not below `end` and the loop stops.
  for (std::size_t at = json.find('"', json.find('[')); at < end; at = json.find('"', at + 1)) {
    const std::size_t close = json.find('"', at + 1);
    rows.push_back(json.substr(at + 1, close - at - 1));
    at = close;
  }
  return rows;
}

// One question count with what the run must say of it. A refused count writes no bank, so its
// guessing_row stays empty and is not looked at.
struct LimitCase {
  int questions;
  int rc;
  std::string message;  // in err for a failure, in out otherwise
  std::string guessing_row;
};

class Limits : public testing::TestWithParam<LimitCase> {};

TEST_P(Limits, QuestionCountDecidesTheGuessingCheckAndTheExitCode) {
  const LimitCase& c = GetParam();
  TempFolder temp;
  const Outcome run = Import(temp, Questions(c.questions));
  EXPECT_EQ(run.rc, c.rc) << run.err;
  EXPECT_NE((c.rc == 0 ? run.out : run.err).find(c.message), std::string::npos) << run.out << run.err;
  // The summary goes to the output even when the count is refused afterwards: with 2 questions the
  // run says "imported 2 of 2 questions, 0 skipped" and still returns 1.
  EXPECT_NE(run.out.find("imported " + std::to_string(c.questions) + " of " + std::to_string(c.questions) +
                         " questions, 0 skipped"),
            std::string::npos);
  // Row 2 of the settings is the guessing check. A refused count must not leave even an empty bank
  // folder, hence the test for the folder and not for its bank.json.
  if (c.rc == 0) {
    EXPECT_EQ(Settings(temp.path() / "bank").at(2), c.guessing_row);
  } else {
    EXPECT_FALSE(fs::exists(temp.path() / "bank"));
  }
  // Nothing is left of the folder the bank was checked in.
  EXPECT_EQ(std::distance(fs::directory_iterator(temp.path()), fs::directory_iterator()), c.rc == 0 ? 2 : 1);
}

// The values stand on both sides of each limit: 2 and 3 for the smallest test, 28 and 29 for the
// guessing check, 29 and 30 for the largest test. A limit moved by one in either direction fails
// one of them.
INSTANTIATE_TEST_SUITE_P(
    Import, Limits,
    testing::Values(LimitCase{2, 1, "a test needs at least 3 questions, and 2 were imported", ""},
                    LimitCase{3, 0, "guessing check: on", "Проверка за Тото - 1"},
                    LimitCase{28, 0, "guessing check: on", "Проверка за Тото - 1"},
                    LimitCase{29, 0, "guessing check: off (29 questions leave no room", "Проверка за Тото - 0"},
                    LimitCase{30, 1, "a test holds at most 29 questions, and 30 were imported; split", ""}));

// Fixes the order of all six rows, which the other tests use by index: 1 is the phrase mode, 2 the
// guessing check, 3 the title. The shape has its answers in the middle of the sentence, which is
// what turns the phrase mode on.
TEST(Import, SettingsRowsOfANewBank) {
  TempFolder temp;
  const Outcome run = Import(temp, "$CATEGORY: Тест\n\n" + Questions(3, "Днес {=е ~са} {k}."));
  ASSERT_EQ(run.rc, 0) << run.err;
  EXPECT_EQ(Settings(temp.path() / "bank"),
            (std::vector<std::string>{"Настройки - последната цифра", "ЧЕО - фраза от 2 части - 1",
                                      "Проверка за Тото - 1", "Тест", "Дава описание - 1", "Дава обяснения - 1"}));
  EXPECT_NE(run.out.find("phrase mode: on (every question is a sentence with a gap)"), std::string::npos);
}

TEST(Import, PhraseModeOnlyWhenEveryQuestionHasItsGap) {
  TempFolder temp;
  // Two sentences with a gap and one question with its answers at the end make up the three a test
  // needs. The single question without a gap is enough to turn the mode off for the whole bank.
  const Outcome run = Import(temp, Questions(2, "Днес {=е ~са} {k}.") + "Цяло? {=да ~не}\n");
  ASSERT_EQ(run.rc, 0) << run.err;
  EXPECT_EQ(Settings(temp.path() / "bank").at(1), "ЧЕО - фраза от 2 части - 0");
  EXPECT_NE(run.out.find("phrase mode: off"), std::string::npos);
}

TEST(Import, SkippedQuestionsAreCountedInTheSummary) {
  TempFolder temp;
  const Outcome run = Import(temp, Questions(3) + "Кратък {=отговор}\n\nЧисло {#3}\n");
  ASSERT_EQ(run.rc, 0) << run.err;
  EXPECT_NE(run.out.find("imported 3 of 5 questions, 2 skipped"), std::string::npos) << run.out;
  EXPECT_NE(run.err.find("questions.gift:7: question \"Кратък\": skipped"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("questions.gift:9: question \"Число\": skipped"), std::string::npos) << run.err;
}

TEST(Import, TitleFromTheOptionTheCategoryTheFirstNameOrTheFileName) {
  struct Case {
    std::string gift;
    std::optional<std::string> option;
    std::string title;
  };
  // Each case takes away the source that won the one before: the option beats the category, the
  // category beats a question's name, the name beats the file. In the second case the category
  // comes after all the questions and still wins, so the title cannot be settled while the first
  // question is read. Of "top/Категория" the last part alone is kept.
  const std::vector<Case> cases = {
      {"$CATEGORY: top/Категория\n\n::Име::" + Questions(3), "Заглавие", "Заглавие"},
      {"::Име::" + Questions(3) + "$CATEGORY: top/Категория\n", std::nullopt, "Категория"},
      {"::Име::" + Questions(3), std::nullopt, "Име"},
      {Questions(3), std::nullopt, "questions"},
  };
  for (const Case& c : cases) {
    TempFolder temp;
    const Outcome run = Import(temp, c.gift, "bank", c.option);
    ASSERT_EQ(run.rc, 0) << run.err;
    EXPECT_EQ(Settings(temp.path() / "bank").at(3), c.title);
  }
}

// A title in another encoding (a file named on a Windows-1251 system, a
// terminal that is not UTF-8) is named, with what to do, and nothing is
// written.
TEST(Import, ATitleThatIsNotUtf8IsNamed) {
  const std::string cp1251 = "\xc3\xe5\xee\xec\xe5\xf2\xf0\xe8\xff";  // "Геометрия"
  struct Case {
    const char* name;
    std::string file;
    std::optional<std::string> option;
    std::string said;
  };
  // None of the nine bytes forms a UTF-8 sequence with its neighbour, so each becomes one
  // replacement character, and the message shows nine of them. The first case spoils the option
  // and leaves the file's name sound; the second has no option, so the title comes from the spoilt
  // file name.
  const std::vector<Case> cases = {
      {"from --title", "questions.gift", "Тест " + cp1251,
       "--title \"Тест \uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\": not UTF-8 text"},
      {"from the file's name", cp1251 + ".gift", std::nullopt,
       ": the file's name, the test's title \"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\", is not UTF-8 "
       "text"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder temp;
    temp.Write(c.file, Questions(3));
    std::ostringstream out;
    std::ostringstream err;
    // Called directly because the file's name is part of the case, while Import() has a fixed one.
    EXPECT_EQ(ImportCommand({QuestionFile::kGift, temp.path() / c.file, temp.path() / "bank", c.option}, out, err), 1);
    EXPECT_NE(err.str().find(c.said), std::string::npos) << err.str();
    // The title must be refused before it gets to the JSON writer, whose own complaint would tell
    // the teacher nothing about where the bad text came from.
    EXPECT_EQ(err.str().find("json"), std::string::npos) << err.str();
    EXPECT_EQ(std::distance(fs::directory_iterator(temp.path()), fs::directory_iterator()), 1);
  }
}

// What a question file may hold and the bank may not is mended on the way,
// so that the import never writes a bank the build refuses: Unicode's line
// separators in plain text, characters of a title no export carries.
TEST(Import, WhatTheBankCannotHoldIsMendedOnTheWay) {
  TempFolder temp;
  const Outcome run = Import(temp,
                             "$CATEGORY: $course$/top/Про\x07ба\uFFFE\u2028две\n\n"
                             "[plain]Въпрос\u2028на два реда{=a\u2029b ~c}\n\n" +
                                 Questions(2));
  ASSERT_EQ(run.rc, 0) << run.err;
  // Reading the folder back applies the bank's own checks to what the import wrote, so a character
  // mended wrongly shows up as a finding and not just as a different string.
  const ReadResult bank = ReadBankFolder(temp.path() / "bank");
  ASSERT_TRUE(bank.ok()) << testing::PrintToString(
      BankFindingLines(bank.findings, Severity::kError, Language::kEnglish));
  EXPECT_EQ(bank.document.settings[3], "Проба две");
  EXPECT_EQ(bank.document.questions[0].text, "Въпрос на два реда");
  EXPECT_EQ(bank.document.questions[0].options, (std::vector<std::string>{"a b", "c"}));
}

TEST(Import, NeverWritesIntoAFolderOfOtherFiles) {
  TempFolder temp;
  temp.Write("bank/notes.txt", "my notes");
  // No replacement is asked for here, and the folder has no bank.json to replace. The refusal must
  // come before anything is written: the note keeps its contents and no bank appears beside it.
  const Outcome run = Import(temp, Questions(3));
  EXPECT_EQ(run.rc, 1);
  EXPECT_NE(run.err.find("holds other files and no bank.json"), std::string::npos) << run.err;
  EXPECT_EQ(Contents(temp.path() / "bank/notes.txt"), "my notes");
  EXPECT_FALSE(fs::exists(temp.path() / "bank/bank.json"));
}

// Reads one of the shipped bank's pictures from the source tree, numbered with two digits: 5 gives
// q05.jpg. A number without a picture gives an empty string, not a failure, so callers should stay
// within the pictures that exist.
std::string Jpeg(int k) {
  char name[48];
  std::snprintf(name, sizeof name, "bank/shipped/images/q%02d.jpg", k);
  return Contents(fs::path(MARVOLIN_SOURCE_DIR) / name);
}

std::vector<unsigned char> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// Questions whose first ones carry the shipped bank's pictures `first`, `first + 1` ...
std::string WithPictures(const std::string& word, int first, int pictures) {
  // There are always three questions, the fewest a test may have, whatever the number of pictures;
  // a count above 3 therefore adds none. With first = 5 and pictures = 2, question 1 carries
  // picture 5, question 2 picture 6, and question 3 has text only.
  std::string gift;
  for (int k = 1; k <= 3; ++k) {
    gift += "[html]" + word + " " + std::to_string(k);
    if (k <= pictures) {
      // In GIFT the equals sign and the colon are control characters, so the ones in the tag are
      // written with a backslash before them.
      gift += R"( <img src\="data\:image/jpeg;base64,)" + EncodeBase64(Bytes(Jpeg(first + k - 1))) + "\">";
    }
    gift += "{=да ~не}\n\n";
  }
  return gift;
}

// Every file under the folder, hidden ones too, by its path inside it.
std::vector<std::string> Files(const fs::path& folder) {
  // Sorted, so that a list can be compared whole whatever order the file system gives. The
  // expected lists must be written in the same byte order: bank.json, then the pictures, then
  // notes.txt.
  std::vector<std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    // Folders are left out of the list, so an empty one goes unnoticed here. Tests that must rule
    // one out count the directory's entries as well.
    if (!entry.is_directory()) {
      files.push_back(fs::relative(entry.path(), folder).generic_string());
    }
  }
  std::sort(files.begin(), files.end());
  return files;
}

// The expected name depends on the question's number and on the picture's bytes. Picture(1, 5) is
// thus the name of shipped picture 5 in question 1, and it matches only if the import stored that
// picture unchanged.
std::string Picture(int k, int shipped) { return PictureName(k, Bytes(Jpeg(shipped))); }

TEST(Replace, ABankIsReplacedOnlyWhenAsked) {
  TempFolder temp;
  ASSERT_EQ(Import(temp, WithPictures("Стар", 1, 2)).rc, 0);
  const std::string old_json = Contents(temp.path() / "bank/bank.json");
  // The refused file differs from the first in both its text and its picture, so any part of it
  // that got into the folder would show in bank.json or in the list of files.
  const Outcome refused = Import(temp, WithPictures("Нов", 5, 1));
  EXPECT_EQ(refused.rc, 1);
  EXPECT_NE(refused.err.find("holds a bank already (bank.json); add --replace to replace it"), std::string::npos)
      << refused.err;
  EXPECT_EQ(Contents(temp.path() / "bank/bank.json"), old_json);
  EXPECT_EQ(Files(temp.path() / "bank"), (std::vector<std::string>{"bank.json", Picture(1, 1), Picture(2, 2)}));
}

// The new bank takes the old one's place whole; the old bank's pictures go
// with it, the teacher's own files stay, nothing of the run is left.
TEST(Replace, TheOldBanksPicturesGoWithIt) {
  TempFolder temp;
  ASSERT_EQ(Import(temp, WithPictures("Стар", 1, 2)).rc, 0);
  temp.Write("bank/notes.txt", "my notes");
  const Outcome again = Import(temp, WithPictures("Нов", 1, 1), "bank", std::nullopt, true);
  ASSERT_EQ(again.rc, 0) << again.err;
  EXPECT_NE(Contents(temp.path() / "bank/bank.json").find("Нов 3"), std::string::npos);
  // Question 1 keeps the same picture under the same name; question 2's is gone.
  EXPECT_EQ(Files(temp.path() / "bank"), (std::vector<std::string>{"bank.json", Picture(1, 1), "notes.txt"}));
  EXPECT_EQ(Contents(temp.path() / "bank/notes.txt"), "my notes");
}

// A replacement that fails half-way (here: a folder stands where its second
// picture goes) leaves the old bank as it was.
TEST(Replace, AFailureHalfWayLeavesTheOldBank) {
  TempFolder temp;
  ASSERT_EQ(Import(temp, WithPictures("Стар", 1, 1)).rc, 0);
  const std::vector<std::string> before = Files(temp.path() / "bank");
  const std::string old_json = Contents(temp.path() / "bank/bank.json");
  // The list in `before` was taken before this folder was made and still has to match at the end,
  // which works because Files() lists no folders. If the new bank's first picture stayed behind
  // after the failure, it would appear there as Picture(1, 5).
  fs::create_directories(temp.path() / "bank" / Picture(2, 6));
  const Outcome run = Import(temp, WithPictures("Нов", 5, 2), "bank", std::nullopt, true);
  EXPECT_EQ(run.rc, 1);
  EXPECT_NE(run.err.find((temp.path() / "bank").string() + ": the bank cannot be written: "), std::string::npos)
      << run.err;
  EXPECT_EQ(Contents(temp.path() / "bank/bank.json"), old_json);
  EXPECT_EQ(Files(temp.path() / "bank"), before);
  EXPECT_TRUE(ReadBankFolder(temp.path() / "bank").ok());
}

// Thrown by the hook to end a run at a chosen point. Being a type of the test's own, it lets
// EXPECT_THROW tell the planned stop from a real fault of the writer.
struct Stopped {};

// A run stopped before any change it makes on the disk (by a power cut, a
// kill): right after it the folder holds the old bank whole, or the new one,
// or in a new folder no bank and nothing that bars an import; the next run
// finishes or undoes what it left, and leaves the new bank's files and the
// teacher's own only.
TEST(Replace, ARunStoppedAnywhereIsFinishedOrUndoneByTheNext) {
  TempFolder temp;
  ASSERT_EQ(Import(temp, WithPictures("Нов", 5, 2), "new").rc, 0);
  // The bank to be placed comes from a real import into a folder of its own, so the document has
  // pictures and settings like any other. The old bank uses pictures 1 and 2 and this one 5 and 6:
  // their names differ, and a picture left from either is easy to see.
  const BankDocument bank = ReadBankFolder(temp.path() / "new").document;
  const std::vector<std::string> expected{"bank.json", Picture(1, 5), Picture(2, 6)};
  for (const bool first : {true, false}) {
    // Gives each run a fresh folder: for a first import just the path, with nothing there yet, and
    // for a replacement an old bank with a teacher's note beside it. EXPECT is used because a
    // googletest ASSERT cannot stand in a function that returns a value.
    const auto prepare = [&](const std::string& name) {
      if (!first) {
        EXPECT_EQ(Import(temp, WithPictures("Стар", 1, 2), name).rc, 0);
        temp.Write(name + "/notes.txt", "my notes");
      }
      return temp.path() / name;
    };
    // An undisturbed run counts the changes first, and the loop then repeats the work once for
    // each of them. New steps in the writer are thereby covered without a number to update here.
    int changes = 0;
    Placing counting;
    counting.replace = true;
    counting.before_each_change = [&] { ++changes; };
    std::ostringstream ignored;
    ASSERT_EQ(PutBankInPlace(bank, prepare(first ? "count-first" : "count"), counting, ignored), std::nullopt);
    // Guards the loop below: if the hook were never called, `changes` would be 0 and the test
    // would pass without having stopped anything.
    ASSERT_GT(changes, 8);
    for (int stop = 0; stop < changes; ++stop) {
      SCOPED_TRACE((first ? "first import stopped before change " : "replace stopped before change ") +
                   std::to_string(stop));
      const std::string name = (first ? "first-" : "replace-") + std::to_string(stop);
      const fs::path folder = prepare(name);
      Placing stopping;
      stopping.replace = true;
      int seen = 0;
      stopping.before_each_change = [&] {
        // The hook runs before the change it announces, so with stop = 0 nothing has been changed
        // yet, and with stop = changes - 1 all but the last change are done.
        if (seen++ == stop) {
          throw Stopped{};
        }
      };
      EXPECT_THROW(PutBankInPlace(bank, folder, stopping, ignored), Stopped);
      // A replacement must leave a readable bank at every point, so there the folder is read
      // whatever it holds. A first import may leave no bank.json, but then the folder must be
      // acceptable even to an import that does not ask to replace.
      if (fs::exists(folder / "bank.json") || !first) {
        EXPECT_TRUE(ReadBankFolder(folder).ok());
      } else {
        EXPECT_EQ(FolderProblem(folder, false), std::nullopt);
      }
      // The next run is an ordinary import of the same questions, so the list that follows proves
      // two things: leftovers of the stopped run are gone, and the new bank is complete. The note
      // comes last in the list because its name sorts after the pictures.
      const Outcome next = Import(temp, WithPictures("Нов", 5, 2), name, std::nullopt, true);
      ASSERT_EQ(next.rc, 0) << next.err;
      std::vector<std::string> files = expected;
      if (!first) {
        files.emplace_back("notes.txt");
      }
      EXPECT_EQ(Files(folder), files);
    }
  }
}

// A fault of the tool's own while it writes (here: a text the JSON writer
// refuses) leaves no staging folder, and no folder the run made.
TEST(Replace, AFaultWhileWritingLeavesNothingOfTheRun) {
  TempFolder temp;
  ASSERT_EQ(Import(temp, Questions(3), "old").rc, 0);
  BankDocument bank = ReadBankFolder(temp.path() / "old").document;
  // The bad bytes are put straight into the document in memory. From a question file they would be
  // refused while reading and would never reach the writer, which is the part tested here.
  bank.questions[0].text = "\xc3\xe5\xee";
  // "old" holds a bank already and must come out unchanged; "new" does not exist and must not
  // exist afterwards. An empty `before` tells the two apart.
  for (const char* name : {"old", "new"}) {
    SCOPED_TRACE(name);
    const std::vector<std::string> before =
        fs::exists(temp.path() / name) ? Files(temp.path() / name) : std::vector<std::string>{};
    Placing placing;
    placing.replace = true;
    std::ostringstream err;
    EXPECT_ANY_THROW(PutBankInPlace(bank, temp.path() / name, placing, err));
    if (before.empty()) {
      EXPECT_FALSE(fs::exists(temp.path() / name));
    } else {
      EXPECT_EQ(Files(temp.path() / name), before);
      // The old bank has no pictures, so bank.json is the single entry its folder may have.
      // Counting entries also catches an empty staging folder, which Files() would not list.
      EXPECT_EQ(std::distance(fs::directory_iterator(temp.path() / name), fs::directory_iterator()), 1);
    }
  }
}

// Files the tool did not write stay, whatever their names and whatever an
// old bank or a folder named like the tool's own says of them.
TEST(Replace, NoFileOfTheTeachersIsRemoved) {
  // Each case adds files to a folder that already holds an imported bank. Their names and contents
  // are picked to make a careless clean-up take them for its own: a folder with the staging
  // prefix, or a bank.json that names notes, foreign pictures, itself or a file outside the folder
  // as its pictures.
  const struct {
    const char* name;
    std::vector<std::pair<std::string, std::string>> files;  // written after the first import
  } cases[] = {
      {"a folder named like the tool's staging", {{".marvolin-import-mine/draft.txt", "draft"}}},
      {"a bank.json in such a folder",
       {{".marvolin-import-x/bank.json", R"({"questions": [{"image": "notes.txt"}, {"image": "images/mine.png"}]})"},
        {"notes.txt", "notes"},
        {"images/mine.png", "mine"}}},
      {"an old bank naming bank.json as a picture",
       {{"bank.json", R"({"settings": [], "questions": [{"image": "bank.json"}, {"image": "../outside.txt"}]})"}}},
      {"an old bank naming a picture of the teacher's",
       {{"bank.json", R"({"questions": [{"image": "images/mine.jpg"}, {"image": "notes.txt"}]})"},
        {"images/mine.jpg", "mine"},
        {"notes.txt", "notes"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder temp;
    // Lies beside the bank folder, so that "../outside.txt" in a hand-made bank.json points
    // exactly at it. A clean-up that followed the name would remove it.
    temp.Write("outside.txt", "outside");
    ASSERT_EQ(Import(temp, WithPictures("Стар", 1, 1)).rc, 0);
    for (const auto& [file, contents] : c.files) {
      temp.Write("bank/" + file, contents);
    }
    const Outcome run = Import(temp, WithPictures("Нов", 5, 1), "bank", std::nullopt, true);
    ASSERT_EQ(run.rc, 0) << run.err;
    EXPECT_TRUE(ReadBankFolder(temp.path() / "bank").ok());
    EXPECT_NE(Contents(temp.path() / "bank/bank.json").find("Нов 3"), std::string::npos);
    for (const auto& [file, contents] : c.files) {
      // The bank's own bank.json is meant to be replaced, so its old contents are not looked for.
      // The comparison is with the whole relative path, so the bank.json inside the staging-like
      // folder is still checked.
      if (file != "bank.json") {
        EXPECT_EQ(Contents(temp.path() / "bank" / file), contents) << file;
      }
    }
    EXPECT_EQ(Contents(temp.path() / "outside.txt"), "outside");
    EXPECT_TRUE(fs::exists(temp.path() / "bank" / Picture(1, 5)));
    // The first bank's picture goes with it, unless a hand-made bank took
    // its place, which names it no more.
    const bool hand_made =
        std::any_of(c.files.begin(), c.files.end(), [](const auto& f) { return f.first == "bank.json"; });
    // In the first two cases the imported bank.json is still in place, so the tool knows
    // Picture(1, 1) as its own and removes it. In the last two the hand-made one no longer names
    // that picture, and it stays like any other file.
    EXPECT_EQ(fs::exists(temp.path() / "bank" / Picture(1, 1)), hand_made);
  }
}

// While one run writes a bank into a folder, a second one waits for it, and
// after the wait stops with a plain message, leaving the folder alone.
TEST(Replace, ASecondRunWaitsForTheFirst) {
  TempFolder temp;
  ASSERT_EQ(Import(temp, WithPictures("Нов", 3, 1), "new").rc, 0);
  const BankDocument bank = ReadBankFolder(temp.path() / "new").document;
  ASSERT_EQ(Import(temp, WithPictures("Стар", 1, 1)).rc, 0);
  const fs::path folder = temp.path() / "bank";
  const std::vector<std::string> before = Files(folder);
  Placing placing;
  placing.replace = true;
  // With no time to wait, the second run gives up at once and the test need not sleep.
  placing.lock_wait = std::chrono::milliseconds(0);
  std::ostringstream err;
  {
    // The lock lives as long as this block. Its end lets the folder go, and that is what allows
    // the same call to succeed after it.
    BankFolderLock held;
    ASSERT_EQ(held.Take(folder, std::chrono::milliseconds(0)), std::nullopt);
    const auto refused = PutBankInPlace(bank, folder, placing, err);
    ASSERT_TRUE(refused.has_value());
    EXPECT_EQ(*refused, folder.string() +
                            ": another marvolin-bank is writing a bank into this folder; wait until it has finished, "
                            "then try again");
    // While the lock is held its file is the one addition to the folder. It is inserted at the
    // front because its name sorts before bank.json. The list after the second, successful call
    // shows that the file does not stay behind.
    std::vector<std::string> with_lock = before;
    with_lock.insert(with_lock.begin(), BankFolderLock::kFileName);
    EXPECT_EQ(Files(folder), with_lock);
  }
  EXPECT_EQ(PutBankInPlace(bank, folder, placing, err), std::nullopt);
  EXPECT_EQ(Files(folder), (std::vector<std::string>{"bank.json", Picture(1, 3)}));
}

// Whatever stands where the lock's file goes is named, with what to do.
TEST(Replace, WhatStandsInTheLocksPlaceIsNamed) {
  const struct {
    const char* name;
    std::function<void(const fs::path& lock)> arrange;
    std::string said;
  } cases[] = {
      {"a link", [](const fs::path& lock) { fs::create_symlink("/tmp", lock); },
       "the bank tool's lock file is a link here, which it does not follow; remove the link"},
      {"a folder", [](const fs::path& lock) { fs::create_directory(lock); },
       "a folder stands where the bank tool keeps its lock file; remove it"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder temp;
    const fs::path lock = temp.path() / "bank" / BankFolderLock::kFileName;
    // The folder holds nothing but the obstacle, and the import does not ask to replace, so the
    // refusal can be put down to the lock's place alone. The message must begin with the full path
    // of what is to be removed.
    fs::create_directory(temp.path() / "bank");
    c.arrange(lock);
    const Outcome run = Import(temp, Questions(3));
    EXPECT_EQ(run.rc, 1);
    EXPECT_NE(run.err.find(lock.string() + ": " + c.said), std::string::npos) << run.err;
    EXPECT_FALSE(fs::exists(temp.path() / "bank/bank.json"));
  }
}

TEST(DiskWords, AFullDiskIsCalledSo) {
  // On Linux every write to /dev/full fails with "no space left on device", which gives a real
  // error from WriteFile without filling a disk.
  EXPECT_EQ(DiskWords(WriteFile("/dev/full", "x")),
            "the disk is full; make room on it, or choose a folder on another disk, and try again");
  // The first 22 bytes end with the space after "read-only", so the beginning is fixed and the
  // advice that follows may be reworded.
  EXPECT_EQ(DiskWords(std::make_error_code(std::errc::read_only_file_system)).substr(0, 22), "the disk is read-only ");
}

// A picture left out takes its alt text along: the build refuses a
// description without a picture.
TEST(Import, PicturesGoToTheImagesFolderAndUnusableOnesAreLeftOut) {
  TempFolder temp;
  const std::string jpeg = Contents(fs::path(MARVOLIN_SOURCE_DIR) / "bank/shipped/images/q01.jpg");
  const std::vector<unsigned char> bytes(jpeg.begin(), jpeg.end());
  std::string gift = "[html]С фигура <img alt\\=\"Триъгълник ABC\" src\\=\"data\\:image/jpeg;base64," +
                     EncodeBase64(bytes) + "\">{=a ~b}\n\n";
  gift +=
      "::Счупена::[html]Без фигура <img src\\=\"data\\:image/jpeg;base64,/9j/AA\\=\\=\" alt\\=\"Повредена фигура\">{=a "
      "~b}\n\n";
  gift += Questions(1);
  const Outcome run = Import(temp, gift);
  ASSERT_EQ(run.rc, 0) << run.err;
  EXPECT_EQ(Contents(temp.path() / "bank" / PictureName(1, bytes)), jpeg);
  EXPECT_EQ(Files(temp.path() / "bank"), (std::vector<std::string>{"bank.json", PictureName(1, bytes)}));
  EXPECT_NE(run.err.find("questions.gift:3: the question's picture is left out"), std::string::npos) << run.err;
  const std::string json = Contents(temp.path() / "bank/bank.json");
  EXPECT_NE(json.find(R"("image_description": "Триъгълник ABC")"), std::string::npos) << json;
  EXPECT_EQ(json.find("Повредена фигура"), std::string::npos) << json;
}

std::vector<unsigned char> Drawn(int width, int height, const char* format = "jpeg") {
  QImage image(width, height, QImage::Format_ARGB32);
  // The half-transparent colour matters for PNG alone, since JPEG stores no transparency. It lets
  // a test see which background a converted picture was laid on.
  image.fill(QColor(0, 128, 128, 128));
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format, 80);
  return {bytes.begin(), bytes.end()};
}

// Keeps the first six tenths, so 1000 bytes become 600: the start of the file is there and its end
// is missing. The argument is a copy, and the caller's picture stays whole.
std::vector<unsigned char> Cut(std::vector<unsigned char> bytes) {
  bytes.resize(bytes.size() * 6 / 10);
  return bytes;
}

// A picture the import cannot take is left out, whatever its size, with the
// decoder's complaint after plain words, or its true size and what to do.
TEST(Import, AnUnusablePictureOfAnySizeIsLeftOutSayingWhy) {
  // The damaged pictures come in sizes on both sides of the scaling limits, because small and
  // large ones may be decoded in different ways and must all be called damaged. The last case is
  // one pixel over the 20000 limit on one side, so either side alone is enough to refuse a
  // picture.
  const struct {
    const char* name;
    std::vector<unsigned char> picture;
    std::string said;
  } cases[] = {
      {"a small JPEG cut short", Cut(Drawn(200, 100)),
       "the picture is damaged or cut short (the decoder says \"Invalid JPEG file structure: missing SOS marker\"); "
       "open it in a picture editor and save it again"},
      {"a JPEG cut short, larger than the figure box", Cut(Drawn(800, 600)), "the picture is damaged or cut short"},
      {"a JPEG cut short, larger than the build takes", Cut(Drawn(2400, 300)), "the picture is damaged or cut short"},
      {"a PNG cut short", Cut(Drawn(450, 100, "png")), "the picture is damaged or cut short"},
      {"a JPEG too large to scale", fixtures::TinyJpegClaiming(30000, 40000),
       "it is 30000 × 40000 pixels, and pictures of up to 20000 × 20000 pixels are scaled down; save it smaller"},
      {"a PNG too large to scale", Drawn(20001, 2, "png"),
       "it is 20001 × 2 pixels, and pictures of up to 20000 × 20000 pixels are scaled down"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder temp;
    // The data is labelled image/jpeg in every case, even for the PNG ones. The two plain
    // questions bring the total to exactly three, so if the question were dropped together with
    // its picture, the run would fail for want of questions and the return code would show it.
    const Outcome run = Import(temp, "[html]Фигура <img src\\=\"data\\:image/jpeg;base64," + EncodeBase64(c.picture) +
                                         "\">{=a ~b}\n\n" + Questions(2));
    ASSERT_EQ(run.rc, 0) << run.err;
    EXPECT_NE(run.err.find("questions.gift:1: the question's picture is left out: " + c.said), std::string::npos)
        << run.err;
    EXPECT_EQ(Files(temp.path() / "bank"), (std::vector<std::string>{"bank.json"}));
  }
}

// Moodle's figures are often PNG: such a picture is made a JPEG, on white
// where it is transparent, and scaled down as a JPEG would be.
TEST(Import, PngPicturesAreSavedAsJpeg) {
  TempFolder temp;
  const Outcome run = Import(temp, "[html]Фигура <img src\\=\"data\\:image/png;base64," +
                                       EncodeBase64(Drawn(450, 100, "png")) + "\">{=a ~b}\n\n" + Questions(2));
  ASSERT_EQ(run.rc, 0) << run.err;
  const ReadResult bank = ReadBankFolder(temp.path() / "bank");
  ASSERT_TRUE(bank.ok()) << testing::PrintToString(
      BankFindingLines(bank.findings, Severity::kError, Language::kEnglish));
  const PictureFacts facts = DecodeWithQt(bank.document.questions[0].image);
  // The width decides here: 450 pixels go into a box 225 wide, a factor of 0.5, and the height
  // follows from 100 to 50.
  EXPECT_EQ(facts.width, 225);
  EXPECT_EQ(facts.height, 50);
  EXPECT_NE(run.err.find("questions.gift:1: the question's picture is a PNG file and is saved as JPEG"),
            std::string::npos)
      << run.err;
  EXPECT_NE(run.err.find("is 450 × 100 pixels and is scaled down to 225 × 50"), std::string::npos) << run.err;
  // Half-transparent teal on white is light; on black it would be dark.
  const auto& jpeg = bank.document.questions[0].image;
  const QImage shown =
      QImage::fromData(QByteArray(reinterpret_cast<const char*>(jpeg.data()), static_cast<qsizetype>(jpeg.size())));
  // The drawn colour has no red, and its opacity is 128 of 255. On white about 127 of 255 red
  // shows through, on black 0; the bound of 100 tells them apart and leaves room for JPEG's
  // losses.
  EXPECT_GT(qRed(shown.pixel(10, 10)), 100);
}

// A picture larger than the window's figure box is scaled down to fit it,
// its proportions kept, and the import says so; one that fits stays as it is.
TEST(Import, PicturesLargerThanTheFigureBoxAreScaledDown) {
  struct Case {
    int width, height;
    int fitted_width, fitted_height;
  };
  // The cases fit a box of 225 × 137, with the smaller factor used for both sides and fractions
  // cut off. For 800 × 600 the height decides: 137 / 600 gives a width of 182.67, so 182. For 300
  // × 100 the width decides: 225 / 300 gives a height of 75. A picture of exactly 225 × 137 must
  // not be touched.
  for (const Case& c :
       {Case{800, 600, 182, 137}, Case{300, 100, 225, 75}, Case{3000, 2500, 164, 137}, Case{225, 137, 225, 137},
        // Beyond what Qt decodes at full size (128 MB): scaled while it is read.
        Case{6000, 6000, 137, 137}}) {
    SCOPED_TRACE(std::to_string(c.width) + " × " + std::to_string(c.height));
    TempFolder temp;
    const std::vector<unsigned char> picture = Drawn(c.width, c.height);
    const Outcome run = Import(temp, "[html]Фигура <img src\\=\"data\\:image/jpeg;base64," + EncodeBase64(picture) +
                                         "\">{=a ~b}\n\n" + Questions(2));
    ASSERT_EQ(run.rc, 0) << run.err;
    const ReadResult bank = ReadBankFolder(temp.path() / "bank");
    ASSERT_TRUE(bank.ok()) << testing::PrintToString(
        BankFindingLines(bank.findings, Severity::kError, Language::kEnglish));
    const PictureFacts facts = DecodeWithQt(bank.document.questions[0].image);
    EXPECT_EQ(facts.width, c.fitted_width);
    EXPECT_EQ(facts.height, c.fitted_height);
    const bool scaled = c.width != c.fitted_width || c.height != c.fitted_height;
    // Tests both directions at once: the message must be there when the picture was scaled and
    // must be missing when it was not.
    EXPECT_EQ(
        run.err.find("questions.gift:1: the question's picture is " + std::to_string(c.width) + " × " +
                     std::to_string(c.height) + " pixels and is scaled down to " + std::to_string(c.fitted_width) +
                     " × " + std::to_string(c.fitted_height) + " to fit the window's figure box") != std::string::npos,
        scaled)
        << run.err;
    if (!scaled) {
      // Compared byte for byte, because a picture that fits must not be encoded again, which would
      // cost quality without making it smaller.
      EXPECT_EQ(bank.document.questions[0].image, picture);
    }
  }
}

// A NUL byte is named at the teacher's own line, not in the bank written
// from it, and nothing is left behind.
TEST(Import, ANulByteIsNamedAtItsLine) {
  TempFolder temp;
  const Outcome run = Import(temp, Questions(3) + std::string("Нула \0 вътре? {=да ~не}\n", 37));
  EXPECT_EQ(run.rc, 1);
  EXPECT_NE(run.err.find("questions.gift:7: a NUL character (a zero byte)"), std::string::npos) << run.err;
  EXPECT_EQ(run.err.find("bank.json"), std::string::npos) << run.err;
  EXPECT_EQ(std::distance(fs::directory_iterator(temp.path()), fs::directory_iterator()), 1);
}

TEST(Import, WarningsBeyondFiftyAreCounted) {
  TempFolder temp;
  const Outcome run = Import(temp, Questions(3) + Questions(60, "Кратък {k} {=отговор}"));
  ASSERT_EQ(run.rc, 0) << run.err;
  EXPECT_NE(run.err.find("questions.gift:105: question \"Кратък 50\""), std::string::npos) << run.err;
  EXPECT_EQ(run.err.find("\"Кратък 51\""), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("... and 10 more warnings not shown"), std::string::npos) << run.err;
  EXPECT_NE(run.out.find("imported 3 of 63 questions, 60 skipped"), std::string::npos) << run.out;
}

TEST(Import, AFolderOrAHugeFileIsNoQuestionFile) {
  TempFolder temp;
  fs::create_directories(temp.path() / "questions.gift");
  std::ostringstream out;
  std::ostringstream err;
  // Both runs of this test write to the same streams, so `err` holds the two messages one after
  // the other. Each check looks for text that names its own file.
  EXPECT_EQ(ImportCommand({QuestionFile::kGift, temp.path() / "questions.gift", temp.path() / "bank", {}}, out, err),
            1);
  EXPECT_NE(err.str().find("questions.gift: is a folder; give the question file"), std::string::npos) << err.str();
  temp.Write("huge.gift", "Q {=a ~b}\n");
  // Extends the file to its size without writing 50 MB of text. The valid question at its start
  // shows that the size alone is the reason for the refusal.
  fs::resize_file(temp.path() / "huge.gift", std::uintmax_t{50} * 1024 * 1024);
  EXPECT_EQ(ImportCommand({QuestionFile::kGift, temp.path() / "huge.gift", temp.path() / "bank", {}}, out, err), 1);
  EXPECT_NE(err.str().find("huge.gift: the file is 50 MB, and a question file may be at most 20 MB"), std::string::npos)
      << err.str();
  EXPECT_FALSE(fs::exists(temp.path() / "bank"));
}

// /dev/zero never ends and a pipe waits for a writer: what is not a file is
// refused before it is opened, through a link too.
TEST(Import, ADeviceOrAPipeIsNoQuestionFile) {
  TempFolder temp;
  ASSERT_EQ(::mkfifo((temp.path() / "pipe.gift").c_str(), 0600), 0);
  fs::create_symlink("/dev/zero", temp.path() / "zero.gift");
  fs::create_symlink(temp.path() / "pipe.gift", temp.path() / "linked-pipe.gift");
  for (const char* name : {"zero.gift", "pipe.gift", "linked-pipe.gift"}) {
    SCOPED_TRACE(name);
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(ImportCommand({QuestionFile::kGift, temp.path() / name, temp.path() / "bank", {}}, out, err), 1);
    // The message gives the path the teacher typed: for a link that is the link's own name and not
    // the name of what it points to.
    EXPECT_NE(err.str().find(std::string(name) + ": is not a file but a device or a pipe"), std::string::npos)
        << err.str();
    EXPECT_FALSE(fs::exists(temp.path() / "bank"));
  }
}

TEST(Import, AMissingFileIsAFault) {
  TempFolder temp;
  std::ostringstream out;
  std::ostringstream err;
  // Uses the Aiken kind, so the check for a missing file is seen outside GIFT as well.
  EXPECT_EQ(ImportCommand({QuestionFile::kAiken, temp.path() / "none.txt", temp.path() / "bank", {}}, out, err), 1);
  EXPECT_NE(err.str().find("none.txt: the file does not exist"), std::string::npos);
}

// What is left of a line once the values a teacher wrote („…“) and the
// file's own name are taken out: no Latin word but the names of formats.
std::vector<std::string> EnglishWords(std::string line, const std::string& file) {
  // `file` must not be empty: find() would then give 0 each time, nothing would be erased, and the
  // loop would not end.
  for (std::size_t at = line.find(file); at != std::string::npos; at = line.find(file)) {
    line.erase(at, file.size());
  }
  for (std::size_t open = line.find("„"); open != std::string::npos; open = line.find("„")) {
    const std::size_t close = line.find("“", open);
    // Erases the quoted value together with both quotation marks. The closing mark takes several
    // bytes in UTF-8, so its size is added to reach past it. A value that is never closed is
    // erased to the end of the line.
    line.erase(open, close == std::string::npos ? std::string::npos : close + std::string_view("“").size() - open);
  }
  // Compared whole and with their case, so "GIFT" is allowed and "gift" is reported. "UTF-8" and
  // "Windows-1251" pass because the hyphen and the digits end the word before them.
  static const std::vector<std::string> kNames = {"GIFT", "Aiken", "Moodle", "XML", "JPEG",
                                                  "PNG",  "GIF",   "HTML",   "UTF", "Windows"};
  std::vector<std::string> words;
  std::string word;
  // The added space ends a word that stands at the very end of the line; without it that word
  // would not be looked at. The bytes of Cyrillic letters fall outside both ranges and therefore
  // separate words too.
  for (const char c : line + " ") {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
      word += c;
    } else if (!word.empty()) {
      if (std::find(kNames.begin(), kNames.end(), word) == kNames.end()) {
        words.push_back(word);
      }
      word.clear();
    }
  }
  return words;
}

// Like Import(), but with a choice of language, kind of file and file name. It does not ask to
// replace, so each call needs a bank folder not used before.
Outcome ImportIn(Language language, const TempFolder& temp, QuestionFile kind, const std::string& file,
                 const std::string& text, const std::string& folder) {
  temp.Write(file, text);
  ImportRequest request{kind, temp.path() / file, temp.path() / folder, {}, false};
  request.language = language;
  std::ostringstream out;
  std::ostringstream err;
  const int rc = ImportCommand(request, out, err);
  return {rc, out.str(), err.str()};
}

// Overloads the Picture() that gives a file name: this one gives an img tag with its GIFT escapes.
// The label is image/jpeg whatever the bytes are, so PNG and GIF data can be passed as well. The
// alt text goes in as it is, so a caller whose text has control characters of GIFT must escape
// them first.
std::string Picture(const std::vector<unsigned char>& bytes, const std::string& alt = "") {
  return "<img alt\\=\"" + alt + R"(" src\="data\:image/jpeg;base64,)" + EncodeBase64(bytes) + "\">";
}

// Every skip reason and warning of a GIFT file, in one file.
std::string EveryGiftFault() {
  // 120 nested elements, more than the HTML reader accepts, and further down 30 pictures in one
  // question, for the limit on those. Both are built in loops because their number is the whole
  // point.
  std::string deep;
  for (int i = 0; i < 120; ++i) {
    deep += "<div>";
  }
  std::string many;
  for (int i = 0; i < 30; ++i) {
    many += R"(<img src\="a.png">)";
  }
  // Blank lines divide the questions, and their absence is used too: the two named Q1 and Q2 have
  // a single newline between them, to be reported as run together. The texts of 10001 and 501
  // characters and the one of 1100 KB are there to pass the length limits. A new GIFT fault needs
  // a sample here and its code in the list of the test that reads this.
  return Questions(3) +
         "Кратък {=отговор}\n\nЧисло {#4}\n\nСъчетай { =a -> 1 =b -> 2 }\n\nЕсе {}\n\nСамо описание\n\n" +
         "Два верни {=a =b ~c}\n\nШест {=1 ~2~3 ~4 ~5 ~6}\n\nДвойно {=a ~a ~b}\n\nЕзици {=C# ~C#++ ~Java}\n\n" +
         "Пропуск {=a ~b} и {=c ~d}.\n\nВтора {{=a ~b}} край\n\nЧастично {~%50%a ~%50%b ~c}\n\n" +
         "Наказание {=a ~%-50%b}\n\nБез верен {~a ~b}\n\nСкоба { без край\n\nСкоба {=a ~b}} край\n\n" +
         "Равно {=5 #c = 9 ~7}\n\n<b></b> {=a ~b}\n\nПразен {=a ~<b></b> ~c}\n\nДълъг {=a ~" + std::string(10001, 'x') +
         "}\n\nДълъг текст " + std::string(10001, 'x') + " {=a ~b}\n\n" + "Обяснение {=a #" + std::string(10001, 'x') +
         " ~b}\n\nГолям " + std::string(std::size_t{1100} * 1024, 'x') + " {=a ~b}\n\n[html]" + deep +
         "Дълбок{=a ~b}\n\n[html]Много" + many + "{=a ~b}\n\n" + "::Първи:: Q1 {=a ~b}\n::Втори:: Q2 {=c ~d}\n\n" +
         // Warnings of questions that are kept.
         "[html]Знак&#0; {=a ~b ~b}\n\n" + "::Файл::[html]Ф <img src\\=\"@@PLUGINFILE@@/p.png\">{=a ~b}\n\n" +
         "::Име::[html]Ф <img src\\=\"p.png\">{=a ~b}\n\n" +
         "::WebP::[html]Ф <img src\\=\"data\\:image/webp;base64,UklGRg\\=\\=\">{=a ~b}\n\n" + "::Два::[html]Ф " +
         Picture(Drawn(20, 20)) + Picture(Drawn(20, 20)) + "{=" + Picture(Drawn(20, 20)) + "a ~b}\n\n" +
         "::Описания::[html]Ф " + Picture(Drawn(20, 20), "AB² = AC²") + "{=a ~b}\n\n" + "::Знак::[html]Ф " +
         Picture(Drawn(20, 20), "a&#1;b") + "{=a ~b}\n\n" + "::Дълго::[html]Ф " +
         Picture(Drawn(20, 20), std::string(501, 'x')) + "{=a ~b}\n\n" + "::PNG::[html]Ф " +
         Picture(Drawn(450, 100, "png")) + "{=a ~b}\n\n" + "::Счупен::[html]Ф " + Picture(Cut(Drawn(200, 100))) +
         "{=a ~b}\n\n" + "::Огромен::[html]Ф " + Picture(fixtures::TinyJpegClaiming(30000, 40000)) + "{=a ~b}\n\n" +
         "::Нечетим::[html]Ф " + Picture({'G', 'I', 'F', '8', '9', 'a', 0, 0}) + "{=a ~b}\n\n";
}

std::string EveryAikenFault() {
  // Seven pieces for seven codes: six options, no answer line, an answer C where there are just A
  // and B, letters that jump from A to C, an answer line with no question, a picture in the text,
  // and a question without options. Blank lines keep one fault from spilling into the next.
  return "Шест\nA. 1\nB. 2\nC. 3\nD. 4\nE. 5\nF. 6\nANSWER: A\n\nБез ключ\nA. a\nB. b\n\nЛош ключ\nA. a\nB. "
         "b\nANSWER: C\n\nРазбъркани\nA. a\nC. b\nANSWER: A\n\nANSWER: B\n\nС чертеж <img src=\"x.png\">\nA. a\nB. "
         "b\nANSWER: A\n\nБез отговори\n";
}

std::string EveryMoodleXmlFault() {
  // The text goes into an XML element as it stands, so callers write the HTML inside it as &lt;img
  // ...&gt;. Passing "false" for `single` makes a question with several answers to tick.
  const auto question = [](const std::string& type, const std::string& text, const std::string& answers,
                           const std::string& single = "true") {
    return "<question type=\"" + type + R"("><questiontext format="html"><text>)" + text + "</text>" +
           "</questiontext><single>" + single + "</single>" + answers + "</question>\n";
  };
  const std::string two =
      R"(<answer fraction="100"><text>a</text></answer><answer fraction="0"><text>b</text></answer>)";
  // The question with y.png is written out by hand because its file element belongs inside
  // questiontext, where the lambda has no place for one. Its contents, "!!", are no base64, while
  // the question with x.png names a file that is not there at all.
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n" + question("multichoice", "Отметни", two, "false") +
         question("shortanswer", "Кратък", two) + question("truefalse", "Вярно ли е", two) +
         question("multichoice", "Липсва &lt;img src=\"@@PLUGINFILE@@/x.png\"&gt;", two) +
         "<question type=\"multichoice\"><questiontext format=\"html\"><text>Счупен &lt;img "
         "src=\"@@PLUGINFILE@@/y.png\"&gt;</text><file name=\"y.png\" encoding=\"base64\">!!</file></questiontext>" +
         two + "</question>\n" + question("multichoice", "Друг &lt;img src=\"http://x/y.png\"&gt;", two) +
         question("multichoice", "В отговор",
                  R"(<answer fraction="100"><text>a &lt;img src="z.png"&gt;</text>)"
                  R"(</answer><answer fraction="0"><text>b</text></answer>)") +
         "</quiz>\n";
}

// A Bulgarian teacher's import of a file with every fault there is: every
// line is Bulgarian, with no English word outside the values quoted from
// the file.
TEST(Import, EveryFaultIsToldInBulgarian) {
  TempFolder temp;
  using C = FindingCode;
  const struct {
    QuestionFile kind;
    std::string file;
    std::string text;
    std::set<FindingCode> codes;  // every one the file's reader and the rules can say of it
  } files[] = {
      {QuestionFile::kGift,
       "every.gift",
       EveryGiftFault(),
       {C::kImportShortAnswer,
        C::kImportNumerical,
        C::kImportMatching,
        C::kImportEssay,
        C::kImportDescriptionOnly,
        C::kImportSeveralRightAnswers,
        C::kImportOptionCount,
        C::kImportHintNewAnswer,
        C::kImportSameAsCorrect,
        C::kImportHintHash,
        C::kImportAnswersInTwoPlaces,
        C::kImportSecondBraceInAnswers,
        C::kImportPartialCredit,
        C::kImportPenalty,
        C::kImportNoRightAnswer,
        C::kImportBraceWithoutPartner,
        C::kImportHintNewAnswerInFeedback,
        C::kImportNoText,
        C::kImportEmptyOption,
        C::kImportOptionTooLong,
        C::kImportTextTooLong,
        C::kImportExplanationLineTooLong,
        C::kImportQuestionTooBig,
        C::kImportHtmlTooDeep,
        C::kImportHtmlTooManyPictures,
        C::kImportRunTogether,
        C::kImportEntityLeftOut,
        C::kImportSameWrongAnswers,
        C::kImportPictureInMoodleStore,
        C::kImportPictureNamedAsFile,
        C::kImportPictureNotTaken,
        C::kImportSecondPicture,
        C::kImportPictureOutsideText,
        C::kImportAltTextOutsideCodePage,
        C::kImportAltTextControl,
        C::kImportAltTextTooLong,
        C::kImportPictureSavedAsJpeg,
        C::kImportPictureScaled,
        C::kImportPictureDamaged,
        C::kImportPictureTooLarge,
        C::kImportPictureUnreadable}},
      {QuestionFile::kAiken,
       "every.txt",
       EveryAikenFault(),
       {C::kImportOptionCount, C::kImportAikenNoAnswerLine, C::kImportAikenAnswerNamesNoOption, C::kImportAikenLetters,
        C::kImportAikenStrayAnswer, C::kImportAikenPicture, C::kImportAikenNoOptions}},
      {QuestionFile::kMoodleXml,
       "every.xml",
       EveryMoodleXmlFault(),
       {C::kImportMoodleSeveralToTick, C::kImportMoodleOtherKind, C::kImportMoodleTrueFalse, C::kImportPictureNoFile,
        C::kImportPictureNotBase64, C::kImportPictureUnknownSource, C::kImportPictureOutsideText}},
  };
  for (const auto& f : files) {
    SCOPED_TRACE(f.file);
    temp.Write(f.file, f.text);
    std::set<FindingCode> told;
    // The codes are taken from ImportQuestions, since the command prints words and no codes. They
    // are gathered in a set because one code may be found many times in a file.
    for (const ImportFinding& found : ImportQuestions(f.kind, temp.path() / f.file).findings) {
      told.insert(found.finding.code);
    }
    // Equality works both ways: a sample that no longer causes its fault fails here, and so does a
    // fault that nobody has listed.
    EXPECT_EQ(told, f.codes);
    // The same file is imported twice, into two folders, because the second run would be refused
    // if it found the first one's bank. The English run serves as the measure for the exit code
    // and the number of lines.
    const Outcome run = ImportIn(Language::kBulgarian, temp, f.kind, f.file, f.text, f.file + "-bank");
    const Outcome english = ImportIn(Language::kEnglish, temp, f.kind, f.file, f.text, f.file + "-english");
    EXPECT_EQ(run.rc, english.rc) << run.err;
    std::istringstream lines(run.out + run.err);
    int count = 0;
    for (std::string line; std::getline(lines, line); ++count) {
      EXPECT_EQ(EnglishWords(line, PathText(temp.path() / f.file)), std::vector<std::string>{}) << line;
      // Questions that are reported have their names quoted in these lines, so the samples' faulty
      // questions must not contain a question mark themselves. The three good ones from
      // Questions(3) do, but no message quotes them.
      EXPECT_EQ(line.find('?'), std::string::npos) << line;
    }
    // As many lines as in English, the same things told.
    EXPECT_EQ(count, std::count(english.out.begin(), english.out.end(), '\n') +
                         std::count(english.err.begin(), english.err.end(), '\n'))
        << english.out << english.err;
    // Two outputs that were both nearly empty would agree in the count above; this asks for more
    // than a summary.
    EXPECT_GT(count, 6) << run.out << run.err;
  }
}

// A file that cannot be read at all is named so in Bulgarian too.
TEST(Import, AFileThatCannotBeReadIsToldInBulgarian) {
  TempFolder temp;
  fs::create_directories(temp.path() / "folder.gift");
  // Most files are spoilt in one way. The two strings with a zero byte give their length, 8 and 22
  // bytes, as they would otherwise end at that byte. Of the two that are not UTF-8, the one with
  // three high bytes in a row is to be called Windows-1251, and the one with a single high byte in
  // a Latin word just not UTF-8.
  const struct {
    QuestionFile kind;
    std::string file;
    std::string text;  // none: the file is not written
    FindingCode code;
  } cases[] = {
      {QuestionFile::kGift, "missing.gift", "", FindingCode::kImportFileMissing},
      {QuestionFile::kGift, "folder.gift", "", FindingCode::kImportFileIsFolder},
      {QuestionFile::kGift, "utf16.gift", std::string("\xFF\xFEQ\0 \0{\0", 8), FindingCode::kImportFileIsUtf16},
      {QuestionFile::kAiken, "word.txt", "PK\x03\x04\x14", FindingCode::kImportFileIsDocument},
      {QuestionFile::kMoodleXml, "word.xml", "%PDF-1.4", FindingCode::kImportXmlFileIsDocument},
      {QuestionFile::kGift, "nul.gift", std::string("Q {=a ~b}\n\nR \0 {=a ~b}", 22), FindingCode::kImportFileHasNul},
      {QuestionFile::kGift, "cp1251.gift", "Q {=a ~b}\n\nR \xCA\xE0\xEA {=a ~b}",
       FindingCode::kImportFileNotUtf8Cp1251},
      {QuestionFile::kGift, "latin1.gift", "Q {=a ~b}\n\nR caf\xE9 {=a ~b}", FindingCode::kImportFileNotUtf8},
      {QuestionFile::kMoodleXml, "doctype.xml", "<?xml version=\"1.0\"?>\n<!DOCTYPE quiz>\n<quiz></quiz>",
       FindingCode::kImportXmlDoctype},
      {QuestionFile::kMoodleXml, "html.xml", "<html></html>", FindingCode::kImportXmlNotQuiz},
      {QuestionFile::kMoodleXml, "cut.xml", "<quiz><question", FindingCode::kImportXmlInvalid},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    // An empty text leaves the path alone, so missing.gift stays missing and folder.gift stays the
    // folder made above.
    if (!c.text.empty()) {
      temp.Write(c.file, c.text);
    }
    const ImportedQuestions read = ImportQuestions(c.kind, temp.path() / c.file);
    // A file that cannot be used as a whole sets `error`, apart from the findings about single
    // questions. ASSERT stops the test here, because the next line reads the code out of it.
    ASSERT_TRUE(read.error.has_value());
    // Compared by name, so that a failure prints which code came and not just a number.
    EXPECT_EQ(FindingCodeName(read.error->code), FindingCodeName(c.code));
    ImportRequest request{c.kind, temp.path() / c.file, temp.path() / "bank", {}, false};
    request.language = Language::kBulgarian;
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(ImportCommand(request, out, err), 1);
    // There is no summary line when the file itself cannot be read, unlike a run that read its
    // questions and then refused their number.
    EXPECT_EQ(out.str(), "");
    const std::string line = err.str();
    EXPECT_TRUE(line.starts_with(PathText(temp.path() / c.file) + ":")) << line;
    EXPECT_EQ(EnglishWords(line, PathText(temp.path() / c.file)), std::vector<std::string>{}) << line;
    // One fault gives one line, ended by its newline. Together with the check that the line begins
    // with the file's path, this rules out a second message before or after it.
    EXPECT_EQ(std::count(line.begin(), line.end(), '\n'), 1) << line;
    EXPECT_FALSE(fs::exists(temp.path() / "bank"));
  }
}

}  // namespace
}  // namespace marvolin
