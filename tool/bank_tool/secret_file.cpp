/*
 * Puts a secret's file on disk in whole or not at all, and turns a secret into text and back.
 * PlaceSecretFile refuses what it must not overwrite, has WriteNew fill a fresh file in the same
 * folder, and then has PutInPlace give that file its final name. Windows and POSIX each have their
 * own pair of these two steps. SecretOfFileText reads back what SecretFileText writes for a secret
 * of kTeacherSecretBytes bytes.
 */
#include "tool/bank_tool/secret_file.h"

#include <cerrno>
#include <random>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace marvolin {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kFirstLine = "Marvolin results secret";

// The same folder keeps both names on one file system, which rename and link need.
fs::path NewFileBeside(const fs::path& file) {
  std::random_device seed;
  fs::path fresh = file;
  fresh += ".new-" + std::to_string(seed()) + std::to_string(seed());
  return fresh;
}

#ifdef _WIN32
// The profile's folder is the user's own: the file takes its rights.
bool WriteNew(const fs::path& file, std::span<const unsigned char> bytes) {
  HANDLE handle = CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    return false;
  }
  DWORD written = 0;
  const bool whole = WriteFile(handle, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) != 0 &&
                     written == bytes.size() && FlushFileBuffers(handle) != 0;
  return CloseHandle(handle) != 0 && whole;
}

Placed PutInPlace(const fs::path& from, const fs::path& to, bool replace) {
  const DWORD flags = MOVEFILE_WRITE_THROUGH | (replace ? MOVEFILE_REPLACE_EXISTING : 0);
  if (MoveFileExW(from.c_str(), to.c_str(), flags) != 0) {
    return Placed::kWritten;
  }
  // Read before DeleteFileW, which can set another error.
  const DWORD error = GetLastError();
  DeleteFileW(from.c_str());
  return error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS ? Placed::kExists : Placed::kFailed;
}
#else
bool WriteNew(const fs::path& file, std::span<const unsigned char> bytes) {
  // O_EXCL makes sure the file is a new one, and 0600 leaves it to its owner alone.
  const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (descriptor < 0) {
    return false;
  }
  std::size_t done = 0;
  // write may take fewer bytes than asked: if it takes 20 of 32, the next round starts at byte 20
  // with 12 to go.
  while (done < bytes.size()) {
    const ssize_t wrote = ::write(descriptor, bytes.data() + done, bytes.size() - done);
    if (wrote < 0 && errno == EINTR) {
      continue;
    }
    if (wrote <= 0) {
      break;
    }
    done += static_cast<std::size_t>(wrote);
  }
  // The bytes must reach the disk before the file gets its final name, or a crash could leave that
  // name on an incomplete file.
  const bool whole = done == bytes.size() && ::fsync(descriptor) == 0;
  return ::close(descriptor) == 0 && whole;
}

// A hard link is made only where no file is: the one step that never
// writes over another's secret.
Placed PutInPlace(const fs::path& from, const fs::path& to, bool replace) {
  Placed placed = Placed::kWritten;
  if (replace) {
    placed = ::rename(from.c_str(), to.c_str()) == 0 ? Placed::kWritten : Placed::kFailed;
  } else if (::link(from.c_str(), to.c_str()) != 0) {
    placed = errno == EEXIST ? Placed::kExists : Placed::kFailed;
  }
  ::unlink(from.c_str());
  // Syncing the folder makes the new name itself last through a crash. The outcome is already
  // settled, so a failure here does not change it.
  const int folder = ::open(to.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder >= 0) {
    ::fsync(folder);
    ::close(folder);
  }
  return placed;
}
#endif

int HexDigit(char c) {
  if (c >= '0' && c <= '9') {
    return c - '0';
  }
  if (c >= 'a' && c <= 'f') {
    return c - 'a' + 10;
  }
  if (c >= 'A' && c <= 'F') {
    return c - 'A' + 10;
  }
  return -1;
}

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) {
    return {};
  }
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace

Placed PlaceSecretFile(const fs::path& file, std::span<const unsigned char> bytes, bool replace) {
  std::error_code error;
  // symlink_status does not follow a link, so a link is seen as one and refused, even with
  // replace.
  const fs::file_status status = fs::symlink_status(file, error);
  if (status.type() != fs::file_type::not_found && status.type() != fs::file_type::regular) {
    return Placed::kExists;  // a folder, a link, a device: never written through
  }
  // An early answer; a file that appears after this check is still refused by PutInPlace.
  if (!replace && status.type() == fs::file_type::regular) {
    return Placed::kExists;
  }
  const fs::path fresh = NewFileBeside(file);
  if (!WriteNew(fresh, bytes)) {
    fs::remove(fresh, error);
    return Placed::kFailed;
  }
  return PutInPlace(fresh, file, replace);
}

std::string SecretFileText(std::span<const unsigned char> secret) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text(kFirstLine);
  text += '\n';
  for (const unsigned char byte : secret) {
    // High half first: 0xa7 gives "a7", which SecretOfFileText reads back as 10 * 16 + 7 = 167.
    text += kDigits[byte >> 4U];
    text += kDigits[byte & 15U];
  }
  text += '\n';
  return text;
}

std::optional<TeacherSecret> SecretOfFileText(std::string_view text) {
  if (text.starts_with("\xEF\xBB\xBF")) {
    text.remove_prefix(3);  // a byte-order mark, as Notepad writes it
  }
  const std::size_t line_end = text.find('\n');
  // Trimming lets a first line that ends in CR LF match too.
  if (line_end == std::string_view::npos || Trimmed(text.substr(0, line_end)) != kFirstLine) {
    return std::nullopt;
  }
  const std::string_view digits = Trimmed(text.substr(line_end + 1));
  // Blanks around the digits are dropped, but one among them either spoils the length or fails in
  // HexDigit.
  if (digits.size() != 2 * kTeacherSecretBytes) {
    return std::nullopt;
  }
  TeacherSecret secret;
  for (std::size_t i = 0; i < digits.size(); i += 2) {
    const int high = HexDigit(digits[i]);
    const int low = HexDigit(digits[i + 1]);
    if (high < 0 || low < 0) {
      return std::nullopt;
    }
    secret.push_back(static_cast<unsigned char>(high * 16 + low));
  }
  return secret;
}

}  // namespace marvolin
