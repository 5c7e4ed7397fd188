#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "bank/bank_layout.h"
#include "bank/written_bank.h"
#include "text/finding.h"
#include "text/finding_words.h"
#include "text/language.h"

namespace marvolin {

// Where a program's area starts in the program's file, or nothing when the
// file holds no area, or more than one.
std::optional<std::size_t> FindBankArea(std::span<const unsigned char> file);

// Writes a checked bank into the bytes of a test program (the prebuilt one, or
// one written before) in place: into the area that the build reserved in it.
// Refuses, with a finding, a file that holds no area, a program of another
// version than `tool_version`, and a bank larger than the area, with both
// sizes; the bytes are then left as they were. The edition goes in with the
// bank (bank/written_bank.h).
std::optional<Finding> WriteBankIntoProgram(std::vector<unsigned char>& program, const BankLayout& layout,
                                            std::string_view program_name, std::string_view tool_version,
                                            const TestEdition& edition = {});

// What a refusal of WriteBankIntoProgram says of the program, after its name.
std::string ProgramWriterWords(const Finding& finding, Language language);
std::span<const Wording> ProgramWriterWordings();

}  // namespace marvolin
