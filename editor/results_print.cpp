#include "editor/results_print.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextDocument>

#include "results/class_tables.h"
#include "results/table_words.h"

namespace marvolin::editor {

namespace {

QString Escaped(const std::string& text) { return QString::fromStdString(text).toHtmlEscaped(); }

QString HtmlTable(const results::TextTable& table) {
  QString html = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\"><thead><tr>");
  for (const std::string& name : table.header) {
    html += QStringLiteral("<th>") + Escaped(name) + QStringLiteral("</th>");
  }
  html += QStringLiteral("</tr></thead><tbody>");
  for (const std::vector<std::string>& row : table.rows) {
    html += QStringLiteral("<tr>");
    for (std::size_t i = 0; i < row.size(); ++i) {
      const bool numeric = i < table.numeric.size() && table.numeric[i];
      html += (numeric ? QStringLiteral("<td align=\"right\">") : QStringLiteral("<td>")) + Escaped(row[i]) +
              QStringLiteral("</td>");
    }
    html += QStringLiteral("</tr>");
  }
  return html + QStringLiteral("</tbody></table>");
}

}  // namespace

QString TablesHtml(const results::TestTable& table, const std::vector<results::QuestionAnalysis>& questions) {
  const Language bg = Language::kBulgarian;
  QString html = QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body>");
  html += QStringLiteral("<h2>") + Escaped(std::string(results::TablesHeading(bg))) + QStringLiteral("</h2>");
  html += QStringLiteral("<p>") + Escaped(std::string(results::ColumnName(results::Column::kTest, bg))) +
          QStringLiteral(": ") + Escaped(table.test.name) + QStringLiteral(" (") + Escaped(table.test.title) +
          QStringLiteral("), ") + Escaped(table.test.version) + QStringLiteral("</p>");
  html += HtmlTable(results::ClassTable(table, bg, ','));
  html += QStringLiteral("<p></p>");
  html += HtmlTable(results::QuestionTable(questions, bg, ','));
  return html + QStringLiteral("</body></html>");
}

void PrintTables(const QString& html, QPagedPaintDevice& device) {
  QTextDocument document;
  document.setHtml(html);
  document.print(&device);
}

std::optional<QString> WriteTablesPdf(const QString& html, const QString& file) {
  QByteArray bytes;
  {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setCreator(QStringLiteral("Marvolin"));
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(12, 12, 12, 12),
                                     QPageLayout::Millimeter));
    PrintTables(html, writer);
  }
  // A PDF half written over an older one would lose both.
  QSaveFile out(file);
  if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit()) {
    return out.errorString();
  }
  return std::nullopt;
}

}  // namespace marvolin::editor
