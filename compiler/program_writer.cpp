#include "compiler/program_writer.h"

#include <algorithm>
#include <array>

#include "bank/written_bank.h"

namespace marvolin {

std::optional<std::size_t> FindBankArea(std::span<const unsigned char> file) {
  // Read through volatile, so that the optimiser cannot fold the mark into a
  // constant: a second copy of it in a program that links this (a test)
  // would leave the area unfound.
  std::array<unsigned char, bank_area::kMarkBytes> mark{};
  const volatile unsigned char* inverted = bank_area::kInvertedMark;
  for (std::size_t i = 0; i < mark.size(); ++i) {
    mark[i] = static_cast<unsigned char>(~inverted[i]);
  }
  const auto found = std::search(file.begin(), file.end(), mark.begin(), mark.end());
  if (found == file.end()) {
    return std::nullopt;
  }
  const auto again = std::search(found + 1, file.end(), mark.begin(), mark.end());
  if (again != file.end()) {
    return std::nullopt;
  }
  return static_cast<std::size_t>(found - file.begin());
}

std::optional<std::string> WriteBankIntoProgram(std::vector<unsigned char>& program, const BankLayout& layout,
                                                std::string_view program_name, std::string_view tool_version,
                                                const TestEdition& edition) {
  const std::optional<std::size_t> at = FindBankArea(program);
  if (!at) {
    return "is not a Marvolin test program (it has no place for a bank); use the program that came with this tool";
  }
  const std::span<unsigned char> rest = std::span(program).subspan(*at);
  const std::optional<BankAreaFacts> facts = ReadBankAreaFacts(rest);
  if (!facts || facts->layout != bank_area::kLayout || facts->capacity < bank_area::kHeaderBytes ||
      facts->capacity > rest.size()) {
    return "is a Marvolin test program of another kind than this tool writes; use the program that came with this "
           "tool";
  }
  if (facts->program_version != tool_version) {
    return "is a Marvolin test program of version " + facts->program_version + ", and this tool writes into version " +
           std::string(tool_version) + "; use the program that came with this tool";
  }
  const std::vector<unsigned char> encoded = EncodeBank(layout, program_name, edition);
  const std::size_t room = facts->capacity - bank_area::kHeaderBytes;
  if (encoded.size() > room) {
    return "has room for a bank of " + std::to_string(room) + " bytes, and this bank takes " +
           std::to_string(encoded.size()) + " bytes; save its pictures smaller";
  }
  WriteBankArea(rest.first(facts->capacity), encoded, tool_version);
  return std::nullopt;
}

}  // namespace marvolin
