// Exit 0 and the title on standard output when the bank written into this
// program is whole; exit 3 when it is not.
#include <iostream>

#include "bank/bank_source.h"
#include "bank/built_in_bank.h"

int main() {
  if (!marvolin::BuiltInBankIsWhole()) {
    std::cout << "damaged\n";
    return 3;
  }
  std::cout << marvolin::BuiltInProgramName() << ": " << marvolin::BuiltInBank().settings[3] << '\n';
  return 0;
}
