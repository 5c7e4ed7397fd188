#include "packaging/removal_on_stop.h"

#ifdef __linux__
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <csignal>
#include <cstring>
#include <mutex>
#include <string>
#endif

namespace marvolin {

#ifdef __linux__
namespace {

// The folders, as the handler reads them: fixed slots, since a handler may
// neither allocate nor take a lock. A slot's path is written before it is
// marked taken, and it is marked free before it is written again.
struct Slot {
  std::atomic<bool> taken{false};
  std::array<char, 4096> path{};
};
std::array<Slot, 8> slots;
std::mutex owners;  // between the run's own threads, never in the handler

// Only calls that a signal handler may make: no allocation, no locks. A
// run's folders are a few levels deep; the limit keeps the stack bounded.
// Whether it is gone.
bool RemoveTree(int parent, const char* name, int depth) {
  if (::unlinkat(parent, name, 0) == 0) {
    return true;
  }
  const int folder = depth == 0 ? -1 : ::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (folder < 0) {
    return false;
  }
  std::array<char, 2048> entries{};
  // Each pass starts over, as removing entries may move the others; a pass
  // that removes nothing ends it.
  for (bool removed = true; removed && ::lseek(folder, 0, SEEK_SET) == 0;) {
    removed = false;
    for (ssize_t size = 0; (size = ::getdents64(folder, entries.data(), entries.size())) > 0;) {
      for (ssize_t at = 0; at < size;) {
        const auto* entry = reinterpret_cast<const dirent64*>(entries.data() + at);
        at += entry->d_reclen;
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0) {
          removed = RemoveTree(folder, entry->d_name, depth - 1) || removed;
        }
      }
    }
  }
  ::close(folder);
  return ::unlinkat(parent, name, AT_REMOVEDIR) == 0;
}

void RemoveAndStop(int signal) {
  for (Slot& slot : slots) {
    if (slot.taken.load()) {
      RemoveTree(AT_FDCWD, slot.path.data(), 16);
    }
  }
  // SA_RESETHAND has put the default action back: the signal, raised again,
  // ends the process as it would have without the handler.
  std::raise(signal);
}

void Handle() {
  static const bool handled = [] {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
      struct sigaction old {};
      if (::sigaction(signal, nullptr, &old) != 0 || old.sa_handler != SIG_DFL) {
        continue;  // ignored, or handled by the program
      }
      struct sigaction action {};
      action.sa_handler = RemoveAndStop;
      action.sa_flags = SA_RESETHAND;
      sigemptyset(&action.sa_mask);
      ::sigaction(signal, &action, nullptr);
    }
    return true;
  }();
  (void)handled;
}

}  // namespace

void RemoveOnStop(const std::filesystem::path& folder) {
  const std::string path = folder.string();
  const std::lock_guard lock(owners);
  Handle();
  for (Slot& slot : slots) {
    if (!slot.taken.load() && path.size() < slot.path.size()) {
      std::memcpy(slot.path.data(), path.c_str(), path.size() + 1);
      slot.taken.store(true);
      return;
    }
  }
}

void ForgetOnStop(const std::filesystem::path& folder) {
  const std::string path = folder.string();
  const std::lock_guard lock(owners);
  for (Slot& slot : slots) {
    if (slot.taken.load() && path == slot.path.data()) {
      slot.taken.store(false);
    }
  }
}
#else
// Windows: the scratch folder is in the user's own temporary folder, which
// other users cannot read.
void RemoveOnStop(const std::filesystem::path& /*folder*/) {}
void ForgetOnStop(const std::filesystem::path& /*folder*/) {}
#endif

}  // namespace marvolin
