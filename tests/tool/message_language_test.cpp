#include "tool/bank_tool/message_language.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "tool/bank_tool/message_catalog.h"
#include "tool/bank_tool/translated_output.h"

namespace marvolin {
namespace {

constexpr auto kBg = Language::kBulgarian;
constexpr auto kEn = Language::kEnglish;
const std::optional<std::string> kUnset;

TEST(MessageLanguageTest, TheOverrideThenWindowsThenTheFirstLocaleVariableSetDecide) {
  struct Case {
    const char* name;
    LanguageSettings settings;
    Language expected;
  };
  const std::vector<Case> cases = {
      {"nothing set", {}, kEn},
      {"LANG Bulgarian", {kUnset, kUnset, kUnset, "bg_BG.UTF-8"}, kBg},
      {"LANG bare bg", {kUnset, kUnset, kUnset, "bg"}, kBg},
      {"LANG C", {kUnset, kUnset, kUnset, "C"}, kEn},
      {"LANG English", {kUnset, kUnset, kUnset, "en_GB.UTF-8"}, kEn},
      {"LC_ALL before LANG", {kUnset, "C.UTF-8", kUnset, "bg_BG.UTF-8"}, kEn},
      {"LC_ALL Bulgarian", {kUnset, "bg_BG.UTF-8", "en_US.UTF-8", "en_US.UTF-8"}, kBg},
      {"LC_MESSAGES before LANG", {kUnset, kUnset, "bg_BG.UTF-8", "en_US.UTF-8"}, kBg},
      {"an empty LC_ALL gives way", {kUnset, "", kUnset, "bg_BG.UTF-8"}, kBg},
      {"bg only at the start counts", {kUnset, kUnset, kUnset, "en_BG.UTF-8"}, kEn},
      {"override en", {"en", kUnset, kUnset, "bg_BG.UTF-8"}, kEn},
      {"override bg", {"bg", kUnset, kUnset, "C"}, kBg},
      {"override en over Windows", {"en", kUnset, kUnset, kUnset, true}, kEn},
      {"an unknown override is ignored", {"de", kUnset, kUnset, "bg_BG.UTF-8"}, kBg},
      {"an empty override is ignored", {"", kUnset, kUnset, "C"}, kEn},
      {"Windows in Bulgarian", {kUnset, kUnset, kUnset, kUnset, true}, kBg},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MessageLanguage(c.settings), c.expected) << c.name;
  }
}

TEST(MessageCatalogTest, TheToolsLinesKeepTheirPlacesAndTranslateTheirMessages) {
  struct Case {
    const char* line;
    const char* expected;
  };
  const std::vector<Case> cases = {
      {"t/bank.json: question 2: has 6 options; a question needs 2 to 5",
       "t/bank.json: въпрос 2: Въпросът има 6 отговора, а трябва да има от 2 до 5."},
      {"marvolin-bank: 1 fault in the bank in my test; no program is built until it is fixed",
       "marvolin-bank: 1 грешка в теста в my test; програма не се прави, докато тя не бъде поправена"},
      {"marvolin-bank: 12 faults in the bank in t; no test is made until they are fixed",
       "marvolin-bank: 12 грешки в теста в t; програма не се прави, докато те не бъдат поправени"},
      {"t: the bank is fine: 20 questions", "t: тестът е наред: 20 въпроса"},
      {"no bank written: a test needs at least 3 questions, and 1 was imported; add questions to f.gift",
       "банката не е записана: един тест трябва да има поне 3 въпроса, а са внесени 1; добавете въпроси в f.gift"},
      // A folder's name with ": " and "question 1: " in it stays as it is.
      {"a: question 1: b/f.gift:3: question \"Q\": skipped: the question has no text",
       "a: question 1: b/f.gift:3: въпрос \"Q\": пропуснат: Въпросът няма текст."},
      // A line with no place at all, and a question named rather than numbered.
      {"imported 4 of 7 questions, 3 skipped", "внесени са 4 от 7 въпроса, пропуснати са 3"},
      {"f.gift:17: question \"Число: 2\": skipped: a numerical question; the test offers options to choose from, "
       "not a number to type",
       "f.gift:17: въпрос \"Число: 2\": пропуснат: въпрос с число; тестът дава отговори за избор, не число за "
       "писане"},
      // The import's rules in the bank's words, and a hint after one.
      {"q.xml:3: question \"Q\": skipped: a penalty (an answer weighted -50%); the test takes nothing off for a "
       "wrong answer",
       "q.xml:3: въпрос \"Q\": пропуснат: Отговор с отрицателна тежест (-50%); тестът не отнема точки за грешен "
       "отговор."},
      {"t.gift:1: question \"Q\": skipped: has 6 options; a question needs 2 to 5; the ~ in \"=1 ~2~3\" starts a new "
       "answer: write \\~ for a ~ that is part of the text",
       "t.gift:1: въпрос \"Q\": пропуснат: Въпросът има 6 отговора, а трябва да има от 2 до 5; знакът ~ в „=1 ~2~3“ "
       "започва нов отговор: пишете \\~ за ~, който е част от текста."},
      {"t.gift:1: question \"Q\": skipped: several right answers; the test has exactly one right option per question; "
       "the = in \"=5 #a = b\" starts a new answer inside a feedback: write \\= for an = that is part of the text",
       "t.gift:1: въпрос \"Q\": пропуснат: Има няколко верни отговора; в теста всеки въпрос има точно един верен "
       "отговор; знакът = в „=5 #a = b“ започва нов отговор в обратна връзка: пишете \\= за =, който е част от "
       "текста."},
      // Nothing known: the whole line in English, never half of it.
      {"t/bank.json: question 2: warning: something new", "t/bank.json: question 2: warning: something new"},
      {"t.gift:1: question \"Q\": skipped: option 2 is empty; a hint not known",
       "t.gift:1: question \"Q\": skipped: option 2 is empty; a hint not known"},
      {"no colon at all", "no colon at all"},
      {"", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LineInBulgarian(c.line), c.expected) << c.line;
  }
}

std::string Marked(const std::string& line) { return "[" + line + "]"; }

TEST(TranslatedOutputTest, WholeLinesGoThroughOnceAndTheStreamIsItsOwnAgainAfterwards) {
  std::ostringstream target;
  target << std::unitbuf;  // flushes after every <<, as std::cerr does
  {
    const TranslatedOutput translated(target, Marked);
    target << "one " << 2 << " three\n"
           << "four\n";
    target << "no end";
  }
  target << "plain\n";
  EXPECT_EQ(target.str(), "[one 2 three]\n[four]\n[no end]plain\n");
}

}  // namespace
}  // namespace marvolin
