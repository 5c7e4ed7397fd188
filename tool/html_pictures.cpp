#include "tool/html_pictures.h"

#include <algorithm>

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

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

// The attributes of a tag "<img ...>" by their lower-case names, values as
// written (entities not read), quoted or not; a later one of the same name
// does not replace the first, as in a browser.
HtmlPicture Attributes(std::string_view tag) {
  HtmlPicture picture;
  std::size_t at = 4;  // past "<img"
  const auto skip_spaces = [&] {
    while (at < tag.size() && IsSpace(tag[at])) {
      ++at;
    }
  };
  bool have_src = false;
  bool have_alt = false;
  while (at < tag.size() && tag[at] != '>') {
    skip_spaces();
    const std::size_t name_start = at;
    while (at < tag.size() && !IsSpace(tag[at]) && tag[at] != '=' && tag[at] != '>') {
      ++at;
    }
    const std::string name = Lowercase(tag.substr(name_start, at - name_start));
    skip_spaces();
    std::string value;
    if (at < tag.size() && tag[at] == '=') {
      ++at;
      skip_spaces();
      const char quote = at < tag.size() ? tag[at] : '\0';
      if (quote == '"' || quote == '\'') {
        const std::size_t end = std::min(tag.find(quote, at + 1), tag.size());
        value = std::string(tag.substr(at + 1, end - at - 1));
        at = std::min(end + 1, tag.size());
      } else {
        const std::size_t start = at;
        while (at < tag.size() && !IsSpace(tag[at]) && tag[at] != '>') {
          ++at;
        }
        value = std::string(tag.substr(start, at - start));
      }
    } else if (name.empty()) {
      ++at;  // a stray character such as '/'
    }
    if (name == "src" && !have_src) {
      picture.source = std::move(value);
      have_src = true;
    } else if (name == "alt" && !have_alt) {
      picture.alt = std::move(value);
      have_alt = true;
    }
  }
  return picture;
}

}  // namespace

std::vector<HtmlPicture> TakePictures(std::string& text) {
  std::vector<HtmlPicture> pictures;
  std::size_t at = 0;
  while ((at = Lowercase(text).find("<img", at)) != std::string::npos) {
    // The end of the tag is the first '>' outside a quoted value: an alt text
    // may hold one.
    std::size_t end = at + 4;
    while (end < text.size() && text[end] != '>') {
      if (text[end++] != '=') {
        continue;
      }
      while (end < text.size() && IsSpace(text[end])) {
        ++end;
      }
      if (end < text.size() && (text[end] == '"' || text[end] == '\'')) {
        end = std::min(text.find(text[end], end + 1), text.size() - 1) + 1;
      }
    }
    if (end >= text.size()) {
      break;
    }
    pictures.push_back(Attributes(std::string_view(text).substr(at, end + 1 - at)));
    text.erase(at, end + 1 - at);
  }
  return pictures;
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
