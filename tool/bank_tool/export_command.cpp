#include "tool/bank_tool/export_command.h"

#include <fstream>
#include <random>
#include <string>
#include <system_error>

#include "compiler/bank_check_words.h"
#include "compiler/bank_checks.h"
#include "compiler/exit_codes.h"
#include "compiler/path_text.h"
#include "tool/bank_tool/bank_folder_writer.h"
#include "tool/bank_tool/import_command.h"
#include "tool/bank_tool/tool_words.h"
#include "tool/formats/gift/gift_writer.h"
#include "tool/formats/moodle_xml/moodle_xml_writer.h"

namespace marvolin {
namespace {

namespace fs = std::filesystem;

bool Same(const fs::path& a, const fs::path& b) {
  std::error_code error;
  const fs::path x = fs::weakly_canonical(a, error);
  const fs::path y = fs::weakly_canonical(b, error);
  return !error && x == y;
}

// Every export says so near its start; a temporary file is the tool's only
// when it does, or when it is empty (stopped before anything was written).
constexpr std::string_view kExportMark = "marvolin-bank export-";

std::string TemporaryPrefix(const fs::path& file) { return "." + PathText(file.filename()) + ".marvolin-"; }

// Temporary files that an export to this file left when it was stopped.
void RemoveStoppedExports(const fs::path& parent, const fs::path& file) {
  const std::string prefix = TemporaryPrefix(file);
  std::error_code error;
  std::vector<fs::path> stopped;
  for (const auto& entry : fs::directory_iterator(parent, error)) {
    const std::string name = PathText(entry.path().filename());
    if (!name.starts_with(prefix) || !name.ends_with(".tmp") ||
        name.find_first_not_of("0123456789", prefix.size()) != name.size() - 4 ||
        !fs::is_regular_file(fs::symlink_status(entry.path(), error))) {
      continue;
    }
    std::ifstream in(entry.path(), std::ios::binary);
    std::string start(1000, '\0');
    in.read(start.data(), static_cast<std::streamsize>(start.size()));
    start.resize(static_cast<std::size_t>(in.gcount()));
    if (start.empty() || start.find(kExportMark) != std::string::npos) {
      stopped.push_back(entry.path());
    }
  }
  for (const fs::path& path : stopped) {
    fs::remove(path, error);
  }
}

// Written beside the file under a name of its own, created only when free,
// put on the disk and then renamed over it: a teacher's file is never taken
// for the temporary one, and the file is the old one or the new one whole.
std::error_code WriteWhole(const fs::path& file, const std::string& bytes) {
  const fs::path parent = file.has_parent_path() ? file.parent_path() : fs::path(".");
  RemoveStoppedExports(parent, file);
  std::random_device seed;
  std::error_code error;
  const fs::file_status old = fs::status(file, error);
  for (int attempt = 0; attempt < 100; ++attempt) {
    const fs::path temporary = parent / (TemporaryPrefix(file) + std::to_string(seed()) + ".tmp");
    error = WriteFile(temporary, bytes, true);
    if (error == std::errc::file_exists) {
      continue;
    }
    if (!error && fs::exists(old)) {
      fs::permissions(temporary, old.permissions(), error);  // who may read it stays as it was
    }
    if (!error) {
      fs::rename(temporary, file, error);
    }
    if (!error) {
      SyncFolder(parent);  // the new file is in place whatever the disk says of the sync now
      return error;
    }
    std::error_code ignored;
    fs::remove(temporary, ignored);
    return error;
  }
  return error;
}

}  // namespace

// Why the file may not be written over: the export writes a new file in its
// place, which would make a read-only file writable and part a file from its
// other names. A link stays and the file it points to is written.
std::optional<FindingCode> TargetProblem(const fs::path& given, fs::path& file) {
  std::error_code error;
  file = given;
  if (fs::is_symlink(fs::symlink_status(given, error))) {
    file = fs::canonical(given, error);
    if (error) {
      return FindingCode::kExportTargetDanglingLink;
    }
  }
  const fs::file_status status = fs::status(file, error);
  if (!fs::exists(status) || fs::is_directory(status)) {
    return std::nullopt;
  }
  if ((status.permissions() & fs::perms::owner_write) == fs::perms::none) {
    return FindingCode::kExportTargetReadOnly;
  }
  if (fs::hard_link_count(file, error) > 1 && !error) {
    return FindingCode::kExportTargetHardLinks;
  }
  return std::nullopt;
}

int ExportCommand(ExportFormat format, const fs::path& folder, const fs::path& given, std::ostream& out,
                  std::ostream& err, Language language) {
  std::error_code error;
  fs::path file;
  if (const auto problem = TargetProblem(given, file)) {
    err << ToolWords(*problem, language, {PathText(given)}) << '\n';
    return kExitFaults;
  }
  const std::string example = format == ExportFormat::kGift ? "test.gift" : "test.xml";
  if (fs::is_directory(file, error)) {
    err << ToolWords(FindingCode::kExportTargetFolder, language, {PathText(given), PathText(file / example)}) << '\n';
    return kExitFaults;
  }
  const ReadResult result = ReadBankFolder(folder);
  if (!result.ok()) {
    for (const std::string& message : BankFindingLines(result.findings, Severity::kError, language)) {
      err << message << '\n';
    }
    err << "marvolin-bank: " << ToolWords(FindingCode::kExportNothingFaults, language) << '\n';
    return kExitFaults;
  }
  bool of_the_bank = Same(file, folder / "bank.json");
  for (const std::string& picture : result.picture_names) {
    of_the_bank = of_the_bank || Same(file, folder / picture);
  }
  if (of_the_bank) {
    err << ToolWords(FindingCode::kExportTargetInBank, language, {PathText(given), PathText(folder), example}) << '\n';
    return kExitFaults;
  }
  const auto count = static_cast<long long>(result.document.questions.size());
  const bool gift = format == ExportFormat::kGift;
  const std::string header = ToolWords(FindingCode::kExportHeader, language, {count, gift ? "gift" : "moodle-xml"});
  if (const std::error_code failed =
          WriteWhole(file, gift ? WriteGift(result.document, header) : WriteMoodleXml(result.document, header))) {
    err << ToolWords(FindingCode::kExportNotWritten, language, {PathText(given), DiskWords(failed, language)}) << '\n';
    return kExitFaults;
  }
  out << ToolWords(FindingCode::kExported, language, {count, PathText(given)}) << '\n';
  return 0;
}

}  // namespace marvolin
