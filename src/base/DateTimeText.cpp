/*
 * Reads date and time text into day numbers and writes day numbers back in ISO 8601 or a short
 * day-month-year form, both in UTC. Parsing splits the input into a date part, which accepts
 * day-first or year-first fields with a numeric or three-letter month, and a time part, which
 * yields seconds after midnight UTC with any zone offset already taken off. ParseDateTime adds the
 * two as Unix seconds and hands the total to DayFromUnix. Formatting runs the other way:
 * CivilTimeOf rounds the day number to whole Unix seconds, rejects anything outside years 1 to
 * 9999, and splits the rest into a calendar date and a clock time.
 */
#include "base/DateTimeText.h"

#include <array>
#include <chrono>
#include <cmath>

#include "base/DayNumber.h"

namespace tessaro {
namespace {

using std::chrono::sys_days;
using std::chrono::year_month_day;

constexpr std::array<std::string_view, 12> kMonthNames = {
    "JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
constexpr std::string_view kBlanks = " \t\r\n";
constexpr std::int64_t kSecondsPerDayInt = 86400;
constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerMinute = 60;
// Two-digit years: up to this one they are 20xx, above it 19xx.
constexpr int kLastTwoDigitYearOf2000s = 80;
constexpr int kTwoDigitYearLimit = 100;
// A date's first field above this cannot be a day, so it is the year.
constexpr int kLargestDay = 31;
// Caps year fields at four digits; kLastSecond below also keeps formatted years within four
// digits.
constexpr int kLargestDateField = 9999;
constexpr size_t kDateFieldDigits = 4;
constexpr size_t kClockDigits = 2;

constexpr std::int64_t SecondsAtStartOf(int year) {
  return static_cast<std::int64_t>(
             sys_days{std::chrono::year{year} / std::chrono::January / 1}.time_since_epoch().count()) *
         kSecondsPerDayInt;
}
// The span UnixSecondsFromDay accepts: from the first second of year 1 through the last second of
// year 9999.
constexpr std::int64_t kFirstSecond = SecondsAtStartOf(1);
constexpr std::int64_t kLastSecond = SecondsAtStartOf(kLargestDateField + 1) - 1;

std::string_view Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  // Text that is all whitespace becomes empty, which ParseTimeOfDay reads as midnight.
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Cuts `minDigits` to `maxDigits` leading digits off `rest`; nullopt (rest unchanged)
// when there are fewer.
std::optional<int> TakeNumber(std::string_view& rest, size_t minDigits, size_t maxDigits) {
  size_t count = 0;
  int value = 0;
  // No more than maxDigits are taken even when more digits follow; the rest stay in `rest` for the
  // caller to reject. With at most four digits, the value cannot overflow.
  while (count < rest.size() && count < maxDigits && IsDigit(rest[count])) {
    value = value * 10 + (rest[count] - '0');
    ++count;
  }
  if (count < minDigits) return std::nullopt;
  rest.remove_prefix(count);
  return value;
}

bool TakeChar(std::string_view& rest, char c) {
  if (rest.empty() || rest.front() != c) return false;
  rest.remove_prefix(1);
  return true;
}

void SkipDigits(std::string_view& rest) {
  while (!rest.empty() && IsDigit(rest.front())) rest.remove_prefix(1);
}

// A whole field of 1 to 4 digits.
std::optional<int> DateField(std::string_view field) {
  const auto value = TakeNumber(field, 1, kDateFieldDigits);
  // Any characters left after four digits make the field fail, so 12345 is not a year.
  return field.empty() ? value : std::nullopt;
}

std::optional<int> MonthOf(std::string_view field) {
  if (const auto number = DateField(field)) return number;
  for (size_t i = 0; i < kMonthNames.size(); ++i) {
    const std::string_view name = kMonthNames[i];
    if (field.size() != name.size()) continue;
    bool same = true;
    for (size_t k = 0; k < name.size(); ++k) {
      // Each letter may match the upper-case name or its lower-case form, so JAN, Jan and jAn all
      // give 1.
      same = same && (field[k] == name[k] || field[k] == name[k] - 'A' + 'a');
    }
    if (same) return static_cast<int>(i + 1);
  }
  return std::nullopt;
}

std::optional<sys_days> ParseDate(std::string_view date) {
  date = Trimmed(date);
  const size_t firstDash = date.find('-');
  if (firstDash == std::string_view::npos) return std::nullopt;
  const size_t secondDash = date.find('-', firstDash + 1);
  if (secondDash == std::string_view::npos) return std::nullopt;
  const auto first = DateField(date.substr(0, firstDash));
  const auto month = MonthOf(date.substr(firstDash + 1, secondDash - firstDash - 1));
  const auto third = DateField(date.substr(secondDash + 1));
  if (!first || !month || !third) return std::nullopt;
  // Example: 05-JAN-24 has first field 5, so it is day-first and year 24 becomes 2024. In
  // 1999-12-31 the first field, 1999, is above 31, so it is year-first. 12-MAR-81 gives 1981.
  const bool yearFirst = *first > kLargestDay;
  int year = yearFirst ? *first : *third;
  const int day = yearFirst ? *third : *first;
  if (year < kTwoDigitYearLimit) year += year <= kLastTwoDigitYearOf2000s ? 2000 : 1900;
  const year_month_day civil{std::chrono::year{year},
                             std::chrono::month{static_cast<unsigned>(*month)},
                             std::chrono::day{static_cast<unsigned>(day)}};
  // Rejects impossible days such as 31-APR, or 29-FEB in a year that is not a leap year.
  if (!civil.ok()) return std::nullopt;
  return sys_days{civil};
}

// Seconds east of UTC of the zone suffix after the seconds: empty or "Z" is UTC.
std::optional<int> ParseZoneOffset(std::string_view rest) {
  // Accepts hours alone, hh:mm or hhmm, so +05, +05:30 and +0530 all parse; anything after the
  // minutes fails.
  if (rest.empty() || rest == "Z" || rest == "z") return 0;
  const char sign = rest.front();
  if (sign != '+' && sign != '-') return std::nullopt;
  rest.remove_prefix(1);
  const auto hours = TakeNumber(rest, kClockDigits, kClockDigits);
  if (!hours || *hours > 23) return std::nullopt;
  int minutes = 0;
  if (!rest.empty()) {
    TakeChar(rest, ':');
    const auto m = TakeNumber(rest, kClockDigits, kClockDigits);
    if (!m || *m > 59 || !rest.empty()) return std::nullopt;
    minutes = *m;
  }
  const int offset = *hours * kSecondsPerHour + minutes * kSecondsPerMinute;
  // Returned as seconds east of UTC, so ParseTimeOfDay subtracts it to reach UTC.
  return sign == '-' ? -offset : offset;
}

// Seconds after midnight UTC of the time text (negative or beyond a day when the offset
// moves it into a neighbouring day).
std::optional<int> ParseTimeOfDay(std::string_view time) {
  std::string_view rest = Trimmed(time);
  if (rest.empty()) return 0;
  const auto hours = TakeNumber(rest, 1, kClockDigits);
  if (!hours || !TakeChar(rest, ':')) return std::nullopt;
  const auto minutes = TakeNumber(rest, 1, kClockDigits);
  if (!minutes) return std::nullopt;
  int seconds = 0;
  if (TakeChar(rest, ':')) {
    const auto s = TakeNumber(rest, 1, kClockDigits);
    if (!s) return std::nullopt;
    seconds = *s;
    if (TakeChar(rest, '.') || TakeChar(rest, ',')) {
      // Fraction digits are skipped, not rounded: 12:00:07.9 gives 7 seconds.
      if (rest.empty() || !IsDigit(rest.front())) return std::nullopt;
      SkipDigits(rest);
    }
  }
  const auto offset = ParseZoneOffset(rest);
  // 60 is a leap second: it counts into the next minute.
  if (!offset || *hours > 23 || *minutes > 59 || seconds > 60) return std::nullopt;
  // Example: 23:30:00+02:00 gives 84600 - 7200 = 77400, while 00:30+01:00 gives -1800, which lands
  // in the previous day once the date is added.
  return *hours * kSecondsPerHour + *minutes * kSecondsPerMinute + seconds - *offset;
}

struct CivilTime {
  year_month_day date;
  int hour, minute, second;
};

std::optional<CivilTime> CivilTimeOf(double day) {
  const auto unix = UnixSecondsFromDay(day);
  if (!unix) return std::nullopt;
  // Floor division: times before 1970 belong to the day that starts before them.
  std::int64_t days = *unix / kSecondsPerDayInt;
  // Example: Unix second -1 first gives 0 days; since 0 exceeds -1, days becomes -1 and the time
  // of day is 86399, the last second of the day before the epoch.
  if (days * kSecondsPerDayInt > *unix) --days;
  const int ofDay = static_cast<int>(*unix - days * kSecondsPerDayInt);
  return CivilTime{year_month_day{sys_days{std::chrono::days{days}}}, ofDay / kSecondsPerHour,
                   ofDay % kSecondsPerHour / kSecondsPerMinute, ofDay % kSecondsPerMinute};
}

// Writes exactly `width` digits from the right, so width must be at most 4 and a wider value loses
// its leading digits; the year range keeps years within four.
void AppendZeroPadded(std::string& out, int value, int width) {
  std::array<char, 4> digits{};
  for (int i = width - 1; i >= 0; --i) {
    digits[static_cast<size_t>(i)] = static_cast<char>('0' + value % 10);
    value /= 10;
  }
  out.append(digits.data(), static_cast<size_t>(width));
}

void AppendClock(std::string& out, const CivilTime& t) {
  AppendZeroPadded(out, t.hour, 2);
  out += ':';
  AppendZeroPadded(out, t.minute, 2);
  out += ':';
  AppendZeroPadded(out, t.second, 2);
}

}  // namespace

std::optional<double> ParseDateTime(std::string_view date, std::string_view time) {
  const auto civilDay = ParseDate(date);
  const auto seconds = ParseTimeOfDay(time);
  if (!civilDay || !seconds) return std::nullopt;
  // The date contributes whole days in Unix seconds, and the time adds seconds that may be
  // negative or beyond 86400 after a zone offset.
  const std::int64_t unix = civilDay->time_since_epoch().count() * kSecondsPerDayInt + *seconds;
  return DayFromUnix(static_cast<double>(unix));
}

std::optional<double> ParseIsoDateTime(std::string_view text) {
  const size_t t = text.find('T');
  // Without a T, the whole text is a date and the time is midnight UTC.
  if (t == std::string_view::npos) return ParseDateTime(text, {});
  return ParseDateTime(text.substr(0, t), text.substr(t + 1));
}

std::optional<std::int64_t> UnixSecondsFromDay(double day) {
  // Rounded to the nearest second before the range check, so formatting never shows fractional
  // seconds.
  const double seconds = std::round(UnixFromDay(day));
  // Written so that NaN fails too.
  if (!(seconds >= static_cast<double>(kFirstSecond) &&
        seconds <= static_cast<double>(kLastSecond))) {
    return std::nullopt;
  }
  return static_cast<std::int64_t>(seconds);
}

bool AppendIsoDateTime(std::string& out, double day) {
  const auto t = CivilTimeOf(day);
  if (!t) return false;
  AppendZeroPadded(out, static_cast<int>(t->date.year()), 4);
  out += '-';
  AppendZeroPadded(out, static_cast<int>(static_cast<unsigned>(t->date.month())), 2);
  out += '-';
  AppendZeroPadded(out, static_cast<int>(static_cast<unsigned>(t->date.day())), 2);
  out += 'T';
  AppendClock(out, *t);
  out += 'Z';
  return true;
}

bool AppendTrkDateTime(std::string& out, double day) {
  const auto t = CivilTimeOf(day);
  if (!t) return false;
  AppendZeroPadded(out, static_cast<int>(static_cast<unsigned>(t->date.day())), 2);
  out += '-';
  out += kMonthNames[static_cast<unsigned>(t->date.month()) - 1];
  out += '-';
  // Only the last two digits are written; ParseDate reads them back as the same year only for
  // years 1981 to 2080.
  AppendZeroPadded(out, static_cast<int>(t->date.year()) % kTwoDigitYearLimit, 2);
  out += ' ';
  AppendClock(out, *t);
  return true;
}

}  // namespace tessaro
