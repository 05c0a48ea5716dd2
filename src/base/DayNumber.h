#pragma once
// Day numbers: days since 1899-12-30 00:00 UTC, time of day as the fraction.

namespace tessaro {

inline constexpr double kUnixEpochDay = 25569.0;
inline constexpr double kSecondsPerDay = 86400.0;

// Days since 1899-12-30 from Unix seconds and back.
inline double DayFromUnix(double seconds) { return seconds / kSecondsPerDay + kUnixEpochDay; }
inline double UnixFromDay(double day) { return (day - kUnixEpochDay) * kSecondsPerDay; }

}  // namespace tessaro
