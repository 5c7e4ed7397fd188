/*
 * Writes a bank to disk as bank.json plus one JPEG file per pictured question, and puts disk
 * errors into words. WriteBankFolder drives it: it writes the pictures, then the text from
 * BankJson, and turns the first std::error_code that fails into a message through DiskWords.
 * PictureName ties the parts together, since the file on disk, the name inside bank.json and the
 * check in IsToolPicture all come from the same question number and bytes.
 */
#include "tool/bank_tool/bank_folder_writer.h"

#include <fcntl.h>
#ifndef _WIN32
#include <unistd.h>
#endif

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <system_error>

#include "tool/bank_tool/tool_words.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#endif

namespace marvolin {
namespace {

// The library adds the quotes and escapes. dump() throws on text that is not valid UTF-8, so the
// bank's texts must be valid before they get here.
std::string Quoted(const std::string& text) { return nlohmann::json(text).dump(); }

std::string List(const std::vector<std::string>& items, const char* separator) {
  std::string list = "[";
  for (std::size_t i = 0; i < items.size(); ++i) {
    // The separator follows the comma and is left out before the first item: with " " two items
    // give ["a", "b"], and no items give [].
    list += (i == 0 ? "" : ",") + std::string(i == 0 ? "" : separator) + Quoted(items[i]);
  }
  return list + "]";
}

// fopen's "x" (C11), which Windows' own C library lacks.
std::FILE* OpenForWriting(const std::filesystem::path& file, bool exclusive) {
#ifdef _WIN32
  // The wide name: the narrow one goes through the code page, which may not
  // hold the folder's name.
  const int flags = _O_WRONLY | _O_CREAT | _O_BINARY | (exclusive ? _O_EXCL : _O_TRUNC);
  const int descriptor = _wopen(file.c_str(), flags, _S_IREAD | _S_IWRITE);
  return descriptor < 0 ? nullptr : _fdopen(descriptor, "wb");
#else
  return std::fopen(file.c_str(), exclusive ? "wbx" : "wb");
#endif
}

// std::errc has no name for an exceeded quota, so the raw number is compared, which means
// something only in the generic category that WriteFile reports in.
bool OverQuota(const std::error_code& error) {
#ifdef EDQUOT
  return error.category() == std::generic_category() && error.value() == EDQUOT;
#else
  (void)error;  // Windows' C library has no quotas
  return false;
#endif
}

}  // namespace

// The digest of the bytes is part of the name, so a changed picture normally gets a new name
// instead of taking over the old file's. Question 3 gives images/q03- followed by eight lowercase
// hex digits and .jpg, 23 characters in all; from question 100 on the name is longer.
std::string PictureName(int k, const std::vector<unsigned char>& bytes) {
  std::uint32_t digest = 2166136261U;  // FNV-1a
  for (const unsigned char byte : bytes) {
    digest = (digest ^ byte) * 16777619U;
  }
  char name[48];
  std::snprintf(name, sizeof name, "images/q%02d-%08x.jpg", k, static_cast<unsigned>(digest));
  return name;
}

std::error_code WriteFile(const std::filesystem::path& file, std::string_view bytes, bool exclusive) {
  // Cleared so that a failure that sets no errno is reported as EIO below, not as some earlier
  // call's error.
  errno = 0;
  std::FILE* out = OpenForWriting(file, exclusive);
  if (out == nullptr) {
    return {errno != 0 ? errno : EIO, std::generic_category()};
  }
#ifdef _WIN32
  // _commit is Windows' fsync: the file's data and size on the disk.
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size() && std::fflush(out) == 0 &&
                       ::_commit(::_fileno(out)) == 0;
#else
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size() && std::fflush(out) == 0 &&
                       ::fsync(::fileno(out)) == 0;
#endif
  // Kept before fclose, which may overwrite errno. The chain above stops at its first failing
  // step, so this is that step's error; fclose runs in either case, to release the stream.
  const int write_error = errno;
  const bool closed = std::fclose(out) == 0;
  if (!written || !closed) {
    const int error = !written ? write_error : errno;
    return {error != 0 ? error : EIO, std::generic_category()};
  }
  return {};
}

// On POSIX systems, fsync on a file does not promise that its entry in the folder has reached the
// disk; that takes an fsync of the folder itself.
std::error_code SyncFolder(const std::filesystem::path& folder) {
#ifdef _WIN32
  // Windows keeps a folder's entries with the files' own metadata; a folder
  // cannot be opened to flush it.
  (void)folder;
  return {};
#else
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    return {errno, std::generic_category()};
  }
  const int synced = ::fsync(fd);
  // Saved before close can change it.
  const int error = errno;
  ::close(fd);
  return synced == 0 ? std::error_code() : std::error_code(error, std::generic_category());
#endif
}

// Tells the tool's own pictures from other files by content, not by name alone: the name is worked
// out again from the number and the bytes, and must match. A picture edited under its old name
// therefore no longer counts as the tool's. The length is tested first, which makes the fixed
// positions read below valid.
bool IsToolPicture(const std::filesystem::path& folder, const std::string& name) {
  // images/qNN-XXXXXXXX.jpg, and nothing else
  if (name.size() != 23 || !name.starts_with("images/q") || !name.ends_with(".jpg") || name[10] != '-') {
    return false;
  }
  const std::string number = name.substr(8, 2);
  if (number[0] < '0' || number[0] > '9' || number[1] < '0' || number[1] > '9') {
    return false;
  }
  std::error_code error;
  const std::filesystem::path file = folder / name;
  // symlink_status does not follow a link, so a link is refused even when it leads to a picture.
  // The size limit keeps a huge file from being read into memory.
  if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(file, error)) ||
      std::filesystem::file_size(file, error) > std::size_t{16} * 1024 * 1024 || error) {
    return false;
  }
  std::ifstream in(file, std::ios::binary);
  const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // "07" gives 0 * 10 + 7 = 7, the question number that PictureName was called with.
  return !bytes.empty() && PictureName((number[0] - '0') * 10 + (number[1] - '0'), bytes) == name;
}

namespace {

// Comparing with std::errc goes through the error's condition, so both WriteFile's generic errors
// and the filesystem library's system errors find their case.
FindingCode DiskCode(const std::error_code& error) {
  if (error == std::errc::no_space_on_device || OverQuota(error)) {
    return FindingCode::kDiskFull;
  }
  if (error == std::errc::read_only_file_system) {
    return FindingCode::kDiskReadOnly;
  }
  if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted) {
    return FindingCode::kDiskNoPermission;
  }
  if (error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory) {
    return FindingCode::kDiskPathMissing;
  }
  if (error == std::errc::file_exists || error == std::errc::is_a_directory ||
      error == std::errc::directory_not_empty) {
    return FindingCode::kDiskNameTaken;
  }
  if (error == std::errc::filename_too_long) {
    return FindingCode::kDiskNameTooLong;
  }
  if (error == std::errc::too_many_symbolic_link_levels) {
    return FindingCode::kDiskLinkLoop;
  }
  if (error == std::errc::io_error) {
    return FindingCode::kDiskFailing;
  }
  if (error == std::errc::device_or_resource_busy || error == std::errc::text_file_busy) {
    return FindingCode::kDiskFileInUse;
  }
  // Only the system's number: its own words name no cause a teacher acts on.
  return FindingCode::kDiskOther;
}

}  // namespace

std::string DiskWords(const std::error_code& error, Language language) {
  return ToolWords(DiskCode(error), language, {static_cast<long long>(error.value())});
}

// Laid out by hand to keep one option list per line. Each item's comma depends on whether another
// follows, since JSON allows none after the last.
std::string BankJson(const BankDocument& bank) {
  std::string json = "{\n  \"settings\": [\n";
  for (std::size_t i = 0; i < bank.settings.size(); ++i) {
    json += "    " + Quoted(bank.settings[i]) + (i + 1 < bank.settings.size() ? ",\n" : "\n");
  }
  json += "  ],\n  \"questions\": [\n";
  for (std::size_t k = 0; k < bank.questions.size(); ++k) {
    const QuestionEntry& question = bank.questions[k];
    json += "    {\n";
    json += "      \"text\": " + Quoted(question.text) + ",\n";
    json += "      \"options\": " + List(question.options, " ") + ",\n";
    json += "      \"correct\": " + std::to_string(question.correct) + ",\n";
    if (question.explanation.empty()) {
      json += "      \"explanation\": []";
    } else {
      json += "      \"explanation\": [\n";
      for (std::size_t i = 0; i < question.explanation.size(); ++i) {
        json += "        " + Quoted(question.explanation[i]) + (i + 1 < question.explanation.size() ? ",\n" : "\n");
      }
      json += "      ]";
    }
    // Optional keys bring their own leading comma, because the explanation above ends without one.
    // A description is written only along with an image.
    if (!question.image.empty()) {
      // k counts from 0 and names from 1; WriteBankFolder must use the same number and bytes, or
      // bank.json would name a file that does not exist.
      json += ",\n      \"image\": " + Quoted(PictureName(static_cast<int>(k) + 1, question.image));
      if (!question.image_description.empty()) {
        json += ",\n      \"image_description\": " + Quoted(question.image_description);
      }
    }
    json += k + 1 < bank.questions.size() ? "\n    },\n" : "\n    }\n";
  }
  json += "  ]";
  if (!bank.results_folder.empty()) {
    json += ",\n  \"results_folder\": " + Quoted(bank.results_folder);
  }
  return json + "\n}\n";
}

// Pictures go first and bank.json last, so a new bank.json is written only once the pictures it
// names are in place. The first failure ends the work and leaves the files written so far.
std::optional<std::string> WriteBankFolder(const BankDocument& bank, const std::filesystem::path& folder,
                                           Language language) {
  std::error_code error;
  for (std::size_t k = 0; k < bank.questions.size(); ++k) {
    const auto& image = bank.questions[k].image;
    if (image.empty()) {
      continue;
    }
    std::filesystem::create_directories(folder / "images", error);
    if (error) {
      return DiskWords(error, language);
    }
    const auto file = folder / PictureName(static_cast<int>(k) + 1, image);
    error = WriteFile(file, std::string_view(reinterpret_cast<const char*>(image.data()), image.size()));
    if (error) {
      return DiskWords(error, language);
    }
  }
  // Needed for a bank without pictures, where the loop has created nothing; a folder that already
  // exists is no error.
  std::filesystem::create_directories(folder, error);
  if (!error) {
    error = WriteFile(folder / "bank.json", BankJson(bank));
  }
  if (error) {
    return DiskWords(error, language);
  }
  return std::nullopt;
}

}  // namespace marvolin
