#pragma once

#include <functional>
#include <optional>
#include <string>

#include "results/file_system.h"

namespace marvolin::results {

// The system's file system with one call made to fail as a test tells it:
// the faults a test cannot make with real folders (or not without root).
class FaultyFiles final : public ResultFileSystem {
 public:
  enum class Call : unsigned char { kNone, kCheckFolder, kWriteNew, kRename };

  FaultyFiles(Call call, FileError error, bool after_creating = false)
      : call_(call), error_(error), after_creating_(after_creating) {}

  // Runs after each WriteNew that succeeded, before WriteNew returns: where
  // a test takes the folder away mid-write.
  std::function<void(const std::filesystem::path&)> after_write;
  // The WriteNew calls to let through before the fault.
  int writes_before_fault = 0;

  FileError CheckFolder(const std::filesystem::path& folder) override {
    return call_ == Call::kCheckFolder ? error_ : real_.CheckFolder(folder);
  }
  FileError WriteNew(const std::filesystem::path& file, std::string_view bytes, bool& created) override {
    if (call_ == Call::kWriteNew && writes_before_fault-- <= 0) {
      created = false;
      if (after_creating_) {
        real_.WriteNew(file, bytes.substr(0, bytes.size() / 2), created);
      }
      return error_;
    }
    const FileError error = real_.WriteNew(file, bytes, created);
    if (!error && after_write) {
      after_write(file);
    }
    return error;
  }
  FileError RenameNew(const std::filesystem::path& from, const std::filesystem::path& to) override {
    return call_ == Call::kRename ? error_ : real_.RenameNew(from, to);
  }
  void Remove(const std::filesystem::path& file) override { real_.Remove(file); }
  FileError MakeFolders(const std::filesystem::path& folder) override { return real_.MakeFolders(folder); }
  std::vector<std::string> FilesIn(const std::filesystem::path& folder) override { return real_.FilesIn(folder); }
  std::optional<std::string> ReadSmallFile(const std::filesystem::path& file, std::size_t limit) override {
    return real_.ReadSmallFile(file, limit);
  }

 private:
  ResultFileSystem& real_ = SystemFileSystem();
  Call call_;
  FileError error_;
  bool after_creating_;
};

}  // namespace marvolin::results
