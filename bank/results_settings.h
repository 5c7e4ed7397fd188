#pragma once

#include <array>
#include <string>

namespace marvolin {

// Where a test's pupils' results go, as the teacher chose when making it,
// and the key that authenticates them. A test made without results has none.
struct ResultsSettings {
  // Absolute (a share, a drive, /srv/results), or relative to the folder of
  // the test's program.
  std::string folder;
  // The key of this test's result files (HMAC-SHA256).
  std::array<unsigned char, 32> key{};
  // Names the teacher's secret the key comes from, so that the teacher's
  // tools know whether they hold it: 16 lower-case hex digits.
  std::string key_id;
  bool operator==(const ResultsSettings&) const = default;
};

}  // namespace marvolin
