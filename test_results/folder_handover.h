#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "bank/results_settings.h"
#include "results/file_system.h"
#include "results/result_file_name.h"
#include "test_results/local_clock.h"
#include "test_results/result_handover.h"
#include "text/finding.h"

namespace marvolin {

// Makes the result code of an attempt; empty where none is made.
using ResultCoder = std::function<std::string(const results::Attempt&)>;

// The handover of a test's results into the teacher's folder, a file per
// attempt, with the user's outbox for what the folder cannot take.
class FolderHandover final : public ResultHandover {
 public:
  // `program_folder` is the test's program's own, which a relative folder is
  // taken from; `outbox_base` holds the outboxes of all folders. The clock
  // and the file system must outlive it.
  FolderHandover(ResultsSettings settings, std::filesystem::path program_folder, std::filesystem::path outbox_base,
                 Clock& clock, ResultCoder coder, results::ResultFileSystem& files = results::SystemFileSystem(),
                 results::RandomSource random = results::SystemRandom);

  HandoverFault Hand(const results::Attempt& attempt) override;
  // Also writes the result Hand could neither write nor keep.
  HandoverFault FlushOutbox() override;
  [[nodiscard]] std::string Code(const results::Attempt& attempt) override;

 private:
  struct Pending {
    std::string file_name;
    std::string bytes;
  };
  HandoverFault Deliver(const Pending& result);

  ResultsSettings settings_;
  std::filesystem::path program_folder_;
  std::filesystem::path outbox_base_;
  Clock& clock_;
  ResultCoder coder_;
  results::ResultFileSystem& files_;
  results::RandomSource random_;
  // A result that neither the folder nor the outbox took: only this run
  // holds it, and trying again writes it first.
  std::optional<Pending> unkept_;
};

// What kind of failure a writer's finding tells the pupil of.
[[nodiscard]] HandoverFault FaultOf(const Finding& finding);

}  // namespace marvolin
