#include "test_results/pupil_results.h"

#include <utility>

namespace marvolin {

PupilResults::PupilResults(AttemptFacts facts, Clock& clock, NameSource& names, ResultHandover& handover)
    : facts_(std::move(facts)), clock_(clock), names_(names), handover_(handover) {}

void PupilResults::Begin(const PupilEntry& pupil) {
  facts_.pupil = pupil;
  facts_.names = names_.Names();
  // The pupil starts now; whether the last pupils' results reach the folder
  // is theirs, and the next start tries again.
  static_cast<void>(handover_.FlushOutbox());
  facts_.started = clock_.Now();
}

HandoverFault PupilResults::Evaluated(const RunState& state, const BOLK_Danni& bank) {
  facts_.ended = clock_.Now();
  attempt_ = AttemptOf(state, bank, facts_);
  code_ = handover_.Code(*attempt_);
  return handover_.Hand(*attempt_);
}

HandoverFault PupilResults::Retry() { return handover_.FlushOutbox(); }

}  // namespace marvolin
