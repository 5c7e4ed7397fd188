#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "text/finding.h"
#include "text/finding_words.h"

namespace marvolin {

// The longest results folder a test takes, in characters: room for a share's
// path under Windows' 260 for the pupils' file names inside it.
inline constexpr std::size_t kMaxResultsFolderChars = 200;

// What keeps a results folder, as a teacher gives it, from being a folder
// that the pupils' programs can write into on Windows and on Debian alike:
// each fault a finding (Field::kResults) whose first value is the folder.
// A folder is absolute (\\server\share\7а, D:\Резултати, /srv/results) or
// relative, and then taken from the folder of the test's program.
std::vector<Finding> ResultsFolderFindings(std::string_view folder);

// Whether the folder is taken from the program's own folder.
bool ResultsFolderIsRelative(std::string_view folder);

// Whether the folder is one only Windows knows: on a drive (D:\...) or a
// share (\\server\share).
bool ResultsFolderIsWindowsOnly(std::string_view folder);

// The words of the results folder's findings, in English and Bulgarian.
std::span<const Wording> ResultsFolderWordings();

}  // namespace marvolin
