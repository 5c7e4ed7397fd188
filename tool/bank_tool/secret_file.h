#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "tool/bank_tool/teacher_secret.h"

namespace marvolin {

enum class Placed { kWritten, kExists, kFailed };

// Writes a secret's file in one step, readable and writable by its user
// alone: into a new file of its own beside it, flushed, then put in place.
// Without `replace` an existing file stays as it is (kExists), also one that
// appears meanwhile; with it, a regular file there is replaced.
Placed PlaceSecretFile(const std::filesystem::path& file, std::span<const unsigned char> bytes, bool replace);

// The secret as an exported file holds it, and back; none for a text that is
// not one.
std::string SecretFileText(std::span<const unsigned char> secret);
std::optional<TeacherSecret> SecretOfFileText(std::string_view text);

}  // namespace marvolin
