/*
 * Tests ReadTcxTracks and WriteTcxFile, and the LoadTrack and WriteTrackFile paths that reach
 * them, using a sample file and TCX text built by Trackpoint, ExpectedTrackpoint and
 * ApplicationBlock. Reading is checked for joining laps that continue one another, namespace
 * prefixes, sensor values, and leaving the track unchanged on bad input. Writing is checked for
 * the exact course layout, conversion to metres and WGS 84, pieces that read back as one track,
 * independence from the locale, and leaving no file behind on failure. The last two tests run the
 * external gpsbabel tool in both directions and fail when it cannot be found.
 */
#include "formats/TcxFile.h"

#include <gtest/gtest.h>

#include <random>

#include "formats/TrackLoader.h"
#include "formats/TrackWriter.h"
#include "formats/XmlTrackTesting.h"
#include "model/Geodesy.h"
#include "support/CommaLocale.h"
#include "support/TempFolder.h"

namespace tessaro {
namespace {

using testing::Count;
using testing::FillRide;
using testing::kSameDegrees;
using testing::kUtf8Bom;
using testing::kRideStart;
using testing::kRideStepSeconds;
using testing::ReadFile;
using testing::RideShape;
using testing::TempFolder;

// Path of the sample file inside the folder named by TESSARO_TEST_DATA.
const std::string kSample = std::string(TESSARO_TEST_DATA) + "/sample.tcx";

// Converts a day number to whole Unix seconds and gives -1 when UnixSecondsFromDay has no value,
// so a failed conversion cannot match an expected time.
std::int64_t SecondsOf(double day) { return UnixSecondsFromDay(day).value_or(-1); }

TEST(TcxFileTest, ReadsEveryTrackAndJoinsItsLaps) {
  CTrack t{AnalysisSettings{}};
  const auto tracks = ReadTcxTracks(t, kSample);
  ASSERT_TRUE(tracks);
  EXPECT_EQ(tracks->size(), 1u);  // the second lap starts 14 m from where the first ends
  // Four points in the first lap, one of them without a position, then three.
  ASSERT_EQ(t.Count(), 6);
  EXPECT_TRUE(t.notPlt);
  EXPECT_FALSE(t.noTime);
  EXPECT_NEAR(t.points.latitude[1], 41.4001, kSameDegrees);
  EXPECT_NEAR(t.points.longitude[5], 2.1005, kSameDegrees);
  EXPECT_EQ(t.points.altitude[2], 122.5);
  // Times are compared in whole seconds, so the half second on point 1 is dropped and the zone
  // offset is taken out before comparing.
  EXPECT_EQ(SecondsOf(t.points.time[0]), kRideStart);
  EXPECT_EQ(SecondsOf(t.points.time[1]), kRideStart + 10);  // 22:00:10.500+02:00
  EXPECT_EQ(SecondsOf(t.points.time[5]), kRideStart + 50);
  ASSERT_EQ(t.points.heartRate.size(), 6u);
  EXPECT_EQ(t.points.heartRate[1], 100.0);
  EXPECT_EQ(t.points.cadence[5], 90.0);
  // A sensor the sample lacks leaves its vector empty, while a sensor it has gets one value per
  // loaded point.
  EXPECT_TRUE(t.points.temperature.empty());
  EXPECT_TRUE(t.markers.empty());

  // LoadTrack, given the same file, must end with the same six points.
  CTrack loaded{AnalysisSettings{}};
  ASSERT_TRUE(LoadTrack(loaded, kSample));
  EXPECT_EQ(loaded.Count(), 6);
}

// Builds one Trackpoint with its time, a position at six decimals and any sensor XML. tag is the
// prefix put before every element name this function writes, so the sensors text must carry its
// own prefix.
std::string Trackpoint(const std::string& time, double lat, double lon, const std::string& sensors,
                       const std::string& tag = "") {
  auto element = [&](const std::string& name, const std::string& value) {
    return "<" + tag + name + ">" + value + "</" + tag + name + ">";
  };
  return "<" + tag + "Trackpoint>" + element("Time", time) + "<" + tag + "Position>" +
         element("LatitudeDegrees", FormatFixed(lat)) +
         element("LongitudeDegrees", FormatFixed(lon)) + "</" + tag + "Position>" + sensors +
         "</" + tag + "Trackpoint>\n";
}

// The two tracks end and begin about a kilometre apart, so they stay separate. t takes the first,
// and the second keeps its own points with no heart rate.
TEST(TcxFileTest, PrefixedElementsAndTracksApart) {
  const std::string sensors =
      "<tcx:HeartRateBpm><tcx:Value>130</tcx:Value></tcx:HeartRateBpm>"
      "<tcx:Cadence>75</tcx:Cadence>";
  const std::string file =
      "<?xml version=\"1.0\"?>\n<tcx:TrainingCenterDatabase xmlns:tcx=\"x\">"
      "<tcx:Courses><tcx:Course>"
      "<tcx:Track>" +
      Trackpoint("2009-01-21T20:00:00Z", 41.4, 2.1, sensors, "tcx:") +
      Trackpoint("2009-01-21T20:00:10Z", 41.4001, 2.1001, sensors, "tcx:") +
      "</tcx:Track><tcx:Track>" +  // a kilometre further north
      Trackpoint("2009-01-21T20:10:00Z", 41.41, 2.1, "", "tcx:") +
      Trackpoint("2009-01-21T20:10:10Z", 41.4101, 2.1001, "", "tcx:") +
      "</tcx:Track></tcx:Course></tcx:Courses></tcx:TrainingCenterDatabase>\n";
  TempFolder dir;
  CTrack t{AnalysisSettings{}};
  const auto tracks = ReadTcxTracks(t, dir.Write("in.tcx", file));
  ASSERT_TRUE(tracks);
  ASSERT_EQ(tracks->size(), 2u);
  EXPECT_EQ(t.Count(), 2);
  ASSERT_EQ(t.points.heartRate.size(), 2u);
  EXPECT_EQ(t.points.heartRate[1], 130.0);
  EXPECT_EQ(t.points.cadence[0], 75.0);
  EXPECT_NEAR((*tracks)[1]->points.latitude[0], 41.41, kSameDegrees);
  EXPECT_TRUE((*tracks)[1]->points.heartRate.empty());
}

// "%Y-%m-%dT%H:%M:%SZ" of the ride's point i.
std::string RideTime(int i) {
  std::string text;
  AppendIsoDateTime(text, DayFromUnix(static_cast<double>(kRideStart + kRideStepSeconds * i)));
  return text;
}

// Spells out one written Trackpoint exactly, with its indentation and CRLF endings. Altitude and
// distance arrive already formatted, heart rate appears with one decimal below, and cadence as a
// whole number.
std::string ExpectedTrackpoint(int i, double lat, double lon, const std::string& altitude,
                               const std::string& distance, const std::string& heartRate,
                               const std::string& cadence) {
  return "      <Trackpoint>\r\n"
         "       <Time>" + RideTime(i) + "</Time>\r\n"
         "       <Position>\r\n"
         "        <LatitudeDegrees>" + FormatFixed(lat) + "</LatitudeDegrees>\r\n"
         "        <LongitudeDegrees>" + FormatFixed(lon) + "</LongitudeDegrees>\r\n"
         "       </Position>\r\n"
         "       <AltitudeMeters>" + altitude + "</AltitudeMeters>\r\n"
         "       <DistanceMeters>" + distance + "</DistanceMeters>\r\n"
         "        <HeartRateBpm xsi:type=\"HeartRateInBeatsPerMinute_t\">\r\n"
         "        <Value>" + heartRate + "</Value>\r\n"
         "       </HeartRateBpm>\r\n"
         "       <Cadence>" + cadence + "</Cadence>\r\n"
         "       <SensorState>Absent</SensorState>\r\n"
         "      </Trackpoint>\r\n";
}

// Spells out the Application_t block that the writer adds twice: once as Creator inside the course
// and once as Author before the end. The two differ only in tag, indent and part number.
std::string ApplicationBlock(const std::string& tag, const std::string& indent,
                             const std::string& partNumber) {
  const std::string in = indent + " ";
  return indent + "<" + tag + " xsi:type=\"Application_t\">\r\n" +
         in + "<Name>Tessaro</Name>\r\n" +
         in + "<Build>\r\n" +
         in + " <Version>\r\n" +
         in + "  <VersionMajor>3</VersionMajor>\r\n" +
         in + "  <VersionMinor>4</VersionMinor>\r\n" +
         in + "  <BuildMajor>3</BuildMajor>\r\n" +
         in + "  <BuildMinor>0</BuildMinor>\r\n" +
         in + " </Version>\r\n" +
         in + " <Type>Release</Type>\r\n" +
         in + " <Time>Gen 21 2009, 20:00:00</Time>\r\n" +
         in + " <Builder>sqa</Builder>\r\n" +
         in + "</Build>\r\n" +
         in + "<LangID>SP</LangID>\r\n" +
         in + "<PartNumber>" + partNumber + "</PartNumber>\r\n" +
         indent + "</" + tag + ">\r\n";
}

TEST(TcxFileTest, WritesTheCourseLayout) {
  CTrack t{AnalysisSettings{}};
  t.BeginLoad("ride", 0);
  // The ampersand in the name must come out escaped as &amp;.
  t.name = "Ruta & Vuelta";
  const double heartRates[] = {142.5, 134.42, 138.46};  // mean 138.46
  for (int i = 0; i < 3; ++i) {
    const double time = DayFromUnix(static_cast<double>(kRideStart + kRideStepSeconds * i));
    // The three heart rates test formatting. The lap shows average 138 and maximum 142 as whole
    // numbers, while each trackpoint shows one decimal, so 134.42 becomes 134.4 and 138.46 becomes
    // 138.5.
    t.AddPoint(41.4 + i * 1e-4, 2.1 + i * 1e-4, 100 + 0.5 * i, time, 0, heartRates[i], 80 + i);
  }
  ASSERT_TRUE(t.FinishLoad());
  t.Prepare();
  ComputeStatistics(t);
  // Distances are set by hand after the statistics so the written values are exact: 28.5 for the
  // lap and each point's own value on its trackpoint.
  t.points.distance = {0, 14.25, 28.5};
  // Truncating the difference of the day numbers would give 19 s.
  ASSERT_LT((t.points.time[2] - t.points.time[0]) * kSecondsPerDay, 20.0);
  TempFolder dir;
  // -1 writes a single piece, and {} passes no further tracks.
  ASSERT_TRUE(WriteTcxFile(t, dir / "out.tcx", -1, {}));
  // The whole file is compared byte for byte, starting with the UTF-8 byte-order mark. The lap
  // heart-rate blocks have lines without CRLF and with a tab, and the expected text requires them
  // exactly as shown.
  EXPECT_EQ(ReadFile(dir / "out.tcx"),
            kUtf8Bom +
                "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\" ?>\r\n"
                "<TrainingCenterDatabase "
                "xmlns=\"http://www.garmin.com/xmlschemas/TrainingCenterDatabase/v2\" "
                "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" \r\n"
                "xsi:schemaLocation=\"http://www.garmin.com/xmlschemas/TrainingCenterDatabase/v2 "
                "http://www.garmin.com/xmlschemas/TrainingCenterDatabasev2.xsd\">\r\n"
                "  <Courses>\r\n"
                "    <Course>\r\n"
                "     <Name>Ruta &amp; Vuelta</Name>\r\n"
                "     <Lap>\r\n"
                "      <TotalTimeSeconds>20</TotalTimeSeconds>\r\n"
                "      <DistanceMeters>28.500000</DistanceMeters>\r\n"
                "      <BeginPosition>\r\n"
                "       <LatitudeDegrees>41.400000</LatitudeDegrees>\r\n"
                "       <LongitudeDegrees>2.100000</LongitudeDegrees>\r\n"
                "      </BeginPosition>\r\n"
                "      <EndPosition>\r\n"
                "       <LatitudeDegrees>41.400200</LatitudeDegrees>\r\n"
                "       <LongitudeDegrees>2.100200</LongitudeDegrees>\r\n"
                "      </EndPosition>\r\n"
                "      <AverageHeartRateBpm xsi:type=\"HeartRateInBeatsPerMinute_t\">"
                "       <Value>138</Value>\t  </AverageHeartRateBpm>"
                "      <MaximumHeartRateBpm xsi:type=\"HeartRateInBeatsPerMinute_t\">"
                "       <Value>142</Value>\t  </MaximumHeartRateBpm>"
                "      <Intensity>Active</Intensity>\r\n"
                "     </Lap>\r\n"
                "     <Track>\r\n" +
                ExpectedTrackpoint(0, 41.4, 2.1, "100.000000", "0.000000", "142.5", "80") +
                ExpectedTrackpoint(1, 41.4001, 2.1001, "100.500000", "14.250000", "134.4", "81") +
                ExpectedTrackpoint(2, 41.4002, 2.1002, "101.000000", "28.500000", "138.5", "82") +
                "     </Track>\r\n" + ApplicationBlock("Creator", "    ", "006-A0119-00") +
                "    </Course>\r\n"
                "  </Courses>\r\n" +
                ApplicationBlock("Author", "  ", "000-00000-00") + "</TrainingCenterDatabase>\r\n");
}

// Combines what the writer must convert with what it must leave out. The main track uses US units
// and the European 1950 datum, and the further track has no times.
TEST(TcxFileTest, WritesMetresOnWgs84AndLeavesOutWhatATrackLacks) {
  AnalysisSettings us;
  us.usUnits = true;
  CTrack feet{us};
  FillRide(feet, {.points = 3});
  feet.datum = "European 1950";
  CTrack untimed{AnalysisSettings{}};
  FillRide(untimed, {.points = 4, .times = false});
  TempFolder dir;
  const CTrack* further[] = {&untimed};
  ASSERT_TRUE(WriteTcxFile(feet, dir / "out.tcx", -1, further));
  const std::string text = ReadFile(dir / "out.tcx");
  EXPECT_EQ(Count(text, "<Track>"), 1);  // a track without times has no trackpoints to give
  EXPECT_EQ(Count(text, "<Trackpoint>"), 3);
  // FillRide was given neither .heartRate nor .cadence here, so neither element may appear.
  EXPECT_EQ(Count(text, "HeartRate"), 0);
  EXPECT_EQ(Count(text, "<Cadence>"), 0);
  EXPECT_NE(text.find("<AltitudeMeters>100.500000</AltitudeMeters>"), std::string::npos);
  // The expected last distance is derived from the stored distance and kMilesPerKilometre, and
  // must appear in the lap's DistanceMeters line.
  const double lastMetres = feet.points.distance.back() / kMilesPerKilometre;
  EXPECT_NE(text.find("      <DistanceMeters>" + FormatFixed(lastMetres) + "</DistanceMeters>\r\n"),
            std::string::npos);
  // The expected coordinates of the point at 41.4001, 2.1001 come from the same ConvertDatum call,
  // so the check is that the writer applies the conversion.
  const LatLon g = ConvertDatum(41.4001, 2.1001, "European 1950", kWgs84DatumName);
  EXPECT_NE(text.find("        <LatitudeDegrees>" + FormatFixed(g.lat) + "</LatitudeDegrees>\r\n"
                      "        <LongitudeDegrees>" + FormatFixed(g.lon) + "</LongitudeDegrees>"),
            std::string::npos);
}

// Writing 1200 points in pieces repeats each piece's last point at the start of the next, so
// reading back gives 1200 + pieces - 1 points in one joined track. For example, size 101 gives 12
// pieces: the first 101 points, then 11 pieces each adding up to 100 new points. Size 500 gives 3,
// size 1199 gives 2, and sizes 100 and 1200 give 1.
TEST(TcxFileTest, RoundTripsInPieces) {
  constexpr int kPoints = 1200;
  struct Case {
    int pointsPerPiece;
    int pieces;
  } cases[] = {{-1, 1}, {100, 1}, {101, 12}, {500, 3}, {1199, 2}, {1200, 1}};
  CTrack ride{AnalysisSettings{}};
  FillRide(ride, {.points = kPoints, .heartRate = true, .cadence = true});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pointsPerPiece);
    TempFolder dir;
    ASSERT_TRUE(WriteTcxFile(ride, dir / "out.tcx", c.pointsPerPiece, {}));
    EXPECT_EQ(Count(ReadFile(dir / "out.tcx"), "<Track>"), c.pieces);
    CTrack back{AnalysisSettings{}};
    const auto tracks = ReadTcxTracks(back, dir / "out.tcx");
    ASSERT_TRUE(tracks);
    EXPECT_EQ(tracks->size(), 1u);
    ASSERT_EQ(back.Count(), kPoints + c.pieces - 1);
    // Each piece after the first repeats the last point of the one before.
    int i = 0;
    for (int k = 0; k < back.Count(); ++k) {
      // A time equal to the one before marks a repeated overlap point. It is skipped so that i
      // walks the original points once each.
      if (k > 0 && back.points.time[k] == back.points.time[k - 1]) continue;
      ASSERT_LT(i, kPoints);
      EXPECT_NEAR(back.points.latitude[k], ride.points.latitude[i], kSameDegrees);
      EXPECT_NEAR(back.points.longitude[k], ride.points.longitude[i], kSameDegrees);
      EXPECT_EQ(back.points.altitude[k], ride.points.altitude[i]);
      EXPECT_EQ(SecondsOf(back.points.time[k]), kRideStart + kRideStepSeconds * i);
      EXPECT_EQ(back.points.heartRate[k], ride.points.heartRate[i]);
      EXPECT_EQ(back.points.cadence[k], ride.points.cadence[i]);
      ++i;
    }
    EXPECT_EQ(i, kPoints);
  }
}

// Each call must fail without creating or changing a file. The cases are an untimed track, an
// empty track, an empty further track and a missing folder. Afterwards the folder holds only
// old.tcx, with its contents unchanged.
TEST(TcxFileTest, NothingIsWrittenThatCannotBeWhole) {
  TempFolder dir;
  const auto existing = dir.Write("old.tcx", "keep me");
  CTrack untimed{AnalysisSettings{}};
  FillRide(untimed, {.times = false});
  CTrack empty{AnalysisSettings{}};
  CTrack ride{AnalysisSettings{}};
  FillRide(ride, {});
  const CTrack* further[] = {&empty};
  EXPECT_FALSE(WriteTcxFile(untimed, existing, -1, {}));
  EXPECT_FALSE(WriteTcxFile(untimed, dir / "new.tcx", -1, {}));
  // The generic WriteTrackFile with kTcx must refuse the untimed track too.
  EXPECT_FALSE(WriteTrackFile(untimed, dir / "new.tcx", TrackFileType::kTcx, -1));
  EXPECT_FALSE(WriteTcxFile(empty, dir / "new.tcx", -1, {}));
  EXPECT_FALSE(WriteTcxFile(ride, existing, -1, further));
  EXPECT_FALSE(WriteTcxFile(ride, dir / "missing" / "out.tcx", -1, {}));
  EXPECT_EQ(ReadFile(existing), "keep me");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
}

// Every bad case must leave the three-point track named "before" exactly as it was. Points given
// at 0, 0 count as having no position. The 200000 nested Lap elements must still load their two
// points, whether or not the closing tags follow.
TEST(TcxFileTest, BadInputFailsAndKeepsTheTrack) {
  std::mt19937 random(11);
  std::string binary(4096, '\0');
  for (char& c : binary) c = static_cast<char>(random());
  // The TCX root element sits inside random bytes at offset 100, so the file names the format
  // without being loadable.
  binary.insert(100, "<TrainingCenterDatabase>");
  const std::string head = "<?xml version=\"1.0\"?>\n<TrainingCenterDatabase><Activities>";
  const std::string tail = "</Activities></TrainingCenterDatabase>\n";
  const std::string point = Trackpoint("2009-01-21T20:00:00Z", 41.4, 2.1, "");
  const std::string twoPoints =
      "<Track>" + point + Trackpoint("2009-01-21T20:00:10Z", 41.4001, 2.1001, "") + "</Track>";
  std::string deep = head;
  // The closing tags are appended after the points, and the "cut short" case leaves them out
  // entirely.
  for (int i = 0; i < 200000; ++i) deep += "<Lap>";
  deep += twoPoints;
  for (int i = 0; i < 200000; ++i) deep += "</Lap>";
  struct Case {
    const char* name;
    std::string content;
    bool loads;
  } cases[] = {
      {"empty", "", false},
      {"binary", binary, false},
      {"single-point tracks",
       head + "<Track>" + point + "</Track><Track>" + point + "</Track>" + tail, false},
      {"points without position",
       head + "<Track>" + Trackpoint("2009-01-21T20:00:00Z", 0, 0, "") +
           Trackpoint("2009-01-21T20:00:10Z", 0, 0, "") + "</Track>" + tail,
       false},
      {"closing tag of another element", head + "<Track></Lap>" + tail, false},
      {"deep nesting", deep + tail, true},
      {"deep nesting, cut short", deep, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder dir;
    const auto path = dir.Write("in.tcx", c.content);
    CTrack t{AnalysisSettings{}};
    FillRide(t, {.points = 3}, "before");
    EXPECT_EQ(ReadTcxTracks(t, path).has_value(), c.loads);
    // On success the two read points replace the old three and the name becomes empty. On failure
    // the three FillRide points and the name "before" remain.
    EXPECT_EQ(t.Count(), c.loads ? 2 : 3);
    EXPECT_EQ(t.name, c.loads ? "" : "before");
    CTrack loaded{AnalysisSettings{}};
    // LoadTrack on a fresh track must agree with ReadTcxTracks on every case.
    EXPECT_EQ(LoadTrack(loaded, path), c.loads);
    EXPECT_EQ(loaded.Count(), c.loads ? 2 : 0);
  }
}

// The same ride written before and during a comma-decimal locale must give identical bytes, and
// the comma-locale file must read back to the same values.
TEST(TcxFileTest, NumbersIgnoreTheUserLocale) {
  CTrack ride{AnalysisSettings{}};
  FillRide(ride, {.heartRate = true, .cadence = true});
  TempFolder dir;
  ASSERT_TRUE(WriteTcxFile(ride, dir / "c.tcx", -1, {}));
  const testing::CommaLocale comma;
  ASSERT_TRUE(WriteTcxFile(ride, dir / "comma.tcx", -1, {}));
  EXPECT_EQ(ReadFile(dir / "comma.tcx"), ReadFile(dir / "c.tcx"));
  CTrack back{AnalysisSettings{}};
  ASSERT_TRUE(ReadTcxTracks(back, dir / "comma.tcx"));
  EXPECT_NEAR(back.points.latitude[1], ride.points.latitude[1], kSameDegrees);
  EXPECT_EQ(back.points.altitude[1], ride.points.altitude[1]);
}

// Reads our file with gpsbabel's gtrnctr reader and compares all 120 points. Positions must agree
// within 5e-7 degrees, altitude within 0.05, times to the second, and heart rate and cadence
// exactly.
TEST(TcxFileTest, GpsBabelReadsWhatWeWrite) {
  const auto gpsbabel = testing::FindGpsBabel();
  ASSERT_TRUE(gpsbabel) << testing::kGpsBabelMissing;
  CTrack ride{AnalysisSettings{}};
  FillRide(ride, {.points = 120, .heartRate = true, .cadence = true});
  TempFolder dir;
  ASSERT_TRUE(WriteTrackFile(ride, dir / "ours.tcx", TrackFileType::kTcx, -1));
  const auto points = testing::GpsBabelTrackPoints(*gpsbabel, "gtrnctr", dir / "ours.tcx");
  ASSERT_TRUE(points);
  ASSERT_EQ(points->size(), 120u);
  for (size_t i = 0; i < points->size(); ++i) {
    const testing::BabelPoint& p = (*points)[i];
    EXPECT_NEAR(p.latitude, ride.points.latitude[i], 5e-7);
    EXPECT_NEAR(p.longitude, ride.points.longitude[i], 5e-7);
    EXPECT_NEAR(p.altitude, ride.points.altitude[i], 0.05);
    EXPECT_EQ(p.time, kRideStart + kRideStepSeconds * static_cast<std::int64_t>(i));
    EXPECT_EQ(p.heartRate, ride.points.heartRate[i]);
    EXPECT_EQ(p.cadence, ride.points.cadence[i]);
  }
}

// Has gpsbabel rewrite the sample with its default gtrnctr output and with course=0. Each result
// must read back to the same points as reading the sample directly.
TEST(TcxFileTest, WeReadWhatGpsBabelWrites) {
  const auto gpsbabel = testing::FindGpsBabel();
  ASSERT_TRUE(gpsbabel) << testing::kGpsBabelMissing;
  CTrack expected{AnalysisSettings{}};
  ASSERT_TRUE(ReadTcxTracks(expected, kSample));
  for (const std::string format : {"gtrnctr", "gtrnctr,course=0"}) {
    SCOPED_TRACE(format);
    TempFolder dir;
    const auto babel = dir / "babel.tcx";
    ASSERT_TRUE(testing::RunGpsBabel(
        *gpsbabel, "-i gtrnctr -f " + kSample + " -o " + format + " -F " + babel.string()));
    CTrack t{AnalysisSettings{}};
    ASSERT_TRUE(ReadTcxTracks(t, babel));
    ASSERT_EQ(t.Count(), expected.Count());
    for (int i = 0; i < t.Count(); ++i) {
      EXPECT_NEAR(t.points.latitude[i], expected.points.latitude[i], 5e-8);
      EXPECT_NEAR(t.points.longitude[i], expected.points.longitude[i], 5e-8);
      EXPECT_EQ(t.points.altitude[i], expected.points.altitude[i]);
      // Times are compared as whole seconds, so sub-second differences in gpsbabel's output are
      // not checked.
      EXPECT_EQ(SecondsOf(t.points.time[i]), SecondsOf(expected.points.time[i]));
      EXPECT_EQ(t.points.heartRate[i], expected.points.heartRate[i]);
      EXPECT_EQ(t.points.cadence[i], expected.points.cadence[i]);
    }
  }
}

}  // namespace
}  // namespace tessaro
