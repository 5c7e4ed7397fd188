#pragma once

#include <QAbstractTableModel>
#include <vector>

#include "results/class_results.h"
#include "results/class_tables.h"
#include "results/item_analysis.h"

namespace marvolin::editor {

// The raw value of a cell, for sorting and for tests: a number as a number.
inline constexpr int kValueRole = Qt::UserRole;

// One row per attempt of one test, in the words and numbers of the tool's
// class table, sortable by any column.
class AttemptsModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit AttemptsModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

  void SetTable(results::TestTable table);
  [[nodiscard]] const results::TestTable& Table() const { return table_; }
  // The attempt shown in the row, after sorting.
  [[nodiscard]] const results::AttemptRow& RowAt(int row) const;

  [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
  [[nodiscard]] int columnCount(const QModelIndex& parent = {}) const override;
  [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
  [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  void sort(int column, Qt::SortOrder order) override;

 private:
  [[nodiscard]] QVariant Value(int row, int column) const;

  results::TestTable table_;
  results::TextTable cells_;
  std::vector<int> order_;  // the shown row's index in table_.rows
};

// One row per bank question: how many were shown it and answered, the
// share right, the discrimination, each option's count with the key marked
// and a wrong option that draws more than the key flagged.
class QuestionsModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit QuestionsModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

  void SetQuestions(std::vector<results::QuestionAnalysis> questions);
  [[nodiscard]] const std::vector<results::QuestionAnalysis>& Questions() const { return questions_; }
  // The column of the option in the given position, 1-based.
  [[nodiscard]] static int OptionColumn(int position);

  [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
  [[nodiscard]] int columnCount(const QModelIndex& parent = {}) const override;
  [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
  [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  void sort(int column, Qt::SortOrder order) override;

 private:
  [[nodiscard]] const results::OptionTally* Option(int row, int column) const;
  [[nodiscard]] QVariant Value(int row, int column) const;

  std::vector<results::QuestionAnalysis> questions_;
  results::TextTable cells_;
  std::vector<int> order_;
};

}  // namespace marvolin::editor
