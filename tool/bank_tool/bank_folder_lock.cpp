#include "tool/bank_tool/bank_folder_lock.h"

#include <fcntl.h>
#include <sys/stat.h>
#ifdef _WIN32
#include <io.h>
#include <share.h>
#else
#include <sys/file.h>
#include <unistd.h>
#endif

#include <cerrno>
#include <string>
#include <system_error>
#include <thread>
#include <utility>

#include "compiler/path_text.h"
#include "tool/bank_tool/bank_folder_writer.h"
#include "tool/bank_tool/tool_words.h"

namespace marvolin {
namespace {

// Why the lock's file cannot be opened, naming it: what stands under its
// name is either the tool's own, left by a run, or something in the way.
std::string LockProblem(const std::filesystem::path& file, int error, Language language) {
  std::error_code ignored;
  const std::filesystem::file_status status = std::filesystem::symlink_status(file, ignored);
  const std::string name = PathText(file);
  if (std::filesystem::is_symlink(status)) {
    return ToolWords(FindingCode::kLockIsLink, language, {name});
  }
  if (std::filesystem::is_directory(status)) {
    return ToolWords(FindingCode::kLockIsFolder, language, {name});
  }
  if (std::filesystem::exists(status) && (error == EACCES || error == EPERM)) {
    return ToolWords(FindingCode::kLockNotOpened, language, {name});
  }
  return ToolWords(FindingCode::kLockNotMade, language,
                   {name, DiskWords(std::error_code(error, std::generic_category()), language)});
}

}  // namespace

BankFolderLock::BankFolderLock(BankFolderLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), file_(std::move(other.file_)) {}

BankFolderLock& BankFolderLock::operator=(BankFolderLock&& other) noexcept {
  if (this != &other) {
    Release();
    fd_ = std::exchange(other.fd_, -1);
    file_ = std::move(other.file_);
  }
  return *this;
}

BankFolderLock::~BankFolderLock() { Release(); }

std::optional<std::string> BankFolderLock::Take(const std::filesystem::path& folder, std::chrono::milliseconds wait,
                                                Language language) {
  Release();
  const std::filesystem::path file = folder / kFileName;
  const auto until = std::chrono::steady_clock::now() + wait;
  for (;;) {
#ifdef _WIN32
    // Opened shared with nobody: a second run's open fails while this one
    // holds the file, and Windows lets go when the run ends in any way.
    int fd = -1;
    std::error_code ignored;
    const errno_t opened =
        ::_wsopen_s(&fd, file.c_str(), _O_RDWR | _O_CREAT | _O_BINARY, _SH_DENYRW, _S_IREAD | _S_IWRITE);
    if (opened == 0) {
      fd_ = fd;
      file_ = file;
      return std::nullopt;
    }
    if (opened != EACCES || std::filesystem::is_directory(std::filesystem::symlink_status(file, ignored))) {
      return LockProblem(file, opened, language);
    }
#else
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) {
      return LockProblem(file, errno, language);
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
      // The run before may have removed the file it held while this one
      // waited on it: only the file under the name counts.
      struct stat held {};
      struct stat named {};
      if (::fstat(fd, &held) == 0 && ::stat(file.c_str(), &named) == 0 && held.st_ino == named.st_ino &&
          held.st_dev == named.st_dev) {
        fd_ = fd;
        file_ = file;
        return std::nullopt;
      }
      ::close(fd);
      continue;
    }
    ::close(fd);
#endif
    if (std::chrono::steady_clock::now() >= until) {
      return ToolWords(FindingCode::kLockBusy, language, {PathText(folder)});
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
}

void BankFolderLock::Release() {
  if (fd_ < 0) {
    return;
  }
#ifdef _WIN32
  // Windows removes no file that is open.
  ::_close(fd_);
  std::error_code ignored;
  std::filesystem::remove(file_, ignored);
#else
  ::unlink(file_.c_str());
  ::close(fd_);
#endif
  fd_ = -1;
}

}  // namespace marvolin
