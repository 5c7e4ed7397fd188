/*
 * Reads what an image element carries: the picture's bytes out of a base64 data: source, and a
 * description out of its alt text. The bank's own rule judges the description first; when that
 * refuses, the text is searched again to name the cause as an import finding. The caller then gets
 * an empty description together with the warning.
 */
#include "tool/formats/html_pictures.h"

#include <algorithm>

#include "compiler/bank_reader.h"
#include "text/cp1251.h"
#include "text/utf8.h"
#include "tool/formats/base64.h"
#include "tool/formats/text_lines.h"

namespace marvolin {

// Bytes outside A to Z stay as they are, so UTF-8 text survives and a position in the copy is the
// same position in the original.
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
    if (source.starts_with(prefix)) {
      return DecodeBase64(source.substr(prefix.size()));
    }
  }
  return std::nullopt;
}

namespace {

// What the bank's rule for a description refused, in the import's own
// codes: the control character, the characters outside the code page, or
// the length.
FindingCode AltTextFault(std::string_view description, std::vector<FindingValue>& values) {
  for (const char c : description) {
    // The cast matters where char is signed: a UTF-8 byte such as 0xD0 would be negative there and
    // pass for a control character.
    if ((static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == '\x7F') {
      static constexpr std::string_view kHex = "0123456789ABCDEF";
      const auto byte = static_cast<unsigned char>(c);
      // Byte 0x1B splits into 1 and 11, which gives "U+001B".
      values = {std::string("U+00") + kHex[byte >> 4U] + kHex[byte & 0xFU]};
      return FindingCode::kImportAltTextControl;
    }
  }
  if (std::string outside = NotInCp1251(description); !outside.empty()) {
    values = {std::move(outside)};
    return FindingCode::kImportAltTextOutsideCodePage;
  }
  if (const std::size_t length = utf8::CharCount(description); length > kMaxImageDescriptionChars) {
    values = {static_cast<long long>(length), static_cast<long long>(kMaxImageDescriptionChars)};
    return FindingCode::kImportAltTextTooLong;
  }
  return FindingCode::kImportAltTextLeftOut;
}

}  // namespace

std::string PictureDescription(std::string_view alt, std::optional<Finding>& warning) {
  std::string description = text::CollapseBlanks(alt);
  // An empty alt text is no fault and passes on without a warning.
  if (const auto problem = ImageDescriptionProblem(description); problem && !description.empty()) {
    std::vector<FindingValue> values;
    const FindingCode code = AltTextFault(description, values);
    if (code == FindingCode::kImportAltTextLeftOut) {
      values = {*problem};  // a rule the import has no code of its own for yet
    }
    FindingPlace place;
    place.field = Field::kImageDescription;
    warning = MakeFinding(code, Severity::kWarning, std::move(place), std::move(values));
    return "";
  }
  return description;
}

}  // namespace marvolin
