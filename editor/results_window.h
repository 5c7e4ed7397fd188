#pragma once

#include <QMessageBox>
#include <QString>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <vector>

#include "results/class_results.h"
#include "results/result_file.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class QTableView;

namespace marvolin::editor {

class AttemptsModel;
class BarChart;
class QuestionsModel;

// The keys of the tests made under the teacher's own secret, as the bank
// tool finds them.
results::KeyLookup TeacherResultKeys();

// The teacher's window over a class's result files: one test's table of
// attempts and of its questions, their charts, the files that could not be
// read, results typed in from a pupil's code; the tables saved as CSV or
// PDF and printed.
class ResultsWindow : public QWidget {
  Q_OBJECT

 public:
  // `keys` finds the key of a result's test among the teacher's own.
  explicit ResultsWindow(results::KeyLookup keys, QWidget* parent = nullptr);

  // Reads the result files and folders of them, and shows what they hold.
  void OpenPlaces(const std::vector<std::filesystem::path>& places);
  // Shows the table of the test in that place of the chooser.
  void ChooseTest(int index);
  // Grades by the linear scale (none) or by the least percents for 3 to 6
  // ("50,65,80,90"); gives what is wrong with them, or nothing.
  QString SetThresholds(const QString& thresholds);
  // Adds a pupil's result from the code on their screen; gives what is
  // wrong with the code, or nothing when the row was added.
  QString AddCode(const QString& name, const QString& pupil_class, const QString& code);
  // Both tables of the shown test; each gives why it failed, or nothing.
  QString SaveCsv(const std::filesystem::path& file);
  QString SavePdf(const QString& file);

  // How the window tells the teacher something; the tests keep it.
  void SetTell(std::function<void(QMessageBox::Icon, const QString&)> tell) { tell_ = std::move(tell); }

  [[nodiscard]] const results::ClassResults& Results() const { return results_; }
  [[nodiscard]] AttemptsModel* Attempts() const { return attempts_; }
  [[nodiscard]] QuestionsModel* Questions() const { return questions_; }
  [[nodiscard]] QTableView* AttemptsView() const { return attempts_view_; }
  [[nodiscard]] QTableView* QuestionsView() const { return questions_view_; }
  [[nodiscard]] BarChart* Grades() const { return grade_chart_; }
  [[nodiscard]] BarChart* Shares() const { return share_chart_; }
  [[nodiscard]] QListWidget* Unread() const { return unread_; }
  [[nodiscard]] QComboBox* TestChooser() const { return tests_; }
  [[nodiscard]] QLabel* CodeMessage() const { return code_message_; }
  [[nodiscard]] QLabel* Summary() const { return summary_; }
  [[nodiscard]] QPushButton* PrintButton() const { return print_; }

 private:
  void BuildWidgets();
  QWidget* BuildTop();
  QWidget* BuildCodeEntry();
  QWidget* BuildButtons();
  void Show();
  void ScaleChosen();
  void ShowUnread();
  void ChooseFolder();
  void ChooseFiles();
  void ChooseCsv();
  void ChoosePdf();
  void Print();
  void Tell(QMessageBox::Icon icon, const QString& text);
  void SayOfCode(const QString& text);
  [[nodiscard]] const results::TestTable* Shown() const;

  results::KeyLookup keys_;
  std::vector<results::NamedRead> reads_;
  std::vector<Finding> reading_findings_;
  results::ClassResults results_;
  int shown_ = 0;
  results::GradeScale scale_;
  std::function<void(QMessageBox::Icon, const QString&)> tell_;

  QComboBox* tests_ = nullptr;
  QComboBox* scale_kind_ = nullptr;
  QLineEdit* thresholds_ = nullptr;
  QLabel* summary_ = nullptr;
  QTabWidget* tabs_ = nullptr;
  AttemptsModel* attempts_ = nullptr;
  QuestionsModel* questions_ = nullptr;
  QTableView* attempts_view_ = nullptr;
  QTableView* questions_view_ = nullptr;
  BarChart* grade_chart_ = nullptr;
  BarChart* share_chart_ = nullptr;
  QListWidget* unread_ = nullptr;
  QLineEdit* code_name_ = nullptr;
  QLineEdit* code_class_ = nullptr;
  QLineEdit* code_ = nullptr;
  QWidget* message_holder_ = nullptr;
  QLabel* code_message_ = nullptr;  // the last message of the code's entry
  QPushButton* print_ = nullptr;
};

}  // namespace marvolin::editor
