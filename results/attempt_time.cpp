/*
 * Turns a written time with its zone into seconds since 1970 UTC. UtcSeconds checks the length and
 * the separators first, because the helpers index into the text without looking at its size. Then
 * it reads the numbers, refuses those out of range, and joins the day count, the time of day and
 * the zone's offset.
 */
#include "results/attempt_time.h"

#include <cstddef>

namespace marvolin::results {

namespace {

// The digits of text[at, at + count), or -1 when any is not a digit.
int Digits(std::string_view text, std::size_t at, std::size_t count) {
  int value = 0;
  for (std::size_t i = at; i < at + count; ++i) {
    if (text[i] < '0' || text[i] > '9') {
      return -1;
    }
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

// Days from 1970-01-01 to a date of the proleptic Gregorian calendar.
long long DaysFromCivil(int year, int month, int day) {
  // Years are counted from March, so that a leap day is the last day of its year; January and
  // February belong to the year before.
  const int y = month <= 2 ? year - 1 : year;
  const int era = y / 400;
  const int year_of_era = y - era * 400;
  // With March as month 0, (153 * m + 2) / 5 gives the days before a month: 0 for March, 31 for
  // April, 61 for May.
  const int day_of_year = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const int day_of_era = year_of_era * 365 + year_of_era / 4 - year_of_era / 100 + day_of_year;
  // 400 years have 146097 days, and 719468 is the count for 1970-01-01, which therefore gives 0.
  return static_cast<long long>(era) * 146097 + day_of_era - 719468;
}

int DaysInMonth(int year, int month) {
  constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

bool Separators(std::string_view t) {
  return t[4] == '-' && t[7] == '-' && t[10] == 'T' && t[13] == ':' && t[16] == ':';
}

// The zone's offset east of UTC in seconds, or none.
std::optional<int> Offset(std::string_view zone) {
  if (zone == "Z") {
    return 0;
  }
  if (zone.size() != 6 || (zone[0] != '+' && zone[0] != '-') || zone[3] != ':') {
    return std::nullopt;
  }
  const int hours = Digits(zone, 1, 2);
  const int minutes = Digits(zone, 4, 2);
  if (hours < 0 || minutes < 0 || hours > 14 || minutes > 59) {
    return std::nullopt;
  }
  const int seconds = hours * 3600 + minutes * 60;
  return zone[0] == '+' ? seconds : -seconds;
}

}  // namespace

std::optional<long long> UtcSeconds(std::string_view t) {
  if (t.size() < 20 || !Separators(t)) {
    return std::nullopt;
  }
  const int year = Digits(t, 0, 4);
  const int month = Digits(t, 5, 2);
  const int day = Digits(t, 8, 2);
  const int hour = Digits(t, 11, 2);
  const int minute = Digits(t, 14, 2);
  const int second = Digits(t, 17, 2);
  const std::optional<int> offset = Offset(t.substr(19));
  // A -1 from Digits fails these ranges too. The month is tested before DaysInMonth uses it as an
  // index. Second 60 is let through for leap seconds.
  if (year < 1970 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour < 0 || hour > 23 ||
      minute < 0 || minute > 59 || second < 0 || second > 60 || !offset) {
    return std::nullopt;
  }
  const long long time_of_day = hour * 3600LL + minute * 60LL + second;
  // An offset east of UTC is ahead of it, so it is subtracted: 09:15:00+02:00 is 33300 - 7200 =
  // 26100, or 07:15 UTC.
  return DaysFromCivil(year, month, day) * 86400 + time_of_day - *offset;
}

}  // namespace marvolin::results
