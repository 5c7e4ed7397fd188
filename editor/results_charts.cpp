/*
 * Turns a test's attempts and question analyses into bars and paints them in a widget. GradeChart
 * and ShareChart each build a ChartData whose bars carry their label, height, figure and spoken
 * sentence. BarChart::SetData keeps one, gives its words to the accessible description and the
 * tooltip through ChartText, and asks for a repaint. paintEvent works from that kept data and the
 * widget's present size.
 */
#include "editor/results_charts.h"

#include <QPainter>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cmath>

#include "editor/editor_texts.h"
#include "results/table_words.h"
#include "text/finding_words.h"

namespace marvolin::editor {

namespace {

QString Fill(const char* pattern, const std::vector<FindingValue>& values) {
  return QString::fromStdString(FillPattern(pattern, values));
}

}  // namespace

// Grades 2 to 6 go into slots 0 to 4, so a 4 lands in slot 2. Rows that are not counted or lie
// outside the range are skipped, and the bars may then add up to less than the table's rows.
ChartData GradeChart(const results::TestTable& table) {
  std::array<int, 5> pupils{};
  for (const results::AttemptRow& row : table.rows) {
    if (results::Counted(row) && row.grade.whole >= 2 && row.grade.whole <= 6) {
      ++pupils.at(static_cast<std::size_t>(row.grade.whole - 2));
    }
  }
  ChartData chart{QString::fromUtf8(texts::kGradeChart), {}, 1, QString::fromUtf8(texts::kGradeChartAxis)};
  for (int grade = 2; grade <= 6; ++grade) {
    const int count = pupils.at(static_cast<std::size_t>(grade - 2));
    const std::string name(results::GradeName(grade, Language::kBulgarian));
    chart.bars.push_back(
        {QString::number(grade), static_cast<double>(count), QString::number(count),
         Fill(texts::kGradeChartBar, {name, static_cast<long long>(grade), static_cast<long long>(count)})});
    // The top starts at 1 and rises to the largest count: counts of 0, 3, 5, 1 and 0 give 5, so
    // the grade with five pupils fills the plot.
    chart.top = std::max(chart.top, static_cast<double>(count));
  }
  return chart;
}

ChartData ShareChart(const std::vector<results::QuestionAnalysis>& questions) {
  ChartData chart{QString::fromUtf8(texts::kShareChart), {}, 100, QString::fromUtf8(texts::kShareChartAxis)};
  for (const results::QuestionAnalysis& question : questions) {
    // A question shown to nobody has no share, and its zero would be the divisor below.
    if (question.shown == 0) {
      continue;
    }
    // The 100.0 keeps the division out of whole numbers: 2 right of 3 shown gives 67.
    const long long percent = std::lround(100.0 * question.right / question.shown);
    chart.bars.push_back({QString::number(question.bank_number), static_cast<double>(percent), QString::number(percent),
                          Fill(texts::kShareChartBar, {static_cast<long long>(question.bank_number), percent})});
  }
  return chart;
}

QString ChartText(const ChartData& chart) {
  if (chart.bars.empty()) {
    return QString::fromUtf8(texts::kChartEmpty).arg(chart.title);
  }
  QStringList bars;
  for (const ChartBar& bar : chart.bars) {
    bars << bar.spoken;
  }
  // Both arguments go into one arg call, so a "%1" inside the title is not filled in a second
  // time.
  return QString::fromUtf8(texts::kChartText).arg(chart.title, bars.join(QStringLiteral("; ")));
}

BarChart::BarChart(QWidget* parent) : QWidget(parent) {
  // Tab stops here so that a screen reader says the figures.
  setFocusPolicy(Qt::TabFocus);
  setBackgroundRole(QPalette::Base);
  setAutoFillBackground(true);
}

void BarChart::SetData(ChartData chart) {
  data_ = std::move(chart);
  setAccessibleName(data_.title);
  setAccessibleDescription(ChartText(data_));
  setToolTip(ChartText(data_));
  update();
}

QSize BarChart::sizeHint() const {
  const int line = fontMetrics().lineSpacing();
  return {std::max(line * 16, static_cast<int>(data_.bars.size()) * line * 2), line * 14};
}

QSize BarChart::minimumSizeHint() const { return {fontMetrics().lineSpacing() * 10, fontMetrics().lineSpacing() * 8}; }

void BarChart::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  const int line = fontMetrics().lineSpacing();
  const QRect area = rect().adjusted(line / 2, line / 2, -line / 2, -line / 2);
  painter.setPen(palette().color(QPalette::Text));
  painter.drawText(area.left(), area.top(), area.width(), line, Qt::AlignHCenter, data_.title);
  // Two lines stay free above for the title and the figure of a full-height bar, three below for
  // the labels and the axis words.
  const QRect plot = area.adjusted(0, line * 2, 0, -line * 3);
  painter.drawLine(plot.bottomLeft(), plot.bottomRight());
  const int count = static_cast<int>(data_.bars.size());
  for (int i = 0; i < count; ++i) {
    const ChartBar& bar = data_.bars[static_cast<std::size_t>(i)];
    // Multiplying before dividing spreads the leftover pixels: 5 bars in 103 pixels start at 0,
    // 20, 41, 61 and 82. With no bars the loop does not run, so count is never a zero divisor
    // here.
    const int left = plot.left() + plot.width() * i / count;
    const int width = plot.width() / count;
    const int height = static_cast<int>(std::lround(plot.height() * bar.value / std::max(data_.top, 1.0)));
    // Bars no wider than a few characters, however few there are.
    const int thick = std::min(width - width / 3, line * 4);
    const QRect shape(left + (width - thick) / 2, plot.bottom() - height, thick, height);
    painter.fillRect(shape, palette().color(QPalette::Highlight));
    painter.drawText(left, shape.top() - line, width, line, Qt::AlignHCenter | Qt::AlignBottom, bar.figure);
    painter.drawText(left, plot.bottom() + line / 4, width, line, Qt::AlignHCenter | Qt::AlignTop, bar.label);
  }
  painter.drawText(area.left(), plot.bottom() + line + line / 2, area.width(), line, Qt::AlignHCenter, data_.axis);
  if (hasFocus()) {
    painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DashLine));
    // The far edges come in by one pixel more because drawRect draws its right and bottom lines
    // one past the rectangle.
    painter.drawRect(rect().adjusted(1, 1, -2, -2));
  }
}

}  // namespace marvolin::editor
