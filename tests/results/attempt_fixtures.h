#pragma once

#include <string>
#include <vector>

#include "results/attempt.h"
#include "results/class_results.h"

namespace marvolin::results::fixtures {

// An attempt at a three-option test whose key is option 1 of every
// question: `answers` holds the position chosen per bank question (0 for
// none), shown in bank order, each with the order "123".
inline Attempt AttemptOf(const std::string& name, const std::string& pupil_class, const std::vector<int>& answers,
                         const std::string& started = "2027-01-02T09:00:00+02:00") {
  Attempt a;
  a.test = {"geometria", "Геометрия", "1.0.0+20270101.080000", std::string(64, 'a')};
  a.pupil_name = name;
  a.pupil_class = pupil_class;
  a.computer = "lab-01";
  a.user = "ucenik";
  a.started = started;
  a.ended = "2027-01-02T09:12:05+02:00";
  int number = 0;
  for (const int chosen : answers) {
    a.questions.push_back({++number, "123", chosen, chosen == 1});
    a.right += chosen == 1 ? 1 : 0;
  }
  a.total = static_cast<int>(answers.size());
  a.percent = a.total > 0 ? 100 * a.right / a.total : 0;
  a.guessing = Guessing::kOff;
  a.program_version = "1.0.0";
  return a;
}

inline NamedRead Checked(const std::string& file, Attempt attempt) {
  NamedRead read;
  read.file = file;
  read.read.attempt = std::move(attempt);
  read.read.authenticity = Authenticity::kChecked;
  return read;
}

}  // namespace marvolin::results::fixtures
