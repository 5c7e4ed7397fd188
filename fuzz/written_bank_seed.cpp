// written_bank_seed <bank folder> <output>: writes the bank as the tool
// writes it into a program's area (the bytes after the header), a seed of
// written_bank_fuzzer. The pictures are taken as they are: the build has
// checked the tree's banks with Qt's reader already.
#include <fstream>
#include <iostream>
#include <span>
#include <string>
#include <vector>

#include "bank/bank_layout.h"
#include "bank/written_bank.h"
#include "compiler/bank_check_words.h"
#include "compiler/bank_reader.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: written_bank_seed <bank folder> <output>\n";
    return 2;
  }
  const marvolin::ReadResult read = marvolin::ReadBank(argv[1], [](std::span<const unsigned char>) {
    marvolin::PictureFacts facts;
    facts.width = 1;
    facts.height = 1;
    return facts;
  });
  for (const std::string& error :
       marvolin::BankFindingLines(read.findings, marvolin::Severity::kError, marvolin::Language::kEnglish)) {
    std::cerr << error << '\n';
  }
  if (!read.ok()) {
    return 1;
  }
  const std::vector<unsigned char> encoded = marvolin::EncodeBank(marvolin::LayOut(read.document), "marvolin-seed");
  std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(encoded.data()), static_cast<std::streamsize>(encoded.size()));
  return out ? 0 : 1;
}
