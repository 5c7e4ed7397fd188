/*
 * Serves the bank held in the program's reserved area. The first accessor called checks and
 * decodes the area once; later calls, from any accessor, reuse that result, success or failure
 * alike. Without a whole bank each accessor falls back to an empty or default value instead of
 * failing.
 */
#include "bank/built_in_bank.h"

#include <optional>

#include "bank/bank_area_storage.h"
#include "bank/written_bank.h"
#include "build_settings.h"

namespace marvolin {
namespace {

// The area is constant data that the tool changes after the link: hiding the
// address from the optimiser keeps it from reading the build's bytes instead.
std::span<const unsigned char> Area() {
  const unsigned char* area = kBankArea;
  // The empty assembly claims to change the pointer, so the compiler can no longer tell that it
  // leads to kBankArea.
  asm volatile("" : "+r"(area));
  return {area, kBankAreaBytes};
}

const WrittenBank* Written() {
  static const std::optional<WrittenBank> bank = []() -> std::optional<WrittenBank> {
    const auto bytes = WrittenBytes(Area(), kProgramVersion);
    return bytes ? WrittenBank::Decode(*bytes) : std::nullopt;
  }();
  return bank ? &*bank : nullptr;
}

}  // namespace

bool BuiltInBankIsWhole() { return Written() != nullptr; }

std::string_view BuiltInProgramName() {
  const WrittenBank* bank = Written();
  return bank != nullptr && !bank->ProgramName().empty() ? bank->ProgramName() : "marvolin";
}

const TestEdition& BuiltInEdition() {
  static const TestEdition kNone{};
  const WrittenBank* bank = Written();
  return bank != nullptr ? bank->Edition() : kNone;
}

std::string BuiltInBankDigest() {
  if (Written() == nullptr) {
    return {};
  }
  // Written() has already matched this stored digest against the bank's bytes, so it is not
  // computed again. Byte 0x3A becomes "3a".
  const std::span<const unsigned char> digest = Area().subspan(bank_area::kDigestAt, 32);
  std::string hex;
  for (const unsigned char byte : digest) {
    hex += "0123456789abcdef"[byte >> 4U];
    hex += "0123456789abcdef"[byte & 0x0FU];
  }
  return hex;
}

const BankSource& BuiltInBank() {
  static const BankSource kNone{};
  const WrittenBank* bank = Written();
  return bank != nullptr ? bank->Source() : kNone;
}

}  // namespace marvolin
