#pragma once

#include "bank/bank_document.h"

class QWidget;

namespace marvolin::editor {

// Opens the pupils' test window over the test as it stands, in this program,
// without saving: the same window, laid out from the same bank rows as the
// program the test is made into. The test must pass the bank's checks. The
// window lives until it is closed; gives it.
QWidget* OpenPreview(const BankDocument& bank, QWidget* parent);

}  // namespace marvolin::editor
