#pragma once

#include <QString>
#include <QWidget>
#include <vector>

#include "results/class_results.h"
#include "results/item_analysis.h"

namespace marvolin::editor {

struct ChartBar {
  QString label;  // under the bar
  double value = 0;
  QString figure;  // above the bar
  QString spoken;  // the bar in words: "Добър (4): 5 ученици"
};

struct ChartData {
  QString title;
  std::vector<ChartBar> bars;
  double top = 1;  // the value a full-height bar stands for
  QString axis;    // what the labels under the bars are
};

// How many counted pupils have each whole grade, 2 to 6.
ChartData GradeChart(const results::TestTable& table);
// Each question's share of right answers, in percent.
ChartData ShareChart(const std::vector<results::QuestionAnalysis>& questions);
// What the chart shows, for a reader who cannot see its bars.
QString ChartText(const ChartData& chart);

// A bar chart drawn with the window's own painter. Its accessible name is
// its title and its description the figures, so a screen reader says both
// when Tab comes to it.
class BarChart : public QWidget {
  Q_OBJECT

 public:
  explicit BarChart(QWidget* parent = nullptr);
  void SetData(ChartData chart);
  [[nodiscard]] const ChartData& Data() const { return data_; }
  [[nodiscard]] QSize sizeHint() const override;
  [[nodiscard]] QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  ChartData data_;
};

}  // namespace marvolin::editor
