#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "results/file_system.h"
#include "results/result_file_name.h"
#include "text/finding.h"

namespace marvolin::results {

// Where results wait on the pupil's computer while their folder cannot take
// them: $XDG_DATA_HOME (else ~/.local/share)/marvolin/outbox on Debian,
// %LOCALAPPDATA%\Marvolin\outbox on Windows. Empty when the system names no
// such folder.
std::filesystem::path DefaultOutboxBase();

// The outbox of one results folder, named by the folder's text as the test
// holds it: 16 hex digits of its SHA-256, so that any test made for that
// folder finds what an earlier one kept.
std::filesystem::path OutboxFolder(const std::filesystem::path& outbox_base, std::string_view folder);

// Keeps a result its folder could not take; none when it is kept.
std::optional<Finding> KeepInOutbox(const std::filesystem::path& outbox_base, std::string_view folder,
                                    std::string_view file_name, std::string_view bytes,
                                    ResultFileSystem& files = SystemFileSystem(),
                                    const RandomSource& random = SystemRandom);

struct FlushFailure {
  std::string file_name;  // in the outbox, where it stays
  Finding finding;
};

struct FlushReport {
  std::vector<std::string> moved;  // the names the results now have in the folder
  std::vector<FlushFailure> failed;
};

// Moves every result kept for the folder into it, each written as
// WriteResultFile writes and taken out of the outbox only once it is there.
// A name the folder holds already gets fresh random bits: the file there is
// left alone, and nothing kept is dropped.
FlushReport FlushOutbox(std::string_view folder, const std::filesystem::path& program_folder,
                        const std::filesystem::path& outbox_base, ResultFileSystem& files = SystemFileSystem(),
                        const RandomSource& random = SystemRandom);

// Where a pupil's result went.
enum class Destination : unsigned char { kFolder, kOutbox, kNowhere };

struct Delivery {
  Destination destination = Destination::kNowhere;
  std::string file_name;          // the name it has there
  std::vector<Finding> findings;  // why the folder (and, for kNowhere, the outbox) did not take it
};

// Writes a result into its folder, or keeps it in the outbox when the folder
// cannot take it. Trying again after kOutbox is FlushOutbox.
Delivery DeliverResult(std::string_view folder, const std::filesystem::path& program_folder,
                       const std::filesystem::path& outbox_base, std::string_view file_name, std::string_view bytes,
                       ResultFileSystem& files = SystemFileSystem(), const RandomSource& random = SystemRandom);

}  // namespace marvolin::results
