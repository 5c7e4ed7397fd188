/*
 * Helpers for taking pictures out of markup: tag names are lowered for matching, a picture's bytes
 * are decoded from its data: source, and its alt text becomes a description or a warning.
 */
#include "tool/formats/html_pictures.h"

#include <algorithm>

#include "compiler/bank_reader.h"
#include "tool/formats/base64.h"
#include "tool/formats/text_lines.h"

namespace marvolin {

std::string Lowercase(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') {
      c = static_cast<char>(c - 'A' + 'a');
    }
  }
  return lower;
}

std::optional<std::vector<unsigned char>> JpegData(std::string_view source) {
  for (const std::string_view prefix :
       {"data:image/jpeg;base64,", "data:image/jpg;base64,", "data:image/png;base64,", "data:image/gif;base64,"}) {
    // The prefix must match in exactly this case; the bytes are not compared with the type it
    // names.
    if (source.starts_with(prefix)) {
      return DecodeBase64(source.substr(prefix.size()));
    }
  }
  return std::nullopt;
}

std::string PictureDescription(std::string_view alt, std::string& warning) {
  std::string description = text::CollapseBlanks(alt);
  // An empty alt text gives an empty description without a warning.
  if (const auto problem = ImageDescriptionProblem(description); problem && !description.empty()) {
    warning = "the picture's alt text is left out: it " + *problem;
    return "";
  }
  return description;
}

}  // namespace marvolin
