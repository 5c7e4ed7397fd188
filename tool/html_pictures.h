#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace marvolin {

// ASCII letters in lower case, for finding tags written in either case.
std::string Lowercase(std::string_view text);

// A picture of an HTML text: its src and its alt attribute, as written.
struct HtmlPicture {
  std::string source;
  std::string alt;
};

// Takes every <img ...> tag out of the HTML and gives their attributes.
std::vector<HtmlPicture> TakePictures(std::string& html);

// The bytes of a data:image/jpeg;base64 source; nothing for another source
// or broken base64.
std::optional<std::vector<unsigned char>> JpegData(std::string_view source);

}  // namespace marvolin
