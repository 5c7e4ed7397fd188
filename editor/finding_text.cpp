/*
 * Renders a check's finding through the shared bank wording, then wraps warnings in the editor's
 * own template.
 */
#include "editor/finding_text.h"

#include "compiler/bank_check_words.h"
#include "editor/editor_texts.h"

namespace marvolin::editor {

QString FindingText(const Finding& finding) {
  const QString words = QString::fromStdString(RenderBankFinding(finding, Language::kBulgarian, BankReader::kEditor));
  // The template must hold a %1 place, or arg() leaves the finding's words out.
  return finding.severity == Severity::kWarning ? QString::fromUtf8(texts::kWarningOf).arg(words) : words;
}

}  // namespace marvolin::editor
