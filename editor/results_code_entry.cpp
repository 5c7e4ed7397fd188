#include <QBoxLayout>
#include <QStringList>
#include <QTimer>

#include "editor/editor_texts.h"
#include "editor/notice.h"
#include "editor/results_findings.h"
#include "editor/results_window.h"
#include "results/code_attempt.h"

namespace marvolin::editor {

namespace {

// How long a message said before stays for a screen reader behind on its events.
constexpr int kNoticeKeptMs = 30000;

}  // namespace

// Each message is a notification of its own, which a screen reader says as
// it comes, also while the focus stays in the code's box.
void ResultsWindow::SayOfCode(const QString& text) {
  if (code_message_ != nullptr) {
    code_message_->hide();
    QTimer::singleShot(kNoticeKeptMs, code_message_, &QObject::deleteLater);
  }
  code_message_ = new Notice(text, message_holder_);
  message_holder_->layout()->addWidget(code_message_);
  code_message_->show();
}

QString ResultsWindow::AddCode(const QString& name, const QString& pupil_class, const QString& code) {
  QString wrong;
  const results::TestTable* table = Shown();
  results::CodeAttempt made;
  if (name.trimmed().isEmpty()) {
    wrong = QString::fromUtf8(texts::kCodeNoName);
  } else if (table != nullptr) {
    made = results::AttemptFromCode(code.toStdString(), name.simplified().toStdString(),
                                    pupil_class.simplified().toStdString(), *table);
  }
  if (wrong.isEmpty() && !made.attempt) {
    QStringList faults;
    for (const Finding& finding : made.findings) {
      faults << ResultFindingText(finding);
    }
    wrong = faults.isEmpty() ? QString::fromUtf8(texts::kCodeNoTest) : faults.join(QLatin1Char('\n'));
  }
  if (wrong.isEmpty()) {
    // A code proves no more than that it was copied right: its row is
    // counted as a file whose seal the tools cannot check.
    results::NamedRead read;
    read.file = QString::fromUtf8(texts::kCodeFile).arg(code.simplified()).toStdString();
    read.read.attempt = std::move(made.attempt);
    read.read.authenticity = results::Authenticity::kNotChecked;
    reads_.push_back(std::move(read));
    Show();
  }
  SayOfCode(wrong.isEmpty() ? QString::fromUtf8(texts::kCodeAdded).arg(name.simplified()) : wrong);
  return wrong;
}

}  // namespace marvolin::editor
