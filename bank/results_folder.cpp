/*
 * Judges the text of a results folder without touching the disk. The main check stops at once on
 * empty or non-UTF-8 text, because the later steps need readable characters; after that it gathers
 * faults from the whole path and then from each name in it. The small helpers split the path,
 * recognise a drive and spot control characters and device names, and the drive test is shared
 * with the two public questions about the kind of path.
 */
#include "bank/results_folder.h"

#include <array>
#include <cctype>
#include <string>

#include "text/utf8.h"

namespace marvolin {
namespace {

// Windows keeps these for devices in every folder, with any extension:
// "nul.txt" opens the null device, not a file.
bool ReservedOnWindows(std::string_view name) {
  // Cutting at the first dot turns "nul.tar.gz" into "nul"; a name without a dot is taken whole.
  // Blanks before the dot go too, so "nul .txt" is caught as well.
  std::string base(name.substr(0, name.find('.')));
  while (!base.empty() && base.back() == ' ') {
    base.pop_back();
  }
  for (char& c : base) {
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  static constexpr std::array<std::string_view, 4> kDevices{"CON", "PRN", "AUX", "NUL"};
  for (const std::string_view device : kDevices) {
    if (base == device) {
      return true;
    }
  }
  // Exactly one digit from 1 to 9 counts: "COM7" is reserved, "COM0" and "COM10" are not.
  return base.size() == 4 && (base.starts_with("COM") || base.starts_with("LPT")) && base[3] >= '1' && base[3] <= '9';
}

bool HasDrive(std::string_view folder) {
  return folder.size() >= 2 && std::isalpha(static_cast<unsigned char>(folder[0])) != 0 && folder[1] == ':';
}

// The first control character, C0, DEL or C1, as "U+0009"; empty for none.
std::string ControlCharacter(std::string_view folder) {
  for (std::size_t at = 0; at < folder.size(); at += utf8::CharLength(folder, at)) {
    unsigned code = static_cast<unsigned char>(folder[at]);
    // After the lead byte C2 the second byte equals the code point, so C2 85 is U+0085. Other lead
    // bytes stand for U+00C0 and above, where no control characters lie.
    if (code == 0xC2 && at + 1 < folder.size()) {
      code = static_cast<unsigned char>(folder[at + 1]);  // U+0080 to U+00BF
    } else if (code >= 0x80) {
      continue;
    }
    if (code < 0x20 || (code >= 0x7F && code <= 0x9F)) {
      static constexpr char kHex[] = "0123456789ABCDEF";
      return std::string("U+00") + kHex[code >> 4U] + kHex[code & 15U];
    }
  }
  return {};
}

// Each name between separators, either kind, for Windows takes both.
std::vector<std::string_view> Names(std::string_view folder) {
  std::vector<std::string_view> names;
  std::size_t start = 0;
  // The last name sets start to size + 1, which ends the loop. Empty pieces from doubled or
  // trailing separators are dropped, so callers may use back() on every name; "." and ".." are
  // dropped so that they do not count as names ending in a dot.
  while (start <= folder.size()) {
    const std::size_t end = std::min(folder.find_first_of("/\\", start), folder.size());
    const std::string_view name = folder.substr(start, end - start);
    if (!name.empty() && name != "." && name != "..") {
      names.push_back(name);
    }
    start = end + 1;
  }
  return names;
}

}  // namespace

bool ResultsFolderIsRelative(std::string_view folder) {
  return !folder.empty() && folder[0] != '/' && folder[0] != '\\' && !HasDrive(folder);
}

bool ResultsFolderIsWindowsOnly(std::string_view folder) { return HasDrive(folder) || folder.starts_with("\\\\"); }

std::vector<Finding> ResultsFolderFindings(std::string_view folder) {
  std::vector<Finding> found;
  const auto add = [&](FindingCode code, std::vector<FindingValue> more = {}) {
    // The folder goes in front, so a check's own values become the second and third.
    more.insert(more.begin(), std::string(folder));
    found.push_back(
        MakeFinding(code, Severity::kError, FindingPlace{.file = {}, .field = Field::kResults}, std::move(more)));
  };
  if (folder.empty()) {
    add(FindingCode::kResultsFolderEmpty);
    return found;
  }
  if (utf8::FirstInvalid(folder) != std::string_view::npos) {
    add(FindingCode::kResultsFolderNotText);
    return found;
  }
  if (const std::string control = ControlCharacter(folder); !control.empty()) {
    add(FindingCode::kResultsFolderControlCharacter, {control});
  }
  if (const std::size_t length = utf8::CharCount(folder); length > kMaxResultsFolderChars) {
    add(FindingCode::kResultsFolderTooLong,
        {static_cast<long long>(length), static_cast<long long>(kMaxResultsFolderChars)});
  }
  // The search starts behind a drive's colon: "D:\a" passes, while "D:\a:b" is reported for its
  // second colon. Only the first such character is reported.
  if (const std::size_t bad = folder.find_first_of("<>:\"|?*", HasDrive(folder) ? 2 : 0);
      bad != std::string_view::npos) {
    add(FindingCode::kResultsFolderWindowsCharacter, {std::string(1, folder[bad])});
  }
  for (const std::string_view name : Names(folder)) {
    if (name.back() == '.' || name.back() == ' ') {
      add(FindingCode::kResultsFolderEndsInDotOrBlank, {std::string(name)});
    }
    if (ReservedOnWindows(name)) {
      add(FindingCode::kResultsFolderReservedName, {std::string(name)});
    }
    // Debian's file systems hold 255 bytes in a name, Windows' 255 UTF-16 units.
    if (name.size() > 255) {
      add(FindingCode::kResultsFolderNameTooLong, {std::string(name)});
    }
  }
  return found;
}

}  // namespace marvolin
