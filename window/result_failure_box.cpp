/*
 * Builds a modal warning from the fault and the folder's name, and turns the pupil's choice of
 * button into the yes or no that the caller's retry depends on.
 */
#include "window/result_failure_box.h"

#include <QMessageBox>
#include <QPushButton>
#include <string>

#include "window/widget_mirror.h"
#include "window_model/window_texts.h"

namespace marvolin {
namespace {

// kNone shares the unreachable wording, as does a value outside the enumeration, so the box has a
// reason to show whatever it is given.
std::string_view Why(HandoverFault fault) {
  switch (fault) {
    case HandoverFault::kReadOnly:
      return texts::kFolderReadOnly;
    case HandoverFault::kFull:
      return texts::kFolderFull;
    case HandoverFault::kUnreachable:
    case HandoverFault::kNone:
      break;
  }
  return texts::kFolderUnreachable;
}

}  // namespace

bool AskToTryAgain(QWidget* parent, HandoverFault fault, std::string_view folder) {
  QMessageBox box(parent);
  box.setIcon(QMessageBox::Warning);
  box.setWindowTitle(ToQString(texts::kResultNotWrittenTitle));
  // One line each, however wrapped: a screen reader says each label whole.
  box.setText(ToQString(std::string(Why(fault)) + " " + texts::ResultsFolder(folder)));
  box.setInformativeText(ToQString(texts::kResultKept));
  QPushButton* again = box.addButton(ToQString(texts::kTryAgain), QMessageBox::AcceptRole);
  QPushButton* later = box.addButton(ToQString(texts::kLeaveForLater), QMessageBox::RejectRole);
  box.setDefaultButton(again);
  // Escape or closing the box counts as leaving it for later, so the function returns false.
  box.setEscapeButton(later);
  box.exec();
  return box.clickedButton() == again;
}

}  // namespace marvolin
