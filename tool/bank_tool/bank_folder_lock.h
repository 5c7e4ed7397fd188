#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include "text/language.h"

namespace marvolin {

// The bank folder held by one run of the tool at a time: a second import
// into the same folder waits for the first, or stops with a message after
// the wait. The system lets go of the lock when a run ends in any way, so a
// run that was killed holds nobody up.
class BankFolderLock {
 public:
  // The lock's file in the bank folder, which the tool removes when it is done.
  static constexpr const char* kFileName = ".marvolin-bank.lock";

  BankFolderLock() = default;
  BankFolderLock(const BankFolderLock&) = delete;
  BankFolderLock& operator=(const BankFolderLock&) = delete;
  BankFolderLock(BankFolderLock&& other) noexcept;
  BankFolderLock& operator=(BankFolderLock&& other) noexcept;
  ~BankFolderLock();

  // Takes the folder's lock, waiting up to the given time for another run;
  // gives why it could not.
  std::optional<std::string> Take(const std::filesystem::path& folder, std::chrono::milliseconds wait,
                                  Language language = Language::kEnglish);
  void Release();

 private:
  int fd_ = -1;
  std::filesystem::path file_;
};

}  // namespace marvolin
