/*
 * Finds, reads and, when absent, makes the 32-byte secret in the user's configuration folder.
 * TeacherSecretMadeIfNeeded reads first and goes on to draw random bytes and write them only when
 * ReadTeacherSecret gives neither a secret nor a fault, so a file that cannot serve ends the call
 * instead of being replaced. The environment and the random source come in as functions, so a
 * caller can supply its own. No state is kept between calls: the file on disk is what counts.
 */
#include "tool/bank_tool/teacher_secret.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
// After windows.h, which it needs.
#include <bcrypt.h>
#else
#include <sys/random.h>
#endif

#include "compiler/path_text.h"
#include "packaging/output_files.h"
#include "tool/bank_tool/secret_file.h"

namespace marvolin {
namespace {

namespace fs = std::filesystem;

// A variable set to nothing comes back as an empty string, not as none; TeacherSecretFolder treats
// both alike.
std::optional<std::string> ProcessVariable(const char* name) {
#ifdef _WIN32
  // The wide environment, which holds a Cyrillic user name whatever the code page.
  const std::wstring wide(name, name + std::char_traits<char>::length(name));
  const wchar_t* value = _wgetenv(wide.c_str());
  return value == nullptr ? std::nullopt : std::optional<std::string>(PathText(fs::path(value)));
#else
  const char* value = std::getenv(name);  // NOLINT(concurrency-mt-unsafe): read before any thread
  return value == nullptr ? std::nullopt : std::optional<std::string>(value);
#endif
}

// The path goes in as the first value, before those in `more`: a file of 40 bytes gives the path
// and then 40.
Finding SecretFault(FindingCode code, const fs::path& file, std::vector<FindingValue> more = {}) {
  more.insert(more.begin(), PathText(file));
  return MakeFinding(code, Severity::kError, FindingPlace{.file = PathText(file)}, std::move(more));
}

}  // namespace

fs::path TeacherSecretFolder() { return TeacherSecretFolder(ProcessVariable); }

// With XDG_CONFIG_HOME=conf and HOME=/home/a the result is /home/a/.config/marvolin; with neither
// usable it is ./.config/marvolin, relative to the working directory.
fs::path TeacherSecretFolder(const EnvironmentLookup& environment) {
#ifdef _WIN32
  const std::optional<std::string> base = environment("APPDATA");
  return base && !base->empty() ? PathOf(*base) / "marvolin" : fs::path("marvolin");
#else
  // XDG's rule: a relative XDG_CONFIG_HOME is to be ignored.
  if (const auto config = environment("XDG_CONFIG_HOME"); config && !config->empty() && config->front() == '/') {
    return PathOf(*config) / "marvolin";
  }
  const std::optional<std::string> home = environment("HOME");
  return (home && !home->empty() ? PathOf(*home) : fs::path(".")) / ".config" / "marvolin";
#endif
}

std::optional<TeacherSecret> LoadTeacherSecret(const fs::path& folder) { return ReadTeacherSecret(folder).secret; }

SecretLookup ReadTeacherSecret(const fs::path& folder) {
  const fs::path file = folder / kTeacherSecretFileName;
  std::error_code error;
  // A link is not followed: the tools read only the file they wrote.
  const fs::file_status status = fs::symlink_status(file, error);
  // Asked before `error`, which a missing file may set too: otherwise a first run would end in a
  // fault instead of making the secret.
  if (status.type() == fs::file_type::not_found) {
    return {};
  }
  if (error) {
    return {std::nullopt, SecretFault(FindingCode::kSecretUnreadable, file)};
  }
  if (status.type() != fs::file_type::regular) {
    return {std::nullopt, SecretFault(FindingCode::kSecretNotAFile, file)};
  }
  // Checked before reading, so a large wrong file is not loaded, and again on the bytes read,
  // because the file may change in between.
  const std::uintmax_t size = fs::file_size(file, error);
  if (error) {
    return {std::nullopt, SecretFault(FindingCode::kSecretUnreadable, file)};
  }
  if (size != kTeacherSecretBytes) {
    return {std::nullopt, SecretFault(FindingCode::kSecretWrongSize, file, {static_cast<long long>(size)})};
  }
  std::optional<std::vector<unsigned char>> bytes = ReadWholeFile(file);
  if (!bytes) {
    return {std::nullopt, SecretFault(FindingCode::kSecretUnreadable, file)};
  }
  if (bytes->size() != kTeacherSecretBytes) {
    return {std::nullopt, SecretFault(FindingCode::kSecretWrongSize, file, {static_cast<long long>(bytes->size())})};
  }
  return {std::move(*bytes), std::nullopt};
}

bool SystemRandomBytes(std::span<unsigned char> bytes) {
#ifdef _WIN32
  return BCryptGenRandom(nullptr, bytes.data(), static_cast<ULONG>(bytes.size()), BCRYPT_USE_SYSTEM_PREFERRED_RNG) == 0;
#else
  std::size_t filled = 0;
  while (filled < bytes.size()) {
    // May give fewer bytes than asked: after 20 of 32 the next call asks for 12 at offset 20. An
    // interrupted call adds nothing and is repeated.
    const ssize_t got = ::getrandom(bytes.data() + filled, bytes.size() - filled, 0);
    if (got < 0 && errno != EINTR) {
      return false;
    }
    filled += got > 0 ? static_cast<std::size_t>(got) : 0;
  }
  return true;
#endif
}

SecretLookup TeacherSecretMadeIfNeeded(const fs::path& folder, const RandomSource& random, bool& made) {
  made = false;
  SecretLookup kept = ReadTeacherSecret(folder);
  if (kept.secret || kept.fault) {
    return kept;
  }
  const fs::path file = folder / kTeacherSecretFileName;
  TeacherSecret secret(kTeacherSecretBytes);
  if (!random(secret)) {
    return {std::nullopt, SecretFault(FindingCode::kSecretNoRandomSource, file)};
  }
  std::error_code error;
  // The error is not looked at here; the answer of PlaceSecretFile decides the outcome.
  fs::create_directories(folder, error);
  switch (PlaceSecretFile(file, secret, false)) {
    case Placed::kWritten:
      made = true;
      return {std::move(secret), std::nullopt};
    case Placed::kExists:
      // Another make of the same teacher's made it first: that one counts.
      return ReadTeacherSecret(folder);
    case Placed::kFailed:
      break;
  }
  return {std::nullopt, SecretFault(FindingCode::kSecretNotWritten, file)};
}

}  // namespace marvolin
