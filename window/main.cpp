#include "bank/bank_source.h"
#include "bank/built_in_bank.h"
#include "window/program.h"

// Arguments are not even received: the program takes no command line. Its
// bank, its name (marvolin-<name>) and where its results go, if anywhere,
// are what the bank tool wrote into it.
int main() {
  if (!marvolin::BuiltInBankIsWhole()) {
    return marvolin::ReportDamagedProgram(marvolin::BuiltInProgramName());
  }
  return marvolin::RunProgram(marvolin::BuiltInBank(), marvolin::BuiltInProgramName(), marvolin::BuiltInEdition(),
                              marvolin::BuiltInBankDigest());
}
