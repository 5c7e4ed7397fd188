/*
 * Stores a draft as JSON text in a single file and reads it back. Writing goes to a temporary file
 * beside the target, which is then renamed over it, so a failed write leaves the earlier copy in
 * place. Reading first gets the text through ReadLimited, which refuses links, things that are not
 * regular files and files over the limit, and only then parses it. A draft is returned whole or
 * not at all, and ReadDraftCopy also tells why.
 */
#include "authoring/draft_file.h"

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <random>
#include <system_error>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#endif

#include "tool/bank_tool/bank_folder_writer.h"
#include "tool/formats/base64.h"

namespace marvolin::authoring {
namespace {

using Json = nlohmann::json;
// Reading accepts exactly this number, so after a change of it the copies already on disk read as
// damaged.
constexpr int kDraftVersion = 1;

// An item that is not a string throws a Json exception, which ReadDraftJson catches.
std::vector<std::string> Strings(const Json& json) {
  std::vector<std::string> items;
  for (const Json& item : json) {
    items.push_back(item.get<std::string>());
  }
  return items;
}

#ifndef _WIN32
// Opened without following a link or waiting on a pipe, and checked by what
// was opened, not by its name.
std::optional<std::string> ReadLimited(const std::filesystem::path& file, std::uintmax_t limit, DraftRead& read) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    // With O_NOFOLLOW, a link at the end of the path makes open fail with ELOOP, so it is reported
    // as not a file, not as unreadable.
    read.fault = errno == ENOENT  ? DraftFault::kMissing
                 : errno == ELOOP ? DraftFault::kNotAFile
                                  : DraftFault::kUnreadable;
    return std::nullopt;
  }
  struct stat facts {};
  std::optional<std::string> text;
  if (::fstat(fd, &facts) != 0) {
    read.fault = DraftFault::kUnreadable;
  } else if (!S_ISREG(facts.st_mode)) {
    read.fault = DraftFault::kNotAFile;
  } else if (static_cast<std::uintmax_t>(facts.st_size) > limit) {
    read.fault = DraftFault::kTooLarge;
    read.size = static_cast<std::uintmax_t>(facts.st_size);
  } else {
    text.emplace();
    char block[65536];
    ssize_t got = 0;
    // The size is checked again while reading, because the file may grow after fstat. The loop
    // ends once the text is past the limit, so it overshoots by at most one block.
    while ((got = ::read(fd, block, sizeof block)) > 0 && text->size() <= limit) {
      text->append(block, static_cast<std::size_t>(got));
    }
    if (got < 0 || text->size() > limit) {
      read.fault = got < 0 ? DraftFault::kUnreadable : DraftFault::kTooLarge;
      read.size = text->size();
      text.reset();
    }
  }
  ::close(fd);
  return text;
}
#else
std::optional<std::string> ReadLimited(const std::filesystem::path& file, std::uintmax_t limit, DraftRead& read) {
  std::error_code error;
  // Asks about the name itself without following a link, so a link fails the test for a regular
  // file below.
  const auto status = std::filesystem::symlink_status(file, error);
  if (!std::filesystem::exists(status)) {
    read.fault = DraftFault::kMissing;
    return std::nullopt;
  }
  if (!std::filesystem::is_regular_file(status)) {
    read.fault = DraftFault::kNotAFile;
    return std::nullopt;
  }
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  if (!error && size > limit) {
    read.fault = DraftFault::kTooLarge;
    read.size = size;
    return std::nullopt;
  }
  std::ifstream in(file, std::ios::binary);
  // One byte more than the limit, so that a file too long shows itself: with a limit of 10,
  // getting 11 bytes means too large.
  std::string text(static_cast<std::size_t>(limit) + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  text.resize(static_cast<std::size_t>(in.gcount()));
  // A file shorter than the buffer ends the read with eofbit and failbit set, which is normal
  // here; only bad() is taken as a read error.
  if (error || in.bad() || text.size() > limit) {
    read.fault = text.size() > limit ? DraftFault::kTooLarge : DraftFault::kUnreadable;
    read.size = text.size();
    return std::nullopt;
  }
  return text;
}
#endif

}  // namespace

std::string DraftJson(const Draft& draft) {
  Json questions = Json::array();
  for (const QuestionEntry& q : draft.bank.questions) {
    // JSON strings cannot hold arbitrary bytes, so the picture is written as Base64; no picture
    // becomes an empty string.
    questions.push_back({{"text", q.text},
                         {"options", q.options},
                         {"correct", q.correct},
                         {"explanation", q.explanation},
                         {"image", EncodeBase64(q.image)},
                         {"image_description", q.image_description}});
  }
  // Written as UTF-8 whatever the platform's own path encoding is; ReadDraftJson turns it back the
  // same way.
  const std::u8string folder = draft.folder.u8string();
  const Json json = {{"marvolin_draft", kDraftVersion},
                     {"folder", std::string(folder.begin(), folder.end())},
                     {"settings", draft.bank.settings},
                     {"questions", questions},
                     {"results_folder", draft.bank.results_folder}};
  // Texts typed half-way may hold anything; replaced, not refused.
  return json.dump(1, ' ', false, Json::error_handler_t::replace);
}

std::optional<Draft> ReadDraftJson(const std::string& text) {
  // With exceptions turned off, broken text gives a discarded value, which is not an object and so
  // fails the next test.
  const Json json = Json::parse(text, nullptr, false);
  if (!json.is_object() || json.value("marvolin_draft", 0) != kDraftVersion) {
    return std::nullopt;
  }
  // A missing key or a value of the wrong type throws in here, and the half-filled draft is
  // dropped.
  try {
    Draft draft;
    const auto folder = json.at("folder").get<std::string>();
    draft.folder = std::filesystem::path(std::u8string(folder.begin(), folder.end()));
    draft.bank.settings = Strings(json.at("settings"));
    // The one key in here that may be missing: such a draft reads as having no results folder.
    draft.bank.results_folder = json.value("results_folder", std::string());
    for (const Json& q : json.at("questions")) {
      QuestionEntry entry;
      entry.text = q.at("text").get<std::string>();
      entry.options = Strings(q.at("options"));
      entry.correct = q.at("correct").get<int>();
      entry.explanation = Strings(q.at("explanation"));
      const auto image = DecodeBase64(q.at("image").get<std::string>());
      // One picture that does not decode refuses the whole draft, so that no question comes back
      // without its picture unnoticed.
      if (!image) {
        return std::nullopt;
      }
      entry.image = *image;
      entry.image_description = q.at("image_description").get<std::string>();
      draft.bank.questions.push_back(std::move(entry));
    }
    return draft;
  } catch (const Json::exception&) {
    return std::nullopt;
  }
}

std::optional<std::string> WriteDraftFile(const Draft& draft, const std::filesystem::path& file) {
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  std::filesystem::path temporary;
  if (!error) {
    std::random_device seed;
    // Goes round again only when the name is already taken; success or any other error ends the
    // loop.
    for (int attempt = 0; attempt < 100; ++attempt) {
      temporary = file;
      // Added to the file's own name, so that the temporary file lies in the same folder and the
      // rename does not cross file systems.
      temporary += ".new-" + std::to_string(seed());
      error = WriteFile(temporary, DraftJson(draft), true);
      if (error != std::errc::file_exists) {
        break;
      }
    }
  }
  if (!error) {
    std::filesystem::rename(temporary, file, error);
  }
  if (error) {
    // Only a file this run made, not one that was there under its name.
    std::error_code ignored;
    // The path is still empty when the folder could not be made, and then there is nothing to
    // remove.
    if (error != std::errc::file_exists && !temporary.empty()) {
      std::filesystem::remove(temporary, ignored);
    }
    return DiskWords(error);
  }
  return std::nullopt;
}

// A missing draft comes with a fault: ReadLimited sets it when there is no text, and kDamaged
// stands for text that was read but is not a draft.
DraftRead ReadDraftCopy(const std::filesystem::path& file, std::uintmax_t limit) {
  DraftRead read;
  auto text = ReadLimited(file, limit, read);
  if (text) {
    read.draft = ReadDraftJson(*text);
    if (!read.draft) {
      read.fault = DraftFault::kDamaged;
    }
  }
  return read;
}

std::optional<Draft> ReadDraftFile(const std::filesystem::path& file) { return ReadDraftCopy(file).draft; }

}  // namespace marvolin::authoring
