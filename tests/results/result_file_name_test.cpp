/*
 * Checks the names given to result files: the test's name, the time in UTC, and 48 random bits as
 * twelve hex digits. Clock and random source are arguments of ResultFileName, so fixed values give
 * exact names; only the last test draws on SystemRandom.
 */
#include "results/result_file_name.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace marvolin::results {
namespace {

using std::chrono::system_clock;

// 2027-01-02 07:15:42 UTC, worked out by hand: 20820 days after 1970-01-01.
constexpr long long kMorning = (20820LL * 86400) + (7LL * 3600) + (15LL * 60) + 42;

system_clock::time_point At(long long seconds) { return system_clock::time_point(std::chrono::seconds(seconds)); }

TEST(ResultFileName, NamesTheTestTheTimeInUtcAndRandomBits) {
  struct Case {
    const char* name;
    std::string test_name;
    long long seconds;
    std::uint64_t random;
    std::string file_name;
  };
  // In "../x/\y" both slashes and the backslash become "_" and "result" goes in front, so the name
  // can neither climb out of the folder nor start with a dot.
  const std::vector<Case> cases = {
      {"a morning", "geometria", kMorning, 0x3f9a0c1b2e4dULL, "geometria-20270102-071542-3f9a0c1b2e4d.marvolin-result"},
      {"bits past 48 dropped, zeros kept", "geometria", kMorning, 0xffff00000000002aULL,
       "geometria-20270102-071542-00000000002a.marvolin-result"},
      {"a year's last second", "t-1.2", 20818LL * 86400 + 86399, 1,
       "t-1.2-20261231-235959-000000000001.marvolin-result"},
      {"a leap day", "t", 19782LL * 86400 + 60, 0, "t-20240229-000100-000000000000.marvolin-result"},
      {"a name that would leave the folder", "../x/\\y", kMorning, 0,
       "result.._x__y-20270102-071542-000000000000.marvolin-result"},
      {"an empty name", "", kMorning, 0, "result-20270102-071542-000000000000.marvolin-result"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ResultFileName(c.test_name, At(c.seconds), [&] { return c.random; }), c.file_name) << c.name;
  }
}

TEST(ResultFileName, TheSystemsRandomBitsGiveAClassDistinctNamesInOneSecond) {
  std::set<std::string> names;
  for (int pupil = 0; pupil < 1000; ++pupil) {
    // Test and second are the same for all, so only the random bits differ. With 48 even bits, two
    // of 1000 names would clash about once in 560 million runs.
    names.insert(ResultFileName("geometria", At(kMorning), SystemRandom));
  }
  EXPECT_EQ(names.size(), 1000U);
}

}  // namespace
}  // namespace marvolin::results
