#pragma once

#include <cstdint>
#include <string>

#include "bank/bank_document.h"

namespace marvolin::testing {

// A small portable generator: the same seed gives the same numbers with any
// standard library, so a failing seed replays everywhere.
class Dice {
 public:
  explicit Dice(std::uint64_t seed) : state_(seed) {}
  // Uniform in lo .. hi, both included.
  int Roll(int lo, int hi);
  // True with probability 1 / n.
  bool OneIn(int n) { return Roll(1, n) == 1; }

 private:
  std::uint64_t state_;
};

// A bank for a whole-run test: 3 to 29 questions in the run (the guessing
// copy included), 2 to 5 options each, now and then two options with the same
// text, an option that is the key with trailing blanks, or a key that equals
// no option; every switch a digit, a letter or a blank.
BankDocument RandomBank(Dice& dice);

// One line naming the bank's switches and size, for failure messages.
std::string DescribeBank(const BankDocument& document);

}  // namespace marvolin::testing
