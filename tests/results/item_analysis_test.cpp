#include "results/item_analysis.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "attempt_fixtures.h"

namespace marvolin::results {
namespace {

using fixtures::AttemptOf;
using fixtures::Checked;

TestTable TableOf(const std::vector<std::vector<int>>& answers) {
  std::vector<NamedRead> files;
  int k = 0;
  for (const std::vector<int>& pupil : answers) {
    ++k;
    files.push_back(Checked(std::to_string(k), AttemptOf("Ученик " + std::to_string(k), "7а", pupil)));
  }
  return GatherResults(files, {}).tables.at(0);
}

std::vector<int> Chosen(const QuestionAnalysis& q) {
  std::vector<int> counts;
  for (const OptionTally& option : q.options) {
    counts.push_back(option.chosen);
  }
  return counts;
}

// Four pupils, the groups one each (27 % of 4, rounded): the strongest
// against the weakest.
TEST(AnalyseQuestions, CountsOptionsAndComparesTheStrongWithTheWeak) {
  const std::vector<QuestionAnalysis> q = AnalyseQuestions(TableOf({{1, 1, 1}, {1, 1, 2}, {1, 2, 0}, {2, 2, 3}}));
  ASSERT_EQ(q.size(), 3U);
  EXPECT_EQ(q[0].bank_number, 1);
  EXPECT_EQ(q[0].shown, 4);
  EXPECT_EQ(q[0].answered, 4);
  EXPECT_EQ(q[0].right, 3);
  EXPECT_EQ(Chosen(q[0]), (std::vector<int>{3, 1, 0}));
  EXPECT_TRUE(q[0].options[0].key);
  EXPECT_FALSE(q[0].options[1].draws_more_than_key);
  EXPECT_DOUBLE_EQ(*q[0].discrimination, 1.0);
  // question 2: the wrong option 2 draws more than the key
  EXPECT_EQ(Chosen(q[1]), (std::vector<int>{2, 2, 0}));
  EXPECT_FALSE(q[1].options[1].draws_more_than_key);
  EXPECT_EQ(q[2].answered, 3);
  EXPECT_EQ(Chosen(q[2]), (std::vector<int>{1, 1, 1}));
}

TEST(AnalyseQuestions, AWrongOptionChosenMoreThanTheKeyStandsOut) {
  const std::vector<QuestionAnalysis> q = AnalyseQuestions(TableOf({{1}, {2}, {2}, {3}}));
  EXPECT_EQ(Chosen(q[0]), (std::vector<int>{1, 2, 1}));
  EXPECT_TRUE(q[0].options[0].key);
  EXPECT_TRUE(q[0].options[1].draws_more_than_key);
  EXPECT_FALSE(q[0].options[2].draws_more_than_key);
}

// Two pupils tie for the top place of a one-pupil group: each holds half
// of it, so the index does not depend on the order the files came in.
TEST(AnalyseQuestions, PupilsTiedAtAGroupsEdgeShareItsPlace) {
  for (const bool swapped : {false, true}) {
    std::vector<std::vector<int>> answers = {{1, 2, 1}, {2, 1, 1}, {1, 2, 2}, {2, 2, 2}};
    if (swapped) {
      std::swap(answers[0], answers[1]);
    }
    const std::vector<QuestionAnalysis> q = AnalyseQuestions(TableOf(answers));
    EXPECT_DOUBLE_EQ(*q[0].discrimination, 0.5) << swapped;
    EXPECT_DOUBLE_EQ(*q[1].discrimination, 0.5) << swapped;
    EXPECT_DOUBLE_EQ(*q[2].discrimination, 1.0) << swapped;
  }
  // everyone on the same score: both groups are the whole class
  const std::vector<QuestionAnalysis> level = AnalyseQuestions(TableOf({{1, 2}, {2, 1}, {1, 2}}));
  EXPECT_DOUBLE_EQ(*level[0].discrimination, 0.0);
}

// Ten pupils make groups of three (27 % of 10 is 2.7): the question right
// for the two strongest and the weakest gives 2/3 - 1/3.
TEST(AnalyseQuestions, GroupsAre27PercentOfTheClass) {
  std::vector<NamedRead> files;
  for (int score = 0; score < 10; ++score) {
    Attempt a = AttemptOf("Ученик " + std::to_string(score), "7а", {score >= 8 || score == 0 ? 1 : 2});
    a.right = score;  // the rest of the test, left out
    files.push_back(Checked(std::to_string(score), a));
  }
  const std::vector<QuestionAnalysis> q = AnalyseQuestions(GatherResults(files, {}).tables.at(0));
  EXPECT_NEAR(*q[0].discrimination, 1.0 / 3.0, 1e-12);
}

TEST(AnalyseQuestions, EdgeCasesOfASmallOrUniformClass) {
  const std::vector<QuestionAnalysis> one = AnalyseQuestions(TableOf({{1, 2}}));
  EXPECT_EQ(one[0].right, 1);
  EXPECT_EQ(one[0].discrimination, std::nullopt);

  const std::vector<QuestionAnalysis> all_right = AnalyseQuestions(TableOf({{1}, {1}, {1}}));
  EXPECT_EQ(all_right[0].right, 3);
  EXPECT_DOUBLE_EQ(*all_right[0].discrimination, 0.0);

  // all wrong on options 2 and 3: the key is the one option nobody chose
  const std::vector<QuestionAnalysis> all_wrong = AnalyseQuestions(TableOf({{2}, {3}, {2}}));
  EXPECT_EQ(all_wrong[0].right, 0);
  EXPECT_TRUE(all_wrong[0].options[0].key);
  EXPECT_TRUE(all_wrong[0].options[1].draws_more_than_key);
  // all wrong on one option: the answers cannot tell which of the others is right
  const std::vector<QuestionAnalysis> unknown = AnalyseQuestions(TableOf({{2}, {2}, {0}}));
  EXPECT_EQ(unknown[0].answered, 2);
  for (const OptionTally& option : unknown[0].options) {
    EXPECT_FALSE(option.key);
    EXPECT_FALSE(option.draws_more_than_key);
  }
}

// The guessing check's repeat of question 1 counts once, as first shown;
// a second attempt and an altered file count not at all.
TEST(AnalyseQuestions, CountsEachPupilsFirstShowingOfFirstAttempts) {
  Attempt guessed = AttemptOf("Ана", "7а", {1, 1});
  guessed.questions.push_back({1, "312", 2, false});
  guessed.guessing = Guessing::kDiffers;
  Attempt again = AttemptOf("Ана", "7а", {2, 2}, "2027-01-02T11:00:00+02:00");
  NamedRead altered = Checked("c", AttemptOf("Боян", "7а", {3, 3}));
  altered.read.authenticity = Authenticity::kAltered;
  const std::vector<NamedRead> files = {Checked("a", guessed), Checked("b", again), altered};
  const std::vector<QuestionAnalysis> q = AnalyseQuestions(GatherResults(files, {}).tables.at(0));
  ASSERT_EQ(q.size(), 2U);
  EXPECT_EQ(q[0].shown, 1);
  EXPECT_EQ(q[0].right, 1);
  EXPECT_EQ(Chosen(q[0]), (std::vector<int>{1, 0, 0}));
}

}  // namespace
}  // namespace marvolin::results
