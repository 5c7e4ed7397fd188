#pragma once

#include <sys/mount.h>

#include <filesystem>
#include <string>
#include <utility>

namespace marvolin::results {

// A small tmpfs mounted on a folder for one test: a read-only or a full disk
// as a school's share or stick is. Mounting needs root; a test skips when
// `mounted()` is false.
class ScratchMount {
 public:
  ScratchMount(std::filesystem::path where, const std::string& options) : where_(std::move(where)) {
    std::filesystem::create_directories(where_);
    mounted_ = mount("marvolin-scratch", where_.c_str(), "tmpfs", 0, options.c_str()) == 0;
  }
  ScratchMount(const ScratchMount&) = delete;
  ScratchMount& operator=(const ScratchMount&) = delete;
  ScratchMount(ScratchMount&&) = delete;
  ScratchMount& operator=(ScratchMount&&) = delete;
  ~ScratchMount() {
    if (mounted_) {
      umount2(where_.c_str(), MNT_DETACH);
    }
  }

  [[nodiscard]] bool mounted() const { return mounted_; }

 private:
  std::filesystem::path where_;
  bool mounted_ = false;
};

}  // namespace marvolin::results
