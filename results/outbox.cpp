/*
 * Brings a pupil's result into its results folder, and holds it in an outbox on the same computer
 * when that fails. Delivery tries the folder first and the outbox second; a later flush goes
 * through the outbox and repeats the write for each file kept. All these writes go through one
 * helper that draws another name when the first is taken. Keeping and flushing must be given the
 * same folder text and the same base, since the outbox's name is derived from them.
 */
#include "results/outbox.h"

#include <cstdlib>

#include "bank/sha256.h"
#include "results/hmac_sha256.h"
#include "results/result_file.h"
#include "results/result_writer.h"

namespace marvolin::results {

namespace {

namespace fs = std::filesystem;

// A few fresh names for a name that is taken, which 48 random bits make as
// good as never twice.
constexpr int kNameTries = 3;

struct Written {
  // None once the file is written; otherwise the fault of the last try.
  std::optional<Finding> fault;
  std::string file_name;
};

Written WriteUnderFreeName(const fs::path& folder, std::string_view file_name, std::string_view bytes,
                           ResultFileSystem& files, const RandomSource& random) {
  Written written{std::nullopt, std::string(file_name)};
  for (int attempt = 0; attempt < kNameTries; ++attempt) {
    written.fault = WriteResultFile(folder, written.file_name, bytes, files, random);
    // Only a taken name is worth another try. Any other fault would not be cured by a new name, so
    // it ends the loop at once.
    if (!written.fault || written.fault->code != FindingCode::kResultNameTaken) {
      break;
    }
    written.file_name = WithFreshBits(written.file_name, random);
  }
  return written;
}

}  // namespace

fs::path DefaultOutboxBase() {
#ifdef _WIN32
  const wchar_t* local = _wgetenv(L"LOCALAPPDATA");
  // An unset or empty variable gives an empty path, which KeepInOutbox and FlushOutbox take to
  // mean that there is no outbox.
  return local != nullptr && *local != L'\0' ? fs::path(local) / "Marvolin" / "outbox" : fs::path();
#else
  const char* data = std::getenv("XDG_DATA_HOME");
  // A relative path is passed over in favour of HOME, as it would make the outbox depend on the
  // directory the program was started from.
  if (data != nullptr && fs::path(data).is_absolute()) {
    return fs::path(data) / "marvolin" / "outbox";
  }
  const char* home = std::getenv("HOME");
  return home != nullptr && fs::path(home).is_absolute() ? fs::path(home) / ".local" / "share" / "marvolin" / "outbox"
                                                         : fs::path();
#endif
}

fs::path OutboxFolder(const fs::path& outbox_base, std::string_view folder) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(folder.data());
  // The text is hashed as it stands, without resolving it as a path, so two spellings of one
  // folder have two outboxes. The first 8 bytes of the digest give the 16 hex digits.
  const Sha256Digest digest = Sha256(std::span<const unsigned char>(bytes, folder.size()));
  return outbox_base / HexText(std::span<const unsigned char>(digest.data(), 8));
}

std::optional<Finding> KeepInOutbox(const fs::path& outbox_base, std::string_view folder, std::string_view file_name,
                                    std::string_view bytes, ResultFileSystem& files, const RandomSource& random) {
  if (outbox_base.empty()) {
    return MakeFinding(FindingCode::kResultFolderMissing, Severity::kError, {"", 0, 0, Field::kResults, 0},
                       {std::string()});
  }
  const fs::path outbox = OutboxFolder(outbox_base, folder);
  // The folder must exist before the write. What this call returns is not looked at: the caller
  // learns only how the write itself went.
  files.MakeFolders(outbox);
  return WriteUnderFreeName(outbox, file_name, bytes, files, random).fault;
}

FlushReport FlushOutbox(std::string_view folder, const fs::path& program_folder, const fs::path& outbox_base,
                        ResultFileSystem& files, const RandomSource& random) {
  FlushReport report;
  if (outbox_base.empty()) {
    return report;
  }
  const fs::path outbox = OutboxFolder(outbox_base, folder);
  const fs::path target = ResultsFolderPath(folder, program_folder);
  for (const std::string& name : files.FilesIn(outbox)) {
    // Files with another ending or a leading dot are not taken for results and stay where they
    // are.
    if (!name.ends_with(kResultFileExtension) || name.starts_with('.')) {
      continue;
    }
    const std::optional<std::string> bytes = files.ReadSmallFile(outbox / PathFromUtf8(name), kMaxResultFileBytes);
    // A file that cannot be read or is over the size limit stays in the outbox and appears in
    // neither list of the report.
    if (!bytes) {
      continue;
    }
    const Written written = WriteUnderFreeName(target, name, *bytes, files, random);
    if (written.fault) {
      // A failure does not end the loop, so the remaining files still get their try.
      report.failed.push_back({name, *written.fault});
    } else {
      // Removal comes after the write, so that a stop between the two leaves two copies rather
      // than none. It goes by the old name, as the written one may have fresh bits.
      files.Remove(outbox / PathFromUtf8(name));
      report.moved.push_back(written.file_name);
    }
  }
  return report;
}

Delivery DeliverResult(std::string_view folder, const fs::path& program_folder, const fs::path& outbox_base,
                       std::string_view file_name, std::string_view bytes, ResultFileSystem& files,
                       const RandomSource& random) {
  Delivery delivery;
  const Written written =
      WriteUnderFreeName(ResultsFolderPath(folder, program_folder), file_name, bytes, files, random);
  delivery.file_name = written.file_name;
  if (!written.fault) {
    delivery.destination = Destination::kFolder;
    return delivery;
  }
  delivery.findings.push_back(*written.fault);
  // A value here is a fault, not a success: the outbox failed too. The destination then stays
  // kNowhere, and the findings hold the folder's fault first and the outbox's second.
  if (auto kept = KeepInOutbox(outbox_base, folder, file_name, bytes, files, random)) {
    delivery.findings.push_back(std::move(*kept));
    return delivery;
  }
  delivery.destination = Destination::kOutbox;
  return delivery;
}

}  // namespace marvolin::results
