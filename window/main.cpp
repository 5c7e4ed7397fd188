#include "bank/bank_source.h"
#include "window/program.h"

// Arguments are not even received: the program takes no command line. Its
// name comes from the build, one per test (marvolin-<name>).
int main() { return marvolin::RunProgram(marvolin::BuiltInBank(), MARVOLIN_PROGRAM_NAME); }
