// Writes one test's Windows files from a Windows build's program and its
// prebuilt setup, for the build's own scripts until the bank tool writes them:
//
//   marvolin_windows_edition PROGRAM.exe PREBUILT-SETUP.exe STEM TITLE VERSION MAKER FOLDER
//
// writes FOLDER/STEM.exe (PROGRAM with the test's version information) and
// FOLDER/STEM-setup.exe, which installs it.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <stdexcept>
#include <vector>

#include "tool/bank_tool/windows_edition.h"

namespace {

// Reads raw bytes through the stream buffer, so no whitespace is skipped; an empty file gives an
// empty vector.
std::vector<unsigned char> Load(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    throw std::runtime_error(path.string() + ": cannot be read");
  }
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Writes to a .part file beside the target and renames it over the target, so a failed write
// leaves an earlier file there untouched.
void Save(const std::filesystem::path& path, const std::vector<unsigned char>& bytes) {
  const std::filesystem::path part = path.string() + ".part";
  {
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out.flush()) {
      throw std::runtime_error(path.string() + ": cannot be written");
    }
  }
  // The block above has closed the stream by now; Windows would refuse to rename a file this
  // program still holds open.
  std::filesystem::rename(part, path);
}

}  // namespace

int main(int argc, char** argv) {
  // Seven arguments and the program's own name make 8. Wrong usage exits with 2, a fault in the
  // work with 1.
  if (argc != 8) {
    std::cerr << "usage: marvolin_windows_edition PROGRAM.exe PREBUILT-SETUP.exe STEM TITLE VERSION MAKER FOLDER\n";
    return 2;
  }
  try {
    const marvolin::WindowsEdition edition{argv[3], argv[4], argv[5], argv[6]};
    const std::filesystem::path folder = argv[7];
    const auto prebuilt = Load(argv[1]);
    const auto setup = Load(argv[2]);
    const auto start = std::chrono::steady_clock::now();
    // StampWindowsProgram works on the vector it is given, and WriteWindowsSetup below takes the
    // program both before and after stamping, hence the copy.
    std::vector<unsigned char> exe = prebuilt;
    if (const auto fault = marvolin::StampWindowsProgram(exe, edition)) {
      std::cerr << argv[1] << ": " << *fault << "\n";
      return 1;
    }
    const auto stamped = std::chrono::steady_clock::now();
    const auto written = marvolin::WriteWindowsSetup(setup, prebuilt, exe, edition);
    const auto done = std::chrono::steady_clock::now();
    // Both files are complete in memory before either is saved, so a fault in stamping or in
    // making the setup writes nothing to the folder.
    Save(folder / (edition.stem + ".exe"), exe);
    Save(folder / (edition.stem + "-setup.exe"), written);
    using std::chrono::microseconds;
    std::cout << "stamped in " << std::chrono::duration_cast<microseconds>(stamped - start).count()
              << " us, setup written in " << std::chrono::duration_cast<microseconds>(done - stamped).count() << " us ("
              << written.size() - setup.size() << " bytes appended)\n";
  } catch (const std::exception& error) {
    std::cerr << "marvolin_windows_edition: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
