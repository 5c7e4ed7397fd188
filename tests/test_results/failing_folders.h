/*
 * A file system for tests that passes calls on to the real one, except that new files under the
 * listed folders are refused with a chosen error. A test can change the list between calls, to let
 * a folder fail first and recover later.
 */
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "results/file_system.h"

namespace marvolin::testing {

// The system's files, with the writes into one folder failing as the test
// says: the teacher's folder, or the outbox as well.
class FailingFolders final : public results::ResultFileSystem {
 public:
  // Read anew at each write; an empty list lets every write through to the real files.
  std::vector<std::filesystem::path> failing;
  // One error for all the listed folders.
  results::FileError error{results::FileFault::kFull, 28};

  // The check still gives the real answer, so a listed folder that exists looks usable until the
  // write itself is refused.
  results::FileError CheckFolder(const std::filesystem::path& folder) override { return real_.CheckFolder(folder); }
  results::FileError WriteNew(const std::filesystem::path& file, std::string_view bytes, bool& created) override {
    for (const std::filesystem::path& folder : failing) {
      // The paths are compared as text from their start, so a file in a subfolder of a listed
      // folder is refused as well.
      if (file.parent_path().string().starts_with(folder.string())) {
        // Nothing was written, so the caller must not take the file for one it has made.
        created = false;
        return error;
      }
    }
    return real_.WriteNew(file, bytes, created);
  }
  results::FileError RenameNew(const std::filesystem::path& from, const std::filesystem::path& to) override {
    return real_.RenameNew(from, to);
  }
  void Remove(const std::filesystem::path& file) override { real_.Remove(file); }
  results::FileError MakeFolders(const std::filesystem::path& folder) override { return real_.MakeFolders(folder); }
  std::vector<std::string> FilesIn(const std::filesystem::path& folder) override { return real_.FilesIn(folder); }
  std::optional<std::string> ReadSmallFile(const std::filesystem::path& file, std::size_t limit) override {
    return real_.ReadSmallFile(file, limit);
  }

 private:
  results::ResultFileSystem& real_ = results::SystemFileSystem();
};

}  // namespace marvolin::testing
