/*
 * Checks the text form of a local time and the system clock's offset from UTC. A LocalTime holds
 * seconds since 1970 in UTC and an offset in minutes; Iso8601 shifts the one by the other and
 * writes both. The clock is tested under zones set through TZ for one pass at a time.
 */
#include "test_results/local_clock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

namespace marvolin {
namespace {

TEST(Iso8601, WritesTheLocalTimeWithItsOffset) {
  // 2027-01-02T07:15:00Z
  constexpr std::int64_t kMoment = 1798874100;
  // Minus 210 minutes takes 07:15 to 03:45 and is written -03:30, with one sign for hours and
  // minutes together.
  const std::vector<std::pair<LocalTime, std::string>> cases = {
      {{kMoment, 120}, "2027-01-02T09:15:00+02:00"},
      {{kMoment, 0}, "2027-01-02T07:15:00+00:00"},
      {{kMoment, -210}, "2027-01-02T03:45:00-03:30"},
      {{kMoment, 345}, "2027-01-02T13:00:00+05:45"},
      // Across midnight and the year's end, both ways.
      {{kMoment - 7 * 3600LL - 15 * 60LL - 1, 0}, "2027-01-01T23:59:59+00:00"},
      {{kMoment - 8 * 3600LL, -60}, "2027-01-01T22:15:00-01:00"},
      {{1798761540, 180}, "2027-01-01T02:59:00+03:00"},
      {{0, 0}, "1970-01-01T00:00:00+00:00"},
  };
  for (const auto& [time, text] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(Iso8601(time), text);
  }
}

// Runs with the time zone TZ names, then gives the process's back.
class ZoneScope {
 public:
  explicit ZoneScope(const char* zone) {
    if (const char* was = std::getenv("TZ")) {
      // Copied, because the setenv below may make the pointer from getenv invalid.
      was_ = was;
    }
    setenv("TZ", zone, 1);
    tzset();
  }
  ZoneScope(const ZoneScope&) = delete;
  ZoneScope& operator=(const ZoneScope&) = delete;
  ZoneScope(ZoneScope&&) = delete;
  ZoneScope& operator=(ZoneScope&&) = delete;
  ~ZoneScope() {
    // A variable that was not set is removed again, which is not the same as setting it to an
    // empty text.
    if (was_) {
      setenv("TZ", was_->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }

 private:
  std::optional<std::string> was_;
};

TEST(SystemClock, TakesTheOffsetOfTheComputersZone) {
  // Fixed rules, so that the offset does not hang on the day the test runs.
  const std::vector<std::pair<const char*, int>> cases = {
      {"UTC0", 0}, {"EET-2", 120}, {"NST+3:30", -210}, {"NPT-5:45", 345}};
  for (const auto& [zone, offset] : cases) {
    SCOPED_TRACE(zone);
    const ZoneScope scope(zone);
    SystemClock clock;
    // Readings before and after enclose the clock's own, so no exact second is expected.
    const auto before = static_cast<std::int64_t>(std::time(nullptr));
    const LocalTime now = clock.Now();
    EXPECT_EQ(now.offset_minutes, offset);
    EXPECT_GE(now.seconds, before);
    EXPECT_LE(now.seconds, static_cast<std::int64_t>(std::time(nullptr)));
  }
}

}  // namespace
}  // namespace marvolin
