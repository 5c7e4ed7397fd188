#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "text/finding.h"

namespace marvolin {

// rw-r--r--, or rwxr-xr-x for a program: what every file the tool writes gets.
std::filesystem::perms FilePermissions(bool executable);

// A file's bytes, or nothing when it cannot be read.
std::optional<std::vector<unsigned char>> ReadWholeFile(const std::filesystem::path& file);

// Writes a file of the teacher's output folder in one step: into a new file
// of its own beside it, flushed to the disk, then renamed over the old one,
// so that a stopped run or a pulled USB stick leaves the old file or the new
// one, never half of one. Gives why it failed, naming the file, or nothing.
std::optional<Finding> WriteInOneStep(const std::filesystem::path& file, std::span<const unsigned char> bytes,
                                      bool executable);

// A new, empty folder of the run's own under the system's temporary folder,
// removed with what it holds when the object ends.
class ScratchFolder {
 public:
  ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  ScratchFolder(ScratchFolder&&) = delete;
  ScratchFolder& operator=(ScratchFolder&&) = delete;
  ~ScratchFolder();
  [[nodiscard]] const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace marvolin
