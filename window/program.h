#pragma once

#include <QApplication>
#include <memory>
#include <string>
#include <string_view>

#include "bank/bank_source.h"
#include "bank/written_bank.h"
#include "results/attempt.h"
#include "test_results/result_handover.h"

namespace marvolin {

// The toolkit, started with the program's name and nothing else: the program
// takes no command line, so none of the toolkit's own options (-stylesheet,
// -style, -reverse, -platform, ...) can reach it. The name (marvolin-<test>)
// is the window's class and the desktop entry's name, so that a task bar
// matches each test's window to its own launcher.
std::unique_ptr<QApplication> StartApplication(std::string_view program_name);

// A test that collects results: what they record of the test, the folder
// as the pupil is told it, and the handover into it, which must outlive the
// run.
struct ResultsRun {
  results::TestIdentity test;
  std::string folder;
  ResultHandover* handover = nullptr;
};

// The results folder the teacher gave, as a path: a relative one is taken
// from the program's own folder (a USB stick that carries both).
std::string ResultsFolderPath(std::string_view folder);

// Runs the test over `bank` in the started toolkit to its end. With results,
// the pupil's name comes first; closing that window ends the program
// without a test.
int RunTest(const BankSource& bank, const ResultsRun* results = nullptr);

// Starts the toolkit, shows the window over `bank` and runs the test to its
// end. Every argument the program was started with is ignored. A test made
// with results (its `edition` says where they go; `bank_digest` is its bank's)
// hands each pupil's result to that folder.
int RunProgram(const BankSource& bank, std::string_view program_name, const TestEdition& edition = {},
               std::string_view bank_digest = {});

// Says in a message box that the program's file is damaged and should be
// copied again; the program then ends with exit code 1.
int ReportDamagedProgram(std::string_view program_name);

}  // namespace marvolin
