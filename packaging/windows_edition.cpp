/*
 * Rewrites the version resource of a prebuilt Windows program or setup in place, so that it shows
 * one test's title, version and names. Both public stamping functions go through Stamp, which
 * finds the old resource with PeImage, builds a whole new one with VersionWriter and copies it
 * over the old when it fits. The file never changes its length, and a failed stamping leaves its
 * bytes as they were. The version's date and time become seconds, which fill the last two of the
 * four version numbers.
 */
#include "packaging/windows_edition.h"

#include <charconv>
#include <string_view>
#include <utility>

#include "packaging/pe_image.h"
#include "packaging/windows_text.h"
#include "text/utf8.h"

namespace marvolin {
namespace {

constexpr std::uint16_t kVersionType = 16;  // RT_VERSION
constexpr std::uint32_t kFixedSignature = 0xfeef04bd;

// Days from 1970-01-01 to a date of the Gregorian calendar.
std::int64_t DaysFromCivil(std::int64_t year, unsigned month, unsigned day) {
  // Years are counted from March, so that a leap day falls at the end of its year, and in eras of
  // 400 years or 146097 days. 2020-01-01 is thus day 306 of year 2019: era 5, day 19 * 365 + 4 +
  // 306 = 7245 of it, and 5 * 146097 + 7245 - 719468 = 18262.
  year -= month <= 2 ? 1 : 0;
  const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
  const auto year_of_era = static_cast<unsigned>(year - era * 400);
  const unsigned day_of_year = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
  const unsigned day_of_era = year_of_era * 365 + year_of_era / 4 - year_of_era / 100 + day_of_year;
  return era * 146097 + static_cast<std::int64_t>(day_of_era) - 719468;
}

// The number at the start of text, moved past; nothing when there is no digit.
std::optional<std::uint64_t> TakeNumber(std::string_view& text, std::size_t digits = std::string_view::npos) {
  std::uint64_t value = 0;
  const std::string_view part = text.substr(0, digits);
  const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
  // With digits given, exactly that many must be there: "9." is no two-digit number. A number too
  // large for 64 bits fails too, and on failure text stays where it was.
  if (error != std::errc() || (digits != std::string_view::npos && end != part.data() + digits)) {
    return std::nullopt;
  }
  text.remove_prefix(static_cast<std::size_t>(end - part.data()));
  return value;
}

// The seconds from 2020-01-01 00:00 UTC to the date and time after the '+' of
// a version (YYYYMMDD.HHMMSS), 0 without one or before 2020.
std::uint32_t EditionSeconds(std::string_view version) {
  const std::size_t plus = version.find('+');
  if (plus == std::string_view::npos) {
    return 0;
  }
  std::string_view rest = version.substr(plus + 1);
  const auto year = TakeNumber(rest, 4);
  const auto month = TakeNumber(rest, 2);
  const auto day = TakeNumber(rest, 2);
  if (!year || !month || !day || *month < 1 || *month > 12 || *day < 1 || *day > 31) {
    return 0;
  }
  std::uint64_t time = 0;
  if (rest.starts_with('.')) {
    rest.remove_prefix(1);
    const auto hours = TakeNumber(rest, 2);
    const auto minutes = TakeNumber(rest, 2);
    const auto seconds = TakeNumber(rest, 2);
    if (hours && minutes && seconds) {
      // Without a complete time the edition counts from the midnight of its day.
      time = *hours * 3600 + *minutes * 60 + *seconds;
    }
  }
  const std::int64_t days =
      DaysFromCivil(static_cast<std::int64_t>(*year), static_cast<unsigned>(*month), static_cast<unsigned>(*day)) -
      DaysFromCivil(2020, 1, 1);
  if (days < 0) {
    return 0;
  }
  const std::uint64_t total = static_cast<std::uint64_t>(days) * 86400 + time;
  // Held at the largest value instead of wrapping, so that a very late date does not get lower
  // numbers than an earlier one.
  return total > 0xffffffffU ? 0xffffffffU : static_cast<std::uint32_t>(total);
}

std::uint16_t Bounded(std::optional<std::uint64_t> number, std::uint64_t limit) {
  return static_cast<std::uint16_t>(number ? std::min(*number, limit) : 0);
}

// VS_VERSIONINFO, written as the resource compiler writes it: blocks of
// length, value length, type and key, each value and child on a 4-byte bound.
class VersionWriter {
 public:
  // Opens a block with its length still 0 and returns its start for End to fill in. Children must
  // be written and ended before their parent's End, which counts everything since the start.
  // Padding goes in before a block and not after it, so a block's length leaves out the padding
  // that follows it.
  std::size_t Begin(std::uint16_t value_length, std::uint16_t type, std::u16string_view key) {
    Align();
    const std::size_t start = out_.size();
    Word(0);
    Word(value_length);
    Word(type);
    Text(key);
    Align();
    return start;
  }
  void End(std::size_t start) {
    const std::size_t length = out_.size() - start;
    out_[start] = static_cast<unsigned char>(length);
    out_[start + 1] = static_cast<unsigned char>(length >> 8);
  }
  void Word(std::uint16_t value) {
    out_.push_back(static_cast<unsigned char>(value));
    out_.push_back(static_cast<unsigned char>(value >> 8));
  }
  void Text(std::u16string_view text) {
    for (const char16_t unit : text) {
      Word(static_cast<std::uint16_t>(unit));
    }
    Word(0);
  }
  void Bytes(std::span<const unsigned char> bytes) { out_.insert(out_.end(), bytes.begin(), bytes.end()); }
  void Align() {
    while (out_.size() % 4 != 0) {
      out_.push_back(0);
    }
  }
  std::vector<unsigned char>& Result() { return out_; }

 private:
  std::vector<unsigned char> out_;
};

// The fixed part of the old resource, its version numbers replaced.
std::array<unsigned char, 52> FixedInfo(std::span<const unsigned char> old, const std::array<std::uint16_t, 4>& n) {
  std::array<unsigned char, 52> fixed{};
  // Past the header (6 bytes) and the key "VS_VERSION_INFO" (32), on a 4-byte bound.
  constexpr std::size_t kAt = 40;
  std::vector<unsigned char> bytes(fixed.size());
  // An old resource that is too short or lacks the signature gets a plain fixed part; otherwise
  // its flags and file type are kept.
  if (old.size() >= kAt + fixed.size() && ReadU32(old, kAt) == kFixedSignature) {
    bytes.assign(old.begin() + kAt, old.begin() + kAt + static_cast<std::ptrdiff_t>(fixed.size()));
  } else {
    WriteU32(bytes, 0, kFixedSignature);
    WriteU32(bytes, 4, 0x00010000);
    WriteU32(bytes, 24, 0x3f);     // every flag is meaningful
    WriteU32(bytes, 32, 0x40004);  // VOS_NT_WINDOWS32
    WriteU32(bytes, 36, 1);        // VFT_APP
  }
  const std::uint32_t high = (std::uint32_t{n[0]} << 16) | n[1];
  const std::uint32_t low = (std::uint32_t{n[2]} << 16) | n[3];
  // The file version is at 8 and the product version at 16, each with its high half first; both
  // get the same numbers.
  for (const std::size_t at : {std::size_t{8}, std::size_t{16}}) {
    WriteU32(bytes, at, high);
    WriteU32(bytes, at + 4, low);
  }
  std::copy(bytes.begin(), bytes.end(), fixed.begin());
  return fixed;
}

using Strings = std::vector<std::pair<std::u16string, std::u16string>>;

std::vector<unsigned char> VersionResource(std::span<const unsigned char> old, const std::array<std::uint16_t, 4>& n,
                                           const Strings& strings) {
  VersionWriter w;
  const auto fixed = FixedInfo(old, n);
  const std::size_t root = w.Begin(static_cast<std::uint16_t>(fixed.size()), 0, u"VS_VERSION_INFO");
  w.Bytes(fixed);
  const std::size_t file_info = w.Begin(0, 1, u"StringFileInfo");
  // Bulgarian, Unicode: the one table the program and its setup have.
  const std::size_t table = w.Begin(0, 1, u"040204B0");
  for (const auto& [key, value] : strings) {
    // A text value's length is in UTF-16 units with the closing zero, while the binary values, the
    // fixed part and the translation, give theirs in bytes.
    const std::size_t entry = w.Begin(static_cast<std::uint16_t>(value.size() + 1), 1, key);
    w.Text(value);
    w.End(entry);
  }
  w.End(table);
  w.End(file_info);
  const std::size_t var_info = w.Begin(0, 1, u"VarFileInfo");
  const std::size_t translation = w.Begin(4, 0, u"Translation");
  // Language and code page, 1200 being 0x04B0: the pair must match the string table's key
  // 040204B0, by which readers look the strings up.
  w.Word(0x0402);
  w.Word(1200);
  w.End(translation);
  w.End(var_info);
  w.End(root);
  return std::move(w.Result());
}

// Writes the strings into the file's version resource, the title (FileDescription
// and ProductName start with it) cut until they fit the room there.
std::optional<std::string> Stamp(std::vector<unsigned char>& file, const WindowsEdition& edition,
                                 std::u16string_view description_end, std::u16string_view file_name_end) {
  std::string fault;
  const auto image = PeImage::Read(file, fault);
  if (!image) {
    return fault;
  }
  const auto resource = image->FindResource(file, kVersionType, 1);
  if (!resource) {
    return "it has no version information to write the test's title into";
  }
  // A view into file itself, valid through the loop because file is never resized and is written
  // only once the new resource fits.
  const std::span<const unsigned char> old(file.data() + resource->data_offset, resource->size);
  const auto numbers = WindowsVersionNumbers(edition.version);
  const std::u16string version = Utf16(edition.version);
  const std::u16string company = u"Marvolin (" + Utf16(edition.maker) + u")";
  const std::u16string stem = Utf16(edition.stem);
  std::string title = WindowsTitle(edition.title);
  while (true) {
    const std::u16string shown = Utf16(title);
    const Strings strings{{u"CompanyName", company},    {u"FileDescription", shown + std::u16string(description_end)},
                          {u"FileVersion", version},    {u"InternalName", stem},
                          {u"LegalCopyright", company}, {u"OriginalFilename", stem + std::u16string(file_name_end)},
                          {u"ProductName", shown},      {u"ProductVersion", version}};
    const auto written = VersionResource(old, numbers, strings);
    if (written.size() <= resource->size) {
      std::copy(written.begin(), written.end(), file.begin() + static_cast<std::ptrdiff_t>(resource->data_offset));
      // Clears what is left of the longer old resource behind the new one.
      std::fill(file.begin() + static_cast<std::ptrdiff_t>(resource->data_offset + written.size()),
                file.begin() + static_cast<std::ptrdiff_t>(resource->data_offset + resource->size), 0);
      // The data entry's size field follows its address. From here on FindResource reports the new
      // size, so stamping the same file again has only that much room.
      WriteU32(file, resource->entry_offset + 4, static_cast<std::uint32_t>(written.size()));
      image->UpdateChecksum(file);
      return std::nullopt;
    }
    // Nothing of the title is left to give up, so the fixed names and the version are themselves
    // too long.
    if (title.empty() || title == kEllipsis) {
      return "its version information has room for " + std::to_string(resource->size) + " bytes, and the names " +
             "and version alone take " + std::to_string(written.size());
    }
    // One character fewer each round shortens both FileDescription and ProductName; the other
    // strings, and the ending after the title, stay whole.
    title = CutTitle(title, utf8::CharCount(title) - 1);
  }
}

}  // namespace

std::array<std::uint16_t, 4> WindowsVersionNumbers(std::string_view version) {
  std::string_view rest = version;
  const auto major = TakeNumber(rest);
  std::optional<std::uint64_t> minor;
  std::optional<std::uint64_t> patch;
  if (major && rest.starts_with('.')) {
    rest.remove_prefix(1);
    minor = TakeNumber(rest);
    if (minor && rest.starts_with('.')) {
      rest.remove_prefix(1);
      patch = TakeNumber(rest);
    }
  }
  const std::uint32_t seconds = EditionSeconds(version);
  // 1.0.0+20261218.093015 is 2543 days and 34215 seconds after 2020 began, 219749415 seconds in
  // all, so it gives 1, 0, 3353, 7207. Minor and patch share the second number, a byte each and
  // held at 255: 1.2.3 gives 2 * 256 + 3 = 515 there. Parts that are absent count as 0.
  return {Bounded(major, 0xffff), static_cast<std::uint16_t>((Bounded(minor, 0xff) << 8) | Bounded(patch, 0xff)),
          static_cast<std::uint16_t>(seconds >> 16), static_cast<std::uint16_t>(seconds & 0xffff)};
}

std::string WindowsTitle(std::string_view title) {
  std::string line;
  for (const char c : title) {
    // Replacing single bytes is sound in UTF-8, where these values occur only as the characters
    // themselves.
    line += (c == '\n' || c == '\r' || c == '\t') ? ' ' : c;
  }
  const std::size_t first = line.find_first_not_of(' ');
  const std::size_t last = line.find_last_not_of(' ');
  // A title of nothing but blanks becomes "Marvolin", so the result is never empty.
  line = first == std::string::npos ? std::string("Marvolin") : line.substr(first, last - first + 1);
  return utf8::CharCount(line) > kWindowsTitleLength ? CutTitle(line, kWindowsTitleLength) : line;
}

std::optional<std::string> StampWindowsProgram(std::vector<unsigned char>& exe, const WindowsEdition& edition) {
  return Stamp(exe, edition, u"", u".exe");
}

// WriteWindowsSetup must renew the NSIS check sum after this, since the stamped bytes lie in the
// range it covers.
std::optional<std::string> StampWindowsSetup(std::vector<unsigned char>& setup, const WindowsEdition& edition) {
  return Stamp(setup, edition, u": инсталиране", u"-setup.exe");
}

}  // namespace marvolin
