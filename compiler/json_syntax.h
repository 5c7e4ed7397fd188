#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "text/finding.h"

namespace marvolin {

// A key written twice in one object: the parser would silently keep the last.
struct DuplicateKey {
  int question = 0;  // 1-based question number, 0 outside the questions
  std::string key;
};

// A place in a text: 1-based, columns counted in characters.
struct TextPlace {
  int line = 1;
  int column = 1;
};

struct SyntaxError {
  TextPlace place;
  FindingCode reason{};     // one of the bank's kJson codes
  std::string parser_says;  // for kJsonParserSays: the parser's own words
};

struct JsonSyntax {
  std::optional<SyntaxError> error;
  std::vector<DuplicateKey> duplicates;
};

// Parses the text once to find where and why it is not JSON, in words for the
// bank's author rather than the parser's.
JsonSyntax CheckJsonSyntax(std::string_view text);

// Where a byte offset is in the text.
TextPlace TextPlaceOf(std::string_view text, std::size_t offset);

}  // namespace marvolin
