#include <QBoxLayout>
#include <QStringList>
#include <QTimer>

#include "editor/editor_texts.h"
#include "editor/notice.h"
#include "editor/results_findings.h"
#include "editor/results_window.h"
#include "results/coded_attempts.h"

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
    auto* kept = new QTimer(code_message_);
    kept->setSingleShot(true);
    connect(kept, &QTimer::timeout, code_message_, &QObject::deleteLater);
    kept->start(kNoticeKeptMs);
  }
  code_message_ = new Notice(text, message_holder_);
  message_holder_->layout()->addWidget(code_message_);
  code_message_->show();
}

QString ResultsWindow::AddCode(const QString& name, const QString& pupil_class, const QString& code) {
  QString wrong;
  std::vector<results::NamedRead> made;
  if (name.trimmed().isEmpty()) {
    wrong = QString::fromUtf8(texts::kCodeNoName);
  } else {
    // Read as a line of the tool's list of codes, by the tests the files show.
    const results::CodeLine line{0, name.simplified().toStdString(), pupil_class.simplified().toStdString(),
                                 code.toStdString()};
    std::vector<Finding> findings;
    made = results::DecodeCodeLines({&line, 1}, results::CodeTestsOf(reads_), "", findings);
    QStringList faults;
    for (Finding& finding : findings) {
      finding.place.line = 0;  // the window has no list of lines to point into
      faults << ResultFindingText(finding);
    }
    wrong = faults.join(QLatin1Char('\n'));
  }
  if (wrong.isEmpty() && made.size() == 1) {
    made.front().file = QString::fromUtf8(texts::kCodeFile).arg(code.simplified()).toStdString();
    reads_.push_back(std::move(made.front()));
    Show();
  }
  SayOfCode(wrong.isEmpty() ? QString::fromUtf8(texts::kCodeAdded).arg(name.simplified()) : wrong);
  return wrong;
}

}  // namespace marvolin::editor
