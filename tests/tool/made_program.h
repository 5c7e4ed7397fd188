#pragma once

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "bank/bank_layout.h"
#include "bank/written_bank.h"
#include "compiler/program_writer.h"

namespace marvolin::fixtures {

inline constexpr std::string_view kVersion = "1.0.0";

// A stand-in for a made program of a three-question test: bytes around an
// area whose header the build set, the test's bank and edition written into
// it by make's writer.
inline std::vector<unsigned char> MadeProgram(const std::string& guessing_row) {
  constexpr std::size_t kCapacity = 8192;
  std::vector<unsigned char> program(300, 0x90);
  const std::size_t at = program.size();
  program.resize(at + kCapacity, 0);
  for (std::size_t i = 0; i < bank_area::kMarkBytes; ++i) {
    program[at + i] = static_cast<unsigned char>(~bank_area::kInvertedMark[i]);
  }
  program[at + bank_area::kLayoutAt] = static_cast<unsigned char>(bank_area::kLayout);
  program[at + bank_area::kCapacityAt] = kCapacity & 0xFF;
  program[at + bank_area::kCapacityAt + 1] = kCapacity >> 8;
  std::memcpy(&program[at + bank_area::kProgramVersionAt], kVersion.data(), kVersion.size());
  program.insert(program.end(), 200, 0xCC);
  BankDocument document;
  document.settings = {
      "Настройки - последната цифра", "ЧЕО - 0", guessing_row, "Проба", "Дава описание - 1", "Дава обяснения - 1"};
  document.questions = {{"Първи", {"а", "б", "в"}, 2, {"x"}, {}, ""},
                        {"Втори", {"да", "не"}, 1, {"x"}, {}, ""},
                        {"Трети", {"1", "2", "3", "4", "5"}, 5, {"x"}, {}, ""}};
  const TestEdition edition{"proba", "1.0.0+20270101.080000", std::nullopt};
  if (WriteBankIntoProgram(program, LayOut(document), "marvolin-proba", kVersion, edition)) {
    program.clear();  // the test sees no program
  }
  return program;
}

}  // namespace marvolin::fixtures
