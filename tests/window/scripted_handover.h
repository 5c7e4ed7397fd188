#pragma once

#include <string>
#include <vector>

#include "results/attempt.h"
#include "test_results/result_handover.h"

namespace marvolin::testing {

// A handover whose folder fails as the test says: a result that does not
// reach it waits in the outbox until a flush that succeeds.
class ScriptedHandover final : public ResultHandover {
 public:
  HandoverFault Hand(const results::Attempt& attempt) override {
    handed.push_back(attempt);
    const HandoverFault fault = Next();
    (fault == HandoverFault::kNone ? folder : outbox).push_back(attempt);
    return fault;
  }
  HandoverFault FlushOutbox() override {
    ++flushes;
    const HandoverFault fault = Next();
    if (fault == HandoverFault::kNone) {
      folder.insert(folder.end(), outbox.begin(), outbox.end());
      outbox.clear();
    }
    return fault;
  }
  std::string Code(const results::Attempt& attempt) override { return "K7M2P-XW9QR-" + std::to_string(attempt.right); }

  // The outcome of each write in turn, Hand's and the flushes' alike; none
  // left: success.
  std::vector<HandoverFault> faults;
  std::vector<results::Attempt> handed;
  std::vector<results::Attempt> folder;
  std::vector<results::Attempt> outbox;
  int flushes = 0;

 private:
  HandoverFault Next() {
    if (faults.empty()) {
      return HandoverFault::kNone;
    }
    const HandoverFault fault = faults.front();
    faults.erase(faults.begin());
    return fault;
  }
};

}  // namespace marvolin::testing
