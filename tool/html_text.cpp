#include "tool/html_text.h"

#include <QString>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QtGlobal>

namespace marvolin {
namespace {

// The raw text keeps a non-breaking space as written (the plain-text view
// would turn it into a blank); the separators Qt uses for line, paragraph and
// table structure become line breaks.
std::string Plain(const QString& raw) {
  QString text;
  text.reserve(raw.size());
  for (const QChar c : raw) {
    switch (c.unicode()) {
      case QChar::LineSeparator:
      case QChar::ParagraphSeparator:
      case 0xFDD0:  // start of a frame (a table, a cell)
      case 0xFDD1:  // end of a frame
        text += QLatin1Char('\n');
        break;
      case QChar::ObjectReplacementCharacter:  // a picture
        break;
      default:
        text += c;
    }
  }
  return text.toStdString();
}

QString FromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

std::string HtmlToPlainText(std::string_view html) {
  return Plain(QTextDocumentFragment::fromHtml(FromUtf8(html)).toRawText());
}

std::string MarkdownToPlainText(std::string_view markdown) {
  // Without a font database Qt notes a font size for headings it cannot
  // set; the text itself is not affected, and a teacher has no use for it.
  const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  QTextDocument document;
  document.setMarkdown(FromUtf8(markdown));
  qInstallMessageHandler(previous);
  return Plain(document.toRawText());
}

}  // namespace marvolin
