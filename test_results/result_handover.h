#pragma once

#include <cstdint>
#include <string>

#include "results/attempt.h"

namespace marvolin {

// Why a result did not reach the teacher's folder.
enum class HandoverFault : std::uint8_t {
  kNone,
  kUnreachable,  // the folder is not there, or cannot be reached
  kReadOnly,     // it can be read, not written
  kFull,         // its disk has no room left
};

// Where the pupil's program hands a test's results: the teacher's folder,
// and the computer's outbox for those that could not reach it yet.
class ResultHandover {
 public:
  ResultHandover() = default;
  ResultHandover(const ResultHandover&) = delete;
  ResultHandover& operator=(const ResultHandover&) = delete;
  ResultHandover(ResultHandover&&) = delete;
  ResultHandover& operator=(ResultHandover&&) = delete;
  virtual ~ResultHandover() = default;

  // Writes the attempt's result into the folder; when that fails, keeps it
  // in the outbox and says why.
  virtual HandoverFault Hand(const results::Attempt& attempt) = 0;
  // Writes what the outbox keeps for the folder into it; says why when any
  // of it is still kept.
  virtual HandoverFault FlushOutbox() = 0;
  // The short code that carries the attempt where no file reaches the teacher.
  [[nodiscard]] virtual std::string Code(const results::Attempt& attempt) = 0;
};

}  // namespace marvolin
