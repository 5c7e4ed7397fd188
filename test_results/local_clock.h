#pragma once

#include <cstdint>
#include <string>

namespace marvolin {

// A moment and the local time zone's offset from UTC at that moment.
struct LocalTime {
  std::int64_t seconds = 0;  // since 1970-01-01T00:00:00Z
  int offset_minutes = 0;    // east of UTC positive: +120 for Sofia in winter
  bool operator==(const LocalTime&) const = default;
};

// The clock a result's times come from; tests give their own.
class Clock {
 public:
  Clock() = default;
  Clock(const Clock&) = delete;
  Clock& operator=(const Clock&) = delete;
  Clock(Clock&&) = delete;
  Clock& operator=(Clock&&) = delete;
  virtual ~Clock() = default;
  [[nodiscard]] virtual LocalTime Now() = 0;
};

// The computer's clock in its own time zone.
class SystemClock final : public Clock {
 public:
  [[nodiscard]] LocalTime Now() override;
};

// ISO 8601 in local time with the offset, to the second: "2027-01-02T09:15:00+02:00".
[[nodiscard]] std::string Iso8601(LocalTime time);

}  // namespace marvolin
