#include "tool/bank_tool/bank_replacement.h"

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <random>
#include <set>
#include <system_error>
#include <vector>

#include "bank/compiler/bank_reader.h"
#include "bank/compiler/path_text.h"
#include "tool/bank_tool/bank_folder_writer.h"
#include "tool/compiler/bank_checks.h"

namespace marvolin {
namespace {

namespace fs = std::filesystem;

// The old bank.json, kept in the staging folder until the new one is in
// place, so that a later run knows which pictures were the old bank's.
constexpr const char* kReplacedBank = "replaced-bank.json";

bool IsStaging(const fs::path& entry) { return PathText(entry.filename()).starts_with(kStagingPrefix); }

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) {
    text.replace(at, from.size(), to);
  }
  return text;
}

// The pictures a bank.json names, read leniently: an old bank may be one
// with faults. Only names that stay inside the folder are given.
std::set<std::string> PicturesNamedBy(const fs::path& bank_json) {
  std::set<std::string> names;
  std::ifstream in(bank_json, std::ios::binary);
  if (!in) {
    return names;
  }
  const nlohmann::json json =
      nlohmann::json::parse(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>(), nullptr, false);
  if (!json.is_object() || !json.contains("questions") || !json["questions"].is_array()) {
    return names;
  }
  for (const auto& question : json["questions"]) {
    if (question.is_object() && question.contains("image") && question["image"].is_string()) {
      const fs::path name = PathOf(question["image"].get<std::string>()).lexically_normal();
      if (!name.empty() && name.is_relative() && *name.begin() != "..") {
        const std::u8string text = name.generic_u8string();
        names.insert(std::string(text.begin(), text.end()));
      }
    }
  }
  return names;
}

// Removes the pictures that only the given banks named, not the folder's
// bank.json, and folders they leave empty.
void RemovePicturesOnlyNamedBy(const fs::path& folder, const std::vector<fs::path>& banks) {
  const std::set<std::string> kept = PicturesNamedBy(folder / kBankFileName);
  std::error_code ignored;
  for (const fs::path& bank : banks) {
    for (const std::string& name : PicturesNamedBy(bank)) {
      if (kept.contains(name) || !fs::is_regular_file(fs::symlink_status(folder / PathOf(name), ignored))) {
        continue;
      }
      fs::remove(folder / PathOf(name), ignored);
      for (fs::path parent = PathOf(name).parent_path(); !parent.empty(); parent = parent.parent_path()) {
        if (!fs::is_empty(folder / parent, ignored) || !fs::remove(folder / parent, ignored)) {
          break;
        }
      }
    }
  }
}

// A staging folder of a run that was stopped: what it moved in goes, the
// bank.json in place stays whichever it is.
void ClearStale(const fs::path& folder) {
  std::error_code error;
  std::vector<fs::path> stale;
  for (const auto& entry : fs::directory_iterator(folder, error)) {
    if (IsStaging(entry.path()) && entry.is_directory(error)) {
      stale.push_back(entry.path());
    }
  }
  for (const fs::path& staging : stale) {
    RemovePicturesOnlyNamedBy(folder, {staging / kBankFileName, staging / kReplacedBank});
    fs::remove_all(staging, error);
  }
}

std::error_code MakeStaging(const fs::path& folder, fs::path& staging) {
  std::random_device seed;
  std::error_code error;
  for (int attempt = 0; attempt < 100; ++attempt) {
    staging = folder / (std::string(kStagingPrefix) + std::to_string(seed()));
    if (fs::create_directory(staging, error)) {
      return {};
    }
    if (error) {
      return error;
    }
  }
  return std::make_error_code(std::errc::file_exists);
}

bool SameBytes(const fs::path& a, const fs::path& b) {
  std::error_code error;
  if (!fs::is_regular_file(a, error) || !fs::is_regular_file(b, error)) {
    return false;
  }
  std::ifstream x(a, std::ios::binary);
  std::ifstream y(b, std::ios::binary);
  return std::equal(std::istreambuf_iterator<char>(x), std::istreambuf_iterator<char>(),
                    std::istreambuf_iterator<char>(y), std::istreambuf_iterator<char>());
}

// Moves the new pictures next to the old ones (their names differ by their
// digest) and then bank.json over the old one: that one rename is the step
// from the old bank to the new.
std::error_code MoveIn(const fs::path& staging, const fs::path& folder, const BankDocument& bank) {
  std::error_code error;
  if (fs::exists(folder / kBankFileName, error)) {
    fs::copy_file(folder / kBankFileName, staging / kReplacedBank, error);
    if (error) {
      return error;
    }
  }
  for (std::size_t k = 0; k < bank.questions.size(); ++k) {
    const auto& image = bank.questions[k].image;
    if (image.empty()) {
      continue;
    }
    const std::string name = PictureName(static_cast<int>(k) + 1, image);
    fs::create_directories((folder / name).parent_path(), error);
    if (error) {
      return error;
    }
    if (fs::exists(folder / name, error)) {
      if (!SameBytes(folder / name, staging / name)) {
        return std::make_error_code(std::errc::file_exists);
      }
      continue;
    }
    fs::rename(staging / name, folder / name, error);
    if (error) {
      return error;
    }
  }
  fs::rename(staging / kBankFileName, folder / kBankFileName, error);
  return error;
}

}  // namespace

std::optional<std::string> FolderProblem(const fs::path& folder, bool replace) {
  std::error_code error;
  if (!fs::exists(folder, error)) {
    return std::nullopt;
  }
  if (!fs::is_directory(folder, error)) {
    return PathText(folder) + ": exists and is not a folder; give the name of a new folder";
  }
  if (fs::exists(folder / kBankFileName, error)) {
    if (replace) {
      return std::nullopt;
    }
    return PathText(folder) +
           ": holds a bank already (bank.json); add --replace to replace it (its pictures go with it), or give a new "
           "folder";
  }
  for (const auto& entry : fs::directory_iterator(folder, error)) {
    if (!IsStaging(entry.path())) {
      return PathText(folder) +
             ": the folder holds other files and no bank.json; give a new or empty folder, or a bank folder to "
             "replace";
    }
  }
  return std::nullopt;
}

std::optional<std::string> PutBankInPlace(const BankDocument& bank, const fs::path& folder, std::ostream& err) {
  const std::string where = PathText(folder) + ": the bank cannot be written: ";
  std::error_code error;
  const bool created = !fs::exists(folder, error);
  fs::create_directories(folder, error);
  if (error) {
    return where + DiskWords(error);
  }
  ClearStale(folder);
  fs::path staging;
  error = MakeStaging(folder, staging);
  std::optional<std::string> failure;
  if (error) {
    failure = where + DiskWords(error);
  } else if (const auto written = WriteBankFolder(bank, staging)) {
    failure = where + *written;
  } else {
    const ReadResult check = ReadBankFolder(staging);
    for (const std::string& message : check.errors) {
      err << Replaced(message, PathText(staging), PathText(folder)) << '\n';
    }
    if (!check.ok()) {
      failure = "no bank written: the imported bank does not pass the build's checks";
    } else if ((error = MoveIn(staging, folder, bank))) {
      failure = where + DiskWords(error);
    }
  }
  // After a failure the folder's bank.json is still the old one; what the
  // run moved in goes again. After success the old bank's pictures go.
  RemovePicturesOnlyNamedBy(folder, {staging / kBankFileName, staging / kReplacedBank});
  fs::remove_all(staging, error);
  if (failure && created) {
    fs::remove(folder, error);  // only when empty: nothing of the teacher's is in a folder made here
  }
  return failure;
}

}  // namespace marvolin
