/*
 * Puts a finished result file into the teacher's folder so that its final name appears only once
 * the bytes are written. WriteResultFile checks the folder, writes a temporary file beside the
 * target and renames it without replacing anything. Every disk operation goes through
 * ResultFileSystem, and FaultFinding turns the first fault that stops the work into the finding
 * the caller gets.
 */
#include "results/result_writer.h"

namespace marvolin::results {

namespace {

namespace fs = std::filesystem;

// Each step's fault told as the teacher reads it: a file missing once the
// folder was found means the folder went away.
enum class Step : unsigned char { kFolder, kWrite, kRename };

// The same fault reads differently by step: kMissing while checking the folder says that it does
// not exist, but during the write or the rename it says that the folder vanished.
Finding FaultFinding(FileError error, Step step, const fs::path& folder, std::string_view file_name) {
  const FindingPlace place{Utf8Of(folder), 0, 0, Field::kResults, 0};
  const std::string shown = Utf8Of(folder);
  auto finding = [&](FindingCode code) { return MakeFinding(code, Severity::kError, place, {shown}); };
  switch (error.fault) {
    case FileFault::kMissing:
      return finding(step == Step::kFolder ? FindingCode::kResultFolderMissing : FindingCode::kResultFolderVanished);
    case FileFault::kNotAFolder:
      return finding(step == Step::kFolder ? FindingCode::kResultNotAFolder : FindingCode::kResultFolderVanished);
    case FileFault::kGone:
      return finding(step == Step::kFolder ? FindingCode::kResultFolderMissing : FindingCode::kResultFolderVanished);
    case FileFault::kNoPermission:
      return finding(FindingCode::kResultFolderReadOnly);
    case FileFault::kFull:
      return finding(FindingCode::kResultDiskFull);
    case FileFault::kExists:
      // Only at the rename does a taken name mean the result's own. From the write step it means
      // that each temporary name tried was taken, which is told as a general write failure.
      if (step == Step::kRename) {
        return MakeFinding(FindingCode::kResultNameTaken, Severity::kError, place, {shown, std::string(file_name)});
      }
      break;
    case FileFault::kNone:
    case FileFault::kOther:
      break;
  }
  return MakeFinding(FindingCode::kResultWriteFailed, Severity::kError, place,
                     {shown, static_cast<long long>(error.number)});
}

// Hidden on Debian, and named so that no reader of results takes it for one.
std::string TemporaryName(std::string_view file_name, const RandomSource& random) {
  // The name ends in ".partial" and not in the results' extension, so a leftover is not picked up
  // by that extension.
  return "." + std::string(file_name) + "." + RandomBitsText(random) + ".partial";
}

}  // namespace

fs::path ResultsFolderPath(std::string_view folder, const fs::path& program_folder) {
  const fs::path chosen = PathFromUtf8(folder);
  return chosen.is_absolute() ? chosen : program_folder / chosen;
}

std::optional<Finding> WriteResultFile(const fs::path& folder, std::string_view file_name, std::string_view bytes,
                                       ResultFileSystem& files, const RandomSource& random) {
  // A FileError counts as true when it holds a fault.
  if (const FileError error = files.CheckFolder(folder)) {
    return FaultFinding(error, Step::kFolder, folder, file_name);
  }
  // A temporary name taken (a class's programs in one second) is drawn again.
  constexpr int kTries = 8;
  fs::path temporary;
  FileError error;
  for (int attempt = 0; attempt < kTries; ++attempt) {
    // Kept in the target folder, so that the later rename stays within one file system and need
    // not copy.
    temporary = folder / PathFromUtf8(TemporaryName(file_name, random));
    bool created = false;
    error = files.WriteNew(temporary, bytes, created);
    if (!error) {
      break;
    }
    // Remove only what this call created: on kExists the file of that name belongs to somebody
    // else.
    if (created) {
      files.Remove(temporary);
    }
    // A taken name is the one fault that new random bits can cure; any other ends the work at
    // once.
    if (error.fault != FileFault::kExists) {
      return FaultFinding(error, Step::kWrite, folder, file_name);
    }
  }
  // Still set only when all eight tries met a taken name.
  if (error) {
    return FaultFinding(error, Step::kWrite, folder, file_name);
  }
  // A taken final name is reported and not retried here, since the caller chose that name.
  if (const FileError renamed = files.RenameNew(temporary, folder / PathFromUtf8(file_name))) {
    files.Remove(temporary);
    return FaultFinding(renamed, Step::kRename, folder, file_name);
  }
  return std::nullopt;
}

}  // namespace marvolin::results
