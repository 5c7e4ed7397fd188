#include "tool/bank_tool/result_inputs.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <system_error>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "compiler/path_text.h"
#include "tool/bank_tool/bank_folder_writer.h"

namespace marvolin {

namespace {

namespace fs = std::filesystem;

Finding Fault(FindingCode code, const fs::path& file, std::vector<FindingValue> values = {}) {
  return MakeFinding(code, Severity::kError, {PathText(file), 0, 0, Field::kNone, 0}, std::move(values));
}

#ifndef _WIN32
// Opened without following a link and without waiting on a pipe, then
// checked on the open file itself: what was checked is what is read, even
// if the name is swapped for a link in between.
std::optional<std::string> ReadRegular(const fs::path& file, std::vector<Finding>& findings) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    const std::error_code error(errno, std::generic_category());
    findings.push_back(error == std::errc::too_many_symbolic_link_levels
                           ? Fault(FindingCode::kResultsNotAFile, file)
                           : Fault(FindingCode::kResultsCannotRead, file, {DiskWords(error)}));
    return std::nullopt;
  }
  struct stat facts {};
  std::optional<std::string> bytes;
  if (::fstat(fd, &facts) != 0 || !S_ISREG(facts.st_mode)) {
    findings.push_back(Fault(FindingCode::kResultsNotAFile, file));
  } else if (static_cast<std::uintmax_t>(facts.st_size) > kResultFileLimit) {
    findings.push_back(Fault(FindingCode::kResultsFileTooLarge, file,
                             {static_cast<long long>(facts.st_size), static_cast<long long>(kResultFileLimit)}));
  } else {
    bytes.emplace();
    char chunk[65536];
    ssize_t got = 0;
    while (bytes->size() <= kResultFileLimit && (got = ::read(fd, chunk, sizeof chunk)) > 0) {
      bytes->append(chunk, static_cast<std::size_t>(got));
    }
    if (got < 0 || bytes->size() > kResultFileLimit) {
      findings.push_back(Fault(FindingCode::kResultsCannotRead, file, {DiskWords({errno, std::generic_category()})}));
      bytes.reset();
    }
  }
  ::close(fd);
  return bytes;
}
#else
std::optional<std::string> ReadRegular(const fs::path& file, std::vector<Finding>& findings) {
  std::error_code error;
  const fs::file_status status = fs::symlink_status(file, error);
  if (error || !fs::is_regular_file(status)) {
    findings.push_back(Fault(FindingCode::kResultsNotAFile, file));
    return std::nullopt;
  }
  const std::uintmax_t size = fs::file_size(file, error);
  if (!error && size > kResultFileLimit) {
    findings.push_back(Fault(FindingCode::kResultsFileTooLarge, file,
                             {static_cast<long long>(size), static_cast<long long>(kResultFileLimit)}));
    return std::nullopt;
  }
  std::ifstream in(file, std::ios::binary);
  std::string bytes(static_cast<std::size_t>(kResultFileLimit) + 1, '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  if (error || !in.eof() || bytes.size() > kResultFileLimit) {
    findings.push_back(Fault(FindingCode::kResultsCannotRead, file, {DiskWords(error)}));
    return std::nullopt;
  }
  return bytes;
}
#endif

// A file named twice (itself and in its folder) is read once.
bool SeenBefore(const fs::path& file, ResultInputs& inputs) {
  std::error_code error;
  const fs::path canonical = fs::weakly_canonical(fs::absolute(file, error), error);
  return !error && !inputs.seen.insert(PathText(canonical)).second;
}

void ReadOne(const fs::path& file, ResultInputs& inputs) {
  if (SeenBefore(file, inputs)) {
    return;
  }
  if (std::optional<std::string> bytes = ReadRegular(file, inputs.findings)) {
    inputs.files.push_back({PathText(file), std::move(*bytes)});
  }
}

void ReadFolder(const fs::path& folder, ResultInputs& inputs) {
  std::error_code error;
  std::vector<fs::path> names;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    if (PathText(it->path().filename()).ends_with(kResultFileEnding)) {
      names.push_back(it->path());
    }
  }
  if (error) {
    inputs.findings.push_back(Fault(FindingCode::kResultsCannotRead, folder, {DiskWords(error)}));
  }
  std::sort(names.begin(), names.end());
  if (names.size() > kResultFolderLimit) {
    inputs.findings.push_back(
        Fault(FindingCode::kResultsTooManyFiles, folder,
              {static_cast<long long>(names.size() - kResultFolderLimit), static_cast<long long>(kResultFolderLimit)}));
    names.resize(kResultFolderLimit);
  }
  if (names.empty() && !error) {
    inputs.findings.push_back(Fault(FindingCode::kResultsNoFiles, folder));
  }
  for (const fs::path& name : names) {
    ReadOne(name, inputs);
  }
}

}  // namespace

ResultInputs ReadResultInputs(std::span<const fs::path> places) {
  ResultInputs inputs;
  for (const fs::path& place : places) {
    std::error_code error;
    // A folder the teacher names may be a link to one; what is in it may not.
    const fs::file_status status = fs::status(place, error);
    if (fs::is_directory(status)) {
      ReadFolder(place, inputs);
    } else if (!fs::exists(fs::symlink_status(place, error))) {
      inputs.findings.push_back(Fault(FindingCode::kResultsMissing, place));
    } else {
      ReadOne(place, inputs);
    }
  }
  return inputs;
}

}  // namespace marvolin
