/*
 * Builds one attempt and one key from constants alone, so repeated calls give equal values and a
 * test can compare what it read with a fresh sample.
 */
#pragma once

#include "results/attempt.h"
#include "results/test_key.h"

namespace marvolin::results {

// A pupil's attempt at a three-question test with the guessing check on.
inline Attempt SampleAttempt() {
  Attempt attempt;
  attempt.test = {"geometria", "Правоъгълен триъгълник", "1.0.0+20261218.093015",
                  "3f1a9c0e5b7d2468ace013579bdf2468ace013579bdf2468ace013579bdf2468"};
  attempt.pupil_name = "Иванка Петрова";
  attempt.pupil_class = "7а";
  attempt.computer = "LAB-PC-07";
  attempt.user = "ucenik";
  attempt.started = "2027-01-02T09:15:00+02:00";
  attempt.ended = "2027-01-02T09:31:42+02:00";
  // Question 1 stands here twice with different option orders, which makes four entries. One of
  // them is right, in line with the total of 4 and the 25 percent below.
  attempt.questions = {{2, "3142", 2, true}, {1, "21", 1, false}, {3, "12345", 0, false}, {1, "12", 2, false}};
  attempt.right = 1;
  attempt.total = 4;
  attempt.percent = 25;
  attempt.guessing = Guessing::kDiffers;
  attempt.program_version = "1.0.0";
  return attempt;
}

inline Key SampleKey() {
  Key key{};
  for (std::size_t i = 0; i < key.size(); ++i) {
    // Gives 1, 8, 15 and so on; the cast keeps the low eight bits.
    key[i] = static_cast<unsigned char>(7 * i + 1);
  }
  return key;
}

}  // namespace marvolin::results
