#pragma once
// The date-time texts of GPX, TCX and CompeGPS files and the day numbers of track points
// (days since 1899-12-30 00:00 UTC, the time of day as the fraction).
//
// The calendar is the proleptic Gregorian one, computed here with std::chrono's civil
// calendar rather than the C library's mktime/gmtime: every function is pure, thread-safe
// and independent of the process's locale and TZ setting. Times are exact to the second;
// day numbers are turned into whole seconds by rounding to the nearest one, since
// (day - 25569) x 86400 is rarely a whole number in floating point and truncating it
// would put about a third of all times one second early.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tessaro {

// The day number of a date text and a time text. Blanks around either are ignored.
//
// Date: three fields separated by "-". The middle one is the month, as a number (1 to 12)
// or as JAN, FEB, ... DEC in any case. When the first field is above 31 it is the year
// and the date reads year-month-day ("2009-01-21"), otherwise day-month-year
// ("21-JAN-09"). A year below 100 has two digits: 80 or less means 20xx, above 80 19xx.
// Fields are 1 to 4 digits; the day must exist in its month.
//
// Time: "hh:mm[:ss[.fff]]" then nothing, "Z", or an offset "+hh:mm", "-hh:mm", "+hhmm"
// or "+hh", which is applied ("20:00:00+02:00" is 18:00 UTC). The fraction of a second
// is dropped. An empty time is midnight.
//
// nullopt when either text is malformed (the readers then store "no time").
std::optional<double> ParseDateTime(std::string_view date, std::string_view time);

// The GPX and TCX form, date and time joined by the first "T":
// "2009-01-21T20:00:00.500+02:00". As ParseDateTime otherwise.
std::optional<double> ParseIsoDateTime(std::string_view text);

// Seconds since 1970-01-01 UTC nearest to `day`; nullopt when `day` is not finite or
// lies outside the years 1 to 9999.
std::optional<std::int64_t> UnixSecondsFromDay(double day);

// Appends `day` in UTC as "2009-01-21T20:00:00Z" (GPX and TCX), rounded to the nearest
// second. False, `out` untouched, outside the years 1 to 9999.
bool AppendIsoDateTime(std::string& out, double day);

// Appends `day` in UTC as "21-JAN-09 20:00:00" (CompeGPS track points: two-digit year,
// so only the years 1981 to 2080 read back as themselves), rounded to the nearest second.
// False, `out` untouched, outside the years 1 to 9999.
bool AppendTrkDateTime(std::string& out, double day);

}  // namespace tessaro
