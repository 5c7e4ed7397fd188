#pragma once

#include <cstddef>
#include <ctime>
#include <string>
#include <string_view>

namespace marvolin {

// What the texts of a test's package say about it.
struct PackageFacts {
  std::string name;           // the package's name: marvolin-<name>
  std::string title;          // the test's title, on one line
  std::string version;        // e.g. 1.0.0+20261218.093015
  std::size_t questions = 0;  // as the bank holds them, without the guessing check's copy
  std::string maintainer;     // "Name <e-mail>"
  std::string maker;          // the maker's web-site address, e.g. www.marvolin.bg
  std::time_t date = 0;       // the newest change to the questions: every date in the package
};

// Texts counted in characters, not bytes: a Cyrillic letter takes two bytes.
// `text` cut to at most `width` characters, the cut marked with an ellipsis.
std::string Shorten(std::string_view text, std::size_t width);
// `text` broken at blanks into lines of at most `width` characters (a longer
// word is cut), joined with line breaks.
std::string Wrap(std::string_view text, std::size_t width);

// A date in UTC by strftime's format, the names of days and months (%a, %b)
// in English whatever the computer's language.
std::string UtcDate(std::time_t date, const char* format);

std::string PackageStem(const PackageFacts& facts);
// The AppStream id, one to one with the name: . as _d and + as _p.
std::string AppId(std::string_view name);
std::string Homepage(std::string_view maker);
// The maker's address at its web site, as the default Maintainer.
std::string DefaultMaintainer(std::string_view maker);

// The control file's Description: the synopsis line, then paragraphs.
std::string Synopsis(std::string_view title);
std::string LongDescription(const PackageFacts& facts);

std::string DesktopEntry(const PackageFacts& facts);
std::string Metainfo(const PackageFacts& facts);
std::string Copyright(const PackageFacts& facts);
std::string Changelog(const PackageFacts& facts);
std::string ManualPage(const PackageFacts& facts);

}  // namespace marvolin
