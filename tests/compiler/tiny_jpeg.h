#pragma once

#include <cstdint>
#include <vector>

namespace marvolin::fixtures {

// The marker structure of a baseline JPEG, built byte by byte: SOI, APP0, a
// frame header of the given size, a scan whose data hold a stuffed FF 00 and a
// restart marker, and EOI. Enough for a structural check, not for decoding.
inline std::vector<unsigned char> TinyJpeg(std::uint16_t width = 8, std::uint16_t height = 8) {
  const auto high = [](std::uint16_t v) { return static_cast<unsigned char>(v >> 8U); };
  const auto low = [](std::uint16_t v) { return static_cast<unsigned char>(v & 0xFFU); };
  return {
      0xFF, 0xD8,  // SOI
      0xFF, 0xE0, 0x00, 0x10, 'J',  'F',          'I',         'F',         0x00,       0x01,
      0x01, 0x00, 0x00, 0x01,                                                                  // APP0
      0x00, 0x01, 0x00, 0x00,                                                                  //
      0xFF, 0xC0, 0x00, 0x0B, 0x08, high(height), low(height), high(width), low(width),        // SOF0
      0x01, 0x01, 0x11, 0x00,                                                                  //
      0xFF, 0xDA, 0x00, 0x08, 0x01, 0x01,         0x00,        0x00,        0x3F,       0x00,  // SOS
      0x12, 0xFF, 0x00, 0x34, 0xFF, 0xD0,         0x56,                                        // scan data
      0xFF, 0xD9,                                                                              // EOI
  };
}

}  // namespace marvolin::fixtures
