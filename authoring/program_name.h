#pragma once

#include <string>

namespace marvolin::authoring {

// A name for the test's programs (marvolin-<name>) made from its title:
// Bulgarian letters written in Latin as the official transliteration does,
// lower case, blanks and other signs as "-", at most 60 characters;
// "test" when nothing of the title is left.
std::string SuggestedProgramName(const std::string& title);

}  // namespace marvolin::authoring
