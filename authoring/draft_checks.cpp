/*
 * Checks a bank held in memory by handing the bank reader its JSON and a picture lookup that
 * answers from a map, then gives every finding a place in the editor. There is one problem for
 * each finding, in the reader's order, and the error count is taken from that list by severity.
 */
#include "authoring/draft_checks.h"

#include <algorithm>
#include <map>

#include "tool/bank_tool/bank_folder_writer.h"

namespace marvolin::authoring {

Place PlaceOf(const Finding& finding) {
  const FindingPlace& at = finding.place;
  const auto in_question = [&](Field field) { return Place{at.question, field, at.item}; };
  switch (at.field) {
    case marvolin::Field::kQuestionText:
      return in_question(Field::kText);
    case marvolin::Field::kOption:
      return in_question(Field::kOption);
    case marvolin::Field::kCorrect:
      return in_question(Field::kCorrect);
    case marvolin::Field::kExplanation:
      return in_question(Field::kExplanation);
    case marvolin::Field::kPicture:
      return in_question(Field::kImage);
    case marvolin::Field::kImageDescription:
      return in_question(Field::kImageDescription);
    case marvolin::Field::kSetting:
    case marvolin::Field::kTitle:
      // Settings and titles belong to no question, so the question becomes 0 while the item still
      // tells the row.
      return Place{0, Field::kSettings, at.item};
    default:
      // Any other field falls back to the question as a whole, and the item is dropped because it
      // has no meaning there.
      return Place{at.question, Field::kTest, 0};
  }
}

std::vector<Problem> CheckDraft(const BankDocument& bank, const PictureDecoder& decode) {
  // The pictures under the names that saving gives them.
  std::map<std::string, const std::vector<unsigned char>*> pictures;
  for (std::size_t k = 0; k < bank.questions.size(); ++k) {
    const auto& image = bank.questions[k].image;
    if (!image.empty()) {
      // Names are made from the 1-based position, so index 0 is named as question 1. The map
      // points at the bank's own bytes, so the bank must stay unchanged until ReadBank returns.
      pictures[PictureName(static_cast<int>(k) + 1, image)] = &image;
    }
  }
  const PictureFiles fetch = [&pictures](const std::string& name) {
    PictureFile file;
    file.shown_as = name;
    if (const auto found = pictures.find(name); found != pictures.end()) {
      file.found = PictureFile::Found::kYes;
      file.size = found->second->size();
      file.bytes = *found->second;
    }
    return file;
  };
  const ReadResult result = ReadBank(kBankFileName, BankJson(bank), fetch, decode);
  std::vector<Problem> problems;
  problems.reserve(result.findings.size());
  for (const Finding& finding : result.findings) {
    problems.push_back({PlaceOf(finding), finding});
  }
  return problems;
}

std::size_t ErrorCount(const std::vector<Problem>& problems) {
  return static_cast<std::size_t>(std::count_if(problems.begin(), problems.end(), [](const Problem& problem) {
    return problem.finding.severity == Severity::kError;
  }));
}

bool HasErrors(const std::vector<Problem>& problems) { return ErrorCount(problems) > 0; }

}  // namespace marvolin::authoring
