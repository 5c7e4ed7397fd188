// marvolin_bankc <bank folder> <output.cpp>: checks a question bank and writes
// it out as C++ data for the build. Exit 0 when written, 1 when the bank has
// faults or the output cannot be written, 2 on wrong usage.
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <system_error>

#include "bank/bank_layout.h"
#include "bank/compiler/bank_reader.h"
#include "bank/compiler/source_writer.h"

namespace {

namespace fs = std::filesystem;

constexpr int kFaults = 1;
constexpr int kUsage = 2;

// A failed run must leave no output behind, so that no stale bank is built.
void RemoveOutput(const fs::path& output) {
  std::error_code ignored;
  fs::remove(output, ignored);
  fs::remove(fs::path(output) += ".tmp", ignored);
}

// Writes beside the output and renames over it, so the output is never half
// written.
bool WriteOutput(const fs::path& output, const std::string& text) {
  const fs::path temporary = fs::path(output) += ".tmp";
  if (output.has_parent_path()) {
    fs::create_directories(output.parent_path());
  }
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out) {
      std::cerr << temporary.string() << ": cannot be written\n";
      return false;
    }
  }
  fs::rename(temporary, output);
  return true;
}

int Compile(const fs::path& folder, const fs::path& output) {
  const marvolin::ReadResult result = marvolin::ReadBank(folder);
  if (!result.ok()) {
    for (const std::string& error : result.errors) {
      std::cerr << error << '\n';
    }
    const std::size_t count = result.errors.size();
    std::cerr << "marvolin_bankc: " << count << (count == 1 ? " fault" : " faults") << " in the bank in "
              << folder.string() << "; no program is built until " << (count == 1 ? "it is" : "they are") << " fixed\n";
    RemoveOutput(output);
    return kFaults;
  }
  if (!WriteOutput(output, marvolin::WriteSource(marvolin::LayOut(result.document)))) {
    RemoveOutput(output);
    return kFaults;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: marvolin_bankc <bank folder> <output.cpp>\n";
    return kUsage;
  }
  const fs::path output = argv[2];
  try {
    return Compile(argv[1], output);
  } catch (const std::exception& error) {
    std::cerr << "marvolin_bankc: " << error.what() << '\n';
  } catch (...) {
    std::cerr << "marvolin_bankc: unexpected failure\n";
  }
  try {
    RemoveOutput(output);
  } catch (...) {  // nothing more can be done; the exit code says it failed
  }
  return kFaults;
}
