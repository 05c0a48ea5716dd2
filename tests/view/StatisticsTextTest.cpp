/*
 * Tests ExpandTokens, which replaces bracketed tokens in a text with a track's statistics, sensor
 * summaries, body-based energy estimates and a difficulty text from a callback. All other text is
 * copied through unchanged. FillFixture sets exact values so each token has one expected text, and
 * TokenContext bundles the track, the body data and the callback. EstimateEnergy's heart-rate
 * regression and BodyData::Read are tested as well.
 */
#include "view/StatisticsText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>
#include <string>

#include "settings/SettingsStore.h"
#include "settings/StringTable.h"
#include "support/CommaLocale.h"
#include "support/TempFolder.h"
#include "view/Calories.h"

namespace tessaro {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Exact values set directly, so that every token has one expected text. Values are chosen
// away from rounding ties.
void FillFixture(CTrack& t) {
  t.name = "Ruta del Cañón";
  t.points.altitude = {1000.25, 1234.5, 990.0, 1100.75};
  t.points.distance = {0.0, 1500.0, 3251.0, 7000.0};
  TrackStatistics& s = t.stats;
  s.maxAlt = 1234.5;
  s.minAlt = 990.0;
  s.ascent = 345.678;
  s.descent = 245.5;
  s.maxSpeed = 42.126;
  s.avgSpeed = 18.5;
  s.maxSpeedIndex = 2;
  s.maxPosGrad = 12.5;
  s.maxPosGradIndex = 1;
  s.maxNegGrad = 8.0;
  s.maxNegGradIndex = 3;
  s.totalTime = 7200.0;
  s.dist3d = 7000.0;
  s.dist2d = 6950.4;
  s.ascentDist = 3100.0;
  s.descentDist = 2800.0;
  s.stoppedTime = 1800.0;
  s.ascentTime = 3599.9;
  s.descentTime = 59.0;
  s.meanPosGrad = 6.234;
  s.meanNegGrad = 5.5;
  s.meanAscentSpeed = 9.75;
  s.meanDescentSpeed = 30.0;
  s.stops = 3;
  s.movingSpeed = 24.666;
  t.heartRate = {171.0, 90.0, 140.0, 4};
  t.temperature = {24.56, 11.4, 18.26, 4};
  t.cadence = {95.4, 60.0, 80.6, 4};
}

struct Expansion {
  const char* line;
  const char* expected;
};

void ExpectExpansions(const TokenContext& context, std::span<const Expansion> cases) {
  for (const Expansion& c : cases) {
    EXPECT_EQ(ExpandTokens(c.line, context), c.expected) << c.line;
  }
}

TEST(StatisticsTextTest, ExpandsEveryTokenAndCopiesTheRestThrough) {
  // Durations print as hours:minutes. totalTime 7200 s is 2:00 and stoppedTime 1800 s is 0:30.
  // ascentTime 3599.9 s rounds to 60 minutes and carries to 1:00. [TM] is the moving time, 7200 -
  // 1800 = 5400 s, or 1:30.
  CTrack track{AnalysisSettings{}};
  // Energy uses [LM] 140 bpm: the man's 54.1901 kJ/min / 4.184 x 60 is about 777.1 kcal/h ([CH]).
  // [CA] is 1.5 h of it, 1166. [WA] is 777.1 x 1000 / 3600, about 216, and [WK] divides that by 75
  // kg, about 2.9, printed as 3.
  FillFixture(track);
  const TokenContext context{track, BodyData{}, [] { return std::string("12.5"); }};
  // [IF] is the last altitude minus the first, 1100.75 - 1000.25 = 100.50, and [DM] is 1234.5 -
  // 990 = 244.50. [VP], [PP] and [PN] give in km the distance at maxSpeedIndex, maxPosGradIndex
  // and maxNegGradIndex: 3251 m, 1500 m and 7000 m.
  const Expansion cases[] = {
      {"[A+]m", "1234.50m"},
      {"[A-]", "990.00"},
      {"[AI]", "1000.25"},
      {"[AF]", "1100.75"},
      {"[IF]", "100.50"},
      {"[DM]", "244.50"},
      {"[VM]", "18.50"},
      {"[V+]", "42.13"},
      {"[V/]", "9.75"},
      {"[V\\]", "30.00"},
      {"[MM]", "24.67"},
      {"[D+]", "345.68"},
      {"[D-]", "245.50"},
      {"[VP]", "3.25"},
      {"[PP]", "1.50"},
      {"[PN]", "7.00"},
      {"[TN]", "Ruta del Cañón"},
      {"[DA]", "3.10"},
      {"[DD]", "2.80"},
      {"[3D]", "7.00"},
      {"[DI]", "6.95"},
      {"[P/]", "6.23"},
      {"[P\\]", "5.50"},
      {"[P+]", "12.50"},
      {"[P-]", "8.00"},
      {"[TT]", "2:00"},
      {"[TP]", "0:30"},
      {"[TS]", "1:00"},
      {"[TB]", "0:01"},
      {"[PA]", "3"},
      {"[TM]", "1:30"},
      {"[IB]", "12.5"},
      {"[L+]", "171"},
      {"[LM]", "140"},
      {"[C+]", "24.6"},
      {"[CM]", "18.3"},
      {"[C-]", "11"},
      {"[+C]", "95"},
      {"[MC]", "81"},
      // A man of 30 years and 75 kg at 140 bpm, 1.5 moving hours.
      {"[CH]", "777"},
      {"[CA]", "1166"},
      {"[WA]", "216"},
      {"[WK]", "3"},
      // Around the tokens.
      {"Distancia: [DI] km", "Distancia: 6.95 km"},
      {"[A+][A-]", "1234.50990.00"},
      {"Altura máxima: [A+] mts ✓", "Altura máxima: 1234.50 mts ✓"},
      {"", ""},
      {"sin fichas", "sin fichas"},
      {"[XY] y [a+]", "[XY] y [a+]"},
      {"fin [", "fin ["},
      {"fin [A+", "fin [A+"},
      // Scanning resumes after the three characters that follow a "[", counted in characters.
      {"[[A+]", "[[A+]"},
      {"[é€[A+] [A-]", "[é€[A+] 990.00"},
      {"[éA+][A+]", "[éA+]1234.50"},
  };
  // In "[é€[A+] [A-]" the three characters after the first "[" are é, € and "[". So the "[A+]"
  // they overlap stays literal, and scanning resumes at "A+]" and reaches "[A-]".
  ExpectExpansions(context, cases);
}

// The preference page inserts these texts: each of the 43 must name a token.
TEST(StatisticsTextTest, EveryInsertionTextOfTheVocabularyExpands) {
  constexpr int kInsertionTextsId = 131;
  CTrack track{AnalysisSettings{}};
  FillFixture(track);
  const TokenContext context{track, BodyData{}, {}};
  const std::string_view insertions = LoadString(kInsertionTextsId);
  int count = 0;
  for (size_t start = 0; start < insertions.size(); ++count) {
    // find gives npos after the last text, and min turns that into the string's end, so the final
    // text needs no trailing comma.
    const size_t comma = std::min(insertions.find(',', start), insertions.size());
    const std::string_view insertion = insertions.substr(start, comma - start);
    // A text counts as expanded when its first four characters, the token, no longer appear in the
    // result.
    EXPECT_EQ(ExpandTokens(insertion, context).find(insertion.substr(0, 4)), std::string::npos)
        << insertion;
    start = comma + 1;
  }
  EXPECT_EQ(count, 43);
}

TEST(StatisticsTextTest, ClimbsAreListedInMetricUnits) {
  CTrack track{AnalysisSettings{}};
  FillFixture(track);  // 1000.25 m to 1234.5 m over the first 1.5 km; the rest under 3 %
  // From 1000.25 m to 1234.5 m over 1500 m the climb is +234 m, and 234.25 / 1500 gives 15.6 %.
  const Expansion cases[] = {{"[PU]", "km 0.00: 1.50 km, +234 m, 15.6 % (15.6 %), 3"}};
  ExpectExpansions(TokenContext{track, BodyData{}, {}}, cases);
  const Expansion none[] = {{"[PU]", "-NE-"}};
  ExpectExpansions(TokenContext{CTrack{AnalysisSettings{}}, BodyData{}, {}}, none);
}

TEST(StatisticsTextTest, MissingValuesPrintAsDocumented) {
  CTrack bare{AnalysisSettings{}};  // no points, no sensors, statistics of a track without times
  CTrack temperatureOnly{AnalysisSettings{}};
  FillFixture(temperatureOnly);
  temperatureOnly.heartRate = {};
  temperatureOnly.cadence = {};
  const TokenContext bareContext{bare, BodyData{}, {}};
  // With no points or sensors the statistics still print as zeros. Sensor, energy and
  // point-indexed tokens print "-NE-", the empty name prints nothing, and [IB] without a callback
  // prints "....".
  const Expansion bareCases[] = {
      {"[TT] [TM] [V+] [PA] [D+]", "0:00 0:00 0.00 0 0.00"},
      {"[L+] [LM] [C+] [CM] [C-] [+C] [MC]", "-NE- -NE- -NE- -NE- -NE- -NE- -NE-"},
      {"[CH] [CA] [WA] [WK]", "-NE- -NE- -NE- -NE-"},
      {"[AI] [AF] [VP]", "-NE- -NE- -NE-"},
      {"[TN]|[IB]", "|...."},
  };
  ExpectExpansions(bareContext, bareCases);
  const TokenContext temperatureContext{temperatureOnly, BodyData{}, {}};
  const Expansion temperatureCases[] = {
      {"[C+] [L+] [+C] [CH]", "24.6 -NE- -NE- -NE-"},
  };
  ExpectExpansions(temperatureContext, temperatureCases);
}

TEST(StatisticsTextTest, NonFiniteValuesAndAZeroWeightPrintNotAvailable) {
  CTrack track{AnalysisSettings{}};
  FillFixture(track);
  track.stats.maxAlt = std::numeric_limits<double>::infinity();
  track.stats.avgSpeed = kNaN;
  track.stats.totalTime = kNaN;
  BodyData weightless;
  weightless.weightKg = 0;
  const TokenContext context{track, weightless, {}};
  EXPECT_EQ(ExpandTokens("[A+] [VM] [TT] [WK]", context), "-NE- -NE- -NE- -NE-");
  // A zero weight drops only the per-kilogram figure; [WA] still prints.
  EXPECT_NE(ExpandTokens("[WA]", context), std::string(kValueMissing));
}

TEST(StatisticsTextTest, DurationsRoundMinutesAndCarrySixty) {
  // Minutes round to nearest with halves up, so 29 s gives 0:00 and 59 s gives 0:01. 7170 s is
  // 119.5 minutes and gives 2:00. Hours run past two digits: 360540 s is 6009 minutes, or 100:09.
  const struct {
    double seconds;
    const char* text;
  } cases[] = {
      {0, "0:00"},       {59, "0:01"},     {29, "0:00"},       {3599.9, "1:00"},
      {5400, "1:30"},    {7170, "2:00"},   {36000, "10:00"},   {360000 + 540, "100:09"},
  };
  CTrack track{AnalysisSettings{}};
  const TokenContext context{track, BodyData{}, {}};
  for (const auto& c : cases) {
    track.stats.totalTime = c.seconds;
    EXPECT_EQ(ExpandTokens("[TT]", context), c.text) << c.seconds;
  }
}

TEST(StatisticsTextTest, TheRouteDifficultyIsAskedOncePerToken) {
  CTrack track{AnalysisSettings{}};
  int calls = 0;
  const TokenContext context{track, BodyData{}, [&calls] {
                               ++calls;
                               return std::string("Err.");
                             }};
  EXPECT_EQ(ExpandTokens("IBP [IB] / [IB]", context), "IBP Err. / Err.");
  // Each [IB] calls the callback once; the literal "IBP" does not, nor does a text without [IB].
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(ExpandTokens("[DI]", context), "0.00");
  EXPECT_EQ(calls, 2);
}

TEST(StatisticsTextTest, NumbersKeepTheFullStopUnderACommaLocale) {
  const testing::CommaLocale comma;
  CTrack track{AnalysisSettings{}};
  FillFixture(track);
  // Under testing::CommaLocale the numbers still print with full stops.
  const std::string text = ExpandTokens("[A+] [C+] [TT]", TokenContext{track, BodyData{}, {}});
  EXPECT_EQ(text, "1234.50 24.6 2:00");
}

TEST(CaloriesTest, FollowsTheHeartRateRegressionForBothSexes) {
  // 75 kg, 30 years, 140 bpm, 5400 s moving. kJ/min by hand:
  //   man   (140 x 0.6309 - 55.0969) + 75 x 0.1988 + 30 x 0.2017 = 54.1901
  //   woman (140 x 0.4472 - 20.4022) - 75 x 0.1263 + 30 x 0.074  = 34.9533
  const struct {
    bool man;
    double kjPerMinute;
  } cases[] = {{true, 54.1901}, {false, 34.9533}};
  for (const auto& c : cases) {
    BodyData body;
    body.man = c.man;
    body.weightKg = 75;
    body.ageYears = 30;
    const EnergyEstimate e = EstimateEnergy(body, 140, 5400);
    // The regression gives kJ per minute, and dividing by 4.184 then multiplying by 60 gives kcal
    // per hour. 5400 s is 1.5 hours of that rate.
    const double kcalPerHour = c.kjPerMinute / 4.184 * 60;
    EXPECT_NEAR(e.kcalPerHour, kcalPerHour, 1e-9) << c.man;
    EXPECT_NEAR(e.totalKcal, 1.5 * kcalPerHour, 1e-9) << c.man;
    EXPECT_NEAR(e.meanWatts, kcalPerHour * 1000 / 3600, 1e-9) << c.man;
    EXPECT_NEAR(e.wattsPerKg, kcalPerHour * 1000 / 3600 / 75, 1e-9) << c.man;
  }
}

TEST(CaloriesTest, ReadsTheBodyFromTheSettings) {
  testing::TempFolder folder;
  SettingsStore store(folder / "Tessaro.conf");
  const BodyData defaults = BodyData::Read(store);
  EXPECT_TRUE(defaults.man);
  EXPECT_EQ(defaults.weightKg, 75.0);
  EXPECT_EQ(defaults.ageYears, 30.0);
  ASSERT_TRUE(store.Set(keys::DonaHome, 0));
  ASSERT_TRUE(store.Set(keys::Pes, 64.1));
  ASSERT_TRUE(store.Set(keys::Edat, 47));
  const BodyData body = BodyData::Read(store);
  EXPECT_FALSE(body.man);
  EXPECT_DOUBLE_EQ(body.weightKg, 64.1);
  EXPECT_EQ(body.ageYears, 47.0);
}

}  // namespace
}  // namespace tessaro
