// marvolin_bankc <bank folder> <program> <output> [--name <name>] [--depfile <file>]:
// checks a question bank and writes it into a copy of a test program (the
// prebuilt one; <output> may be <program> itself), the way the bank tool's
// make does, and with --depfile the list of files it read, for the build to
// notice their changes. <name> is the written program's name, the class of its
// window. Exit 0 when written, 1 when the bank has faults or the output cannot
// be written, 2 on wrong usage.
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
#include "build_settings.h"
#include "compiler/bank_check_words.h"
#include "compiler/bank_checks.h"
#include "compiler/bank_reader.h"
#include "compiler/exit_codes.h"
#include "compiler/program_writer.h"

namespace {

namespace fs = std::filesystem;

using marvolin::kExitFaults;
using marvolin::kExitUsage;

// A failed run must leave no output behind, so that no stale bank is built.
void RemoveOutput(const fs::path& output) {
  std::error_code ignored;
  fs::remove(output, ignored);
  fs::remove(fs::path(output) += ".tmp", ignored);
}

// Writes beside the output and renames over it, so the output is never half
// written; a program keeps the prebuilt one's permissions.
bool WriteOutput(const fs::path& output, std::string_view bytes, std::optional<fs::perms> permissions = std::nullopt) {
  const fs::path temporary = fs::path(output) += ".tmp";
  if (output.has_parent_path()) {
    fs::create_directories(output.parent_path());
  }
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
      std::cerr << temporary.string() << ": cannot be written\n";
      return false;
    }
  }
  if (permissions) {
    fs::permissions(temporary, *permissions);
  }
  fs::rename(temporary, output);
  return true;
}

std::optional<std::vector<unsigned char>> ReadProgram(const fs::path& program) {
  std::ifstream in(program, std::ios::binary);
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (!in.good() && !in.eof()) {
    return std::nullopt;
  }
  return in.is_open() ? std::optional(std::move(bytes)) : std::nullopt;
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

struct Request {
  fs::path folder;
  fs::path program;
  fs::path output;
  std::string name = "marvolin";
  std::optional<fs::path> depfile;
};

int Compile(const Request& request) {
  const fs::path& folder = request.folder;
  const fs::path& output = request.output;
  const std::optional<fs::path>& depfile = request.depfile;
  const marvolin::ReadResult result = marvolin::ReadBankFolder(folder);
  // The build's own output is read by developers, in English.
  using marvolin::Language;
  using marvolin::Severity;
  for (const std::string& warning :
       marvolin::BankFindingLines(result.findings, Severity::kWarning, Language::kEnglish)) {
    std::cerr << warning << '\n';
  }
  if (!result.ok()) {
    for (const std::string& error : marvolin::BankFindingLines(result.findings, Severity::kError, Language::kEnglish)) {
      std::cerr << error << '\n';
    }
    const std::size_t count = result.ErrorCount();
    std::cerr << "marvolin_bankc: " << count << (count == 1 ? " fault" : " faults") << " in the bank in "
              << folder.string() << "; no program is built until " << (count == 1 ? "it is" : "they are") << " fixed\n";
    RemoveOutput(output);
    return kExitFaults;
  }
  if (depfile && !WriteOutput(*depfile, Dependencies(folder, output, result))) {
    RemoveOutput(output);
    return kExitFaults;
  }
  std::optional<std::vector<unsigned char>> program = ReadProgram(request.program);
  if (!program) {
    std::cerr << request.program.string() << ": cannot be read\n";
    RemoveOutput(output);
    return kExitFaults;
  }
  if (const auto problem = marvolin::WriteBankIntoProgram(*program, marvolin::LayOut(result.document), request.name,
                                                          marvolin::kProgramVersion)) {
    std::cerr << request.program.string() << ": "
              << marvolin::ProgramWriterWords(*problem, marvolin::Language::kEnglish) << '\n';
    RemoveOutput(output);
    return kExitFaults;
  }
  const std::string_view bytes(reinterpret_cast<const char*>(program->data()), program->size());
  if (!WriteOutput(output, bytes, fs::status(request.program).permissions())) {
    RemoveOutput(output);
    return kExitFaults;
  }
  return 0;
}

}  // namespace

std::optional<Request> Parse(const std::vector<std::string_view>& args) {
  if (args.size() < 3) {
    return std::nullopt;
  }
  Request request;
  request.folder = args[0];
  request.program = args[1];
  request.output = args[2];
  for (std::size_t i = 3; i < args.size(); i += 2) {
    if (i + 1 == args.size()) {
      return std::nullopt;
    }
    if (args[i] == "--name") {
      request.name = args[i + 1];
    } else if (args[i] == "--depfile") {
      request.depfile = fs::path(args[i + 1]);
    } else {
      return std::nullopt;
    }
  }
  return request;
}

int main(int argc, char** argv) {
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  const std::optional<Request> request = Parse(args);
  if (!request) {
    std::cerr << "usage: marvolin_bankc <bank folder> <program> <output> [--name <name>] [--depfile <file>]\n";
    return kExitUsage;
  }
  const fs::path& output = request->output;
  try {
    return Compile(*request);
  } catch (const std::exception& error) {
    std::cerr << "marvolin_bankc: " << error.what() << '\n';
  } catch (...) {
    std::cerr << "marvolin_bankc: unexpected failure\n";
  }
  try {
    RemoveOutput(output);
  } catch (...) {  // nothing more can be done; the exit code says it failed
  }
  return kExitFaults;
}
