#pragma once

#include <string>
#include <vector>

namespace marvolin::results {

// Which test a result belongs to, as the test's program knows itself.
struct TestIdentity {
  std::string name;         // the test's name: its programs are marvolin-<name>
  std::string title;        // the title row of its settings
  std::string version;      // the edition, as its package and its setup carry it
  std::string bank_digest;  // the SHA-256 of the written bank, 64 lower-case hex digits

  bool operator==(const TestIdentity&) const = default;
};

// One question as a pupil was shown it.
struct ShownQuestion {
  int bank_number = 0;  // 1-based, as in the bank; the guessing check's repeat has question 1's
  std::string order;    // the answer-order string shown: slot i showed option order[i]
  int chosen = 0;       // the option position chosen, 1-based; 0 for no answer
  bool right = false;

  bool operator==(const ShownQuestion&) const = default;
};

enum class Guessing { kOff, kAgrees, kDiffers, kPartial };

// One pupil's attempt at a test, as its result file records it.
struct Attempt {
  TestIdentity test;
  std::string pupil_name;
  std::string pupil_class;  // may be empty
  std::string computer;     // the computer's name
  std::string user;         // the system user's name
  // ISO 8601 with the time zone's offset: "2027-01-02T09:15:00+02:00".
  std::string started;
  std::string ended;
  std::vector<ShownQuestion> questions;  // in the order shown
  int right = 0;
  int total = 0;
  int percent = 0;  // whole percent, rounded down, as the window shows it
  Guessing guessing = Guessing::kOff;
  std::string program_version;

  bool operator==(const Attempt&) const = default;
};

}  // namespace marvolin::results
