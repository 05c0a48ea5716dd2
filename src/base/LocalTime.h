#pragma once
// Wall-clock times of the user's time zone, as a camera's clock or a person writes them.

#include <cstdint>
#include <optional>

namespace tessaro {

struct CivilTime {
  int year = 1970, month = 1, day = 1;   // month 1 to 12
  int hour = 0, minute = 0, second = 0;  // 0-23, 0-59, 0-59
};

// Seconds since 1970-01-01 UTC of `time` read in the local time zone, daylight saving as the
// system decides. None when a field is out of its range, the day does not exist in its
// month, or the time lies before 1970 or beyond what 64-bit seconds and the C library hold.
std::optional<std::int64_t> LocalSeconds(const CivilTime& time);

// The local wall-clock time of `seconds` since 1970; none when the C library cannot say.
std::optional<CivilTime> LocalCivilTime(std::int64_t seconds);

}  // namespace tessaro
