/*
 * Two sortable table models, one of a test's attempts and one of its questions. Each keeps the
 * source records for values and marks, the same rows as ready text cells, and order_, which maps a
 * shown row to its index in both. Sorting rearranges only order_, so the records and cells stay in
 * step with each other. The setters replace all three inside a model reset, and data() goes
 * through order_ before it reads anything.
 */
#include "editor/results_models.h"

#include <QBrush>
#include <QCollator>
#include <QColor>
#include <QFont>
#include <QLocale>
#include <algorithm>
#include <numeric>

#include "editor/editor_texts.h"
#include "editor/results_findings.h"

namespace marvolin::editor {

namespace {

// The class table's columns, in the order results::ClassTable gives them.
enum AttemptColumn : int {
  // These numbers are positions in a row of cells_, so an entry added, dropped or moved here
  // shifts which column Value treats as which number.
  kName,
  kClass,
  kRight,
  kTotal,
  kPercent,
  kGrade,
  kRounded,
  kGradeName,
  kGuessing,
  kTime,
  kComputer,
  kStatus,
  kFile,
};

// The per-question table's first columns, as results::QuestionTable gives them.
enum QuestionColumn : int { kQuestion, kShown, kAnswered, kQuestionRight, kShare, kDiscrimination, kKey };

QString Q(const std::string& text) { return QString::fromStdString(text); }

// Numbers by their value, words as a Bulgarian reader orders them.
bool Before(const QVariant& a, const QVariant& b, const QCollator& collator) {
  // Numbers are compared as numbers only when both sides hold a double. Any other pair is compared
  // as text, where "10" comes before "9".
  if (a.typeId() == QMetaType::Double && b.typeId() == QMetaType::Double) {
    return a.toDouble() < b.toDouble();
  }
  return collator.compare(a.toString(), b.toString()) < 0;
}

template <typename ValueOf>
void SortOrder(std::vector<int>& order, Qt::SortOrder direction, const ValueOf& value) {
  QCollator collator{QLocale(QLocale::Bulgarian, QLocale::Bulgaria)};
  collator.setCaseSensitivity(Qt::CaseInsensitive);
  // Each sort starts again from the table's own order, so equal rows fall back to that order and
  // not to the one an earlier sort left.
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    // Descending swaps the two sides instead of negating the result, which keeps equal elements
    // equal for stable_sort. Grades 4, 6, 4 in rows 0, 1, 2 give 0, 2, 1 ascending and 1, 0, 2
    // descending.
    return direction == Qt::AscendingOrder ? Before(value(a), value(b), collator)
                                           : Before(value(b), value(a), collator);
  });
}

// The parameter turns whole numbers into doubles, the one type Before compares by value.
QVariant Number(double value) { return {value}; }

QVariant Header(const results::TextTable& cells, int section, Qt::Orientation orientation, int role) {
  if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 ||
      section >= static_cast<int>(cells.header.size())) {
    return {};
  }
  return Q(cells.header[static_cast<std::size_t>(section)]);
}

QVariant Alignment(const results::TextTable& cells, int column) {
  // A column beyond the end of the numeric flags counts as text and is aligned left.
  const bool numeric =
      column < static_cast<int>(cells.numeric.size()) && cells.numeric[static_cast<std::size_t>(column)];
  return QVariant::fromValue(
      Qt::Alignment(numeric ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter));
}

}  // namespace

// The cells are made from table_ after the move, since the argument no longer holds the rows. The
// reset also drops any sorting; a caller that wants it kept sorts again.
void AttemptsModel::SetTable(results::TestTable table) {
  beginResetModel();
  table_ = std::move(table);
  cells_ = results::ClassTable(table_, Language::kBulgarian, ',');
  order_.resize(table_.rows.size());
  std::iota(order_.begin(), order_.end(), 0);
  endResetModel();
}

const results::AttemptRow& AttemptsModel::RowAt(int row) const {
  // The at() calls throw std::out_of_range for a row that is not shown.
  return table_.rows.at(static_cast<std::size_t>(order_.at(static_cast<std::size_t>(row))));
}

int AttemptsModel::rowCount(const QModelIndex& parent) const {
  // Rows have no children, so a valid parent has none to count.
  return parent.isValid() ? 0 : static_cast<int>(order_.size());
}

int AttemptsModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(cells_.header.size());
}

// The row is an index into table_.rows, not a shown row; data() and sort() both pass it already
// mapped. Columns without a case of their own give their text from cells_.
QVariant AttemptsModel::Value(int row, int column) const {
  const results::AttemptRow& shown = table_.rows.at(static_cast<std::size_t>(row));
  switch (column) {
    case kRight:
      return Number(shown.attempt.right);
    case kTotal:
      return Number(shown.attempt.total);
    case kPercent:
      return Number(shown.attempt.percent);
    case kGrade:
      // The grade is kept in hundredths, so 450 gives 4.5 and sorts by the exact grade, while the
      // rounded column uses the whole one.
      return Number(shown.grade.hundredths / 100.0);
    case kRounded:
      return Number(shown.grade.whole);
    case kTime:
      // An attempt with no time gets -1, which keeps the column all numbers and puts such rows
      // before a time of 0 in ascending order.
      return Number(shown.seconds_taken ? static_cast<double>(*shown.seconds_taken) : -1.0);
    default:
      return Q(cells_.rows.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(column)));
  }
}

QVariant AttemptsModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) {
    return {};
  }
  const int row = order_[static_cast<std::size_t>(index.row())];
  const results::AttemptRow& shown = table_.rows[static_cast<std::size_t>(row)];
  switch (role) {
    case Qt::DisplayRole:
      return Q(cells_.rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(index.column())]);
    case kValueRole:
      return Value(row, index.column());
    case Qt::TextAlignmentRole:
      return Alignment(cells_, index.column());
    // The altered test comes first, so a file that is both altered and not counted shows in red.
    case Qt::ForegroundRole:
      // An altered file stands out; an attempt not counted is greyed.
      if (shown.authenticity == results::Authenticity::kAltered) {
        return QBrush(QColor(0xb0, 0x00, 0x20));
      }
      return results::Counted(shown) ? QVariant() : QBrush(QColor(0x70, 0x70, 0x70));
    case Qt::ToolTipRole: {
      QStringList lines;
      for (const Finding& finding : shown.findings) {
        lines << QString::fromUtf8(texts::kResultsRowFindings).arg(ResultFindingText(finding));
      }
      return lines.isEmpty() ? QVariant() : QVariant(lines.join(QLatin1Char('\n')));
    }
    default:
      return {};
  }
}

QVariant AttemptsModel::headerData(int section, Qt::Orientation orientation, int role) const {
  return Header(cells_, section, orientation, role);
}

void AttemptsModel::sort(int column, Qt::SortOrder order) {
  // The window's tables start with sort column -1. That leaves the rows as they stand.
  if (column < 0 || column >= columnCount()) {
    return;
  }
  emit layoutAboutToBeChanged();
  // SortOrder fills order_ with table indexes, which is what Value expects, so the lambda needs no
  // mapping.
  SortOrder(order_, order, [this, column](int row) { return Value(row, column); });
  emit layoutChanged();
}

void QuestionsModel::SetQuestions(std::vector<results::QuestionAnalysis> questions) {
  beginResetModel();
  questions_ = std::move(questions);
  cells_ = results::QuestionTable(questions_, Language::kBulgarian, ',');
  order_.resize(questions_.size());
  std::iota(order_.begin(), order_.end(), 0);
  endResetModel();
}

// Positions start at 1 because kKey is the column just before the options: with kKey at 6, the
// first option is column 7.
int QuestionsModel::OptionColumn(int position) { return kKey + position; }

int QuestionsModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(order_.size());
}

int QuestionsModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(cells_.header.size());
}

// Gives the tally behind a cell, or null when the column holds no option or this question has
// fewer options than the table has columns for. The row is an index into questions_, and the
// pointer lasts until SetQuestions replaces them.
const results::OptionTally* QuestionsModel::Option(int row, int column) const {
  const results::QuestionAnalysis& question = questions_.at(static_cast<std::size_t>(row));
  const int position = column - kKey;
  // Two columns follow the options, so a table of 13 columns has 13 - 7 - 2 = 4 options, in
  // columns 7 to 10.
  const int options = columnCount() - OptionColumn(1) - 2;
  if (position < 1 || position > options || position > static_cast<int>(question.options.size())) {
    return nullptr;
  }
  return &question.options[static_cast<std::size_t>(position - 1)];
}

QVariant QuestionsModel::Value(int row, int column) const {
  const results::QuestionAnalysis& q = questions_.at(static_cast<std::size_t>(row));
  // Option columns vary in number with the table and have no constants, so they are tried before
  // the switch.
  if (const results::OptionTally* option = Option(row, column)) {
    return Number(option->chosen);
  }
  switch (column) {
    case kQuestion:
      return Number(q.bank_number);
    case kShown:
      return Number(q.shown);
    case kAnswered:
      return Number(q.answered);
    case kQuestionRight:
      return Number(q.right);
    case kShare:
      // A question nobody was shown sorts as -1, below a true share of 0 percent, and the test
      // avoids a division by zero.
      return Number(q.shown > 0 ? 100.0 * q.right / q.shown : -1.0);
    case kDiscrimination:
      // A question without a discrimination sorts as -2, below any value from -1 up.
      return Number(q.discrimination.value_or(-2.0));
    default:
      break;
  }
  // The last column but one is found by counting from the end, as its place depends on the number
  // of options. It holds those shown the question who gave no answer: 20 shown and 17 answered
  // give 3.
  if (column == columnCount() - 2) {
    return Number(q.shown - q.answered);
  }
  return Q(cells_.rows.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(column)));
}

QVariant QuestionsModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) {
    return {};
  }
  const int row = order_[static_cast<std::size_t>(index.row())];
  const QString cell = Q(cells_.rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(index.column())]);
  // Null for columns outside the options, so the marks, colours and bold below touch only option
  // counts.
  const results::OptionTally* option = Option(row, index.column());
  switch (role) {
    case Qt::DisplayRole:
      // The key and a distractor that outdraws it say so in words, for a
      // screen reader and a printout in black and white alike.
      if (option != nullptr && option->key) {
        return QString::fromUtf8(texts::kResultsKeyMark).arg(cell);
      }
      if (option != nullptr && option->draws_more_than_key) {
        return QString::fromUtf8(texts::kResultsDrawsMoreMark).arg(cell);
      }
      return cell;
    // The value comes without the marks, so marked and plain counts sort together by number.
    case kValueRole:
      return Value(row, index.column());
    case Qt::TextAlignmentRole:
      return Alignment(cells_, index.column());
    case Qt::BackgroundRole:
      if (option != nullptr && option->key) {
        return QBrush(QColor(0xd8, 0xf0, 0xd8));
      }
      // The key was handled above, so this colour goes only to wrong options or to none.
      return option != nullptr && option->draws_more_than_key ? QVariant(QBrush(QColor(0xff, 0xdc, 0xb0))) : QVariant();
    case Qt::FontRole: {
      if (option == nullptr || !option->key) {
        return {};
      }
      QFont bold;
      bold.setBold(true);
      return bold;
    }
    default:
      return {};
  }
}

QVariant QuestionsModel::headerData(int section, Qt::Orientation orientation, int role) const {
  return Header(cells_, section, orientation, role);
}

void QuestionsModel::sort(int column, Qt::SortOrder order) {
  if (column < 0 || column >= columnCount()) {
    return;
  }
  emit layoutAboutToBeChanged();
  SortOrder(order_, order, [this, column](int row) { return Value(row, column); });
  emit layoutChanged();
}

}  // namespace marvolin::editor
