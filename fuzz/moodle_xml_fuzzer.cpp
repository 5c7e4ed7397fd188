// libFuzzer entry over the Moodle XML reader: the input is a question file.
// Every question it takes must be one the window can ask, and the bank made
// of them must come back whole from its GIFT and Moodle XML export.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/round_trip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  marvolin::fuzz::RequireImportRoundTrip(
      marvolin::ReadMoodleXml("t.xml", text, {marvolin::ReadHtml, marvolin::ReadMarkdown}));
  return 0;
}
