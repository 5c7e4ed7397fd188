/*
 * Finds character boundaries in UTF-8 text by telling lead bytes from continuation bytes.
 * FirstInvalid alone checks the encoding in full; the other public functions look just for bytes
 * of the form 10xxxxxx, so their results are true characters when the text has passed it.
 */
#include "text/utf8.h"

#include <cstdint>

namespace marvolin::utf8 {
namespace {

bool IsContinuation(unsigned char c) { return (c & 0xC0U) == 0x80U; }

// Expected length from the lead byte, 0 for a byte that cannot lead.
std::size_t LeadLength(unsigned char c) {
  if (c < 0x80U) {
    return 1;
  }
  // C0 and C1 are refused because they could begin nothing but overlong forms of ASCII.
  if (c >= 0xC2U && c <= 0xDFU) {
    return 2;
  }
  if (c >= 0xE0U && c <= 0xEFU) {
    return 3;
  }
  if (c >= 0xF0U && c <= 0xF4U) {
    return 4;
  }
  return 0;
}

}  // namespace

std::size_t FirstInvalid(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t length = LeadLength(lead);
    if (length == 0 || i + length > text.size()) {
      return i;
    }
    std::uint32_t code = length == 1 ? lead : lead & (0xFFU >> (length + 1));
    for (std::size_t k = 1; k < length; ++k) {
      const auto c = static_cast<unsigned char>(text[i + k]);
      if (!IsContinuation(c)) {
        return i;
      }
      code = (code << 6U) | (c & 0x3FU);
    }
    // Two-byte forms need no test here, as LeadLength has refused C0 and C1. E0 80 80 passes the
    // loop with code 0 and is caught as below 0x800.
    const bool overlong = (length == 3 && code < 0x800U) || (length == 4 && code < 0x10000U);
    const bool surrogate = code >= 0xD800U && code <= 0xDFFFU;
    if (overlong || surrogate || code > 0x10FFFFU) {
      return i;
    }
    i += length;
  }
  return std::string_view::npos;
}

std::size_t CharLength(std::string_view text, std::size_t at) {
  if (at >= text.size()) {
    return 0;
  }
  std::size_t length = 1;
  while (at + length < text.size() && IsContinuation(static_cast<unsigned char>(text[at + length]))) {
    ++length;
  }
  return length;
}

std::size_t CharCount(std::string_view text) {
  std::size_t count = 0;
  for (char c : text) {
    if (!IsContinuation(static_cast<unsigned char>(c))) {
      ++count;
    }
  }
  return count;
}

std::string_view LastChar(std::string_view text) {
  if (text.empty()) {
    return {};
  }
  std::size_t start = text.size() - 1;
  // Stopping at 0 ends the walk when the text holds nothing but continuation bytes.
  while (start > 0 && IsContinuation(static_cast<unsigned char>(text[start]))) {
    --start;
  }
  return text.substr(start);
}

}  // namespace marvolin::utf8
