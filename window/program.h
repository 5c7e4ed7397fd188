#pragma once

#include <QApplication>
#include <memory>

#include "bank/bank_source.h"

namespace marvolin {

// The toolkit, started with the program's name and nothing else: the program
// takes no command line, so none of the toolkit's own options (-stylesheet,
// -style, -reverse, -platform, ...) can reach it.
std::unique_ptr<QApplication> StartApplication();

// Starts the toolkit, shows the window over `bank` and runs the test to its
// end. Every argument the program was started with is ignored.
int RunProgram(const BankSource& bank);

}  // namespace marvolin
