#pragma once

#include <optional>
#include <string>

#include "results/attempt.h"
#include "test_results/attempt_of_run.h"
#include "test_results/local_clock.h"
#include "test_results/pupil_entry.h"
#include "test_results/result_handover.h"
#include "test_results/system_names.h"

namespace marvolin {

class BOLK_Danni;

// One pupil's run of a test that collects results: who they are and when
// they began, the attempt at the evaluation, and its handover to the
// teacher's folder. The clock, the names and the handover must outlive it.
class PupilResults {
 public:
  // `facts` gives the test and the program's version; the rest is filled here.
  PupilResults(AttemptFacts facts, Clock& clock, NameSource& names, ResultHandover& handover);

  // The test begins for `pupil`: what earlier runs left in the outbox goes
  // to the folder first, quietly, whatever happens to it.
  void Begin(const PupilEntry& pupil);

  // The run was evaluated: its attempt is made and handed to the folder.
  HandoverFault Evaluated(const RunState& state, const BOLK_Danni& bank);
  // The pupil asks to try the folder again.
  HandoverFault Retry();

  // The attempt and its code, once evaluated.
  [[nodiscard]] const std::optional<results::Attempt>& Attempt() const { return attempt_; }
  [[nodiscard]] const std::string& Code() const { return code_; }

 private:
  AttemptFacts facts_;
  Clock& clock_;
  NameSource& names_;
  ResultHandover& handover_;
  std::optional<results::Attempt> attempt_;
  std::string code_;
};

}  // namespace marvolin
