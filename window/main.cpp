#include "bank/bank_source.h"
#include "window/program.h"

// Arguments are not even received: the program takes no command line.
int main() { return marvolin::RunProgram(marvolin::BuiltInBank()); }
