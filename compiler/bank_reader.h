#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "bank/bank_document.h"
#include "bank/written_bank.h"
#include "compiler/question_rules.h"
#include "compiler/teacher_file.h"
#include "text/finding.h"

namespace marvolin {

inline constexpr const char* kBankFileName = "bank.json";

// A picture larger than these would make the generated data slow to compile;
// the window's picture box shows 225 x 137 pixels of it anyway.
inline constexpr std::size_t kMaxPictureBytes = std::size_t{128} * 1024;
inline constexpr int kMaxPictureSide = 2000;

// What the bank takes in a test program's area (bank/written_bank.h), which
// holds the program's name too, of at most kMaxProgramNameBytes, and the
// edition make adds.
inline constexpr std::size_t kMaxProgramNameBytes = 256;
inline constexpr std::size_t kMaxBankBytes =
    bank_area::kBytes - bank_area::kHeaderBytes - kMaxProgramNameBytes - kMaxEditionBytes;

// No bank.json that passes comes near this, nor any question file: one
// beyond it is not one a teacher wrote, and reading it would take minutes
// and gigabytes.
inline constexpr std::size_t kMaxBankFileBytes = kMaxTeacherFileBytes;

// A screen reader says the whole description each time the figure is reached;
// longer than this, it is a text to read rather than a picture in words.
inline constexpr std::size_t kMaxImageDescriptionChars = 500;

// Why a text cannot serve as a picture's description (its place's field is
// the description), or nothing when it can.
std::optional<Finding> ImageDescriptionFault(std::string_view text);
// The same in English words, starting with a verb ("holds a line break
// ..."), for the imports' notes that are still sentences.
std::optional<std::string> ImageDescriptionProblem(std::string_view text);

struct ReadResult {
  BankDocument document;
  // Every fault (an error) and everything the bank may hold but an author
  // should know of (a warning), each with its file and question; no error
  // when the bank is well formed.
  std::vector<Finding> findings;
  // Every picture name the bank asked for, found or not, in question order.
  std::vector<std::string> picture_names;
  [[nodiscard]] bool ok() const { return ErrorCount() == 0; }
  [[nodiscard]] std::size_t ErrorCount() const;
};

// A picture file as fetched by its name in bank.json.
struct PictureFile {
  enum class Found { kYes, kMissing, kNotAFile, kOutside };
  Found found = Found::kMissing;
  std::string shown_as;  // the file as messages name it
  std::size_t size = 0;  // in bytes; known even when too large to be fetched
  // The bytes; may be left empty when size is above kMaxPictureBytes.
  std::vector<unsigned char> bytes;
};
using PictureFiles = std::function<PictureFile(const std::string& name)>;

// Why the decoder cannot show a picture.
enum class PictureFault : std::uint8_t {
  kDamaged,      // said: the decoder's own words
  kOtherFormat,  // said: the format's name ("PNG")
  kNotJpeg,      // said: the decoder's own words
};

// What the picture decoder says about a picture's bytes.
struct PictureFacts {
  std::optional<std::string> problem;  // why it cannot be shown, in English words
  int width = 0;
  int height = 0;
  // When there is a problem: which, and what the decoder said.
  PictureFault fault = PictureFault::kDamaged;
  std::string said;
};
// Must report the size of a picture with a side above kMaxPictureSide without
// decoding it.
using PictureDecoder = std::function<PictureFacts(std::span<const unsigned char> bytes)>;

// Reads the text of bank.json, named bank_file in messages, fetches the
// pictures it names and has the decoder check them, and checks every limit the
// program relies on.
ReadResult ReadBank(std::string_view bank_file, std::string_view text, const PictureFiles& pictures,
                    const PictureDecoder& decode);

// Reads <folder>/bank.json and the pictures it names; a picture must lie inside
// the folder also when links are followed.
ReadResult ReadBank(const std::filesystem::path& folder, const PictureDecoder& decode);

}  // namespace marvolin
