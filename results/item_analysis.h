#pragma once

#include <optional>
#include <vector>

#include "results/class_results.h"

namespace marvolin::results {

struct OptionTally {
  int position = 0;                  // in the bank's list of the question's options, 1-based
  int chosen = 0;                    // how many pupils chose it
  bool key = false;                  // the right option
  bool draws_more_than_key = false;  // a wrong option chosen more often than the right one
};

// One bank question over the counted attempts. A question the guessing
// check asks twice counts once, as first shown: the repeat is there to
// test the pupil's certainty, and would weigh the question double.
struct QuestionAnalysis {
  int bank_number = 0;
  int shown = 0;     // pupils it was shown to
  int answered = 0;  // of them, pupils who chose an option
  int right = 0;
  std::vector<OptionTally> options;  // by position; the key unmarked when no answer tells it
  // Upper 27 % minus lower 27 % share right, the groups by the pupils'
  // scores; none with fewer than two pupils.
  std::optional<double> discrimination;
};

// The per-question table of one test, its questions by bank number.
std::vector<QuestionAnalysis> AnalyseQuestions(const TestTable& table);

// The share of the class in each of the two groups the discrimination
// index compares.
inline constexpr double kGroupShare = 0.27;

}  // namespace marvolin::results
