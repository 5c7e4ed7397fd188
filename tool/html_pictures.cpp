/*
 * Lowers ASCII letters for searches and decodes pictures that are written into a text as base64.
 */
#include "tool/html_pictures.h"

#include "tool/base64.h"

namespace marvolin {

std::string Lowercase(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    // Bytes outside A to Z stay, so UTF-8 letters survive and positions match those in the source.
    if (c >= 'A' && c <= 'Z') {
      c = static_cast<char>(c - 'A' + 'a');
    }
  }
  return lower;
}

std::optional<std::vector<unsigned char>> JpegData(std::string_view source) {
  for (const std::string_view prefix :
       {"data:image/jpeg;base64,", "data:image/jpg;base64,", "data:image/png;base64,", "data:image/gif;base64,"}) {
    if (source.starts_with(prefix)) {
      return DecodeBase64(source.substr(prefix.size()));
    }
  }
  return std::nullopt;
}

}  // namespace marvolin
