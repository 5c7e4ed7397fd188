/*
 * Walks the marker segments of a JPEG file without decoding the picture, and returns the first
 * problem found as text for the user. A file passes when it starts with FF D8, has a frame header
 * with a nonzero size before its first scan, holds at least one scan, and ends exactly at the
 * end-of-image marker. Segments are skipped by their length field; scan data has none, so
 * SkipScanData searches it for the next marker.
 */
#include "bank/compiler/jpeg_check.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace marvolin {
namespace {

constexpr unsigned char kMarker = 0xFF;
constexpr unsigned char kSoi = 0xD8;
constexpr unsigned char kEoi = 0xD9;
constexpr unsigned char kSos = 0xDA;

bool StartsWith(std::span<const unsigned char> bytes, std::string_view signature) {
  if (bytes.size() < signature.size()) {
    return false;
  }
  for (std::size_t i = 0; i < signature.size(); ++i) {
    // The cast matters where char is signed: there the 0x89 of the PNG signature would be negative
    // and never equal the byte 137.
    if (bytes[i] != static_cast<unsigned char>(signature[i])) {
      return false;
    }
  }
  return true;
}

// Teachers often rename a picture instead of converting it; say what it is.
std::optional<std::string> OtherFormat(std::span<const unsigned char> bytes) {
  struct Format {
    std::string_view signature;
    std::string_view name;
  };
  static constexpr std::array<Format, 5> kFormats{{
      {"\x89PNG", "PNG"},
      {"GIF8", "GIF"},
      {"BM", "BMP"},
      {"RIFF", "WebP (or another RIFF file)"},
      {"%PDF", "PDF"},
  }};
  for (const Format& format : kFormats) {
    if (StartsWith(bytes, format.signature)) {
      return "it is a " + std::string(format.name) + " file; save the picture as JPEG";
    }
  }
  return std::nullopt;
}

// Frame headers: every SOFn except DHT (C4), JPG (C8) and DAC (CC).
bool IsFrameHeader(unsigned char marker) {
  return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Markers that carry no length field.
bool IsStandalone(unsigned char marker) { return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7); }

// The caller must have checked that at + 1 is inside the bytes. The high byte comes first: 01 40
// gives 320.
std::uint32_t BigEndian16(std::span<const unsigned char> bytes, std::size_t at) {
  return (static_cast<std::uint32_t>(bytes[at]) << 8U) | bytes[at + 1];
}

std::string AtByte(std::size_t at) { return " (at byte " + std::to_string(at) + ")"; }

const char* const kCutShort = "the file is cut short: the end-of-image marker (FF D9) is missing";

// Skips entropy-coded data after a scan header: a 0xFF there is either a
// stuffed FF 00 or a restart marker; anything else ends the scan. Returns the
// offset of the marker that ends the scan, or the file size.
std::size_t SkipScanData(std::span<const unsigned char> bytes, std::size_t at) {
  // Needs a byte after the current one, so a lone 0xFF at the very end counts as running off the
  // file.
  while (at + 1 < bytes.size()) {
    if (bytes[at] != kMarker) {
      ++at;
      continue;
    }
    const unsigned char next = bytes[at + 1];
    if (next == 0x00 || (next >= 0xD0 && next <= 0xD7) || next == kMarker) {
      // After FF FF step by one, because the second FF may itself start a marker: in FF FF D9, a
      // step of two would jump over the end-of-image marker.
      at += next == kMarker ? 1 : 2;
      continue;
    }
    return at;
  }
  return bytes.size();
}

}  // namespace

std::optional<std::string> JpegProblem(std::span<const unsigned char> bytes) {
  if (bytes.empty()) {
    return "the file is empty";
  }
  // The size test comes first so that a one-byte file is not read past its end.
  if (bytes.size() < 2 || bytes[0] != kMarker || bytes[1] != kSoi) {
    if (auto other = OtherFormat(bytes)) {
      return other;
    }
    return "it does not begin with the JPEG signature FF D8";
  }
  bool frame_seen = false;
  bool scan_seen = false;
  // Each turn of the loop starts with this offset where a marker's 0xFF must stand, first just
  // after FF D8.
  std::size_t at = 2;
  while (true) {
    if (at >= bytes.size()) {
      return kCutShort;
    }
    if (bytes[at] != kMarker) {
      return "the segment structure is broken" + AtByte(at);
    }
    while (at < bytes.size() && bytes[at] == kMarker) {  // fill bytes may pad a marker
      ++at;
    }
    if (at >= bytes.size()) {
      return kCutShort;
    }
    // The loop above stopped on the first byte that is not 0xFF, which is the marker code.
    const unsigned char marker = bytes[at];
    const std::size_t segment = at + 1;  // first byte after the marker
    if (marker == kEoi) {
      if (!scan_seen) {
        return "it ends before any image data";
      }
      // The marker must be the file's last byte, so even one byte of padding after it is reported.
      if (segment != bytes.size()) {
        const std::size_t extra = bytes.size() - segment;
        return std::to_string(extra) + (extra == 1 ? " byte follows" : " bytes follow") + " the end-of-image marker";
      }
      return std::nullopt;
    }
    if (marker == kSoi || marker == 0x00) {
      return "the segment structure is broken" + AtByte(at - 1);
    }
    if (IsStandalone(marker)) {
      // With no length field to read, the next marker must follow at once.
      at = segment;
      continue;
    }
    // Both length bytes must exist before BigEndian16 reads them.
    if (segment + 2 > bytes.size()) {
      return kCutShort;
    }
    // The length counts its own two bytes, so 2 means an empty segment and a smaller value cannot
    // occur. Adding it to the segment offset gives the next marker.
    const std::size_t length = BigEndian16(bytes, segment);
    if (length < 2) {
      return "a segment has an impossible length" + AtByte(segment);
    }
    if (segment + length > bytes.size()) {
      return "the file is cut short in the middle of a segment";
    }
    // The least length, 8, is the two length bytes plus the six bytes listed below.
    if (IsFrameHeader(marker)) {
      // precision (1), height (2), width (2), components (1)
      if (length < 8) {
        return "the frame header is too short";
      }
      // Counted from the length field, precision is at offset 2, height at 3 and width at 5.
      if (BigEndian16(bytes, segment + 3) == 0 || BigEndian16(bytes, segment + 5) == 0) {
        return "the picture has zero width or height";
      }
      frame_seen = true;
    }
    // For a scan segment this is the end of its header, where the entropy-coded data begin.
    at = segment + length;
    if (marker == kSos) {
      if (!frame_seen) {
        return "the image data come before the frame header (no SOF segment)";
      }
      scan_seen = true;
      // Lands on the next marker or on the file's end, which the top of the loop reports as cut
      // short. A progressive picture comes through here once for each scan.
      at = SkipScanData(bytes, at);
    }
  }
}

}  // namespace marvolin
