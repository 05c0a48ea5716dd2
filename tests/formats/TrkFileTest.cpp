/*
 * Exercises the track-file reader and writer and the two waypoint readers from end to end. Each
 * test either writes text into a temporary folder or uses the sample in the test-data folder,
 * reads it into a CTrack, and checks the points, header values, sensor arrays and statistics. The
 * writer tests build tracks in a fixed order before writing: BeginLoad, AddPoint, FinishLoad, then
 * Prepare. They then compare either the exact file bytes or what the reader gives back. The
 * waypoint tests load a track first, so the distance the reader gives each marker can be checked.
 */
#include "formats/TrkFile.h"

#include <gtest/gtest.h>

#include <cmath>

#include "base/DateTimeText.h"
#include "base/NumberText.h"
#include "formats/WptFile.h"
#include "model/CTrack.h"
#include "model/Geodesy.h"
#include "model/Statistics.h"
#include "support/MessageCapture.h"
#include "support/CommaLocale.h"
#include "support/TempFolder.h"

namespace tessaro {
namespace {

using testing::ReadFile;
using testing::TempFolder;

const std::string kDeg = "\xC2\xBA";  // º in UTF-8
// Three header lines, with the E line carrying the same 00-NUL-00 filler date the writer emits for
// a track without time. The read tests prepend it, so each case body starts at its point lines.
const std::string kHeader =
    "G  WGS 84\r\nM  Ruta\r\nE  0|1|00-NUL-00 00:00:00|00:00:00|0\r\n";
constexpr std::int64_t kStart = 1232568000;  // 2009-01-21 20:00:00 UTC
// Passed as a point's time to mark it as having none; a track built this way ends up noTime.
constexpr double kNoValue = kMissingValue;

// A complete point line at latitude 41.4 + i / 1000 with the writer's columns after the
// altitude, followed by `sensors`.
std::string PointLine(int i, const std::string& sensors = " 95 80.000000") {
  // For example, PointLine(2) gives latitude 41.402000… and time 20:00:12. The tests pass only i
  // from 0 to 3, so the digit just follows "41.40". The default sensors are heart rate 95 and
  // cadence 80.
  return "T  A 41.40" + std::to_string(i) + "0000000" + kDeg + "N 2.1000000000" + kDeg +
         "E 21-JAN-09 20:00:" + std::to_string(10 + i) +
         " s 120.0 0.0 0.0 0.0 0 -1000.0 -1.0 -1 -1.0 -1.0" + sensors + "\r\n";
}

// The first point near 41.4 N 2.1 E gives the track its first zone, 31T. Distances and 3D
// statistics are computed during the read.
TEST(TrkFileTest, ReadsTheLineLayout) {
  CTrack t{AnalysisSettings{}};
  ASSERT_TRUE(ReadTrkFile(t, std::string(TESSARO_TEST_DATA) + "/sample.trk"));
  ASSERT_EQ(t.Count(), 3);
  EXPECT_EQ(t.name, "Collserola");
  EXPECT_EQ(t.datum, "WGS 84");
  EXPECT_TRUE(t.notPlt);
  EXPECT_FALSE(t.noTime);
  EXPECT_FALSE(t.noAltitude);
  EXPECT_DOUBLE_EQ(t.points.latitude[1], 41.401);
  EXPECT_DOUBLE_EQ(t.points.longitude[1], 2.101);
  EXPECT_EQ(t.points.altitude[0], 120.0);
  EXPECT_EQ(t.points.altitude[1], 0.0);  // negative in the file
  EXPECT_EQ(t.points.altitude[2], 130.5);
  EXPECT_EQ(UnixSecondsFromDay(t.points.time[0]), kStart);
  EXPECT_EQ(UnixSecondsFromDay(t.points.time[2]), kStart + 20);
  ASSERT_EQ(t.points.heartRate.size(), 3u);
  ASSERT_EQ(t.points.cadence.size(), 3u);
  ASSERT_EQ(t.points.temperature.size(), 3u);
  EXPECT_EQ(t.points.heartRate[0], 95.0);
  EXPECT_EQ(t.points.cadence[1], 82.5);
  EXPECT_EQ(t.points.temperature[0], 0.0);  // the writer's -1.0 filler
  EXPECT_EQ(t.points.temperature[1], 12.5);
  EXPECT_EQ(t.firstZone.View(), "31T");
  EXPECT_EQ(t.points.distance.size(), 3u);
  EXPECT_GT(t.stats.dist3d, 0.0);
}

// The first case uses S and W hemisphere letters, which must give negative coordinates, and takes
// its name from a D line. In the second case the empty G and M lines fall back to "WGS 84" and the
// file name, and the first point is a UTM line.
TEST(TrkFileTest, HemispheresUtmPointsAndHeaderValues) {
  const UtmPosition utm = LatLonToUtm(kWgs84Ellipsoid, 41.4, 2.1);
  const auto expected = UtmToLatLon(kWgs84Ellipsoid, 4584000.5, 430000.25, UtmZone::FromText("31T"));
  ASSERT_TRUE(expected);
  struct Case {
    const char* name;
    std::string file;
    std::string trackName, datum;
    double lat0, lon0;
  } cases[] = {
      {"south and west, Windows-1252 without a mark",
       "G  European 1950\r\nD  Andes\r\nT  A 33.5000000000\xBAS 70.2500000000\xBAW 21-JAN-09 20:00:00\r\n"
       "T  A 33.6\xBAS 70.3\xBAW 21-JAN-09 20:00:01\r\n",
       "Andes", "European 1950", -33.5, -70.25},
      {"UTM points, empty name and datum",
       "\xEF\xBB\xBFG  \r\nM   \r\nT  31T 430000.25 4584000.5 21-JAN-09 20:00:00 s 100\r\n"
       "T  A 41.4" + kDeg + "N 2.1" + kDeg + "E 21-JAN-09 20:00:01 s 100\r\n",
       "in.trk", "WGS 84", expected->lat, expected->lon},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder dir;
    CTrack t{AnalysisSettings{}};
    ASSERT_TRUE(ReadTrkFile(t, dir.Write("in.trk", c.file)));
    EXPECT_EQ(t.name, c.trackName);
    EXPECT_EQ(t.datum, c.datum);
    EXPECT_NEAR(t.points.latitude[0], c.lat0, 1e-12);
    EXPECT_NEAR(t.points.longitude[0], c.lon0, 1e-12);
  }
  // The second case is read again to check that a UTM point keeps its zone and exact easting. A
  // lat/lon point gets an easting equal to LatLonToUtm of 41.4, 2.1 within 1e-6.
  TempFolder dir;
  CTrack t{AnalysisSettings{}};
  ASSERT_TRUE(ReadTrkFile(t, dir.Write("in.trk", cases[1].file)));
  EXPECT_EQ(t.points.zone[0].View(), "31T");
  EXPECT_EQ(t.points.easting[0], 430000.25);
  EXPECT_NEAR(t.points.easting[1], utm.easting, 1e-6);
}

// The three UTM lines have a northing of 1e300, a nan easting and an easting of -5. Each is
// skipped and counted in droppedPositions, leaving only the two PointLine points.
TEST(TrkFileTest, ImpossibleUtmPositionsAreLeftOutAndCounted) {
  TempFolder dir;
  CTrack t{AnalysisSettings{}};
  ASSERT_TRUE(ReadTrkFile(t, dir.Write("in.trk", kHeader + PointLine(1) +
                                                     "T  31T 430000 1e300 21-JAN-09 20:00:00\r\n"
                                                     "T  31T nan 4584000 21-JAN-09 20:00:00\r\n"
                                                     "T  31T -5 4584000 21-JAN-09 20:00:00\r\n" +
                                                     PointLine(2))));
  EXPECT_EQ(t.Count(), 2);
  EXPECT_EQ(t.loadWarnings.droppedPositions, 3);
}

// A points value of 0 means the read must return false. A single point is not enough for a track.
// A line that ends after its time is still a point. An F line stops the reading, and other line
// types, blank lines and bare line feeds are tolerated.
TEST(TrkFileTest, BadInputFailsCleanlyOrReadsWhatIsThere) {
  std::string binary = "T";
  // The bytes come from arithmetic rather than text. The leading T makes the first line look like
  // a point line.
  for (int i = 0; i < 1024; ++i) binary += static_cast<char>(i * 37 % 256);
  struct Case {
    const char* name;
    std::string body;
    int points;  // 0: the read fails
  } cases[] = {
      {"empty file", "", 0},
      {"no point line", kHeader + "F 1234\r\n", 0},
      {"binary", binary, 0},
      {"line ends before its time", PointLine(1) + "T  A 41.5" + kDeg + "N 2.1" + kDeg + "E 21-JAN-09\r\n", 0},
      {"line ends after its position", PointLine(1) + "T  A 41.5 2.1\r\n", 0},
      {"no usable zone", PointLine(1) + "T  61T 430000 4584000 21-JAN-09 20:00:00\r\n", 0},
      {"one point", PointLine(1), 0},
      {"line ends after its time", PointLine(1) + "T  A 41.5 2.1 21-JAN-09 20:00:30\r\n" + PointLine(2), 3},
      {"sensor columns missing", PointLine(1, "") + PointLine(2, " 95"), 2},
      {"F ends the points", PointLine(1) + PointLine(2) + "F 1234\r\n" + PointLine(3), 2},
      {"other lines are skipped", PointLine(1) + "C  255 0 0 2\r\n\r\nX\r\n" + PointLine(2), 2},
      {"line feeds alone", "M  Ruta\nT  A 41.4 2.1 21-JAN-09 20:00:00\nT  A 41.5 2.1 21-JAN-09 20:00:01\n", 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder dir;
    CTrack t{AnalysisSettings{}};
    // The sample is loaded first, so every failed case also proves that a failed read empties the
    // track instead of keeping the old points.
    ASSERT_TRUE(ReadTrkFile(t, std::string(TESSARO_TEST_DATA) + "/sample.trk"));
    const bool loads = c.points > 0;
    EXPECT_EQ(ReadTrkFile(t, dir.Write("in.trk", kHeader + c.body)), loads);
    EXPECT_EQ(t.Count(), c.points);
    EXPECT_TRUE(t.markers.empty());
  }
  // The middle line has no altitude or sensor columns, so it is read with altitude 0. The last
  // line carries only a heart rate of 90.
  TempFolder dir;
  CTrack t{AnalysisSettings{}};
  ASSERT_TRUE(ReadTrkFile(t, dir.Write("a.trk", kHeader + PointLine(1) +
                                                    "T  A 41.5 2.1 21-JAN-09 20:00:30\r\n" +
                                                    PointLine(2, " 90"))));
  EXPECT_EQ(t.points.altitude[1], 0.0);
  ASSERT_EQ(t.points.heartRate.size(), 3u);
  EXPECT_EQ(t.points.heartRate[1], 95.0);  // the preparation repeats the last reading
  // One unreadable date makes the whole track noTime, with time 0, even though the first point's
  // date was valid.
  ASSERT_TRUE(ReadTrkFile(t, dir.Write("b.trk", kHeader + PointLine(1) +
                                                    "T  A 41.5 2.1 99-ABC-09 20:00:30\r\n")));
  EXPECT_TRUE(t.noTime);
  EXPECT_EQ(t.points.time[0], 0.0);
  // A missing file fails and also clears the two points loaded from b.trk.
  EXPECT_FALSE(ReadTrkFile(t, dir / "missing.trk"));
  EXPECT_EQ(t.Count(), 0);
}

// 250 points across the equator and the prime meridian, every quantity the format keeps.
void MakeTrack(CTrack& t, bool timesAndSensors) {
  t.BeginLoad("t", 0);
  for (int i = 0; i < 250; ++i) {
    const double time = timesAndSensors ? DayFromUnix(static_cast<double>(kStart + 7 * i)) : kNoValue;
    t.AddPoint(-0.0125 + i * 1.234567e-4, -0.0125 + i * 0.987654e-4, 100 + i * 0.3, time, 0,
               timesAndSensors ? 90 + i % 40 : 0, timesAndSensors ? 60.123456 + i % 17 : 0);
  }
  ASSERT_TRUE(t.FinishLoad());
  t.name = "Ruta";
  t.datum = "European 1950";
  t.Prepare();
  ComputeStatistics(t);
}

// A size of -1, 100 or 250 yields one file for 250 points. The larger splits overlap by one point:
// with 150, the second file starts at source point 149 and is named after 149 and 250. With 101
// the files start at 0, 100 and 200.
TEST(TrkFileTest, ReadingWhatWasWrittenGivesTheTrackForEveryPieceSize) {
  struct Case {
    int pointsPerFile;
    std::vector<std::pair<std::string, int>> files;  // name, first point
  } cases[] = {
      {-1, {{"ruta.trk", 0}}},
      {100, {{"ruta.trk", 0}}},
      {250, {{"ruta.trk", 0}}},
      {150, {{"ruta.trk", 0}, {"ruta_149-250.trk", 149}}},
      {101, {{"ruta.trk", 0}, {"ruta_100-201.trk", 100}, {"ruta_200-250.trk", 200}}},
  };
  CTrack source{AnalysisSettings{}};
  MakeTrack(source, true);
  const TrackPoints& s = source.points;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pointsPerFile);
    TempFolder dir;
    ASSERT_TRUE(WriteTrkFile(source, dir / "ruta.trk", c.pointsPerFile));
    // Counting every directory entry proves the writer created no files beyond the expected
    // pieces.
    EXPECT_EQ(static_cast<size_t>(std::distance(std::filesystem::directory_iterator(dir.Path()),
                                                std::filesystem::directory_iterator())),
              c.files.size());
    int covered = 0;
    for (const auto& [name, first] : c.files) {
      SCOPED_TRACE(name);
      CTrack back{AnalysisSettings{}};
      ASSERT_TRUE(ReadTrkFile(back, dir / name));
      EXPECT_EQ(back.name, "Ruta");
      EXPECT_EQ(back.datum, "European 1950");
      const TrackPoints& b = back.points;
      ASSERT_EQ(b.heartRate.size(), b.latitude.size());
      ASSERT_EQ(b.cadence.size(), b.latitude.size());
      for (int k = 0; k < back.Count(); ++k) {
        const auto i = static_cast<size_t>(first + k);
        const auto j = static_cast<size_t>(k);
        ASSERT_NEAR(b.latitude[j], s.latitude[i], 1e-10);
        ASSERT_NEAR(b.longitude[j], s.longitude[i], 1e-10);
        // The writer keeps one decimal of altitude, so a rounding error of up to 0.05 m is
        // allowed.
        ASSERT_NEAR(b.altitude[j], s.altitude[i], 0.05 + 1e-9);
        ASSERT_EQ(UnixSecondsFromDay(b.time[j]), UnixSecondsFromDay(s.time[i]));
        ASSERT_EQ(b.heartRate[j], s.heartRate[i]);
        ASSERT_NEAR(b.cadence[j], s.cadence[i], 1e-6);
      }
      // The last file must end exactly at the source's final point, so no points go missing at the
      // tail.
      covered = first + back.Count();
    }
    EXPECT_EQ(covered, source.Count());
  }
}

// The first point lies at -0.0125 longitude, hence the W. Without times the writer uses the
// 00-NUL-00 filler and leaves out the two sensor columns. Reading the file back must give noTime
// and empty sensor arrays.
TEST(TrkFileTest, ATrackWithoutTimesOrSensorsStaysSo) {
  TempFolder dir;
  CTrack source{AnalysisSettings{}};
  MakeTrack(source, false);
  ASSERT_TRUE(source.noTime);
  ASSERT_TRUE(WriteTrkFile(source, dir / "a.trk", -1));
  const std::string text = ReadFile(dir / "a.trk");
  EXPECT_NE(text.find(kDeg + "W 00-NUL-00 00:00:00 s 100.0 0.0 0.0 0.0 0 -1000.0 -1.0 -1 -1.0 -1.0\r\n"),
            std::string::npos);
  CTrack back{AnalysisSettings{}};
  ASSERT_TRUE(ReadTrkFile(back, dir / "a.trk"));
  EXPECT_EQ(back.Count(), 250);
  EXPECT_TRUE(back.noTime);
  EXPECT_TRUE(back.points.heartRate.empty());
  EXPECT_TRUE(back.points.cadence.empty());
}

TEST(TrkFileTest, WritesTheLineLayoutByteForByteInTheCLocale) {
  // A user's comma-decimal desktop must not leak into the file.
  const testing::CommaLocale comma;
  // The expected bytes show that altitudes 120.04 and 130.96 are written as 120.0 and 131.0.
  // Cadence 80.5 is written as 80.500000. Both usUnits values must give the same header and metre
  // altitudes.
  const std::string columns = " s 120.0 0.0 0.0 0.0 0 -1000.0 -1.0 -1 -1.0 -1.0";
  const std::string header =
      "\xEF\xBB\xBF" "B  UTF-8\r\nG  WGS 84\r\nU  1\r\nC  255 0 0 2\r\nV  0.0 0.0 0 0 0 0 0.0\r\n"
      "M  Ruta\r\nE  0|1|00-NUL-00 00:00:00|00:00:00|0\r\n";
  const std::string west = "T  A 33.5000000000" + kDeg + "S 70.2500000000" + kDeg + "W ";
  const std::string east = "T  A 41.5000000000" + kDeg + "N 2.1000000000" + kDeg + "E ";
  struct Case {
    bool usUnits, timesAndSensors;
    std::string points;
  } cases[] = {
      {false, true,
       east + "21-JAN-09 20:00:00" + columns + " 95 80.500000\r\n" + west + "21-JAN-09 20:00:10" +
           " s 131.0 0.0 0.0 0.0 0 -1000.0 -1.0 -1 -1.0 -1.0 97 81.000000\r\n"},
      {true, false,
       east + "00-NUL-00 00:00:00" + columns + "\r\n" + west + "00-NUL-00 00:00:00" +
           " s 131.0 0.0 0.0 0.0 0 -1000.0 -1.0 -1 -1.0 -1.0\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.usUnits);
    AnalysisSettings settings;
    settings.usUnits = c.usUnits;
    CTrack t{settings};
    t.BeginLoad("t", 0);
    const double time = c.timesAndSensors ? DayFromUnix(static_cast<double>(kStart)) : kNoValue;
    t.AddPoint(41.5, 2.1, 120.04, time, 0, c.timesAndSensors ? 95 : 0, c.timesAndSensors ? 80.5 : 0);
    // Times are kept in days, so 10 seconds are added as 10 / kSecondsPerDay.
    t.AddPoint(-33.5, -70.25, 130.96, c.timesAndSensors ? time + 10 / kSecondsPerDay : kNoValue, 0,
               c.timesAndSensors ? 97 : 0, c.timesAndSensors ? 81 : 0);
    ASSERT_TRUE(t.FinishLoad());
    t.name = "Ruta";
    t.Prepare();
    TempFolder dir;
    ASSERT_TRUE(WriteTrkFile(t, dir / "out.trk", -1));
    EXPECT_EQ(ReadFile(dir / "out.trk"), header + c.points + "F 1234\r\n");
  }
}

// An empty track is refused before any file is created. A folder that cannot be written makes a
// split write return false as well.
TEST(TrkFileTest, RefusesEmptyTracksAndReportsUnwritableFiles) {
  TempFolder dir;
  EXPECT_FALSE(WriteTrkFile(CTrack{AnalysisSettings{}}, dir / "empty.trk", -1));
  EXPECT_FALSE(std::filesystem::exists(dir / "empty.trk"));
  CTrack t{AnalysisSettings{}};
  MakeTrack(t, true);
  EXPECT_FALSE(WriteTrkFile(t, "/nonexistent/folder/out.trk", 150));
}

// A track along the parallel 41.4 N from 2.1 E, 100 m between points.
void MakeParallelTrack(CTrack& t) {
  t.BeginLoad("t", 0);
  for (int i = 0; i < 30; ++i) {
    // One degree of longitude at 41.4 N spans about 83.5 km, so 100 / 83500 degrees gives 100 m
    // between points.
    t.AddPoint(41.4, 2.1 + i * 100 / 83500.0, 200 + i, DayFromUnix(static_cast<double>(kStart + i)), 0, 0, 0);
  }
  ASSERT_TRUE(t.FinishLoad());
  t.Prepare();
  ComputeStatistics(t);
}

TEST(TrkFileTest, WaypointFilesAreReadThroughTheWaypointReader) {
  // The position is taken from LatLonToUtm, so the lowercase w UTM line must convert back to
  // 41.40005, 2.12 within 1e-7.
  const UtmPosition near = LatLonToUtm(kWgs84Ellipsoid, 41.40005, 2.12);
  std::string utmLine = "w  UTM 31T ";
  AppendFixed(utmLine, near.easting);
  utmLine += " ";
  AppendFixed(utmLine, near.northing);
  utmLine += "\r\n";
  const std::string waypoints =
      "W  FUENTE A 41.4001000000" + kDeg + "N 2.1100000000" + kDeg +
      "E 21-JAN-09 20:00:00 120.0 Agua  fresca \r\n"
      "W  LEJOS A 41.5000000000" + kDeg + "N 2.1100000000" + kDeg + "E 21-JAN-09 20:00:00 1 Lejos\r\n"
      "W  ROTO\r\n" + utmLine;
  // The three first-line variants must all be accepted without producing any message.
  for (const char* first : {"B  UTF-8\r\nG  WGS 84\r\n", "G  \r\n", "U  1\r\n"}) {
    SCOPED_TRACE(first);
    TempFolder dir;
    CTrack t{AnalysisSettings{}};
    MakeParallelTrack(t);
    testing::MessageCapture capture;
    ASSERT_TRUE(ReadWaypointFile(t, dir.Write("w.wpt", first + waypoints)));
    EXPECT_TRUE(capture.Messages().empty());
    // Only FUENTE and the UTM point become markers. LEJOS, 0.1 degree north of the track, and
    // ROTO, which has no position, do not. FUENTE's comment loses its trailing space but keeps the
    // double space inside.
    ASSERT_EQ(t.markers.size(), 2u);
    const CFotos& fuente = *t.markers[0];
    EXPECT_EQ(fuente.name, "FUENTE");
    EXPECT_EQ(fuente.comment, "Agua  fresca");
    EXPECT_EQ(fuente.time, kStart);
    EXPECT_DOUBLE_EQ(fuente.latitude, 41.4001);
    EXPECT_GT(fuente.distance, 0);
    EXPECT_EQ(t.markers[1]->name, "UTM");
    EXPECT_NEAR(t.markers[1]->latitude, 41.40005, 1e-7);
    EXPECT_NEAR(t.markers[1]->longitude, 2.12, 1e-7);
  }
}

TEST(TrkFileTest, WaypointDatumsLabelsAndUnreadableFiles) {
  TempFolder dir;
  AnalysisSettings settings;
  // With nameIsLabel the two fields swap: the file's name field "A" becomes the comment, and its
  // text "Agua" becomes the name.
  settings.nameIsLabel = true;
  CTrack t{settings};
  MakeParallelTrack(t);
  ASSERT_TRUE(ReadCompeGpsWaypointFile(
      t, dir.Write("w.wpt", "G  European 1950\r\nW  A A 41.4010 2.1110 21-JAN-09 20:00:00 1 Agua\r\n")));
  ASSERT_EQ(t.markers.size(), 1u);
  // The coordinates are read in European 1950 and must equal the library's conversion to WGS 84.
  const LatLon expected = ConvertDatum(41.4010, 2.1110, "European 1950", "WGS 84");
  EXPECT_DOUBLE_EQ(t.markers[0]->latitude, expected.lat);
  EXPECT_DOUBLE_EQ(t.markers[0]->longitude, expected.lon);
  EXPECT_EQ(t.markers[0]->comment, "A");
  EXPECT_EQ(t.markers[0]->name, "Agua");
  // A missing file fails and leaves the existing marker in place.
  EXPECT_FALSE(ReadCompeGpsWaypointFile(t, dir / "missing.wpt"));
  EXPECT_EQ(t.markers.size(), 1u);
}

}  // namespace
}  // namespace tessaro
