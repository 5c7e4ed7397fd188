#include "tool/bank_tool/bank_replacement.h"

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <random>
#include <set>
#include <system_error>
#include <utility>
#include <vector>

#include "compiler/bank_check_words.h"
#include "compiler/bank_checks.h"
#include "compiler/bank_reader.h"
#include "compiler/path_text.h"
#include "tool/bank_tool/bank_folder_lock.h"
#include "tool/bank_tool/bank_folder_writer.h"
#include "tool/bank_tool/tool_words.h"

namespace marvolin {
namespace {

namespace fs = std::filesystem;

// The old bank.json, kept in the staging folder until the new one is in
// place, so that a later run knows which pictures were the old bank's.
constexpr const char* kReplacedBank = "replaced-bank.json";
// The staging folder's mark, written first and removed last, holding the
// folder's own name: a folder the teacher made or copied has none that fits.
constexpr const char* kMark = "marvolin-bank-staging";

std::string MarkOf(const fs::path& staging) {
  return "marvolin-bank staging folder " + PathText(staging.filename()) + "\n";
}

std::string Contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool HasStagingName(const fs::path& entry) { return PathText(entry.filename()).starts_with(kStagingPrefix); }

bool IsPlainFolder(const fs::path& path) {
  std::error_code error;
  return fs::is_directory(fs::symlink_status(path, error));
}

// A staging folder this tool made: its mark names it.
bool IsOurStaging(const fs::path& staging) {
  std::error_code error;
  return HasStagingName(staging) && IsPlainFolder(staging) &&
         fs::is_regular_file(fs::symlink_status(staging / kMark, error)) &&
         Contents(staging / kMark) == MarkOf(staging);
}

// A staging folder whose run stopped before its mark was whole: nothing but
// the start of the mark in it.
bool IsUnmarkedStart(const fs::path& staging) {
  if (!HasStagingName(staging) || !IsPlainFolder(staging)) {
    return false;
  }
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(staging, error)) {
    if (entry.path().filename() != kMark || !MarkOf(staging).starts_with(Contents(entry.path()))) {
      return false;
    }
  }
  return !error;
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) {
    text.replace(at, from.size(), to);
  }
  return text;
}

// The pictures a bank.json names, read leniently: an old bank may be one
// with faults.
std::set<std::string> PicturesNamedBy(const fs::path& bank_json) {
  std::set<std::string> names;
  std::error_code error;
  if (!fs::is_regular_file(fs::symlink_status(bank_json, error))) {
    return names;
  }
  const nlohmann::json json = nlohmann::json::parse(Contents(bank_json), nullptr, false);
  if (!json.is_object() || !json.contains("questions") || !json["questions"].is_array()) {
    return names;
  }
  for (const auto& question : json["questions"]) {
    if (question.is_object() && question.contains("image") && question["image"].is_string()) {
      names.insert(question["image"].get<std::string>());
    }
  }
  return names;
}

class Placement {
 public:
  Placement(const BankDocument& bank, fs::path folder, const Placing& placing, std::ostream& err)
      : bank_(bank), folder_(std::move(folder)), placing_(placing), err_(err) {}

  std::optional<std::string> Run() {
    ClearStale();
    if (auto problem = FolderProblem(folder_, placing_.replace, placing_.language)) {
      return problem;
    }
    std::optional<std::string> failure;
    const std::error_code error = MakeStaging();
    if (error) {
      if (IsUnmarkedStart(staging_) || IsOurStaging(staging_)) {
        Clear(staging_);
      }
      return CannotBeWritten(error);
    }
    try {
      failure = Fill();
    } catch (...) {
      // A fault of the tool's own clears up as a failure does; a stop
      // before a change (a test's power cut) leaves the disk as it is.
      if (!stopped_) {
        Clear(staging_);
      }
      throw;
    }
    // After a failure the folder's bank.json is still the old one; what the
    // run moved in goes again. After success the old bank's pictures go.
    Clear(staging_);
    return failure;
  }

 private:
  std::optional<std::string> Fill() {
    Change();
    if (const auto written = WriteBankFolder(bank_, staging_, placing_.language)) {
      return ToolWords(FindingCode::kBankCannotBeWritten, placing_.language, {PathText(folder_), *written});
    }
    ReadResult check = ReadBankFolder(staging_);
    for (Finding& finding : check.findings) {
      finding.place.file = Replaced(finding.place.file, PathText(staging_), PathText(folder_));
    }
    for (const std::string& message : BankFindingLines(check.findings, Severity::kError, placing_.language)) {
      err_ << message << '\n';
    }
    if (!check.ok() && !placing_.unfinished) {
      return ToolWords(FindingCode::kBankNotWrittenChecks, placing_.language);
    }
    if (const std::error_code error = MoveIn()) {
      return CannotBeWritten(error);
    }
    return std::nullopt;
  }

  [[nodiscard]] std::string CannotBeWritten(const std::error_code& error) const {
    return ToolWords(FindingCode::kBankCannotBeWritten, placing_.language,
                     {PathText(folder_), DiskWords(error, placing_.language)});
  }

  void Change() const {
    if (placing_.before_each_change) {
      try {
        placing_.before_each_change();
      } catch (...) {
        stopped_ = true;
        throw;
      }
    }
  }

  // Removes a picture that one of the given banks named, when the folder's
  // bank.json does not name it and it is one the tool wrote into images/;
  // never bank.json, never a file of the teacher's.
  void RemovePictures(const std::set<std::string>& named) const {
    const std::set<std::string> kept = PicturesNamedBy(folder_ / kBankFileName);
    std::error_code ignored;
    for (const std::string& name : named) {
      if (!kept.contains(name) && IsToolPicture(folder_, name)) {
        Change();
        fs::remove(folder_ / PathOf(name), ignored);
      }
    }
    if (IsPlainFolder(folder_ / "images") && fs::is_empty(folder_ / "images", ignored)) {
      Change();
      fs::remove(folder_ / "images", ignored);
    }
  }

  // A staging folder of this tool, its run over or stopped: when its
  // bank.json is still in it the switch was not made, and the pictures it
  // moved in go; when it is not, the switch was made, and the replaced
  // bank's pictures go. The bank.json in place stays, whichever it is.
  void Clear(const fs::path& staging) const {
    std::error_code ignored;
    const bool switched = !fs::exists(fs::symlink_status(staging / kBankFileName, ignored));
    RemovePictures(PicturesNamedBy(staging / (switched ? kReplacedBank : kBankFileName)));
    // Only the files a run writes into it, the mark last: a staging folder
    // is the tool's for as long as it is marked.
    for (const auto& entry : fs::directory_iterator(staging / "images", ignored)) {
      const std::string name = PathText(entry.path().filename());
      if (name.size() == 16 && name.starts_with("q") && name.ends_with(".jpg")) {
        Change();
        fs::remove(entry.path(), ignored);
      }
    }
    for (const char* name : {"images", kBankFileName, kReplacedBank, kMark}) {
      Change();
      fs::remove(staging / name, ignored);
    }
    Change();
    fs::remove(staging, ignored);
    SyncFolder(folder_);
  }

  void ClearStale() const {
    std::error_code error;
    std::vector<fs::path> stale;
    for (const auto& entry : fs::directory_iterator(folder_, error)) {
      if (IsOurStaging(entry.path()) || IsUnmarkedStart(entry.path())) {
        stale.push_back(entry.path());
      }
    }
    for (const fs::path& staging : stale) {
      Clear(staging);
    }
  }

  std::error_code MakeStaging() {
    std::random_device seed;
    std::error_code error;
    for (int attempt = 0; attempt < 100; ++attempt) {
      staging_ = folder_ / (std::string(kStagingPrefix) + std::to_string(seed()));
      Change();
      if (fs::create_directory(staging_, error)) {
        Change();
        return WriteFile(staging_ / kMark, MarkOf(staging_), true);
      }
      if (error) {
        return error;
      }
    }
    return std::make_error_code(std::errc::file_exists);
  }

  // Moves the new pictures next to the old ones (their names differ by their
  // digest) and then bank.json over the old one: that one rename is the step
  // from the old bank to the new.
  [[nodiscard]] std::error_code MoveIn() const {
    std::error_code error;
    if (fs::exists(folder_ / kBankFileName, error)) {
      Change();
      fs::copy_file(folder_ / kBankFileName, staging_ / kReplacedBank, error);
      if (!error) {
        error = SyncFolder(staging_);
      }
      if (error) {
        return error;
      }
    }
    bool pictures = false;
    for (std::size_t k = 0; k < bank_.questions.size(); ++k) {
      const auto& image = bank_.questions[k].image;
      if (image.empty()) {
        continue;
      }
      pictures = true;
      const std::string name = PictureName(static_cast<int>(k) + 1, image);
      if (!IsPlainFolder(folder_ / "images")) {
        Change();
        fs::create_directory(folder_ / "images", error);
        if (error) {
          return error;
        }
      }
      if (fs::exists(fs::symlink_status(folder_ / PathOf(name), error))) {
        if (!IsToolPicture(folder_, name)) {
          return std::make_error_code(std::errc::file_exists);
        }
        continue;  // the old bank's picture, the same bytes
      }
      Change();
      fs::rename(staging_ / name, folder_ / PathOf(name), error);
      if (error) {
        return error;
      }
    }
    if (pictures && (error = SyncFolder(folder_ / "images"))) {
      return error;
    }
    Change();
    fs::rename(staging_ / kBankFileName, folder_ / kBankFileName, error);
    if (!error) {
      // The new bank is in place whatever the disk says of the sync now.
      SyncFolder(folder_);
    }
    return error;
  }

  const BankDocument& bank_;
  const fs::path folder_;
  const Placing& placing_;
  std::ostream& err_;
  fs::path staging_;
  mutable bool stopped_ = false;
};

}  // namespace

std::optional<std::string> FolderProblem(const fs::path& folder, bool replace, Language language) {
  std::error_code error;
  if (!fs::exists(folder, error)) {
    return std::nullopt;
  }
  if (!fs::is_directory(folder, error)) {
    return ToolWords(FindingCode::kFolderIsFile, language, {PathText(folder)});
  }
  if (fs::exists(folder / kBankFileName, error)) {
    if (replace) {
      return std::nullopt;
    }
    return ToolWords(FindingCode::kFolderHoldsBank, language, {PathText(folder)});
  }
  const auto tools = [&folder](const fs::path& entry) {
    if (entry.filename() == BankFolderLock::kFileName || IsOurStaging(entry) || IsUnmarkedStart(entry)) {
      return true;
    }
    // Pictures of a first import that was stopped before its bank.json
    // was in place.
    std::error_code ignored;
    if (entry.filename() != "images" || !IsPlainFolder(entry)) {
      return false;
    }
    for (const auto& picture : fs::directory_iterator(entry, ignored)) {
      if (!IsToolPicture(folder, "images/" + PathText(picture.path().filename()))) {
        return false;
      }
    }
    return true;
  };
  for (const auto& entry : fs::directory_iterator(folder, error)) {
    if (!tools(entry.path())) {
      return ToolWords(FindingCode::kFolderHoldsOtherFiles, language, {PathText(folder)});
    }
  }
  return std::nullopt;
}

std::optional<std::string> PutBankInPlace(const BankDocument& bank, const fs::path& folder, const Placing& placing,
                                          std::ostream& err) {
  std::error_code error;
  const bool created = !fs::exists(folder, error);
  if (placing.before_each_change) {
    placing.before_each_change();
  }
  fs::create_directories(folder, error);
  if (error) {
    return ToolWords(FindingCode::kBankCannotBeWritten, placing.language,
                     {PathText(folder), DiskWords(error, placing.language)});
  }
  // Only when empty: nothing of the teacher's is in a folder made here.
  const auto remove_made = [&] {
    if (created) {
      fs::remove(folder, error);
    }
  };
  std::optional<std::string> failure;
  try {
    BankFolderLock lock;
    failure = lock.Take(folder, placing.lock_wait, placing.language);
    if (!failure) {
      failure = Placement(bank, folder, placing, err).Run();
    }
  } catch (...) {
    remove_made();
    throw;
  }
  if (failure) {
    remove_made();
  }
  return failure;
}

}  // namespace marvolin
