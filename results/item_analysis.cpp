/*
 * Builds a table of how each question of a test was answered and how well it tells strong pupils
 * from weak ones. One pass over the rows collects the pupils' showings, their scores and the
 * question numbers; the scores then give each pupil a weight in the upper and lower group, and
 * each question is tallied against those weights. The lists of showings, scores and weights share
 * one index per pupil, so they must be filled together and in the same order.
 */
#include "results/item_analysis.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace marvolin::results {

namespace {

// Each pupil's first showing of each bank question.
using Showings = std::map<int, const ShownQuestion*>;

Showings FirstShowings(const Attempt& attempt) {
  Showings first;
  for (const ShownQuestion& question : attempt.questions) {
    // An entry already there is left as it is, so a repeated question keeps its first showing. The
    // map points into the attempt, which must outlive it.
    first.try_emplace(question.bank_number, &question);
  }
  return first;
}

struct GroupWeights {
  std::vector<double> upper;  // per pupil, 0 to 1
  std::vector<double> lower;
  double size = 0;
};

// Each end's group holds 27 % of the pupils, rounded, at least one. Pupils
// whose score ties at a group's edge share its last places equally, so that
// the index does not hang on which of them a sort put first.
std::vector<double> EdgeWeights(const std::vector<int>& scores, double size, bool from_top) {
  std::vector<double> weights(scores.size(), 0.0);
  std::vector<int> distinct(scores.begin(), scores.end());
  std::sort(distinct.begin(), distinct.end());
  distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
  if (from_top) {
    std::reverse(distinct.begin(), distinct.end());
  }
  double remaining = size;
  for (const int score : distinct) {
    if (remaining <= 0) {
      break;
    }
    const auto tied = static_cast<double>(std::count(scores.begin(), scores.end(), score));
    // With size 3 and scores 9, 9, 7, 7, 7, 7 from the top, each 9 weighs 1 and uses up two
    // places; the four 7s share the one left at 0.25 each.
    const double weight = std::min(1.0, remaining / tied);
    for (std::size_t i = 0; i < scores.size(); ++i) {
      if (scores[i] == score) {
        weights[i] = weight;
      }
    }
    remaining -= weight * tied;
  }
  return weights;
}

GroupWeights Groups(const std::vector<int>& scores) {
  GroupWeights groups;
  // One pupil gives 0.27, which rounds to 0 and is raised to 1; ten give 2.7, so 3.
  groups.size = std::max(1.0, std::round(kGroupShare * static_cast<double>(scores.size())));
  groups.upper = EdgeWeights(scores, groups.size, true);
  groups.lower = EdgeWeights(scores, groups.size, false);
  return groups;
}

// The right option's position: the one the right answers chose (the most
// chosen of them, should a file disagree), else the one position that no
// wrong answer took; 0 while the answers leave it open.
int KeyOf(const std::vector<OptionTally>& options, const std::map<int, int>& right_choices) {
  if (!right_choices.empty()) {
    // On a tie the lowest position wins, since the map is ordered by position and max_element
    // returns the first of equals.
    return std::max_element(right_choices.begin(), right_choices.end(),
                            [](const auto& a, const auto& b) { return a.second < b.second; })
        ->first;
  }
  int open = 0;
  int open_count = 0;
  for (const OptionTally& option : options) {
    if (option.chosen == 0) {
      open = option.position;
      ++open_count;
    }
  }
  // With four options of which wrong answers took 1, 2 and 4, the key must be 3; with two or more
  // untouched, it stays open.
  return open_count == 1 ? open : 0;
}

void MarkKey(QuestionAnalysis& question, int key) {
  const auto key_option = std::find_if(question.options.begin(), question.options.end(),
                                       [&](const OptionTally& o) { return o.position == key; });
  // Positions start at 1, so a key of 0 finds no option and leaves all the marks false.
  if (key_option == question.options.end()) {
    return;
  }
  key_option->key = true;
  for (OptionTally& option : question.options) {
    // An option chosen just as often as the key is not marked.
    option.draws_more_than_key = !option.key && option.chosen > key_option->chosen;
  }
}

QuestionAnalysis AnalyseOne(int bank_number, const std::vector<Showings>& pupils, const GroupWeights& groups) {
  QuestionAnalysis question;
  question.bank_number = bank_number;
  std::map<int, int> right_choices;
  double upper_right = 0;
  double lower_right = 0;
  for (std::size_t i = 0; i < pupils.size(); ++i) {
    const auto found = pupils[i].find(bank_number);
    if (found == pupils[i].end()) {
      continue;
    }
    const ShownQuestion& shown = *found->second;
    ++question.shown;
    const int options = static_cast<int>(shown.order.size());
    // The list grows to the longest option order met so far, keeping position p at index p - 1,
    // which the tally below relies on.
    for (int p = static_cast<int>(question.options.size()) + 1; p <= options; ++p) {
      question.options.push_back({p, 0, false, false});
    }
    // A choice outside the options, such as 0, leaves the question counted as shown but not as
    // answered.
    if (shown.chosen >= 1 && shown.chosen <= static_cast<int>(question.options.size())) {
      ++question.answered;
      ++question.options[static_cast<std::size_t>(shown.chosen - 1)].chosen;
      if (shown.right) {
        ++right_choices[shown.chosen];
      }
    }
    if (shown.right) {
      ++question.right;
      upper_right += groups.upper[i];
      lower_right += groups.lower[i];
    }
  }
  MarkKey(question, KeyOf(question.options, right_choices));
  if (pupils.size() >= 2) {
    // Runs from -1 to 1: with groups of 3, right weights of 2.5 above and 0.5 below give 0.67. The
    // divisor is the whole group, so a pupil who was not shown the question counts like one who
    // got it wrong.
    question.discrimination = (upper_right - lower_right) / groups.size;
  }
  return question;
}

}  // namespace

std::vector<QuestionAnalysis> AnalyseQuestions(const TestTable& table) {
  std::vector<Showings> pupils;
  std::vector<int> scores;
  std::set<int> numbers;
  for (const AttemptRow& row : table.rows) {
    // Rows that came from a result code are left out even when they count elsewhere.
    if (!Counted(row) || row.from_code) {
      continue;
    }
    pupils.push_back(FirstShowings(row.attempt));
    scores.push_back(row.attempt.right);
    for (const auto& showing : pupils.back()) {
      numbers.insert(showing.first);
    }
  }
  const GroupWeights groups = Groups(scores);
  std::vector<QuestionAnalysis> questions;
  questions.reserve(numbers.size());
  // The set hands out the numbers in rising order without repeats, which sorts the table by bank
  // number.
  for (const int number : numbers) {
    questions.push_back(AnalyseOne(number, pupils, groups));
  }
  return questions;
}

}  // namespace marvolin::results
