#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace marvolin {

// A key written twice in one object: the parser would silently keep the last.
struct DuplicateKey {
  int question = 0;  // 1-based question number, 0 outside the questions
  std::string key;
};

struct SyntaxError {
  std::string position;  // "line L, column C"
  std::string reason;    // in words for the bank's author
};

struct JsonSyntax {
  std::optional<SyntaxError> error;
  std::vector<DuplicateKey> duplicates;
};

// Parses the text once to find where and why it is not JSON, in words for the
// bank's author rather than the parser's.
JsonSyntax CheckJsonSyntax(std::string_view text);

// "line L, column C" of a byte offset, columns counted in characters.
std::string TextPosition(std::string_view text, std::size_t offset);

}  // namespace marvolin
