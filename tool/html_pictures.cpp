#include "tool/html_pictures.h"

#include "tool/base64.h"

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

namespace {

// The value of the tag's src attribute, quoted or not.
std::string Source(std::string_view tag) {
  const std::size_t src = Lowercase(tag).find("src=");
  if (src == std::string::npos || src + 4 >= tag.size()) {
    return "";
  }
  const char quote = tag[src + 4];
  if (quote == '"' || quote == '\'') {
    const std::size_t end = tag.find(quote, src + 5);
    return std::string(tag.substr(src + 5, end == std::string::npos ? std::string::npos : end - (src + 5)));
  }
  const std::size_t end = tag.find_first_of(" \t\n>", src + 4);
  return std::string(tag.substr(src + 4, end == std::string::npos ? std::string::npos : end - (src + 4)));
}

}  // namespace

std::vector<std::string> TakePictures(std::string& text) {
  std::vector<std::string> sources;
  std::size_t at = 0;
  while ((at = Lowercase(text).find("<img", at)) != std::string::npos) {
    const std::size_t end = text.find('>', at);
    if (end == std::string::npos) {
      break;
    }
    sources.push_back(Source(std::string_view(text).substr(at, end + 1 - at)));
    text.erase(at, end + 1 - at);
  }
  return sources;
}

std::optional<std::vector<unsigned char>> JpegData(std::string_view source) {
  for (const std::string_view prefix : {"data:image/jpeg;base64,", "data:image/jpg;base64,"}) {
    if (source.starts_with(prefix)) {
      return DecodeBase64(source.substr(prefix.size()));
    }
  }
  return std::nullopt;
}

}  // namespace marvolin
