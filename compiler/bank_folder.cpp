// The folder reader: bank.json and the pictures from the disk, handed to the
// reader of the bank's text.
#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>

#include "compiler/bank_reader.h"
#include "compiler/path_text.h"

namespace marvolin {
namespace {

namespace fs = std::filesystem;

std::optional<std::string> ReadFile(const fs::path& path) {
  std::error_code error;
  if (!fs::is_regular_file(path, error)) {
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in.is_open()) {
    return std::nullopt;
  }
  std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) {
    return std::nullopt;
  }
  return bytes;
}

// True when the real path lies under the real folder: a link, or a linked
// folder on the way, may lead out of it.
bool Within(const fs::path& real_folder, const fs::path& real_path) {
  const auto [end, rest] = std::mismatch(real_folder.begin(), real_folder.end(), real_path.begin(), real_path.end());
  return end == real_folder.end() && rest != real_path.end();
}

PictureFile FetchPicture(const fs::path& folder, const fs::path& real_folder, const std::string& name) {
  const fs::path path = folder / fs::path(std::u8string(name.begin(), name.end()));
  PictureFile file;
  file.shown_as = PathText(path);
  std::error_code error;
  if (!fs::exists(path, error)) {
    return file;
  }
  const fs::path real_path = fs::canonical(path, error);
  file.found = PictureFile::Found::kNotAFile;
  if (!error && real_path == real_folder) {
    return file;  // the folder itself, named as "."
  }
  if (error || !Within(real_folder, real_path)) {
    file.found = PictureFile::Found::kOutside;
    return file;
  }
  if (!fs::is_regular_file(real_path, error)) {
    return file;
  }
  file.size = static_cast<std::size_t>(fs::file_size(real_path, error));
  if (error) {
    return file;
  }
  if (file.size > kMaxPictureBytes) {
    file.found = PictureFile::Found::kYes;  // too large to be worth reading
    return file;
  }
  const auto bytes = ReadFile(real_path);
  if (!bytes) {
    return file;
  }
  file.found = PictureFile::Found::kYes;
  file.size = bytes->size();
  file.bytes.assign(bytes->begin(), bytes->end());
  return file;
}

}  // namespace

ReadResult ReadBank(const fs::path& folder, const PictureDecoder& decode) {
  const fs::path path = folder / kBankFileName;
  const std::string bank_file = PathText(path);
  ReadResult failed;
  const auto fail = [&](FindingCode code, std::vector<FindingValue> values = {}) {
    FindingPlace place;
    place.file = bank_file;
    failed.findings.push_back(MakeFinding(code, Severity::kError, place, std::move(values)));
    return failed;
  };
  std::error_code error;
  if (!fs::exists(path, error)) {
    return fs::is_directory(folder, error) ? fail(FindingCode::kBankFileMissing)
                                           : fail(FindingCode::kBankFileMissingNoFolder, {PathText(folder)});
  }
  const auto text = ReadFile(path);
  if (!text) {
    return fail(FindingCode::kBankFileUnreadable);
  }
  const fs::path real_folder = fs::canonical(folder);
  const PictureFiles pictures = [&](const std::string& name) { return FetchPicture(folder, real_folder, name); };
  return ReadBank(bank_file, *text, pictures, decode);
}

}  // namespace marvolin
