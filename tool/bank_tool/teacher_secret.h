#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "text/finding.h"

namespace marvolin {

// The teacher's own secret, from which the key of each test's result files
// is made (results/test_key.h): made at the first make with results, kept
// in the teacher's profile, carried to a second computer by export and
// import. Without it the tools still read results, marked as not checked.
using TeacherSecret = std::vector<unsigned char>;

inline constexpr std::size_t kTeacherSecretBytes = 32;
inline constexpr const char* kTeacherSecretFileName = "results-secret";

// A variable of the environment, or none when it is not set.
using EnvironmentLookup = std::function<std::optional<std::string>(const char* name)>;

// Where the secret is kept: the user's configuration folder
// ($XDG_CONFIG_HOME or ~/.config, on Windows %APPDATA%) and marvolin in it.
std::filesystem::path TeacherSecretFolder();
std::filesystem::path TeacherSecretFolder(const EnvironmentLookup& environment);

// The secret kept in `folder`, or none while none was made there.
std::optional<TeacherSecret> LoadTeacherSecret(const std::filesystem::path& folder);

// The secret kept in `folder`, with why the file there cannot serve: one
// that is not a regular file, is unreadable or has another size is never
// taken, and never written over either.
struct SecretLookup {
  std::optional<TeacherSecret> secret;
  std::optional<Finding> fault;
};
SecretLookup ReadTeacherSecret(const std::filesystem::path& folder);

// Fills the bytes from the system's random source; false when it cannot.
using RandomSource = std::function<bool(std::span<unsigned char> bytes)>;
bool SystemRandomBytes(std::span<unsigned char> bytes);

// The secret kept in `folder`, made from `random` when there is none yet:
// written whole or not at all, readable by the user alone, and never over a
// file that appeared meanwhile (whose secret is then taken). `made` tells
// whether this call made it.
SecretLookup TeacherSecretMadeIfNeeded(const std::filesystem::path& folder, const RandomSource& random, bool& made);

}  // namespace marvolin
