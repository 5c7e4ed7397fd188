// libFuzzer entry over the GIFT export: the input is a bank.json. Every bank
// that the build accepts must come back from its export with the same texts,
// options, key, explanation lines, title and pictures. Pictures are served as
// their own names' bytes and pass a stand-in decoder: the export carries
// bytes, whatever they show.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "compiler/bank_reader.h"
#include "fuzz/round_trip.h"
#include "tool/formats/text_lines.h"

namespace {

marvolin::PictureFile PictureNamed(const std::string& name) {
  marvolin::PictureFile file;
  file.shown_as = name;
  file.found = marvolin::PictureFile::Found::kYes;
  file.bytes.assign(name.begin(), name.end());
  file.size = file.bytes.size();
  return file;
}

marvolin::PictureFacts AnyPicture(std::span<const unsigned char> /*bytes*/) {
  marvolin::PictureFacts facts;
  facts.width = 10;
  facts.height = 10;
  return facts;
}

bool HasSeparator(const std::string& text) {
  return text.find("\u2028") != std::string::npos || text.find("\u2029") != std::string::npos;
}

// What the exports cannot carry, and the import is known to leave out: empty
// lines at the edges of an explanation, blanks at the edges of the title, a
// slash at its start (Moodle's category path reads "top///x" as "x"), and
// Unicode's line and paragraph separators, which HTML reads as line breaks.
bool Carried(const marvolin::BankDocument& bank) {
  const std::string& title = bank.settings[3];
  if (title.empty() || title != marvolin::text::Trim(title) || title.starts_with('/')) {
    return false;
  }
  for (const auto& question : bank.questions) {
    bool separator = HasSeparator(question.text);
    for (const std::string& option : question.options) {
      separator = separator || HasSeparator(option);
    }
    for (const std::string& line : question.explanation) {
      separator = separator || HasSeparator(line);
    }
    if (separator) {
      return false;
    }
    if (!question.explanation.empty() &&
        (question.explanation.front().empty() || question.explanation.back().empty())) {
      return false;
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const marvolin::ReadResult read = marvolin::ReadBank("bank.json", text, PictureNamed, AnyPicture);
  if (read.ok() && Carried(read.document)) {
    marvolin::fuzz::RequireRoundTrip(read.document);
  }
  return 0;
}
