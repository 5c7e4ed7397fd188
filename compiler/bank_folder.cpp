// The folder reader: bank.json and the pictures from the disk, handed to the
// reader of the bank's text.
#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <optional>
#include <system_error>

#include "compiler/bank_reader.h"
#include "compiler/path_text.h"
#include "compiler/teacher_file.h"

namespace marvolin {
namespace {

namespace fs = std::filesystem;

// At most `limit` bytes and one more, so that a file growing while it is
// read is still told from one of the size allowed.
std::optional<std::string> ReadFile(const fs::path& path, std::size_t limit) {
  std::error_code error;
  if (!fs::is_regular_file(path, error)) {
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in.is_open()) {
    return std::nullopt;
  }
  std::string bytes;
  std::array<char, 65536> chunk{};
  while (bytes.size() <= limit && in.read(chunk.data(), chunk.size()).gcount() > 0) {
    bytes.append(chunk.data(), static_cast<std::size_t>(in.gcount()));
  }
  if (in.bad()) {
    return std::nullopt;
  }
  return bytes;
}

long long MegabyteCount(std::uintmax_t bytes) {
  constexpr std::uintmax_t kMegabyte = std::uintmax_t{1024} * 1024;
  return static_cast<long long>((bytes + kMegabyte - 1) / kMegabyte);
}

// True when the real path lies under the real folder: a link, or a linked
// folder on the way, may lead out of it.
bool Within(const fs::path& real_folder, const fs::path& real_path) {
  // Compares whole path parts, not letters: "/a/bank" and "/a/bank2/x" part ways at the third
  // part, while a test of the plain text would find a common start. The second condition refuses
  // the folder itself.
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
  const auto bytes = ReadFile(real_path, kMaxPictureBytes);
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
  const TeacherFile text = ReadTeacherFile(path, kMaxBankFileBytes);
  if (text.refused == TeacherFile::Refused::kTooLarge) {
    return fail(FindingCode::kBankFileTooLarge, {MegabyteCount(text.size), MegabyteCount(kMaxBankFileBytes)});
  }
  if (text.refused != TeacherFile::Refused::kNo) {
    return fail(FindingCode::kBankFileUnreadable);
  }
  const fs::path real_folder = fs::canonical(folder);
  const PictureFiles pictures = [&](const std::string& name) { return FetchPicture(folder, real_folder, name); };
  return ReadBank(bank_file, text.bytes, pictures, decode);
}

}  // namespace marvolin
