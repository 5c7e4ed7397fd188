#pragma once

#include <cstddef>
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

// A screen reader says the whole description each time the figure is reached;
// longer than this, it is a text to read rather than a picture in words.
inline constexpr std::size_t kMaxImageDescriptionChars = 500;

// Why a text cannot serve as a picture's description (starting with a verb:
// "holds a line break ..."), or nothing when it can.
std::optional<std::string> ImageDescriptionProblem(std::string_view text);

struct ReadResult {
  BankDocument document;
  // One message per fault, each naming the file, the question where there is
  // one, and what is wrong. Empty when the bank is well formed.
  std::vector<std::string> errors;
  // What the bank may hold but an author should know of, as the errors are
  // written, with "warning:" before what is said: texts with characters that
  // the Windows-1251 code page has no place for.
  std::vector<std::string> warnings;
  // Every picture name the bank asked for, found or not, in question order.
  std::vector<std::string> picture_names;
  [[nodiscard]] bool ok() const { return errors.empty(); }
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

// What the picture decoder says about a picture's bytes.
struct PictureFacts {
  std::optional<std::string> problem;  // why it cannot be shown, in words
  int width = 0;
  int height = 0;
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
