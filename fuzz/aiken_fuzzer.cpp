// libFuzzer entry over the Aiken reader: the input is a question file, with
// the same checks as the GIFT reader's target.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/round_trip.h"
#include "tool/formats/aiken/aiken_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  marvolin::fuzz::RequireImportRoundTrip(
      marvolin::ReadAiken("t.txt", text, {marvolin::ReadHtml, marvolin::ReadMarkdown}));
  return 0;
}
