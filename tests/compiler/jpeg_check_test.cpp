/*
 * Feeds JpegProblem small byte strings from a table and checks the reason it returns, or that it
 * returns none. The cases use the 52 bytes of TinyJpeg, whole, altered or with a zero side, or
 * spell out a short byte list. One parameterized test runs them all, so a new case is a new row: a
 * lambda that builds the bytes, and a phrase the reason must contain.
 */
#include "bank/compiler/jpeg_check.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tiny_jpeg.h"

namespace marvolin {
namespace {

using Bytes = std::vector<unsigned char>;

struct JpegCase {
  const char* name;
  std::function<Bytes()> bytes;
  const char* reason;  // a phrase of the reason; nullptr for a valid picture
};

// count must not exceed the size, since the unsigned subtraction would wrap. Of TinyJpeg's 52
// bytes, dropping 30 leaves 22, which end in the FF C0 of the frame header with no length after
// it; dropping 4 ends the scan data on a lone FF; dropping 2 removes just the end marker.
Bytes WithoutLast(Bytes bytes, std::size_t count) {
  bytes.resize(bytes.size() - count);
  return bytes;
}

// Offsets into TinyJpeg(): the SOF0 marker starts at byte 20, SOS at 33.
constexpr std::size_t kSofAt = 20;
constexpr std::size_t kSosAt = 33;

const JpegCase kCases[] = {
    {"Valid", [] { return fixtures::TinyJpeg(); }, nullptr},
    {"ValidWithFillBytesBeforeAMarker",
     [] {
       Bytes bytes = fixtures::TinyJpeg();
       bytes.insert(bytes.begin() + kSofAt, {0xFF, 0xFF});
       return bytes;
     },
     nullptr},
    {"Empty", [] { return Bytes{}; }, "the file is empty"},
    {"PngRenamed", [] { return Bytes{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 13}; }, "PNG"},
    {"NoSignature",
     [] {
       return Bytes{'h', 'e', 'l', 'l', 'o'};
     },
     "FF D8"},
    {"TruncatedInASegment", [] { return WithoutLast(fixtures::TinyJpeg(), 30); }, "cut short"},
    {"TruncatedInTheScan", [] { return WithoutLast(fixtures::TinyJpeg(), 4); }, "cut short"},
    {"MissingEndOfImage", [] { return WithoutLast(fixtures::TinyJpeg(), 2); }, "FF D9"},
    {"ZeroWidth", [] { return fixtures::TinyJpeg(0, 8); }, "zero width"},
    {"ZeroHeight", [] { return fixtures::TinyJpeg(8, 0); }, "zero width or height"},
    {"ScanBeforeFrameHeader",
     [] {
       Bytes bytes = fixtures::TinyJpeg();
       // Removes the 13 bytes from 20 up to 33, the whole SOF0 segment, so SOS follows APP0
       // directly.
       bytes.erase(bytes.begin() + kSofAt, bytes.begin() + kSosAt);
       return bytes;
     },
     "before the frame header"},
    {"NoImageData",
     [] {
       return Bytes{0xFF, 0xD8, 0xFF, 0xD9};
     },
     "before any image data"},
    {"BytesAfterEndOfImage",
     [] {
       Bytes bytes = fixtures::TinyJpeg();
       bytes.push_back(0x00);
       return bytes;
     },
     "1 byte follows the end-of-image marker"},
    {"GarbageWhereAMarkerBelongs",
     [] {
       Bytes bytes = fixtures::TinyJpeg();
       bytes[kSofAt] = 0x00;
       return bytes;
     },
     "segment structure is broken"},
};

void PrintTo(const JpegCase& c, std::ostream* out) { *out << c.name; }

class JpegProblemTest : public ::testing::TestWithParam<JpegCase> {};

TEST_P(JpegProblemTest, NamesTheProblemOrAcceptsThePicture) {
  const JpegCase& c = GetParam();
  const Bytes bytes = c.bytes();
  const std::optional<std::string> problem = JpegProblem(bytes);
  if (c.reason == nullptr) {
    // The streamed part runs only when the check fails, so the empty optional of a passing case is
    // not dereferenced.
    EXPECT_FALSE(problem.has_value()) << *problem;
  } else {
    ASSERT_TRUE(problem.has_value());
    EXPECT_NE(problem->find(c.reason), std::string::npos) << *problem;
  }
}

INSTANTIATE_TEST_SUITE_P(Pictures, JpegProblemTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<JpegCase>& row) { return row.param.name; });

}  // namespace
}  // namespace marvolin
