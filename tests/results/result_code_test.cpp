/*
 * Checks the short code that carries a pupil's attempt: ResultCode makes it, and DecodeResultCode
 * turns it back into answers, score and guessing verdict with the help of a layout. Both sides
 * must arrive at the same layout, whether from the attempt or from the bank's option counts. Made
 * attempts of several sizes go there and back, then typing slips are tried and the findings
 * compared exactly. Faults show at three levels: length and characters, the check of each group,
 * and the check of the whole code.
 */
#include "results/result_code.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "results/code_check.h"

namespace marvolin::results {
namespace {

// An attempt at a test of `questions` bank questions with the given option
// counts (cycled), shown in an order of its own, every fourth unanswered.
Attempt MadeAttempt(int questions, std::vector<int> option_counts, bool guessing) {
  Attempt attempt;
  attempt.test = {"geometria", "Тест", "1.0.0", std::string(64, 'a')};
  const int shown = questions + (guessing ? 1 : 0);
  for (int row = 0; row < shown; ++row) {
    // With 20 questions the rows show 1, 12, 3, 14 and so on, each number once, before the repeat
    // of question 1 in the last row.
    const int bank_number = row == questions ? 1 : ((row * 11) % questions) + 1;  // 11 is prime to every count here
    // Looked up by bank number, not by row, so the repeat of question 1 has as many options as its
    // first showing.
    const int options = option_counts[static_cast<std::size_t>(bank_number - 1) % option_counts.size()];
    std::string order;
    // Each option is written as one digit, so this works for at most 9 options.
    for (int option = options; option >= 1; --option) {
      order += static_cast<char>('0' + option);
    }
    // 0 stands for no answer. Otherwise the choice stays within 1 to options: with four, rows 0, 1
    // and 2 choose 1, 4 and 3. Option 1 is taken as the right one.
    const int chosen = row % 4 == 3 ? 0 : ((row * 3) % options) + 1;
    attempt.questions.push_back({bank_number, order, chosen, chosen == 1});
    attempt.right += chosen == 1 ? 1 : 0;
  }
  // The repeat counts like any other row, so 20 questions with the guessing check make a total of
  // 21.
  attempt.total = shown;
  attempt.guessing = guessing ? Guessing::kDiffers : Guessing::kOff;
  return attempt;
}

// Entry i belongs to bank question i + 1, in the same cycle as MadeAttempt uses; the two must
// agree or the layouts compared below would differ. With {2, 3, 4, 5}, question 5 has two options
// again.
std::vector<int> Counts(int questions, const std::vector<int>& cycle) {
  std::vector<int> counts;
  counts.reserve(static_cast<std::size_t>(questions));
  for (int i = 0; i < questions; ++i) {
    counts.push_back(cycle[static_cast<std::size_t>(i) % cycle.size()]);
  }
  return counts;
}

struct CodeCase {
  const char* name;
  int questions;
  std::vector<int> options;
  bool guessing;
  std::size_t length;  // without the dashes
};

const std::vector<CodeCase>& Cases() {
  static const std::vector<CodeCase> cases = {
      {"3 questions: two and the repeat", 2, {5}, true, 10},
      {"21 questions of four options: twenty and the repeat", 20, {4}, true, 20},
      {"29 questions of five options: 28 and the repeat", 28, {5}, true, 25},
      {"29 questions of two to five options, no guessing check", 29, {2, 3, 4, 5}, false, 25},
  };
  return cases;
}

std::string Plain(const std::string& code) {
  std::string plain;
  for (const char c : code) {
    if (c != '-') {
      plain += c;
    }
  }
  return plain;
}

// Keeps each finding's code and first value, in order, so that a test compares the full list and
// notices a finding too many. A finding without values gets a default FindingValue.
std::vector<std::pair<FindingCode, FindingValue>> Faults(const DecodedCode& decoded) {
  std::vector<std::pair<FindingCode, FindingValue>> faults;
  for (const Finding& finding : decoded.findings) {
    faults.emplace_back(finding.code, finding.values.empty() ? FindingValue() : finding.values[0]);
  }
  return faults;
}

TEST(ResultCode, CarriesEveryAnswerTheScoreAndTheVerdict) {
  for (const CodeCase& c : Cases()) {
    const Attempt attempt = MadeAttempt(c.questions, c.options, c.guessing);
    const CodeLayout layout = MakeCodeLayout(attempt.test, Counts(c.questions, c.options), c.guessing);
    EXPECT_EQ(LayoutOf(attempt), layout) << c.name << ": the teacher's tools make the pupil's layout";
    const std::string code = ResultCode(attempt);
    EXPECT_EQ(Plain(code).size(), c.length) << c.name << " " << code;
    // Dashes stand between groups and not at the end: 25 characters make 5 groups and 4 dashes, 29
    // in all.
    EXPECT_EQ(code.size(), c.length + (c.length / kCodeGroupLength) - 1) << c.name << " " << code;
    const DecodedCode decoded = DecodeResultCode(code, layout);
    ASSERT_TRUE(decoded.content.has_value()) << c.name << " " << code;
    EXPECT_EQ(*decoded.content, ContentOf(attempt)) << c.name;
    EXPECT_TRUE(decoded.findings.empty()) << c.name;
  }
}

TEST(ResultCode, OrdersTheAnswersAsTheBankWithTheRepeatLast) {
  Attempt attempt;
  attempt.test = {"t", "", "", ""};
  // Shown in the order 3, 1, 2, 1. In bank order the choices are 1, 0 and 2, then 2 for the second
  // showing of question 1. The option counts are the lengths of the order strings: 2, 4, 3, 2.
  attempt.questions = {{3, "123", 2, false}, {1, "21", 1, true}, {2, "4321", 0, false}, {1, "12", 2, false}};
  attempt.right = 1;
  attempt.guessing = Guessing::kDiffers;
  EXPECT_EQ(ContentOf(attempt), (CodeContent{1, Guessing::kDiffers, {1, 0, 2, 2}}));
  EXPECT_EQ(LayoutOf(attempt).bank_numbers, (std::vector<int>{1, 2, 3, 1}));
  EXPECT_EQ(LayoutOf(attempt).option_counts, (std::vector<int>{2, 4, 3, 2}));
}

TEST(ResultCode, ReadsTheCodeAsATeacherTypesIt) {
  const Attempt attempt = MadeAttempt(20, {4}, true);
  const CodeLayout layout = LayoutOf(attempt);
  const std::string code = ResultCode(attempt);
  std::string lower;
  for (const char c : code) {
    lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  }
  std::string blanks;
  for (const char c : Plain(code)) {
    // Puts a blank before every two characters: "ABCD" becomes " AB CD". These blanks cut across
    // the groups of five, so the decoder must not take them for group borders.
    blanks += blanks.size() % 3 == 0 ? " " : "";
    blanks += c;
  }
  std::string cyrillic;
  for (const char c : code) {
    // Puts Cyrillic look-alikes, capital and small, in place of Latin letters. Only letters this
    // code happens to hold are changed.
    cyrillic += c == 'A' ? "А" : c == 'K' ? "к" : c == 'P' ? "Р" : c == 'X' ? "х" : std::string(1, c);
  }
  for (const std::string& typed : {lower, blanks, cyrillic, " " + Plain(code) + "\n", code + "–"}) {
    const DecodedCode decoded = DecodeResultCode(typed, layout);
    ASSERT_TRUE(decoded.content.has_value()) << typed;
    EXPECT_EQ(*decoded.content, ContentOf(attempt)) << typed;
  }
}

TEST(ResultCode, AnyOneWrongCharacterNamesItsGroup) {
  for (const CodeCase& c : Cases()) {
    const Attempt attempt = MadeAttempt(c.questions, c.options, c.guessing);
    const std::string code = Plain(ResultCode(attempt));
    for (std::size_t at = 0; at < code.size(); ++at) {
      for (const char other : kCodeAlphabet) {
        if (other == code[at]) {
          continue;
        }
        std::string typed = code;
        typed[at] = other;
        const DecodedCode decoded = DecodeResultCode(typed, LayoutOf(attempt));
        EXPECT_FALSE(decoded.content.has_value()) << c.name << " " << typed;
        // Groups are numbered from 1: place 7 lies in group 7 / 5 + 1 = 2.
        const long long group = static_cast<long long>(at / kCodeGroupLength) + 1;
        EXPECT_EQ(Faults(decoded),
                  (std::vector<std::pair<FindingCode, FindingValue>>{{FindingCode::kResultCodeGroupWrong, group}}))
            << c.name << " " << typed;
      }
    }
  }
}

TEST(ResultCode, TwoNeighboursSwappedAreCaught) {
  for (const CodeCase& c : Cases()) {
    const Attempt attempt = MadeAttempt(c.questions, c.options, c.guessing);
    const std::string code = Plain(ResultCode(attempt));
    for (std::size_t at = 0; at + 1 < code.size(); ++at) {
      // Swapping two equal characters leaves the code as it was, and it would decode.
      if (code[at] == code[at + 1]) {
        continue;
      }
      std::string typed = code;
      std::swap(typed[at], typed[at + 1]);
      const DecodedCode decoded = DecodeResultCode(typed, LayoutOf(attempt));
      EXPECT_FALSE(decoded.content.has_value()) << c.name << " " << typed;
      const long long group = static_cast<long long>(at / kCodeGroupLength) + 1;
      std::vector<std::pair<FindingCode, FindingValue>> expected = {{FindingCode::kResultCodeGroupWrong, group}};
      // A swap at place 4 reaches from group 1 into group 2, so both are reported; at place 3 it
      // stays within group 1.
      if ((at + 1) % kCodeGroupLength == 0) {
        expected.emplace_back(FindingCode::kResultCodeGroupWrong, group + 1);
      }
      EXPECT_EQ(Faults(decoded), expected) << c.name << " " << typed;
    }
  }
}

TEST(ResultCode, GroupsTypedInEachOthersPlaceAreCaught) {
  const Attempt attempt = MadeAttempt(28, {5}, true);
  const std::string code = Plain(ResultCode(attempt));
  // Each group is intact in itself, so it can be caught only because its check depends on its
  // place in the code.
  const std::string typed = code.substr(5, 5) + code.substr(0, 5) + code.substr(10);
  EXPECT_EQ(Faults(DecodeResultCode(typed, LayoutOf(attempt))),
            (std::vector<std::pair<FindingCode, FindingValue>>{{FindingCode::kResultCodeGroupWrong, 1LL},
                                                               {FindingCode::kResultCodeGroupWrong, 2LL}}));
}

TEST(ResultCode, SaysWhatIsWrongWithACodeThatIsNotOneOfThisTest) {
  const Attempt attempt = MadeAttempt(28, {5}, true);
  const CodeLayout layout = LayoutOf(attempt);
  const std::string code = ResultCode(attempt);
  Attempt other_test = attempt;
  // The questions stay the same, so length and group checks still fit; only the identity differs,
  // by name here and by bank digest below. The decoder must then report another test, not a typing
  // slip.
  other_test.test.name = "geometria-2";
  Attempt other_version = attempt;
  other_version.test.bank_digest = std::string(64, 'b');
  struct Case {
    const char* name;
    std::string typed;
    FindingCode code;
    FindingValue value;
  };
  // A code of this layout has 25 characters. The value is the number of characters typed for a
  // wrong length, and the group for a wrong character: place 12 gives 12 / 5 + 1 = 3.
  const std::vector<Case> cases = {
      {"a character left out", Plain(code).substr(1), FindingCode::kResultCodeLength, 24LL},
      {"a character too many", code + "A", FindingCode::kResultCodeLength, 26LL},
      {"nothing typed", "  ", FindingCode::kResultCodeLength, 0LL},
      {"a zero", "0" + Plain(code).substr(1), FindingCode::kResultCodeCharacter, 1LL},
      {"an O", Plain(code).substr(0, 12) + "O" + Plain(code).substr(13), FindingCode::kResultCodeCharacter, 3LL},
      {"a one", Plain(code).substr(0, 24) + "1", FindingCode::kResultCodeCharacter, 5LL},
      {"a Cyrillic letter of no look-alike", "Ж" + Plain(code).substr(1), FindingCode::kResultCodeCharacter, 1LL},
      {"another test's code", ResultCode(other_test), FindingCode::kResultCodeOtherTest, FindingValue()},
      {"another version's code", ResultCode(other_version), FindingCode::kResultCodeOtherTest, FindingValue()},
  };
  for (const Case& c : cases) {
    const DecodedCode decoded = DecodeResultCode(c.typed, layout);
    EXPECT_FALSE(decoded.content.has_value()) << c.name;
    EXPECT_EQ(Faults(decoded), (std::vector<std::pair<FindingCode, FindingValue>>{{c.code, c.value}})) << c.name;
  }
  const DecodedCode zero = DecodeResultCode("0" + Plain(code).substr(1), layout);
  // The second value is the character as typed or, for a wrong length, the length the layout calls
  // for.
  EXPECT_EQ(zero.findings.at(0).values.at(1), FindingValue(std::string("0")));
  EXPECT_EQ(DecodeResultCode(Plain(code).substr(1), layout).findings.at(0).values.at(1), FindingValue(25LL));
}

// Two characters changed so that their group's check still holds: the check
// of the whole code catches what no group's check can.
TEST(ResultCode, TheWholeCodesCheckCatchesWhatTheGroupsMiss) {
  const Attempt attempt = MadeAttempt(28, {5}, true);
  const std::string code = Plain(ResultCode(attempt));
  int caught = 0;
  int tried = 0;
  for (const char first : kCodeAlphabet) {
    for (const char second : kCodeAlphabet) {
      std::string typed = code;
      typed[0] = first;
      typed[1] = second;
      std::vector<int> group;
      for (std::size_t i = 0; i < kCodeGroupLength; ++i) {
        group.push_back(static_cast<int>(kCodeAlphabet.find(typed[i])));
      }
      // Passes over the unchanged code and the pairs that the first group's own check already
      // catches.
      if (typed == code || !GroupHolds(group, 0)) {
        continue;
      }
      ++tried;
      const DecodedCode decoded = DecodeResultCode(typed, LayoutOf(attempt));
      if (!decoded.content.has_value()) {
        EXPECT_EQ(Faults(decoded),
                  (std::vector<std::pair<FindingCode, FindingValue>>{{FindingCode::kResultCodeWhole, FindingValue()}}))
            << typed;
        ++caught;
      }
    }
  }
  // For each first character at most one second can hold, since a change of one character alone is
  // always caught. The 31 pairs and the unchanged one make 32; pinning the number keeps the test
  // from passing with nothing tried.
  EXPECT_EQ(tried, 31);
  EXPECT_EQ(caught, tried);
}

}  // namespace
}  // namespace marvolin::results
