/*
 * Converts between wall-clock fields and Unix seconds in the process's local time zone through the
 * C library's mktime and localtime_r, so results follow the TZ setting and its daylight-saving
 * rules.
 */
#include "base/LocalTime.h"

#include <chrono>
#include <ctime>

namespace tessaro {
namespace {

constexpr int kFirstYear = 1970;
constexpr int kLastYear = 9999;
constexpr int kTmYearBase = 1900;
constexpr int kLastHour = 23, kLastMinute = 59, kLastSecond = 59;

bool IsValid(const CivilTime& t) {
  if (t.year < kFirstYear || t.year > kLastYear) return false;
  const std::chrono::year_month_day date{std::chrono::year(t.year),
                                         std::chrono::month(static_cast<unsigned>(t.month)),
                                         std::chrono::day(static_cast<unsigned>(t.day))};
  // Months and days below 1 are refused as ints, because the casts to unsigned for chrono could
  // turn them into values that no longer read as out of range.
  return t.month >= 1 && t.day >= 1 && date.ok() && t.hour >= 0 && t.hour <= kLastHour &&
         t.minute >= 0 && t.minute <= kLastMinute && t.second >= 0 && t.second <= kLastSecond;
}

}  // namespace

std::optional<std::int64_t> LocalSeconds(const CivilTime& time) {
  if (!IsValid(time)) return std::nullopt;
  std::tm fields{};
  fields.tm_year = time.year - kTmYearBase;
  fields.tm_mon = time.month - 1;
  fields.tm_mday = time.day;
  fields.tm_hour = time.hour;
  fields.tm_min = time.minute;
  fields.tm_sec = time.second;
  // tm_isdst -1 lets mktime decide whether daylight saving applies on that date.
  fields.tm_isdst = -1;
  const std::time_t seconds = std::mktime(&fields);
  // -1 is mktime's failure value; negative results, meaning local times that fall before 1970 UTC,
  // are refused as well.
  if (seconds == static_cast<std::time_t>(-1) || seconds < 0) return std::nullopt;
  return static_cast<std::int64_t>(seconds);
}

std::optional<CivilTime> LocalCivilTime(std::int64_t seconds) {
  const auto when = static_cast<std::time_t>(seconds);
  std::tm local{};
  if (localtime_r(&when, &local) == nullptr) return std::nullopt;
  return CivilTime{local.tm_year + kTmYearBase, local.tm_mon + 1, local.tm_mday,
                   local.tm_hour,               local.tm_min,     local.tm_sec};
}

}  // namespace tessaro
