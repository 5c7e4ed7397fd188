/*
 * Makes one HTML page of a test's attempts and questions and lays it out for paper or PDF.
 * TablesHtml takes both tables as text cells, escapes them and joins them under a heading, with
 * the option counts marked by OptionMarks. PrintTables hands the page to a QTextDocument, which
 * breaks it over the device's pages. WriteTablesPdf runs the same step into memory and touches the
 * file only when the whole PDF is there.
 */
#include "editor/results_print.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextDocument>
#include <functional>

#include "editor/editor_texts.h"
#include "editor/results_models.h"
#include "results/class_tables.h"
#include "results/table_words.h"

namespace marvolin::editor {

namespace {

// A name or title with "<" or "&" in it would otherwise be read as markup and vanish from the page
// or upset its table.
QString Escaped(const std::string& text) { return QString::fromStdString(text).toHtmlEscaped(); }

// A cell's words as HTML; `marked` may say more of it than its text.
using CellMark = std::function<QString(std::size_t row, std::size_t column, const QString& text)>;

QString HtmlTable(const results::TextTable& table, const CellMark& marked) {
  QString html = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\"><thead><tr>");
  for (const std::string& name : table.header) {
    html += QStringLiteral("<th>") + Escaped(name) + QStringLiteral("</th>");
  }
  html += QStringLiteral("</tr></thead><tbody>");
  for (std::size_t r = 0; r < table.rows.size(); ++r) {
    html += QStringLiteral("<tr>");
    const std::vector<std::string>& row = table.rows[r];
    for (std::size_t i = 0; i < row.size(); ++i) {
      const bool numeric = i < table.numeric.size() && table.numeric[i];
      // The cell is escaped before it reaches the mark, and what the mark gives back goes in as it
      // is. That lets a mark add tags, and obliges it to add only valid HTML.
      html += (numeric ? QStringLiteral("<td align=\"right\">") : QStringLiteral("<td>")) +
              marked(r, i, Escaped(row[i])) + QStringLiteral("</td>");
    }
    html += QStringLiteral("</tr>");
  }
  return html + QStringLiteral("</tbody></table>");
}

// The key's count in bold and a distractor that outdraws it, in words, as
// the window shows them: a printout in black and white keeps both.
CellMark OptionMarks(const std::vector<results::QuestionAnalysis>& questions) {
  // The questions are held by reference, so they must outlive the returned function, and row r of
  // the table must be question r. TablesHtml keeps both rules by making the table from the same
  // vector.
  return [&questions](std::size_t row, std::size_t column, const QString& text) {
    // Undoes OptionColumn: column 7 gives position 1 and column 9 gives 3, while the columns
    // before the options give 0 or less and stay unmarked.
    const int position = static_cast<int>(column) - QuestionsModel::OptionColumn(1) + 1;
    const std::vector<results::OptionTally>& options = questions.at(row).options;
    if (position < 1 || position > static_cast<int>(options.size()) || text.isEmpty()) {
      return text;
    }
    const results::OptionTally& option = options[static_cast<std::size_t>(position - 1)];
    if (option.key) {
      // Bold goes around the filled pattern, so the words of the mark are bold along with the
      // count.
      return QStringLiteral("<b>") + QString::fromUtf8(texts::kResultsKeyMark).arg(text) + QStringLiteral("</b>");
    }
    return option.draws_more_than_key ? QString::fromUtf8(texts::kResultsDrawsMoreMark).arg(text) : text;
  };
}

}  // namespace

QString TablesHtml(const results::TestTable& table, const std::vector<results::QuestionAnalysis>& questions) {
  const Language bg = Language::kBulgarian;
  QString html = QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body>");
  html += QStringLiteral("<h2>") + Escaped(std::string(results::TablesHeading(bg))) + QStringLiteral("</h2>");
  html += QStringLiteral("<p>") + Escaped(std::string(results::ColumnName(results::Column::kTest, bg))) +
          QStringLiteral(": ") + Escaped(table.test.name) + QStringLiteral(" (") + Escaped(table.test.title) +
          QStringLiteral("), ") + Escaped(table.test.version) + QStringLiteral("</p>");
  // The rows come in the table's own order, whatever sorting the window shows.
  html += HtmlTable(results::ClassTable(table, bg, ','),
                    [](std::size_t, std::size_t, const QString& text) { return text; });
  html += QStringLiteral("<p></p>");
  html += HtmlTable(results::QuestionTable(questions, bg, ','), OptionMarks(questions));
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
    // The writer and the buffer end with this block, so the bytes are complete before they are
    // measured and saved below.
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
  // QSaveFile writes beside the target and replaces it only in commit(). A failed open, a short
  // write or a failed commit ends the chain, leaves an older file in place and gives the reason.
  if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit()) {
    return out.errorString();
  }
  return std::nullopt;
}

}  // namespace marvolin::editor
