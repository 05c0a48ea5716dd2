/*
 * Checks the parsing of date and time texts into a day number counted from 1899-12-30, the ISO and
 * dd-MON-yy writers that turn it back into text, and the Unix-second conversions. Each parse case
 * is rendered through Iso, so a refusal and the text it produces compare as plain strings. Other
 * tests pin rounding to the nearest second, the range from year 1 to 9999, refusals that leave the
 * output untouched, and independence from the process TZ.
 */
#include "base/DateTimeText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <limits>

#include "model/CTrack.h"

namespace tessaro {
namespace {

std::string Iso(double day) {
  std::string s;
  // A day the writer refuses prints as "(none)", the same marker the cases use for a text the
  // parser refuses.
  return AppendIsoDateTime(s, day) ? s : "(none)";
}

TEST(DateTimeTextTest, ParsesDatesTimesAndZoneOffsets) {
  // Two-digit years split between centuries: 85 is read as 1985, 80 as 2080. Fractions of a second
  // are dropped, not rounded (.999 stays on :00). The offset is subtracted: 20:00+02:00 becomes
  // 18:00Z, and 23:30-01:00 on 31 December moves into the next year. An empty time means midnight,
  // but an hour alone, a trailing sign or dot, or a zone name is refused.
  struct Case {
    const char *date, *time, *utc;  // utc "(none)": the texts are refused
  } cases[] = {
      {"2009-01-21", "20:00:00", "2009-01-21T20:00:00Z"},
      {"21-JAN-09", "20:00:00", "2009-01-21T20:00:00Z"},
      {"21-jan-09", "20:00:00", "2009-01-21T20:00:00Z"},
      {"21-01-2009", "20:00:00", "2009-01-21T20:00:00Z"},
      {"21-JAN-85", "20:00:00", "1985-01-21T20:00:00Z"},
      {"21-JAN-80", "20:00:00", "2080-01-21T20:00:00Z"},
      {" 2009-01-21 ", " 20:00:00Z\n", "2009-01-21T20:00:00Z"},
      {"2009-01-21", "20:00:00.999Z", "2009-01-21T20:00:00Z"},
      {"2009-01-21", "20:00:00.500+02:00", "2009-01-21T18:00:00Z"},
      {"2009-01-21", "20:00:00-0330", "2009-01-21T23:30:00Z"},
      {"2009-01-21", "01:00:00+02", "2009-01-20T23:00:00Z"},
      {"2009-12-31", "23:30:00-01:00", "2010-01-01T00:30:00Z"},
      {"2009-01-21", "20:05", "2009-01-21T20:05:00Z"},
      {"2009-01-21", "", "2009-01-21T00:00:00Z"},
      {"2008-02-29", "8:5:3", "2008-02-29T08:05:03Z"},
      {"1969-07-20", "20:17:40", "1969-07-20T20:17:40Z"},
      {"2009-02-29", "20:00:00", "(none)"},
      {"2009-13-01", "20:00:00", "(none)"},
      {"2009-01-00", "20:00:00", "(none)"},
      {"00-NUL-00", "00:00:00", "(none)"},
      {"2009-01", "20:00:00", "(none)"},
      {"2009-01-21-3", "20:00:00", "(none)"},
      {"2009-01-21x", "20:00:00", "(none)"},
      {"", "", "(none)"},
      {"2009-01-21", "24:00:00", "(none)"},
      {"2009-01-21", "20:60:00", "(none)"},
      {"2009-01-21", "20", "(none)"},
      {"2009-01-21", "20:00:00 UTC", "(none)"},
      {"2009-01-21", "20:00:00+", "(none)"},
      {"2009-01-21", "20:00:00+2", "(none)"},
      {"2009-01-21", "20:00:00+02:0", "(none)"},
      {"2009-01-21", "20:00:00.", "(none)"},
      {"2009-01-21", "\xFF\xFE:\x01", "(none)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.date) + " " + c.time);
    const auto day = ParseDateTime(c.date, c.time);
    EXPECT_EQ(day ? Iso(*day) : "(none)", c.utc);
  }
}

TEST(DateTimeTextTest, DayNumbersCountFrom1899AndTheIsoFormSplitsAtT) {
  // Day 0 is midnight of 1899-12-30, and half a day after kUnixEpochDay is noon on 1970-01-01.
  EXPECT_EQ(ParseDateTime("1899-12-30", "00:00:00"), 0.0);
  EXPECT_EQ(ParseDateTime("1970-01-01", "12:00:00"), kUnixEpochDay + 0.5);
  EXPECT_EQ(ParseIsoDateTime("2009-01-21T20:00:00.500+02:00"), ParseDateTime("2009-01-21", "18:00:00"));
  // The ISO form splits at T, a date without T parses like an empty time, and a time with no date
  // is refused.
  EXPECT_EQ(ParseIsoDateTime("2009-01-21"), ParseDateTime("2009-01-21", ""));
  EXPECT_FALSE(ParseIsoDateTime("T20:00:00"));
}

TEST(DateTimeTextTest, TurnsDayNumbersIntoTheNearestWholeSecond) {
  // Truncating (day - 25569) x 86400 would land about a third of these one second early.
  const std::int64_t start = 1232568000;  // 2009-01-21 20:00:00 UTC
  int wrong = 0;
  for (std::int64_t s = start; s < start + 100000; ++s) {
    // This checks 100000 consecutive seconds: converting each to a day and back must return the
    // same second.
    wrong += UnixSecondsFromDay(DayFromUnix(static_cast<double>(s))) != s;
  }
  EXPECT_EQ(wrong, 0);
  // Going 0.4 s back from a whole second must round up to it, so both writers print 20:00:00 and
  // not 19:59:59.
  const double justBefore = DayFromUnix(static_cast<double>(start)) - 0.4 / kSecondsPerDay;
  EXPECT_EQ(UnixSecondsFromDay(justBefore), start);
  EXPECT_EQ(Iso(justBefore), "2009-01-21T20:00:00Z");
  std::string trk;
  ASSERT_TRUE(AppendTrkDateTime(trk, justBefore));
  EXPECT_EQ(trk, "21-JAN-09 20:00:00");
}

TEST(DateTimeTextTest, TheCompeGpsFormReadsBackForEveryMonth) {
  for (int month = 1; month <= 12; ++month) {
    const std::string date = "2031-" + std::to_string(month) + "-28";
    const auto day = ParseDateTime(date, "07:08:09");
    ASSERT_TRUE(day) << date;
    std::string text;
    ASSERT_TRUE(AppendTrkDateTime(text, *day));
    // In the written form the first 9 characters hold dd-MON-yy and the time follows after the
    // space at index 9. Day 28 exists in every month, and the year written as 31 must read back as
    // 2031.
    EXPECT_EQ(ParseDateTime(text.substr(0, 9), text.substr(10)), day) << text;
  }
}

TEST(DateTimeTextTest, DaysOutsideTheCalendarAreRefusedAndLeaveTheTextAlone) {
  // The last value is the first second of year 10000, one past the largest second that is
  // accepted.
  const double cases[] = {std::numeric_limits<double>::quiet_NaN(),
                          std::numeric_limits<double>::infinity(), -1e300, 1e300,
                          DayFromUnix(253402300800.0)};  // 10000-01-01
  for (double day : cases) {
    std::string out = "x";
    EXPECT_FALSE(UnixSecondsFromDay(day)) << day;
    EXPECT_FALSE(AppendIsoDateTime(out, day)) << day;
    EXPECT_FALSE(AppendTrkDateTime(out, day)) << day;
    // A refusing writer must not append anything, so the text stays at its initial "x".
    EXPECT_EQ(out, "x");
  }
  EXPECT_EQ(Iso(DayFromUnix(253402300799.0)), "9999-12-31T23:59:59Z");
  EXPECT_EQ(Iso(DayFromUnix(-62135596800.0)), "0001-01-01T00:00:00Z");
  // A negative Unix second (one second before the epoch) must still print on the right day.
  EXPECT_EQ(Iso(DayFromUnix(-1.0)), "1969-12-31T23:59:59Z");
}

TEST(DateTimeTextTest, TheProcessTimeZoneChangesNothing) {
  const char* previous = std::getenv("TZ");
  // The TZ value is copied at once because a later setenv may overwrite the string that getenv
  // returned.
  const std::string saved = previous ? previous : "";
  ::setenv("TZ", "IST-5:30", 1);
  ::tzset();
  const auto day = ParseDateTime("21-JAN-09", "20:00:00");
  const std::string text = day ? Iso(*day) : "(none)";
  // TZ is restored before the expectation is checked, so the rest of the tests run under the
  // original zone.
  if (previous) {
    ::setenv("TZ", saved.c_str(), 1);
  } else {
    ::unsetenv("TZ");
  }
  ::tzset();
  EXPECT_EQ(text, "2009-01-21T20:00:00Z");
}

}  // namespace
}  // namespace tessaro
