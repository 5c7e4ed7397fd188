// marvolin_bankc <bank folder> <output.cpp> [--depfile <file>]: checks a
// question bank and writes it out as C++ data for the build, and with
// --depfile the list of files it read, for the build to notice their changes.
// Exit 0 when written, 1 when the bank has faults or the output cannot be
// written, 2 on wrong usage.
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "bank/bank_layout.h"
#include "bank/compiler/bank_reader.h"
#include "bank/compiler/source_writer.h"
#include "tool/compiler/bank_checks.h"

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

// A path as Make and Ninja read it in a dependency list.
std::string DepfilePath(const fs::path& path) {
  std::string escaped;
  for (const char c : path.string()) {
    if (c == ' ' || c == '#') {
      escaped += '\\';
    } else if (c == '$') {
      escaped += '$';
    }
    escaped += c;
  }
  return escaped;
}

// bank.json and every picture the bank named, as written and with links
// resolved, so that a change behind a link rebuilds the bank too.
std::string Dependencies(const fs::path& folder, const fs::path& output, const marvolin::ReadResult& result) {
  std::vector<fs::path> inputs{fs::absolute(folder / marvolin::kBankFileName)};
  for (const std::string& name : result.picture_names) {
    const fs::path path = fs::absolute(folder / fs::path(std::u8string(name.begin(), name.end())));
    inputs.push_back(path);
    std::error_code error;
    const fs::path real = fs::canonical(path, error);
    if (!error && real != path) {
      inputs.push_back(real);
    }
  }
  std::string text = DepfilePath(fs::absolute(output)) + ":";
  for (const fs::path& input : inputs) {
    text += " \\\n  " + DepfilePath(input);
  }
  return text + "\n";
}

int Compile(const fs::path& folder, const fs::path& output, const std::optional<fs::path>& depfile) {
  const marvolin::ReadResult result = marvolin::ReadBankFolder(folder);
  for (const std::string& warning : result.warnings) {
    std::cerr << warning << '\n';
  }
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
  if (depfile && !WriteOutput(*depfile, Dependencies(folder, output, result))) {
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
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  const bool with_depfile = args.size() == 4 && args[2] == "--depfile";
  if (args.size() != 2 && !with_depfile) {
    std::cerr << "usage: marvolin_bankc <bank folder> <output.cpp> [--depfile <file>]\n";
    return kUsage;
  }
  const fs::path output = args[1];
  try {
    return Compile(args[0], output, with_depfile ? std::optional<fs::path>(args[3]) : std::nullopt);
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
