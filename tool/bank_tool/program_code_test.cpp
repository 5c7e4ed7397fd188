#include "tool/bank_tool/program_code_test.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "bank/bolk_danni.h"
#include "bank/written_bank.h"
#include "compiler/path_text.h"
#include "compiler/program_writer.h"

namespace marvolin {

namespace {

namespace fs = std::filesystem;

// A static Windows program is some tens of megabytes; no test's is near this.
constexpr std::uintmax_t kProgramLimit = std::uintmax_t{512} * 1024 * 1024;

std::string Hex(std::span<const unsigned char> bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  for (const unsigned char byte : bytes) {
    hex += kDigits[byte >> 4];
    hex += kDigits[byte & 0xF];
  }
  return hex;
}

std::optional<std::vector<unsigned char>> ProgramBytes(const fs::path& program) {
  std::error_code error;
  const fs::file_status status = fs::status(program, error);
  const std::uintmax_t size = fs::is_regular_file(status) ? fs::file_size(program, error) : 0;
  if (error || !fs::is_regular_file(status) || size > kProgramLimit) {
    return std::nullopt;
  }
  std::ifstream in(program, std::ios::binary);
  std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  return in.bad() ? std::nullopt : std::optional(std::move(bytes));
}

results::CodeTest CodeTestOf(const WrittenBank& bank, std::span<const unsigned char> area) {
  const BankSource& source = bank.Source();
  std::vector<int> option_counts;
  const std::size_t questions = source.list1[0].size();
  for (std::size_t k = 1; k <= questions && k < source.list1.size(); ++k) {
    option_counts.push_back(static_cast<int>(source.list1[k].size()) - 1);  // row 0 is the question
  }
  const results::TestIdentity test{bank.Edition().name,
                                   std::string(source.settings[SettingsIndex(SettingsRow::kTitle)]),
                                   bank.Edition().version, Hex(area.subspan(bank_area::kDigestAt, 32))};
  // The pupil's program asks question 1 again only for a flag of exactly 1.
  const bool guessing = SwitchFlag(source.settings[SettingsIndex(SettingsRow::kGuessingCheck)]) == 1;
  return {results::MakeCodeLayout(test, option_counts, guessing), test};
}

}  // namespace

std::optional<results::CodeTest> CodeTestOfProgram(const fs::path& program, std::vector<Finding>& findings) {
  const auto refuse = [&](FindingCode code) {
    findings.push_back(MakeFinding(code, Severity::kError, {PathText(program), 0, 0, Field::kNone, 0}));
    return std::nullopt;
  };
  const std::optional<std::vector<unsigned char>> bytes = ProgramBytes(program);
  if (!bytes) {
    return refuse(FindingCode::kResultsProgramUnreadable);
  }
  const std::optional<std::size_t> at = FindBankArea(*bytes);
  const std::span<const unsigned char> rest =
      at ? std::span<const unsigned char>(*bytes).subspan(*at) : std::span<const unsigned char>();
  const std::optional<BankAreaFacts> facts = ReadBankAreaFacts(rest);
  if (!facts || facts->capacity > rest.size() || facts->written == 0) {
    return refuse(FindingCode::kResultsProgramNoTest);
  }
  const std::span<const unsigned char> area = rest.first(facts->capacity);
  const auto written = WrittenBytes(area, facts->program_version);
  std::optional<WrittenBank> bank = written ? WrittenBank::Decode(*written) : std::nullopt;
  if (!bank || bank->Edition().name.empty()) {
    return refuse(FindingCode::kResultsProgramNoTest);
  }
  return CodeTestOf(*bank, area);
}

}  // namespace marvolin
