#include "editor/results_findings.h"

#include <vector>

#include "results/results_words.h"
#include "text/finding_words.h"
#include "tool/bank_tool/results_finding_words.h"

namespace marvolin::editor {

namespace {

// The words of the files' own faults and of their reading, in one table:
// a finding may come from either.
const std::vector<Wording>& Wordings() {
  static const std::vector<Wording> kAll = [] {
    std::vector<Wording> all;
    for (const std::span<const Wording> table : {ResultsReadingWordings(), results::ResultsWordings()}) {
      all.insert(all.end(), table.begin(), table.end());
    }
    return all;
  }();
  return kAll;
}

}  // namespace

QString ResultFindingText(const Finding& finding) {
  QString words = QString::fromStdString(RenderFinding(finding, Language::kBulgarian, Wordings()));
  if (finding.place.file.empty()) {
    return words;
  }
  return QString::fromStdString(finding.place.file) + QStringLiteral(": ") + words;
}

}  // namespace marvolin::editor
