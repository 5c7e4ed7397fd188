#pragma once

#include <QDialog>
#include <string_view>

#include "test_results/pupil_entry.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace marvolin {

// Before a test that collects results: the pupil's name, required, and
// class, optional, in the test window's colours and font. Accepted once both
// are whole; closing it (or Escape) rejects it, and the program ends
// without a test.
class PupilNameWindow : public QDialog {
  Q_OBJECT

 public:
  // `title` is the test's, shown above the fields.
  explicit PupilNameWindow(std::string_view title, QWidget* parent = nullptr);

  // What the pupil gave, trimmed, once accepted.
  [[nodiscard]] const PupilEntry& Entry() const { return entry_; }

  [[nodiscard]] QLineEdit* NameField() const { return name_; }
  [[nodiscard]] QLineEdit* ClassField() const { return class_; }
  [[nodiscard]] QPushButton* StartButton() const { return start_; }
  [[nodiscard]] QLabel* FaultLabel() const { return fault_; }

 private:
  void Start();
  // Says what is wrong at the field, and takes the focus there so that a
  // screen reader says it too.
  void ShowFault(QLineEdit* field, std::string_view field_role, const std::string& fault);

  QLineEdit* name_ = nullptr;
  QLineEdit* class_ = nullptr;
  QPushButton* start_ = nullptr;
  QLabel* fault_ = nullptr;
  PupilEntry entry_;
};

}  // namespace marvolin
