#pragma once

#include <string>
#include <string_view>

namespace marvolin::results {

// A pupil's name or class as two attempts are compared by, and as tables
// sort them: letter case (Latin and Cyrillic) and runs of blanks do not
// tell two pupils apart, since a pupil types "Иван  Петров" one time and
// "иван петров" the next.
std::string PupilKey(std::string_view text);

}  // namespace marvolin::results
