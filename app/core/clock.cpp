/*
 * Supplies the current time and converts between microseconds since 1970, day numbers and calendar
 * fields. The conversions rest on floorDiv, so moments before 1970 split as cleanly as later ones.
 * SystemClock leaves the time zone to the C runtime, while ManualClock adds its fixed offset and
 * uses the same field splitting as isoUtc.
 */
#include "core/clock.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace emberloom {

namespace {

// Rounds towards minus infinity where C++ division rounds towards zero: floorDiv(-1, 400) is -1,
// not 0.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
  std::int64_t q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}

LocalDateTime fromShiftedMicros(std::int64_t micros) {
  // Flooring keeps rest within one day and never negative: -1 microsecond is day -1 with
  // 86,399,999,999 left, the last microsecond of 1969-12-31.
  const std::int64_t days = floorDiv(micros, 86'400'000'000LL);
  std::int64_t rest = micros - days * 86'400'000'000LL;
  LocalDateTime t;
  civilFromDays(days, t.year, t.month, t.day);
  t.hour = static_cast<int>(rest / 3'600'000'000LL);
  rest %= 3'600'000'000LL;
  t.minute = static_cast<int>(rest / 60'000'000LL);
  rest %= 60'000'000LL;
  t.second = static_cast<int>(rest / 1'000'000LL);
  t.microsecond = static_cast<int>(rest % 1'000'000LL);
  return t;
}

}  // namespace

std::int64_t daysFromCivil(int year, int month, int day) {
  // Howard Hinnant's days_from_civil.
  const std::int64_t y = static_cast<std::int64_t>(year) - (month <= 2 ? 1 : 0);
  const std::int64_t era = floorDiv(y, 400);
  const std::int64_t yoe = y - era * 400;
  const std::int64_t mp = (month + 9) % 12;
  const std::int64_t doy = (153 * mp + 2) / 5 + day - 1;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // An era is 400 years or 146097 days, and 719468 moves day 0 to 1970-01-01. For that date era is
  // 4 and doe 135080, and 584388 + 135080 - 719468 is 0.
  return era * 146097 + doe - 719468;
}

void civilFromDays(std::int64_t z, int& year, int& month, int& day) {
  z += 719468;
  const std::int64_t era = floorDiv(z, 146097);
  const std::int64_t doe = z - era * 146097;
  // Takes out the leap days before dividing by 365. The last term matters only on the final day of
  // an era, where it keeps yoe at 399.
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int64_t mp = (5 * doy + 2) / 153;
  day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  // Reads the month just stored, so it must come after it: January and February go back to the
  // next calendar year.
  year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
}

int isoWeekday(int year, int month, int day) {
  const std::int64_t days = daysFromCivil(year, month, day);  // 1970-01-01 was a Thursday
  // The remainder is negative before 1970, hence the added 7. Day 0 gives 3, so the result is 4,
  // Thursday.
  const std::int64_t w = ((days % 7) + 7 + 3) % 7;              // Monday 0
  return static_cast<int>(w) + 1;
}

std::int64_t utcMicros(int year, int month, int day, int hour, int minute, int second) {
  return ((daysFromCivil(year, month, day) * 24 + hour) * 60 + minute) * 60'000'000LL +
         static_cast<std::int64_t>(second) * 1'000'000LL;
}

std::string isoUtc(std::int64_t micros) {
  const LocalDateTime t = fromShiftedMicros(micros);
  char buf[64];
  const int millis = t.microsecond / 1000;
  const int rest = t.microsecond % 1000;
  // 589000 microseconds print as ".589Z" and 589012 as ".589012Z".
  if (rest == 0) {
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", t.year, t.month, t.day, t.hour,
                  t.minute, t.second, millis);
  } else {
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%03d%03dZ", t.year, t.month, t.day, t.hour,
                  t.minute, t.second, millis, rest);
  }
  return buf;
}

std::int64_t SystemClock::nowMicros() const {
  return std::chrono::duration_cast<std::chrono::microseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

LocalDateTime SystemClock::toLocal(std::int64_t micros) const {
  // Floored so that the microsecond field below stays within 0 to 999,999 before 1970 too.
  const std::int64_t seconds = floorDiv(micros, 1'000'000);
  const std::time_t tt = static_cast<std::time_t>(seconds);
  std::tm tm{};
#if defined(_WIN32)
  localtime_s(&tm, &tt);  // the C runtime's thread-safe form, with its arguments the other way round
#else
  localtime_r(&tt, &tm);
#endif
  LocalDateTime t;
  t.year = tm.tm_year + 1900;
  t.month = tm.tm_mon + 1;
  t.day = tm.tm_mday;
  t.hour = tm.tm_hour;
  t.minute = tm.tm_min;
  t.second = tm.tm_sec;
  t.microsecond = static_cast<int>(micros - seconds * 1'000'000);
  return t;
}

std::int64_t ManualClock::nowMicros() const {
  std::lock_guard lock(mutex_);
  return micros_;
}

LocalDateTime ManualClock::toLocal(std::int64_t micros) const {
  // Needs no lock: the offset is set at construction and not changed afterwards, and micros is the
  // caller's value.
  return fromShiftedMicros(micros + static_cast<std::int64_t>(offsetMinutes_) * 60'000'000LL);
}

void ManualClock::set(std::int64_t micros) {
  std::lock_guard lock(mutex_);
  micros_ = micros;
}

void ManualClock::advance(std::int64_t micros) {
  std::lock_guard lock(mutex_);
  micros_ += micros;
}

}  // namespace emberloom
