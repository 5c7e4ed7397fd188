#include "tool/formats/html_text.h"

#include <QGuiApplication>
#include <QString>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>
#include <QVariant>
#include <QtGlobal>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

namespace marvolin {
namespace {

// A question's HTML may name files, devices and pages in its stylesheets
// (<style> with @import or url(), <link>) and pictures; Qt loads them as it
// reads or lays out the text, and /dev/zero or a pipe would never end.
// Nothing is loaded: the readers take a data: picture by its source
// themselves.
class ClosedDocument : public QTextDocument {
 protected:
  QVariant loadResource(int /*type*/, const QUrl& /*name*/) override { return {}; }
};

// The raw text keeps a non-breaking space as written (the plain-text view
// would turn it into a blank); the separators Qt uses for line, paragraph and
// table structure become line breaks.
std::string Plain(const QString& raw) {
  QString text;
  text.reserve(raw.size());
  for (qsizetype i = 0; i < raw.size(); ++i) {
    const QChar c = raw[i];
    // A picture between two blanks leaves one of them, as the line reads
    // without it.
    if (c == QLatin1Char(' ') && i > 0 && raw[i - 1] == QChar::ObjectReplacementCharacter && text.endsWith(' ')) {
      continue;
    }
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

bool IsTagLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

// Elements that never hold others, and those that a browser closes by
// itself when the next one opens: neither makes the text deeper.
bool Nests(std::string_view tag) {
  static constexpr std::string_view kFlat[] = {
      "area", "base",   "br", "col",   "colgroup", "dd",    "dt", "embed", "hr", "img",   "input", "li",    "link",
      "meta", "option", "p",  "param", "source",   "tbody", "td", "tfoot", "th", "thead", "tr",    "track", "wbr"};
  std::string lower(tag);
  for (char& c : lower) {
    c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  }
  for (const std::string_view flat : kFlat) {
    if (lower == flat) {
      return false;
    }
  }
  return true;
}

struct Shape {
  int depth = 0;     // the deepest nesting of elements
  int pictures = 0;  // <img> elements
};

// The shape of the HTML, found in one pass over the text.
Shape ShapeOf(std::string_view html) {
  Shape shape;
  int depth = 0;
  for (std::size_t i = 0; i + 1 < html.size(); ++i) {
    if (html[i] != '<') {
      continue;
    }
    const bool closing = html[i + 1] == '/';
    std::size_t end = i + (closing ? 2 : 1);
    const std::size_t start = end;
    while (end < html.size() && IsTagLetter(html[end])) {
      ++end;
    }
    const std::string_view tag = html.substr(start, end - start);
    if (!closing && tag.size() == 3 && (tag[0] | 0x20) == 'i' && (tag[1] | 0x20) == 'm' && (tag[2] | 0x20) == 'g') {
      ++shape.pictures;
    }
    if (end == start || !Nests(tag)) {
      continue;
    }
    const std::size_t close = html.find('>', end);
    if (close == std::string_view::npos) {
      break;
    }
    if (closing) {
      depth = depth > 0 ? depth - 1 : 0;
    } else if (html[close - 1] != '/') {
      shape.depth = std::max(shape.depth, ++depth);
    }
    i = close;
  }
  return shape;
}

// Qt's reader takes what follows a <link> for the element's own content and
// hides it; a browser reads <link> as an element without content, and it
// loads nothing here. The tags go before Qt reads the text, the text stays.
std::string WithoutLinks(std::string_view html) {
  std::string kept;
  kept.reserve(html.size());
  for (std::size_t i = 0; i < html.size(); ++i) {
    const std::size_t name = i + (i + 1 < html.size() && html[i + 1] == '/' ? 2 : 1);
    const bool link = html[i] == '<' && name + 4 <= html.size() && (html[name] | 0x20) == 'l' &&
                      (html[name + 1] | 0x20) == 'i' && (html[name + 2] | 0x20) == 'n' &&
                      (html[name + 3] | 0x20) == 'k' && (name + 4 == html.size() || !IsTagLetter(html[name + 4]));
    if (!link) {
      kept += html[i];
      continue;
    }
    char quote = 0;
    for (i = name + 4; i < html.size() && (quote != 0 || html[i] != '>'); ++i) {
      if (quote == 0 && (html[i] == '"' || html[i] == '\'')) {
        quote = html[i];
      } else if (html[i] == quote) {
        quote = 0;
      }
    }
  }
  return kept;
}

MarkupText FromDocument(const QTextDocument& document) {
  MarkupText read;
  read.text = Plain(document.toRawText());
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
      const QTextCharFormat format = fragment.fragment().charFormat();
      if (format.isImageFormat()) {
        const QTextImageFormat image = format.toImageFormat();
        read.pictures.push_back(
            {image.name().toStdString(), image.property(QTextFormat::ImageAltText).toString().toStdString()});
      }
    }
  }
  return read;
}

}  // namespace

void StartTextLayout() {
  if (QCoreApplication::instance() != nullptr) {
    return;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "marvolin-bank";
  static char* argv[] = {name, nullptr};
  // Qt's notes on its own set-up (a missing runtime folder, fonts) mean
  // nothing to a teacher; the tool's own messages say what matters.
  qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg) {
      std::fprintf(stderr, "%s\n", qPrintable(message));
    }
  });
  static const std::unique_ptr<QGuiApplication> application = std::make_unique<QGuiApplication>(argc, argv);
}

MarkupText ReadHtml(std::string_view html) {
  const Shape shape = ShapeOf(html);
  MarkupText refused;
  if (shape.depth > kMaxHtmlDepth) {
    refused.problem = MakeFinding(FindingCode::kImportHtmlTooDeep, Severity::kError, {},
                                  {static_cast<long long>(shape.depth), static_cast<long long>(kMaxHtmlDepth)});
  } else if (shape.pictures > kMaxHtmlPictures) {
    refused.problem = MakeFinding(FindingCode::kImportHtmlTooManyPictures, Severity::kError, {},
                                  {static_cast<long long>(shape.pictures), static_cast<long long>(kMaxHtmlPictures)});
  }
  if (refused.problem) {
    return refused;
  }
  StartTextLayout();
  ClosedDocument document;
  document.setHtml(FromUtf8(WithoutLinks(html)));
  return FromDocument(document);
}

MarkupText ReadMarkdown(std::string_view markdown) {
  StartTextLayout();
  ClosedDocument document;
  document.setMarkdown(FromUtf8(markdown));
  return FromDocument(document);
}

}  // namespace marvolin
