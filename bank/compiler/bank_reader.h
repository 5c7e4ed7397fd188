#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "bank/bank_document.h"

namespace marvolin {

inline constexpr const char* kBankFileName = "bank.json";

struct ReadResult {
  BankDocument document;
  // One message per fault, each naming the file, the question where there is
  // one, and what is wrong. Empty when the bank is well formed.
  std::vector<std::string> errors;
  [[nodiscard]] bool ok() const { return errors.empty(); }
};

// Reads <folder>/bank.json and the images it names, and checks every limit the
// program relies on.
ReadResult ReadBank(const std::filesystem::path& folder);

}  // namespace marvolin
