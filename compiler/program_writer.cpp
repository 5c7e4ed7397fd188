/*
 * Puts an encoded bank into the area reserved inside a test program's bytes, or returns a finding
 * that says why it did not. The area is found by its mark, then its recorded facts are checked,
 * then the program's version, then the size of the encoded bank. The write comes after the last
 * check, so that a refusal leaves the bytes as they were. A refusal carries a code and its values,
 * and becomes words later, in the language asked for, through the table of wordings.
 */
#include "compiler/program_writer.h"

#include <algorithm>
#include <array>

#include "bank/written_bank.h"
#include "text/finding_words.h"

namespace marvolin {
namespace {

// {1} and {2} stand for the finding's values in the order in which Refusal is given them, so a
// change of order there must be made here in both languages. {1|byte|bytes} picks its word by the
// first value: 1 gives "1 byte", 5 gives "5 bytes". The texts begin with a verb because the
// program's name goes before them.
constexpr std::array kWordings = {
    Wording{FindingCode::kProgramNoBankArea,
            "is not a Marvolin test program (it has no place for a bank); use the program that came with this tool",
            "не е програма за тестове на Марволин (няма място за тест); използвайте програмата, която дойде с този "
            "инструмент"},
    Wording{FindingCode::kProgramOtherKind,
            "is a Marvolin test program of another kind than this tool writes; use the program that came with this "
            "tool",
            "е програма за тестове на Марволин от друг вид, а не от този, в който пише този инструмент; използвайте "
            "програмата, която дойде с него"},
    Wording{FindingCode::kProgramOtherVersion,
            "is a Marvolin test program of version {1}, and this tool writes into version {2}; use the program that "
            "came with this tool",
            "е програма за тестове на Марволин с версия {1}, а този инструмент пише във версия {2}; използвайте "
            "програмата, която дойде с него"},
    Wording{FindingCode::kProgramBankTooLarge,
            "has room for a bank of {1} {1|byte|bytes}, and this bank takes {2} {2|byte|bytes}; save its pictures "
            "smaller",
            "има място за тест от {1} {1|байт|байта}, а този тест заема {2} {2|байт|байта}; запишете чертежите му "
            "по-малки"},
};

// The place stays empty: the fault lies with the program as a whole, not with a question or a
// field of the bank.
Finding Refusal(FindingCode code, std::vector<FindingValue> values = {}) {
  return MakeFinding(code, Severity::kError, {}, std::move(values));
}

}  // namespace

std::span<const Wording> ProgramWriterWordings() { return kWordings; }

std::string ProgramWriterWords(const Finding& finding, Language language) {
  return RenderFinding(finding, language, kWordings);
}

// Rebuilds the mark from its inverted form and searches the file for it twice. The offset returned
// is that of the mark's first byte.
std::optional<std::size_t> FindBankArea(std::span<const unsigned char> file) {
  // Read through volatile, so that the optimiser cannot fold the mark into a
  // constant: a second copy of it in a program that links this (a test)
  // would leave the area unfound.
  std::array<unsigned char, bank_area::kMarkBytes> mark{};
  const volatile unsigned char* inverted = bank_area::kInvertedMark;
  for (std::size_t i = 0; i < mark.size(); ++i) {
    // ~ works on an int, so the cast cuts the result back to one byte: 0x0F becomes 0xFFFFFFF0,
    // and 0xF0 is kept.
    mark[i] = static_cast<unsigned char>(~inverted[i]);
  }
  const auto found = std::search(file.begin(), file.end(), mark.begin(), mark.end());
  if (found == file.end()) {
    return std::nullopt;
  }
  // Starts one byte after the first match, so that even an overlapping second mark is seen. With
  // two marks there is no telling which one is the area, so neither is used.
  const auto again = std::search(found + 1, file.end(), mark.begin(), mark.end());
  if (again != file.end()) {
    return std::nullopt;
  }
  return static_cast<std::size_t>(found - file.begin());
}

std::optional<Finding> WriteBankIntoProgram(std::vector<unsigned char>& program, const BankLayout& layout,
                                            std::string_view program_name, std::string_view tool_version,
                                            const TestEdition& edition) {
  const std::optional<std::size_t> at = FindBankArea(program);
  if (!at) {
    return Refusal(FindingCode::kProgramNoBankArea);
  }
  // A view into `program`, from the mark to the end of the file. It would dangle if the vector
  // were resized before the write below.
  const std::span<unsigned char> rest = std::span(program).subspan(*at);
  const std::optional<BankAreaFacts> facts = ReadBankAreaFacts(rest);
  // The capacity comes from the file, so it is held to both bounds here. One smaller than the
  // header would make the subtraction for `room` wrap round to a huge number, and one beyond
  // `rest` would make first() below reach past the end of the file.
  if (!facts || facts->layout != bank_area::kLayout || facts->capacity < bank_area::kHeaderBytes ||
      facts->capacity > rest.size()) {
    return Refusal(FindingCode::kProgramOtherKind);
  }
  // The versions must be equal: a newer program is refused just as an older one is.
  if (facts->program_version != tool_version) {
    return Refusal(FindingCode::kProgramOtherVersion, {facts->program_version, std::string(tool_version)});
  }
  const std::vector<unsigned char> encoded = EncodeBank(layout, program_name, edition);
  const std::size_t room = facts->capacity - bank_area::kHeaderBytes;
  // A bank that fills the room to the last byte still fits.
  if (encoded.size() > room) {
    return Refusal(FindingCode::kProgramBankTooLarge,
                   {static_cast<long long>(room), static_cast<long long>(encoded.size())});
  }
  // The span ends where the area does, so what follows it in the program stays out of reach of the
  // write.
  WriteBankArea(rest.first(facts->capacity), encoded, tool_version);
  return std::nullopt;
}

}  // namespace marvolin
