/*
 * Reads the computer's clock as a moment plus its local offset from UTC, and formats such a pair
 * as ISO 8601 text. The offset travels with the seconds, so Iso8601 needs no time zone lookup and
 * gives the same text on another computer.
 */
#include "test_results/local_clock.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace marvolin {
namespace {

bool LocalFields(std::time_t t, std::tm& fields) {
#if defined(_WIN32)
  // The two systems take the arguments in opposite order and report success differently: zero
  // here, a non-null pointer below.
  return localtime_s(&fields, &t) == 0;
#else
  return localtime_r(&t, &fields) != nullptr;
#endif
}

}  // namespace

LocalTime SystemClock::Now() {
  using std::chrono::system_clock;
  const std::time_t now = system_clock::to_time_t(system_clock::now());
  LocalTime time{static_cast<std::int64_t>(now), 0};
  std::tm fields{};
  if (!LocalFields(now, fields)) {
    // Without local fields the offset stays 0, so the moment is still right but reads as UTC.
    return time;
  }
  // The offset is what the local fields, read as if they were UTC, are
  // ahead of the moment: the same on every system, unlike tm_gmtoff.
  const std::chrono::year_month_day day{std::chrono::year{fields.tm_year + 1900},
                                        std::chrono::month{static_cast<unsigned>(fields.tm_mon + 1)},
                                        std::chrono::day{static_cast<unsigned>(fields.tm_mday)}};
  const std::int64_t local = std::chrono::sys_days{day}.time_since_epoch() / std::chrono::seconds{1} +
                             fields.tm_hour * 3600LL + fields.tm_min * 60LL + fields.tm_sec;
  time.offset_minutes = static_cast<int>((local - time.seconds) / 60);
  return time;
}

std::string Iso8601(LocalTime time) {
  using namespace std::chrono;
  const sys_seconds local{seconds{time.seconds + time.offset_minutes * 60LL}};
  // floor rounds down before 1970 too: -1 second becomes 23:59:59 on 1969-12-31, not a negative
  // time of day.
  const sys_days day = floor<days>(local);
  const year_month_day date{day};
  const hh_mm_ss clock{local - day};
  // The sign is printed separately, so -210 becomes 210 and then -03:30.
  const int offset = std::abs(time.offset_minutes);
  char text[40];
  std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d%c%02d:%02d", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                static_cast<int>(clock.seconds().count()), time.offset_minutes < 0 ? '-' : '+', offset / 60,
                offset % 60);
  return text;
}

}  // namespace marvolin
