/*
 * Hands each attempt over as a file for the result folder, with the outbox behind it and memory as
 * the last resort. Hand builds name and bytes, and Deliver holds them in unkept_ when no
 * destination took them. FlushOutbox tries that result first and then the outbox. FaultOf reduces
 * a finding to the kind of failure reported.
 */
#include "test_results/folder_handover.h"

#include <chrono>
#include <utility>

#include "results/outbox.h"
#include "results/result_file.h"

namespace marvolin {

HandoverFault FaultOf(const Finding& finding) {
  switch (finding.code) {
    case FindingCode::kResultFolderReadOnly:
      return HandoverFault::kReadOnly;
    case FindingCode::kResultDiskFull:
      return HandoverFault::kFull;
    default:
      // Missing, not a folder, gone mid-write, or the system's own fault:
      // to the pupil, the folder cannot be reached.
      return HandoverFault::kUnreachable;
  }
}

FolderHandover::FolderHandover(ResultsSettings settings, std::filesystem::path program_folder,
                               std::filesystem::path outbox_base, Clock& clock, ResultCoder coder,
                               results::ResultFileSystem& files, results::RandomSource random)
    : settings_(std::move(settings)),
      program_folder_(std::move(program_folder)),
      outbox_base_(std::move(outbox_base)),
      clock_(clock),
      coder_(std::move(coder)),
      files_(files),
      random_(std::move(random)) {}

HandoverFault FolderHandover::Hand(const results::Attempt& attempt) {
  const std::chrono::system_clock::time_point now{std::chrono::seconds{clock_.Now().seconds}};
  // Name and bytes are fixed here once, so a retry writes the same result under the same name
  // instead of drawing a new one.
  Pending result{results::ResultFileName(attempt.test.name, now, random_),
                 results::ResultFileText(attempt, settings_.key, settings_.key_id)};
  return Deliver(result);
}

HandoverFault FolderHandover::Deliver(const Pending& result) {
  const results::Delivery delivery = results::DeliverResult(settings_.folder, program_folder_, outbox_base_,
                                                            result.file_name, result.bytes, files_, random_);
  if (delivery.destination == results::Destination::kNowhere) {
    unkept_ = result;
  } else {
    unkept_.reset();
  }
  // A result that missed the folder but was kept still reports its first finding. front() needs a
  // non-empty list.
  if (delivery.destination == results::Destination::kFolder || delivery.findings.empty()) {
    return HandoverFault::kNone;
  }
  return FaultOf(delivery.findings.front());
}

HandoverFault FolderHandover::FlushOutbox() {
  if (unkept_) {
    // A copy, because Deliver may reset unkept_ while its parameter still refers to the result.
    const Pending result = *unkept_;
    // Any fault ends the flush here, leaving the outbox for a later call.
    if (const HandoverFault fault = Deliver(result); fault != HandoverFault::kNone) {
      return fault;
    }
  }
  const results::FlushReport report =
      results::FlushOutbox(settings_.folder, program_folder_, outbox_base_, files_, random_);
  // Only the first failed file decides the fault.
  return report.failed.empty() ? HandoverFault::kNone : FaultOf(report.failed.front().finding);
}

// Calling an empty std::function throws, so no coder means an empty code.
std::string FolderHandover::Code(const results::Attempt& attempt) { return coder_ ? coder_(attempt) : std::string(); }

}  // namespace marvolin
