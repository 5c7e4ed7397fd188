#include "tool/bank_tool/question_file_check.h"

#include <map>
#include <vector>

#include "compiler/bank_check_words.h"
#include "compiler/bank_reader.h"
#include "compiler/exit_codes.h"
#include "compiler/picture_decoder.h"
#include "tool/bank_tool/bank_folder_writer.h"
#include "tool/bank_tool/tool_words.h"

namespace marvolin {
namespace {

// "t.gift:17: warning: option 2 holds ∠: ...": the question's line, which
// the teacher finds, not its number in the bank.
std::string Line(const Finding& finding, const ImportedQuestions& imported, const std::string& file,
                 Language language) {
  const int k = finding.place.question;
  std::string line = file;
  if (k > 0 && static_cast<std::size_t>(k) <= imported.questions.size()) {
    line += ":" + std::to_string(imported.questions[static_cast<std::size_t>(k) - 1].line);
  }
  line += ": ";
  if (finding.severity == Severity::kWarning) {
    line += language == Language::kBulgarian ? "предупреждение: " : "warning: ";
  }
  return line + RenderBankFinding(finding, language);
}

}  // namespace

int CheckImportedBank(const BankDocument& bank, const ImportedQuestions& imported, const std::string& file,
                      Language language, std::ostream& out, std::ostream& err) {
  std::map<std::string, const std::vector<unsigned char>*> pictures;
  for (std::size_t k = 0; k < bank.questions.size(); ++k) {
    if (!bank.questions[k].image.empty()) {
      pictures[PictureName(static_cast<int>(k) + 1, bank.questions[k].image)] = &bank.questions[k].image;
    }
  }
  const auto fetch = [&](const std::string& name) {
    PictureFile picture;
    picture.shown_as = file;
    if (const auto found = pictures.find(name); found != pictures.end()) {
      picture.found = PictureFile::Found::kYes;
      picture.size = found->second->size();
      picture.bytes = *found->second;
    }
    return picture;
  };
  const ReadResult read = ReadBank(file, BankJson(bank), fetch, DecodeWithQt);
  for (const Severity severity : {Severity::kError, Severity::kWarning}) {
    for (const Finding& finding : read.findings) {
      // The import's own rules warned of these already, at the file's line.
      if (finding.severity == severity && finding.code != FindingCode::kSameWrongOptions) {
        err << Line(finding, imported, file, language) << '\n';
      }
    }
  }
  if (!read.ok()) {
    err << "marvolin-bank: "
        << ToolWords(FindingCode::kBankFaultsNoTest, language, {static_cast<long long>(read.ErrorCount()), file})
        << '\n';
    return kExitFaults;
  }
  out << ToolWords(FindingCode::kBankFine, language, {file, static_cast<long long>(bank.questions.size())}) << '\n';
  return 0;
}

}  // namespace marvolin
