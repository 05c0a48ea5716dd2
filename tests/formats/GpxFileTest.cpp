/*
 * Tests the GPX reader and writer. On reading, it checks the sample fixture's segments, sensor
 * readings under any prefix and waypoints, the joining of tracks that continue one another, and
 * which elements count as points. It also checks that failed reads leave an earlier load
 * untouched. On writing, it checks the exact bytes in a comma-decimal locale, round trips for
 * several piece sizes, markers and further tracks, and refusal of empty tracks. Waypoint import
 * onto another datum and exchange with gpsbabel in both directions are also covered. Gpx and Trk
 * build small inputs as text; MakeSmallTrack and MakeLongTrack build tracks in memory.
 */
#include "formats/GpxFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "base/DateTimeText.h"
#include "base/NumberText.h"
#include "formats/TrackLoader.h"
#include "formats/WptFile.h"
#include "formats/xml/CXXMLFile.h"
#include "model/CTrack.h"
#include "model/Geodesy.h"
#include "model/Statistics.h"
#include "support/MessageCapture.h"
#include "support/CommaLocale.h"
#include "support/TempFolder.h"

namespace tessaro {
namespace {

using testing::MessageCapture;
using testing::ReadFile;
using testing::TempFolder;

// TESSARO_TEST_DATA is a build-time definition naming the folder of fixture files.
const std::filesystem::path kSample = std::filesystem::path(TESSARO_TEST_DATA) / "sample.gpx";
constexpr std::int64_t kStart = 1232560800;  // 2009-01-21 18:00:00 UTC
constexpr std::string_view kEuropean1950 = "European 1950";
// Six decimals of a degree, and the preparation's round trip through UTM.
constexpr double kDegreeTolerance = 5e-7 + 1e-8;

double DayAt(double unixSeconds) { return DayFromUnix(unixSeconds); }

std::string Gpx(const std::string& body) {
  return "<?xml version=\"1.0\"?>\n<gpx version=\"1.1\">\n" + body + "</gpx>\n";
}

// `count` points northwards from `lat0`, about 11 m apart.
std::string Trk(const std::string& name, double lat0, int count) {
  // Latitude steps of 1e-4 degree, about 11 m; FormatFixed gives the six decimals seen in the
  // written layout below.
  std::string text = "<trk><name>" + name + "</name><trkseg>\n";
  for (int i = 0; i < count; ++i) {
    text += "<trkpt lat=\"" + FormatFixed(lat0 + i * 1e-4) +
            "\" lon=\"2.100000\"><ele>100</ele></trkpt>\n";
  }
  return text + "</trkseg></trk>\n";
}

struct MarkerText {
  std::string name, comment;
  bool isWaypoint;
};

// Keeps only name, comment and isWaypoint so marker lists can be compared with EXPECT_EQ, which
// needs the operator== below.
std::vector<MarkerText> MarkerTexts(const CTrack& t) {
  std::vector<MarkerText> texts;
  for (const auto& m : t.markers) texts.push_back({m->name, m->comment, m->isWaypoint});
  return texts;
}

bool operator==(const MarkerText& a, const MarkerText& b) {
  return a.name == b.name && a.comment == b.comment && a.isWaypoint == b.isWaypoint;
}

TEST(GpxFileTest, ReadsSegmentsSensorsUnderAnyPrefixAndWaypointsOutsideTracks) {
  // nameIsLabel swaps name and comment for waypoints only; the photo marker, whose isWaypoint is
  // false, keeps its order in both runs.
  for (const bool nameIsLabel : {false, true}) {
    SCOPED_TRACE(nameIsLabel);
    AnalysisSettings settings;
    settings.nameIsLabel = nameIsLabel;
    CTrack t{settings};
    // The first track is loaded into t; the returned list holds the file's tracks, with t's own
    // entry first.
    const auto list = ReadGpxTracks(t, kSample);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 1u);
    ASSERT_EQ(t.Count(), 4);
    EXPECT_EQ(t.name, "Ruta & Vuelta");
    EXPECT_EQ(t.datum, "WGS 84");
    EXPECT_EQ(t.path, kSample);
    EXPECT_TRUE(t.notPlt);
    const TrackPoints& p = t.points;
    EXPECT_NEAR(p.latitude[2], 41.402, 1e-8);
    EXPECT_NEAR(p.longitude[3], 2.103, 1e-8);
    // The third has no ele: it lies halfway between its neighbours, and so does its altitude.
    EXPECT_EQ(p.altitude[0], 120.5);
    EXPECT_EQ(p.altitude[1], 125);
    EXPECT_NEAR(p.altitude[2], 128, 1e-3);
    EXPECT_EQ(p.altitude[3], 131);
    for (int i = 0; i < 4; ++i) {
      // The first one's "20:00:00.500+02:00": offset applied, fraction dropped.
      EXPECT_EQ(UnixSecondsFromDay(p.time[static_cast<size_t>(i)]), kStart + 10 * i);
    }
    // Readings under ns3:, gpxtpx: and no prefix; a missing one repeats the last.
    EXPECT_EQ(p.heartRate, (std::vector<double>{0, 95, 97, 99}));
    EXPECT_EQ(p.cadence, (std::vector<double>{0, 80, 80, 82}));
    EXPECT_EQ(p.temperature, (std::vector<double>{0, 12.5, 12.5, 12.5}));
    // In document order; the one 11 km away is not placed, the one inside trk not read.
    const std::vector<MarkerText> expected =
        nameIsLabel ? std::vector<MarkerText>{{"Nested", "Mirador", true},
                                              {"Agua <fresca>", "Font & Pou", true},
                                              {"/fotos/img 1.jpg", "Vista", false}}
                    : std::vector<MarkerText>{{"Mirador", "Nested", true},
                                              {"Font & Pou", "Agua <fresca>", true},
                                              {"/fotos/img 1.jpg", "Vista", false}};
    EXPECT_EQ(MarkerTexts(t), expected);
    EXPECT_EQ(t.markers[1]->time, kStart + 30);
    EXPECT_EQ(t.markers[1]->altitude, 125.0);  // the point it was placed at
  }
  // Loading through LoadTrack, which picks the reader itself, gives the same points and markers.
  CTrack loaded{AnalysisSettings{}};
  ASSERT_TRUE(LoadTrack(loaded, kSample));
  EXPECT_EQ(loaded.Count(), 4);
  EXPECT_EQ(loaded.markers.size(), 3u);
}

// A runs up to 41.4004 and B starts at 41.4005, so they join; C starts at 41.42, about 1.6 km past
// B's end at 41.4009, and stays separate.
TEST(GpxFileTest, TracksThatContinueOneAnotherAreJoined) {
  TempFolder dir;
  // The second starts 11 m after the first ends, the third 1.6 km after the second.
  const auto path =
      dir.Write("three.gpx", Gpx(Trk("A", 41.4, 5) + Trk("B", 41.4005, 5) + Trk("C", 41.42, 6)));
  CTrack t{AnalysisSettings{}};
  const auto list = ReadGpxTracks(t, path);
  ASSERT_TRUE(list);
  ASSERT_EQ(list->size(), 2u);
  EXPECT_EQ(t.Count(), 10);
  EXPECT_EQ(t.name, "A");
  // The joined track keeps the first one's name, and its list entry is left empty after the move.
  EXPECT_EQ((*list)[0]->Count(), 0);  // moved into t
  EXPECT_EQ((*list)[1]->name, "C");
  EXPECT_EQ((*list)[1]->Count(), 6);
  // A track kept apart has its own statistics computed.
  EXPECT_GT((*list)[1]->stats.dist3d, 0.0);
  CTrack loaded{AnalysisSettings{}};
  ASSERT_TRUE(LoadTrack(loaded, path));
  EXPECT_EQ(loaded.Count(), 10);
}

TEST(GpxFileTest, PointsAreTheTrkptsOfTheTrksegsOfATrk) {
  const std::string point = "<trkpt lat=\"41.4\" lon=\"2.1\"/>";
  const std::string segment = "<trkseg>" + point + point + "</trkseg>";
  const struct {
    const char* what;
    std::string trk;
    int count;
    std::string_view name;
  } cases[] = {
      {"name after the segment", "<trk>" + segment + "<name>late</name></trk>", 2, "late"},
      {"the first name", "<trk><name>one</name><name>two</name>" + segment + "</trk>", 2, "one"},
      {"points outside a segment", "<trk>" + point + segment + "</trk>", 2, ""},
      {"points deeper in a segment", "<trk><trkseg><x>" + point + "</x>" + point + point + "</trkseg></trk>", 2, ""},
      {"a trk inside a trk", "<trk>" + segment + "<trk>" + segment + "</trk></trk>", 2, ""},
  };
  TempFolder dir;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CTrack t{AnalysisSettings{}};
    ASSERT_TRUE(ReadGpxTracks(t, dir.Write("t.gpx", Gpx(c.trk))));
    EXPECT_EQ(t.Count(), c.count);
    EXPECT_EQ(t.name, c.name);
  }
}

// Each bad input must fail ReadGpxTracks while the sample loaded just before keeps its 4 points
// and name. LoadTrack instead leaves the track empty. The command line exits with 1, prints the
// Spanish open error and creates no output file.
TEST(GpxFileTest, BadInputFailsKeepsTheTrackAndWritesNothing) {
  const std::string whole = ReadFile(kSample);
  std::string binary = "<gpx>";
  // 151 is odd, so i*151 mod 256 takes each byte value once in every run of 256; the 4096 bytes
  // repeat that cycle 16 times.
  for (int i = 0; i < 4096; ++i) binary += static_cast<char>(i * 151 % 256);
  std::string nested;
  for (int i = 0; i < 100000; ++i) nested += "<a>";
  for (int i = 0; i < 100000; ++i) nested += "</a>";
  struct Case {
    const char* name;
    std::string content;
  } cases[] = {
      {"empty", ""},
      {"cut inside the first point's tag", whole.substr(0, whole.find("<trkpt") + 10)},
      {"binary", binary},
      {"not well formed", Gpx(Trk("A", 41.4, 3) + "<trk></wpt>")},
      {"tracks of one point", Gpx(Trk("A", 41.4, 1) + Trk("B", 41.5, 1) + Trk("C", 41.6, 0))},
      {"waypoints only", Gpx("<wpt lat=\"41.4\" lon=\"2.1\"><name>W</name></wpt>\n")},
      {"100k nested elements", Gpx("<trk><trkseg>" + nested + "</trkseg></trk>\n")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder dir;
    const auto path = dir.Write("in.gpx", c.content);
    CTrack t{AnalysisSettings{}};
    // Reloaded for each case, so every failure is checked against a freshly loaded track.
    ASSERT_TRUE(ReadGpxTracks(t, kSample));
    EXPECT_FALSE(ReadGpxTracks(t, path));
    EXPECT_EQ(t.Count(), 4);
    EXPECT_EQ(t.name, "Ruta & Vuelta");
    EXPECT_FALSE(LoadTrack(t, path));
    EXPECT_EQ(t.Count(), 0);

    MessageCapture messages;
    std::ostringstream out, err;
    const auto output = dir / "out.plt";
    // RunCommandLine returns an optional exit code; 1 means the conversion failed.
    EXPECT_EQ(RunCommandLine({"-C", path.string(), output.string()}, out, err),
              std::optional<int>(1));
    EXPECT_EQ(err.str(), "tessaro: " + path.string() + ": No puedo abrir el fichero\n");
    EXPECT_FALSE(std::filesystem::exists(output));
  }
  // Depth itself is no fault: a track after 100k nested elements still loads.
  TempFolder dir;
  CTrack t{AnalysisSettings{}};
  ASSERT_TRUE(ReadGpxTracks(
      t, dir.Write("deep.gpx", Gpx("<metadata>" + nested + "</metadata>\n" + Trk("A", 41.4, 3)))));
  EXPECT_EQ(t.Count(), 3);
}

// A waypoint, a photo and a marker whose placed copy exists (not written), halfway along
// the small track.
void AddMarkers(CTrack& t) {
  // The altitude is stored in the track's own unit, so the written ele reads 130.500000 whether or
  // not the track uses feet.
  const double altitude = t.altitudesInFeet ? 130.5 * kFeetPerMetre : 130.5;
  auto add = [&](const char* name, const char* comment, bool isWaypoint, bool copied) {
    auto m = std::make_unique<CFotos>();
    m->latitude = 41.5005;
    m->longitude = 2.1005;
    m->altitude = altitude;
    m->name = name;
    m->comment = comment;
    m->isWaypoint = isWaypoint;
    m->placedCopyMade = copied;
    t.markers.push_back(std::move(m));
  };
  add("Font & Pou", "Agua \"fresca\"", true, false);
  add("/fotos/a<b>.jpg", "Vista", false, false);
  add("Copied", "Already placed", true, true);
}

// Two points 140 m apart and the markers, named and read from paths that need escaping.
void MakeSmallTrack(CTrack& t, bool timesAndSensors) {
  // The path contains an ampersand and double quotes; in the written desc only the ampersand is
  // escaped.
  t.BeginLoad("/datos/Ruta & \"Vuelta\".plt", 0);
  const double noTime = kMissingValue;
  // Arguments are latitude, longitude, altitude, time, temperature, heart rate and cadence. The
  // written layout shows 21.26 °C as "21.3" and cadence 81.4 as 81.
  t.AddPoint(41.5, 2.1, 120.25, timesAndSensors ? DayAt(kStart) : noTime,
             timesAndSensors ? 20.04 : 0, timesAndSensors ? 95 : 0, timesAndSensors ? 80 : 0);
  t.AddPoint(41.5009, 2.1012, 130.5, timesAndSensors ? DayAt(kStart + 29.6) : noTime,
             timesAndSensors ? 21.26 : 0, timesAndSensors ? 97 : 0, timesAndSensors ? 81.4 : 0);
  // The ASSERT only returns from this helper, so the caller continues after a failed load.
  ASSERT_TRUE(t.FinishLoad());
  t.name = "Ruta & Vuelta <1>";
  t.Prepare();
  ComputeStatistics(t);
  AddMarkers(t);
}

// The expected bounds line is computed from the track's own UTM box, converted back to degrees in
// its first zone, rather than written out by hand.
std::string BoundsLine(const CTrack& t) {
  const auto low =
      UtmToLatLon(kWgs84Ellipsoid, t.utmBox.minNorthing, t.utmBox.minEasting, t.firstZone);
  const auto high =
      UtmToLatLon(kWgs84Ellipsoid, t.utmBox.maxNorthing, t.utmBox.maxEasting, t.firstZone);
  return "<bounds minlat=\"" + FormatFixed(low->lat) + "\" minlon=\"" + FormatFixed(low->lon) +
         "\" maxlat=\"" + FormatFixed(high->lat) + "\" maxlon=\"" + FormatFixed(high->lon) +
         "\"/>\r\n";
}

TEST(GpxFileTest, WritesTheLayoutByteForByteInTheCLocale) {
  // A user's comma-decimal desktop must not leak into the file.
  const testing::CommaLocale comma;
  const std::string header =
      "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
      "<gpx\r\n"
      " version=\"1.1\"\r\n"
      " creator=\"Tessaro - https://www.tessaro.org\"\r\n"
      " xmlns=\"http://www.topografix.com/GPX/1/1\"\r\n"
      " xmlns:gpxx=\"http://www.garmin.com/xmlschemas/GpxExtensions/v3\"\r\n"
      " xmlns:wptx1=\"http://www.garmin.com/xmlschemas/WaypointExtension/v1\"\r\n"
      " xmlns:gpxtpx=\"http://www.garmin.com/xmlschemas/TrackPointExtension/v1\"\r\n"
      " xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"\r\n"
      " xsi:schemaLocation=\"http://www.topografix.com/GPX/1/1 "
      "http://www.topografix.com/GPX/1/1/gpx.xsd"
      " http://www.garmin.com/xmlschemas/GpxExtensions/v3 "
      "http://www.garmin.com/xmlschemas/GpxExtensionsv3.xsd"
      " http://www.garmin.com/xmlschemas/WaypointExtension/v1 "
      "http://www.garmin.com/xmlschemas/WaypointExtensionv1.xsd"
      " http://www.garmin.com/xmlschemas/TrackPointExtension/v1 "
      "http://www.garmin.com/xmlschemas/TrackPointExtensionv1.xsd\">\r\n";
  const std::string photo =
      "<wpt lat=\"41.500500\" lon=\"2.100500\">\r\n   <ele>130.500000</ele>\r\n"
      "  <name>/fotos/a&lt;b&gt;.jpg</name>\r\n  <desc>Vista</desc>\r\n  <sym>photo</sym>\r\n"
      "  <url>/fotos/a&lt;b&gt;.jpg</url>\r\n</wpt>\r\n";
  const std::string trackStart =
      "<trk>\r\n <name>Ruta &amp; Vuelta &lt;1&gt;</name>\r\n"
      " <desc>/datos/Ruta &amp; \"Vuelta\".plt</desc>\r\n <trkseg>\r\n";
  const std::string trackEnd = " </trkseg>\r\n</trk>\r\n</gpx>\r\n";
  struct Case {
    bool timesAndSensors, usUnitsAndNameIsLabel;
    std::string metadataTime, waypointTexts, points;
  } cases[] = {
      {true, false, "<time>2009-01-21T18:00:00Z</time>\r\n",
       "  <name>Font &amp; Pou</name>\r\n  <desc>Agua \"fresca\"</desc>\r\n",
       "  <trkpt lat=\"41.500000\" lon=\"2.100000\">\r\n   <ele>120.250000</ele>\r\n"
       "   <time>2009-01-21T18:00:00Z</time>\r\n"
       "   <extensions><gpxtpx:TrackPointExtension>\r\n    <gpxtpx:atemp>20.0</gpxtpx:atemp>\r\n"
       "    <gpxtpx:hr>95</gpxtpx:hr>\r\n    <gpxtpx:cad>80</gpxtpx:cad>\r\n"
       "   </gpxtpx:TrackPointExtension></extensions>\r\n  </trkpt>\r\n"
       "  <trkpt lat=\"41.500900\" lon=\"2.101200\">\r\n   <ele>130.500000</ele>\r\n"
       "   <time>2009-01-21T18:00:30Z</time>\r\n"  // 29.6 s rounds up
       "   <extensions><gpxtpx:TrackPointExtension>\r\n    <gpxtpx:atemp>21.3</gpxtpx:atemp>\r\n"
       "    <gpxtpx:hr>97</gpxtpx:hr>\r\n    <gpxtpx:cad>81</gpxtpx:cad>\r\n"
       "   </gpxtpx:TrackPointExtension></extensions>\r\n  </trkpt>\r\n"},
      {false, true, "", "  <name>Agua \"fresca\"</name>\r\n  <desc>Font &amp; Pou</desc>\r\n",
       "  <trkpt lat=\"41.500000\" lon=\"2.100000\">\r\n   <ele>120.250000</ele>\r\n  </trkpt>\r\n"
       "  <trkpt lat=\"41.500900\" lon=\"2.101200\">\r\n   <ele>130.500000</ele>\r\n  "
       "</trkpt>\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.timesAndSensors);
    AnalysisSettings settings;
    // The second case turns on US units and nameIsLabel together. Without times the metadata has
    // no time element, and without sensors each trkpt has no extensions. Waypoint name and desc
    // trade places.
    settings.usUnits = settings.nameIsLabel = c.usUnitsAndNameIsLabel;
    CTrack t{settings};
    MakeSmallTrack(t, c.timesAndSensors);
    TempFolder dir;
    // -1 writes the points as one piece, and {} adds no further tracks.
    ASSERT_TRUE(WriteGpxFile(t, dir / "out.gpx", -1, {}));
    const std::string waypoint =
        "<wpt lat=\"41.500500\" lon=\"2.100500\">\r\n   <ele>130.500000</ele>\r\n" +
        c.waypointTexts + "  <sym>wpt</sym>\r\n</wpt>\r\n";
    EXPECT_EQ(ReadFile(dir / "out.gpx"), header + "<metadata>\r\n" + c.metadataTime +
                                             BoundsLine(t) + "</metadata>\r\n" + waypoint + photo +
                                             trackStart + c.points + trackEnd);
  }
}

// `count` points on European 1950 with every quantity the format keeps; times with a
// fraction of a second, which the file rounds away.
void MakeLongTrack(CTrack& t, int count) {
  // Each time carries an extra 0.4 s, which rounds down to the whole second in the file.
  // Temperatures cycle from 15 to 19.5, heart rates from 90 to 129 and cadences from 60 to 76.
  t.BeginLoad("ruta.plt", 0);
  for (int i = 0; i < count; ++i) {
    t.AddPoint(41.4 + i * 1.234567e-5, 2.1 + i * 0.987654e-5, 100 + i * 0.3125,
               DayAt(kStart + 7 * i + 0.4), 15 + i % 10 * 0.5, 90 + i % 40, 60 + i % 17);
  }
  ASSERT_TRUE(t.FinishLoad());
  t.name = "Ruta";
  t.datum = kEuropean1950;
  t.Prepare();
  ComputeStatistics(t);
}

// Parses the written file and collects each trk's first name; returning false stops the visit from
// entering a trk's own children.
std::vector<std::string> TrackNamesIn(const std::filesystem::path& path) {
  CXXMLFile file(path);
  EXPECT_TRUE(file.Parse());
  std::vector<std::string> names;
  file.Root().VisitDescendants([&](const CElement& e) {
    if (e.Name() != "trk") return true;
    names.emplace_back(CXXMLFile::GetElementText(*e.FirstChildElement("name")));
    return false;
  });
  return names;
}

// Each later piece starts at the last point of the one before. For 101 points per piece out of
// 250, the pieces are 0-101, 100-201 and 200-250.
TEST(GpxFileTest, ReadingWhatWasWrittenGivesTheTrackForEveryPieceSize) {
  struct Case {
    int pointsPerPiece, count;
    std::vector<std::string> names;
  } cases[] = {
      {-1, 250, {"Ruta"}},
      {100, 250, {"Ruta"}},
      {150, 250, {"Ruta_0-150", "Ruta_149-250"}},
      {101, 250, {"Ruta_0-101", "Ruta_100-201", "Ruta_200-250"}},
      {500, 1200, {"Ruta_0-500", "Ruta_499-999", "Ruta_998-1200"}},
      {-1, 100100, {"Ruta"}},  // large enough to be read by several threads
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pointsPerPiece);
    CTrack source{AnalysisSettings{}};
    MakeLongTrack(source, c.count);
    TempFolder dir;
    ASSERT_TRUE(WriteGpxFile(source, dir / "ruta.gpx", c.pointsPerPiece, {}));
    EXPECT_EQ(TrackNamesIn(dir / "ruta.gpx"), c.names);
    // The pieces continue one another, so reading joins them again, each joint point twice.
    CTrack back{AnalysisSettings{}};
    const auto list = ReadGpxTracks(back, dir / "ruta.gpx");
    ASSERT_TRUE(list);
    EXPECT_EQ(list->size(), 1u);
    EXPECT_EQ(back.name, c.names[0]);
    // Every joint point is read twice, so 250 points in three pieces come back as 250 + 3 - 1 =
    // 252.
    ASSERT_EQ(back.Count(), c.count + static_cast<int>(c.names.size()) - 1);
    const TrackPoints& s = source.points;
    const TrackPoints& b = back.points;
    for (size_t j = 0; j < b.latitude.size(); ++j) {
      // Each earlier joint shifts the source index back by one. With 101 per piece, j = 101 falls
      // in piece 1 and maps to source 100, the repeated joint.
      const size_t piece = c.names.size() == 1 ? 0 : j / static_cast<size_t>(c.pointsPerPiece);
      const size_t i = j - piece;
      // The source is on European 1950 and the file on WGS 84, so each source point is converted
      // before comparing.
      const LatLon wgs84 =
          ConvertDatum(s.latitude[i], s.longitude[i], kEuropean1950, kWgs84DatumName);
      ASSERT_NEAR(b.latitude[j], wgs84.lat, kDegreeTolerance) << j;
      ASSERT_NEAR(b.longitude[j], wgs84.lon, kDegreeTolerance) << j;
      ASSERT_NEAR(b.altitude[j], s.altitude[i], 5e-7) << j;
      // Compared in whole seconds, because the 0.4 s fractions are rounded away in the file.
      ASSERT_EQ(UnixSecondsFromDay(b.time[j]), UnixSecondsFromDay(s.time[i])) << j;
      // One decimal of temperature allows half a tenth of error.
      ASSERT_NEAR(b.temperature[j], s.temperature[i], 0.05 + 1e-9) << j;
      ASSERT_EQ(b.heartRate[j], s.heartRate[i]) << j;
      ASSERT_EQ(b.cadence[j], s.cadence[i]) << j;
    }
  }
}

TEST(GpxFileTest, MarkersAndFurtherTracksComeBackAsTheyWentIn) {
  for (const bool nameIsLabel : {false, true}) {
    SCOPED_TRACE(nameIsLabel);
    AnalysisSettings settings;
    settings.nameIsLabel = nameIsLabel;
    CTrack first{settings}, further{settings};
    ASSERT_TRUE(ReadGpxTracks(first, kSample));
    MakeLongTrack(further, 200);  // starts farther than 50 m from the first's end
    TempFolder dir;
    const CTrack* others[] = {&further};
    ASSERT_TRUE(WriteGpxFile(first, dir / "both.gpx", -1, others));
    CTrack back{settings};
    const auto list = ReadGpxTracks(back, dir / "both.gpx");
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 2u);
    EXPECT_EQ(back.name, "Ruta & Vuelta");
    EXPECT_EQ(back.Count(), 4);
    EXPECT_EQ(MarkerTexts(back), MarkerTexts(first));
    EXPECT_EQ((*list)[1]->name, "Ruta");
    EXPECT_EQ((*list)[1]->Count(), 200);
  }
}

// Three refusals: an empty main track, an empty further track, and a folder that does not exist.
TEST(GpxFileTest, RefusesTracksWithoutPointsAndLeavesTheFileAsItWas) {
  TempFolder dir;
  CTrack sample{AnalysisSettings{}}, empty{AnalysisSettings{}};
  ASSERT_TRUE(ReadGpxTracks(sample, kSample));
  const auto path = dir.Write("kept.gpx", "the user's file");
  const CTrack* emptyFurther[] = {&empty};
  EXPECT_FALSE(WriteGpxFile(empty, path, -1, {}));
  EXPECT_FALSE(WriteGpxFile(sample, path, -1, emptyFurther));
  EXPECT_FALSE(WriteGpxFile(sample, dir / "no such folder" / "out.gpx", -1, {}));
  EXPECT_EQ(ReadFile(path), "the user's file");
  // The folder still holds only kept.gpx, so a refused write leaves no partial or temporary file
  // behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
}

TEST(GpxFileTest, WaypointImportPlacesTheFilesWaypointsOnTheTracksDatum) {
  // The sample's track points, on European 1950.
  CTrack t{AnalysisSettings{}};
  // The sample's WGS 84 track points are shifted onto European 1950, so the imported waypoints
  // must be converted to match.
  t.BeginLoad("t.plt", 0);
  for (const LatLon p : {LatLon{41.4, 2.1}, {41.401, 2.101}, {41.402, 2.102}, {41.403, 2.103}}) {
    const LatLon shifted = ConvertDatum(p.lat, p.lon, kWgs84DatumName, kEuropean1950);
    t.AddPoint(shifted.lat, shifted.lon, 100, kMissingValue, 0, 0, 0);
  }
  ASSERT_TRUE(t.FinishLoad());
  t.datum = kEuropean1950;
  t.Prepare();
  ComputeStatistics(t);
  TempFolder dir;
  // The upper-case extension must still be read as GPX.
  const auto path = dir.Write("marks.GPX", ReadFile(kSample));
  ASSERT_TRUE(ReadWaypointFile(t, path));
  EXPECT_EQ(t.Count(), 4);  // the file's track is not read
  ASSERT_EQ(t.markers.size(), 3u);
  const LatLon mirador = ConvertDatum(41.4031, 2.1031, kWgs84DatumName, kEuropean1950);
  EXPECT_NEAR(t.markers[0]->latitude, mirador.lat, 1e-12);
  EXPECT_NEAR(t.markers[0]->longitude, mirador.lon, 1e-12);
  EXPECT_EQ(t.markers[1]->name, "Font & Pou");
  EXPECT_FALSE(t.markers[2]->isWaypoint);

  MessageCapture messages;
  EXPECT_FALSE(ReadWaypointFile(t, dir / "missing.gpx"));
  const std::string whole = ReadFile(kSample);
  // The file is cut before its track. This read fails like the missing file, each with one
  // message, and adds no marker, so the count stays at 3.
  EXPECT_FALSE(ReadWaypointFile(t, dir.Write("cut.gpx", whole.substr(0, whole.find("<trk>")))));
  EXPECT_EQ(messages.Messages(),
            (std::vector<std::string>{"No puedo abrir el fichero", "No puedo abrir el fichero"}));
  EXPECT_EQ(t.markers.size(), 3u);
}

// --- Interoperability with GPSBabel ---

class GpsbabelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A missing converter fails the test in SetUp instead of letting its commands fail one by one.
    ASSERT_EQ(std::system("command -v gpsbabel > /dev/null 2>&1"), 0)
        << "gpsbabel is not on PATH: install Debian's gpsbabel package (the install script does)";
  }

  static void Run(const std::string& arguments) {
    // TZ=UTC makes the converter print dates and times in UTC, matching the ISO text built from
    // the source; its output is discarded and only the exit status is checked.
    const std::string command = "TZ=UTC gpsbabel " + arguments + " > /dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
  }

  // Single quotes keep paths with spaces together on the shell command line.
  static std::string Quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }
};

// The rows of a CSV file without quoted commas, by column name.
std::vector<std::vector<std::string>> CsvRows(const std::string& text,
                                              const std::vector<std::string>& columns) {
  // The first line is the header and fixes where each requested column sits. A column the header
  // lacks gets position fields.size(), so every row reads "" for it.
  std::istringstream lines(text);
  std::string line;
  std::vector<std::vector<std::string>> rows;
  std::vector<size_t> positions;
  while (std::getline(lines, line)) {
    // Drops the carriage return of CRLF line ends before splitting.
    if (line.ends_with('\r')) line.pop_back();
    std::vector<std::string> fields;
    std::istringstream cells(line);
    for (std::string cell; std::getline(cells, cell, ',');) fields.push_back(cell);
    if (positions.empty()) {
      for (const auto& name : columns) {
        positions.push_back(
            static_cast<size_t>(std::find(fields.begin(), fields.end(), name) - fields.begin()));
      }
      continue;
    }
    std::vector<std::string> row;
    for (size_t at : positions) row.push_back(at < fields.size() ? fields[at] : "");
    rows.push_back(row);
  }
  return rows;
}

TEST_F(GpsbabelTest, ReadsTheGpxWeWriteWithTheSamePoints) {
  CTrack source{AnalysisSettings{}};
  MakeLongTrack(source, 250);
  source.name = "Ruta & Vuelta <1>";
  AddMarkers(source);
  TempFolder dir;
  ASSERT_TRUE(WriteGpxFile(source, dir / "ours.gpx", -1, {}));
  // -t keeps only tracks; unicsv writes one CSV row per point, with named columns.
  Run("-t -i gpx -f " + Quoted(dir / "ours.gpx") + " -o unicsv -F " + Quoted(dir / "track.csv"));
  const auto rows =
      CsvRows(ReadFile(dir / "track.csv"), {"Latitude", "Longitude", "Altitude", "Date", "Time"});
  ASSERT_EQ(rows.size(), 250u);
  for (size_t i = 0; i < rows.size(); ++i) {
    const LatLon wgs84 = ConvertDatum(source.points.latitude[i], source.points.longitude[i],
                                      kEuropean1950, kWgs84DatumName);
    // Six written decimals leave up to half a millionth of a degree.
    ASSERT_NEAR(ParseDouble(rows[i][0]), wgs84.lat, 5e-7 + 1e-12) << i;
    ASSERT_NEAR(ParseDouble(rows[i][1]), wgs84.lon, 5e-7 + 1e-12) << i;
    ASSERT_NEAR(ParseDouble(rows[i][2]), source.points.altitude[i], 0.05 + 1e-9) << i;
    std::string iso;
    ASSERT_TRUE(AppendIsoDateTime(iso, source.points.time[i]));
    // The ISO text "YYYY-MM-DDTHH:MM:SS" supplies the date with slashes and the eight characters
    // of time after the T.
    std::string date = iso.substr(0, 10);
    std::replace(date.begin(), date.end(), '-', '/');
    ASSERT_EQ(rows[i][3], date) << i;
    ASSERT_EQ(rows[i][4], iso.substr(11, 8)) << i;
  }
  // -w keeps only waypoints; the names must appear unescaped inside CSV quotes.
  Run("-w -i gpx -f " + Quoted(dir / "ours.gpx") + " -o unicsv -F " +
      Quoted(dir / "waypoints.csv"));
  const std::string waypoints = ReadFile(dir / "waypoints.csv");
  EXPECT_NE(waypoints.find("\"Font & Pou\""), std::string::npos) << waypoints;
  EXPECT_NE(waypoints.find("\"/fotos/a<b>.jpg\""), std::string::npos) << waypoints;
}

TEST_F(GpsbabelTest, WeReadTheGpxItWritesWithTheSamePoints) {
  struct Case {
    const char* fixture;
    const char* format;
    double altitudeTolerance;    // metres
    std::int64_t timeTolerance;  // seconds: its PLT reader keeps fractions of its own
  } cases[] = {
      {"sample.gpx", "gpx", 1e-9, 0},
      {"sample.plt", "ozi", 2e-3, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fixture);
    const auto fixture = std::filesystem::path(TESSARO_TEST_DATA) / c.fixture;
    TempFolder dir;
    // The converter turns each fixture into GPX; our reader must then find the same points in it
    // as in the fixture itself.
    Run(std::string("-i ") + c.format + " -f " + Quoted(fixture) + " -o gpx -F " +
        Quoted(dir / "theirs.gpx"));
    CTrack ours{AnalysisSettings{}}, theirs{AnalysisSettings{}};
    ASSERT_TRUE(LoadTrack(ours, fixture));
    ASSERT_TRUE(ReadGpxTracks(theirs, dir / "theirs.gpx"));
    ASSERT_EQ(theirs.Count(), ours.Count());
    EXPECT_EQ(theirs.name, ours.name);
    for (size_t i = 0; i < ours.points.latitude.size(); ++i) {
      ASSERT_NEAR(theirs.points.latitude[i], ours.points.latitude[i], 1e-8) << i;
      ASSERT_NEAR(theirs.points.longitude[i], ours.points.longitude[i], 1e-8) << i;
      ASSERT_NEAR(theirs.points.altitude[i], ours.points.altitude[i], c.altitudeTolerance) << i;
      ASSERT_LE(std::llabs(*UnixSecondsFromDay(theirs.points.time[i]) -
                           *UnixSecondsFromDay(ours.points.time[i])),
                c.timeTolerance)
          << i;
    }
    EXPECT_EQ(theirs.points.heartRate, ours.points.heartRate);
  }
}

}  // namespace
}  // namespace tessaro
