#pragma once

#include <QApplication>
#include <memory>
#include <string_view>

#include "bank/bank_source.h"

namespace marvolin {

// The toolkit, started with the program's name and nothing else: the program
// takes no command line, so none of the toolkit's own options (-stylesheet,
// -style, -reverse, -platform, ...) can reach it. The name (marvolin-<test>)
// is the window's class and the desktop entry's name, so that a task bar
// matches each test's window to its own launcher.
std::unique_ptr<QApplication> StartApplication(std::string_view program_name);

// Starts the toolkit, shows the window over `bank` and runs the test to its
// end. Every argument the program was started with is ignored.
int RunProgram(const BankSource& bank, std::string_view program_name);

// Says in a message box that the program's file is damaged and should be
// copied again; the program then ends with exit code 1.
int ReportDamagedProgram(std::string_view program_name);

}  // namespace marvolin
