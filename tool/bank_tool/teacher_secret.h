#pragma once

#include <filesystem>
#include <optional>
#include <vector>

namespace marvolin {

// The teacher's own secret, from which the key of each test's result files
// is made (results/test_key.h): made at the first make with results, kept
// in the teacher's profile, carried to a second computer by export and
// import. Without it the tools still read results, marked as not checked.
using TeacherSecret = std::vector<unsigned char>;

// Where the secret is kept: the user's configuration folder
// ($XDG_CONFIG_HOME or ~/.config, on Windows %APPDATA%) and marvolin in it.
std::filesystem::path TeacherSecretFolder();

// The secret kept in `folder`, or none while none was made there.
std::optional<TeacherSecret> LoadTeacherSecret(const std::filesystem::path& folder);

}  // namespace marvolin
