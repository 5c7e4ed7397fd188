#pragma once

#include <string>
#include <vector>

#include "results/attempt.h"
#include "test_results/local_clock.h"
#include "test_results/pupil_entry.h"
#include "test_results/system_names.h"
#include "test_window/run_state.h"

namespace marvolin {

class BOLK_Danni;

// What a result records besides the run itself.
struct AttemptFacts {
  results::TestIdentity test;
  PupilEntry pupil;
  SystemNames names;
  LocalTime started;
  LocalTime ended;
  std::string program_version;
};

// The questions of an evaluated run in the order shown: each with its bank
// number, the option order it was shown in, the option chosen and whether
// it was right. The guessing check's repeat is question 1 again.
[[nodiscard]] std::vector<results::ShownQuestion> ShownQuestions(const RunState& state, const BOLK_Danni& bank);

// The attempt of an evaluated run, with the score and the guessing verdict
// the window shows.
[[nodiscard]] results::Attempt AttemptOf(const RunState& state, const BOLK_Danni& bank, const AttemptFacts& facts);

}  // namespace marvolin
