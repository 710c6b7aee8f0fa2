// The program's only source of the current time. Everything that makes an id, a date or
// a random pick asks a Clock, so tests can set the time.
#pragma once

#include <cstdint>
#include <mutex>
#include <string>

namespace emberloom {

// A moment in local time, broken into calendar fields.
struct LocalDateTime {
  int year = 1970;
  int month = 1;  // 1..12
  int day = 1;    // 1..31
  int hour = 0;
  int minute = 0;
  int second = 0;
  int microsecond = 0;
  bool operator==(const LocalDateTime&) const = default;
};

class Clock {
 public:
  virtual ~Clock() = default;
  // Microseconds since 1970-01-01T00:00:00Z.
  virtual std::int64_t nowMicros() const = 0;
  // The local calendar time of a moment.
  virtual LocalDateTime toLocal(std::int64_t micros) const = 0;
  LocalDateTime nowLocal() const { return toLocal(nowMicros()); }
};

// The machine's clock and time zone.
class SystemClock final : public Clock {
 public:
  std::int64_t nowMicros() const override;
  LocalDateTime toLocal(std::int64_t micros) const override;
};

// A clock that stands still until it is set or advanced; local time is UTC plus a fixed
// offset. Used by tests and benchmarks.
class ManualClock final : public Clock {
 public:
  explicit ManualClock(std::int64_t micros = 0, int utcOffsetMinutes = 0)
      : micros_(micros), offsetMinutes_(utcOffsetMinutes) {}
  std::int64_t nowMicros() const override;
  LocalDateTime toLocal(std::int64_t micros) const override;
  void set(std::int64_t micros);
  void advance(std::int64_t micros);

 private:
  mutable std::mutex mutex_;
  std::int64_t micros_;
  int offsetMinutes_;
};

// Days since 1970-01-01 of a proleptic Gregorian date, and back.
std::int64_t daysFromCivil(int year, int month, int day);
void civilFromDays(std::int64_t days, int& year, int& month, int& day);
// Monday 1 … Sunday 7.
int isoWeekday(int year, int month, int day);
// The UTC moment (microseconds) of a UTC calendar time; used to build test clocks.
std::int64_t utcMicros(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

// "2025-03-14T09:26:53.589Z": UTC, milliseconds, and microseconds only when not zero.
std::string isoUtc(std::int64_t micros);

}  // namespace emberloom
