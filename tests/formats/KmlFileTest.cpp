/*
 * Tests reading and writing KML. ReadKmlTracks fills a CTrack from LineString coordinates,
 * gx:Track elements and Point placemarks (which become markers). WriteKmlFile writes a track, its
 * markers and any further tracks as one Document, optionally split into pieces. Helpers build KML
 * text in memory, and each test writes it into a TempFolder before reading it back. The tests
 * check the exact output layout, round trips, that failures leave tracks and files untouched,
 * independence from the user locale, and interchange with GPSBabel; tests that use GPSBabel fail
 * through ASSERT when it cannot be found.
 */
#include "formats/KmlFile.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>

#include "base/DayNumber.h"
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
using testing::ReadFile;
using testing::RideShape;
using testing::TempFolder;

// Per the first test, this sample yields one track of four points and two markers.
const std::string kSample = std::string(TESSARO_TEST_DATA) + "/sample.kml";
const std::string kHead =
    "<?xml version=\"1.0\"?>\n<kml xmlns=\"http://www.opengis.net/kml/2.2\"><Document>\n";
const std::string kTail = "</Document></kml>\n";

// Input uses the KML 2.2 namespace while the writer emits 2.0, and the round trips show the reader
// accepts both.
std::string KmlWith(const std::string& body) { return kHead + body + kTail; }

// Coordinate text goes in unchanged, so tests can feed odd whitespace, signs and trailing words.
std::string LineString(const std::string& coordinates) {
  return "<Placemark><LineString><coordinates>" + coordinates +
         "</coordinates></LineString></Placemark>\n";
}

// KML LineStrings carry no times, so the reader sets noTime and notPlt and takes WGS 84 as the
// datum.
TEST(KmlFileTest, ReadsEveryLineStringAndPoint) {
  CTrack t{AnalysisSettings{}};
  const auto tracks = ReadKmlTracks(t, kSample);
  ASSERT_TRUE(tracks);
  EXPECT_EQ(tracks->size(), 1u);
  ASSERT_EQ(t.Count(), 4);
  EXPECT_EQ(t.name, "");  // a LineString has no name of its own
  EXPECT_EQ(t.datum, "WGS 84");
  EXPECT_TRUE(t.notPlt);
  EXPECT_TRUE(t.noTime);
  EXPECT_NEAR(t.points.latitude[1], 41.4001, kSameDegrees);
  EXPECT_NEAR(t.points.longitude[1], 2.1001, kSameDegrees);
  EXPECT_EQ(t.points.altitude[0], 120.5);
  // No altitude in its tuple: halfway between its neighbours, it takes the mean of theirs.
  EXPECT_NEAR(t.points.altitude[2], 122.125, 1e-3);
  EXPECT_EQ(t.points.altitude[3], 123.25);
  EXPECT_TRUE(t.points.heartRate.empty());
  ASSERT_EQ(t.markers.size(), 2u);
  // Entities are decoded on reading, and the non-ASCII bytes pass through as UTF-8.
  EXPECT_EQ(t.markers[0]->name, "Font <vella>");
  EXPECT_EQ(t.markers[0]->comment, "Aigua & ombra, m\xC3\xA0gica");
  EXPECT_TRUE(t.markers[0]->isWaypoint);
  // The reader gives the waypoint a distance along the track, here greater than zero.
  EXPECT_GT(t.markers[0]->distance, 0.0);
  // Its name element comes after its Point, and the Document's name is a level up.
  EXPECT_EQ(t.markers[1]->name, "");

  // LoadTrack picks the reader from the file and reaches the same point count.
  CTrack loaded{AnalysisSettings{}};
  ASSERT_TRUE(LoadTrack(loaded, kSample));
  EXPECT_EQ(loaded.Count(), 4);
}

// Without nameIsLabel the writer puts the comment in name and the name in description, as
// WritesTheDocumentLayout shows; with it, both elements carry the comment.
TEST(KmlFileTest, NameAsLabelExchangesWaypointTexts) {
  AnalysisSettings settings;
  settings.nameIsLabel = true;
  CTrack t{settings};
  ASSERT_TRUE(ReadKmlTracks(t, kSample));
  ASSERT_FALSE(t.markers.empty());
  EXPECT_EQ(t.markers[0]->comment, "Font <vella>");
  EXPECT_EQ(t.markers[0]->name, "Aigua & ombra, m\xC3\xA0gica");
  // Written back, the label names the placemark and describes it too.
  TempFolder dir;
  // Passing -1 as points per piece means no splitting, and {} means no further tracks.
  ASSERT_TRUE(WriteKmlFile(t, dir / "out.kml", -1, {}));
  EXPECT_NE(ReadFile(dir / "out.kml")
                .find(" <name>Font &lt;vella&gt;</name>\r\n"
                      "<description>Font &lt;vella&gt;</description>\r\n"),
            std::string::npos);
}

// Tuples are lon,lat[,alt]. A tuple without altitude gets 0 when no tuple has one, and otherwise
// takes it from the others: in the last case the first point takes 3 from the second.
TEST(KmlFileTest, CoordinateTexts) {
  struct Point {
    double lat, lon, alt;
  };
  struct Case {
    const char* name;
    std::string body;
    std::vector<Point> points;
  } cases[] = {
      {"two tuples without altitude, one blank between", LineString("2.1,41.4 2.2,41.5"),
       {{41.4, 2.1, 0}, {41.5, 2.2, 0}}},
      {"tabs, line ends, blanks after commas", LineString("\n\t2.1, 41.4,10\r\n  2.2,41.5, 20\t\n"),
       {{41.4, 2.1, 10}, {41.5, 2.2, 20}}},
      {"signs and exponents", LineString("+2.1,-41.4,1e2 -2.2,41.5,-5"),
       {{-41.4, 2.1, 100}, {41.5, -2.2, -5}}},
      {"trailing text without a comma", LineString("2.1,41.4,1 2.2,41.5,2 end"),
       {{41.4, 2.1, 1}, {41.5, 2.2, 2}}},
      {"every coordinates child of one LineString",
       "<Placemark><LineString><coordinates>2.1,41.4</coordinates><tessellate>1</tessellate>"
       "<coordinates>2.2,41.5,3</coordinates></LineString></Placemark>",
       {{41.4, 2.1, 3}, {41.5, 2.2, 3}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder dir;
    CTrack t{AnalysisSettings{}};
    // dir.Write returns the path of the file it wrote.
    ASSERT_TRUE(ReadKmlTracks(t, dir.Write("in.kml", KmlWith(c.body))));
    ASSERT_EQ(t.Count(), static_cast<int>(c.points.size()));
    for (size_t i = 0; i < c.points.size(); ++i) {
      EXPECT_NEAR(t.points.latitude[i], c.points[i].lat, kSameDegrees);
      EXPECT_NEAR(t.points.longitude[i], c.points[i].lon, kSameDegrees);
      EXPECT_EQ(t.points.altitude[i], c.points[i].alt);
    }
  }
}

// With waypoint false the marker is a photo whose name is the image path; the writer emits that
// path as an img src inside CDATA.
std::unique_ptr<CFotos> Marker(double lat, double lon, double alt, const std::string& name,
                               const std::string& comment, bool waypoint) {
  auto m = std::make_unique<CFotos>();
  m->latitude = lat;
  m->longitude = lon;
  m->altitude = alt;
  m->name = name;
  m->comment = comment;
  m->isWaypoint = waypoint;
  return m;
}

// Compares the whole file byte for byte: a UTF-8 BOM, the 2.0 namespace, a styled LineString with
// six-decimal lon,lat,alt tuples each followed by a blank, then one Point placemark per written
// marker.
TEST(KmlFileTest, WritesTheDocumentLayout) {
  CTrack t{AnalysisSettings{}};
  FillRide(t, {.points = 2});
  t.markers.push_back(Marker(41.4, 2.1, 100, "Font", "Aigua & \"ombra\"", true));
  t.markers.push_back(Marker(41.4001, 2.1001, 100.5, "/fotos/a&b.jpg", "Vista <1>", false));
  auto placed = Marker(41.4, 2.1, 0, "Placed", "already", true);
  // A marker with placedCopyMade set is not written, so only two marker placemarks appear below.
  placed->placedCopyMade = true;
  t.markers.push_back(std::move(placed));
  TempFolder dir;
  ASSERT_TRUE(WriteKmlFile(t, dir / "out.kml", -1, {}));
  // This is the shared tail of every Point placemark, up to its coordinates.
  const std::string pointEnd =
      "  <visibility>1</visibility>\r\n"
      "  <altitudeMode>absolute</altitudeMode>  <extrude>1</extrude>\r\n"
      "  <Point>\r\n   <coordinates>\r\n";
  // The XML declaration and the kml line end in LF, while everything after them ends in CRLF.
  EXPECT_EQ(ReadFile(dir / "out.kml"),
            kUtf8Bom +
                "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                "<kml xmlns=\"http://earth.google.com/kml/2.0\">\n"
                "<Document>\r\n"
                "<Placemark>\r\n"
                "  <name>Ruta &amp; Vuelta</name>\r\n"
                "<Style id=\"Tessaro\">\r\n<LineStyle>\r\n<color>af0000ff</color>\r\n"
                "<width>4</width>\r\n</LineStyle>\r\n</Style>\r\n"
                "  <visibility>1</visibility>\r\n"
                "  <open>1</open>\r\n"
                "  <altitudeMode>absolute</altitudeMode>\r\n"
                "  <LineString>\r\n\r\n   <coordinates>\r\n"
                "2.100000,41.400000,100.000000 2.100100,41.400100,100.500000 "
                "\r\n   </coordinates>\r\n  </LineString>\r\n"
                "</Placemark>\r\n"
                "\r\n<Placemark>\r\n"
                " <name>Aigua &amp; \"ombra\"</name>\r\n"
                "<description>Font</description>\r\n" +
                pointEnd +
                "     2.100000, 41.400000, 100.000000\r\n"
                "   </coordinates>\r\n  </Point>\r\n</Placemark>\r\n"
                "\r\n<Placemark>\r\n"
                " <Style id=\"myDefaultStyles\">\r\n  <IconStyle id=\"Foto\">\r\n"
                "  <scale>1.399999976158142</scale>\r\n"
                "  <Icon>\r\n"
                "    <href>http://maps.google.com/mapfiles/kml/shapes/camera.png</href>\r\n"
                "    <h>32</h>\r\n  </Icon>\r\n </IconStyle>\r\n</Style>\r\n"
                " <name>Vista &lt;1&gt;</name>\r\n"
                "<description><![CDATA[<img src=\"/fotos/a&amp;b.jpg\">]]></description>\r\n" +
                pointEnd +
                "     2.100100, 41.400100, 100.500000\r\n"
                "   </coordinates>\r\n  </Point>\r\n</Placemark>\r\n"
                "</Document>\r\n</kml>\r\n");
}

// The main track uses US units and still writes metres. The further ED50 track and its waypoint
// are converted to WGS 84, giving two LineStrings in one file.
TEST(KmlFileTest, WritesWgs84MetresAndFurtherTracks) {
  AnalysisSettings us;
  us.usUnits = true;
  CTrack feet{us};
  FillRide(feet, {.points = 3}, "Feet");
  CTrack ed50{AnalysisSettings{}};
  FillRide(ed50, {.points = 2}, "ED50");
  ed50.datum = "European 1950";
  ed50.markers.push_back(Marker(41.4, 2.1, 7, "Wpt", "Label", true));
  TempFolder dir;
  const CTrack* further[] = {&ed50};
  ASSERT_TRUE(WriteKmlFile(feet, dir / "out.kml", -1, further));
  const std::string text = ReadFile(dir / "out.kml");
  EXPECT_EQ(Count(text, "<LineString>"), 2);
  EXPECT_NE(text.find("<name>Feet</name>"), std::string::npos);
  EXPECT_NE(text.find("2.100100,41.400100,100.500000 "), std::string::npos);  // metres again
  // The expected values come from the same ConvertDatum, so the test checks that the conversion is
  // applied, not its numbers.
  const LatLon g = ConvertDatum(41.4, 2.1, "European 1950", kWgs84DatumName);
  const std::string moved = FormatFixed(g.lon) + "," + FormatFixed(g.lat) + ",100.000000 ";
  // The converted first point starts the line after the opening coordinates tag.
  EXPECT_NE(text.find("\r\n" + moved), std::string::npos) << moved;
  // The waypoint at the same spot is converted too, in the writer's "lon, lat, alt" Point form.
  EXPECT_NE(text.find("     " + FormatFixed(g.lon) + ", " + FormatFixed(g.lat) + ", 7.000000\r\n"),
            std::string::npos);
}

// The loaded points, with the point that each piece repeats from the one before dropped.
std::vector<std::pair<double, double>> WithoutRepeats(const CTrack& t) {
  std::vector<std::pair<double, double>> points;
  for (int i = 0; i < t.Count(); ++i) {
    const std::pair<double, double> p{t.points.latitude[i], t.points.longitude[i]};
    // Exact comparison works because a repeated point is written and read back from the same text.
    if (points.empty() || points.back() != p) points.push_back(p);
  }
  return points;
}

// Each piece holds pointsPerPiece points and starts at the last point of the piece before. Its
// name suffix is the first index and that index plus pointsPerPiece, capped at the point count.
// With 50 per piece over 250 points the pieces are _0-50, _49-99 and so on, six pieces in all,
// which read back as 255 points.
TEST(KmlFileTest, RoundTripsInPieces) {
  constexpr int kPoints = 250;
  struct Case {
    int pointsPerPiece;
    int pieces;
    const char* secondSuffix;  // "" without splitting
  } cases[] = {
      {-1, 1, ""}, {0, 1, ""}, {1, 1, ""}, {2, 249, "_1-3"},
      {50, 6, "_49-99"}, {249, 2, "_248-250"}, {250, 1, ""}, {300, 1, ""},
  };
  CTrack ride{AnalysisSettings{}};
  FillRide(ride, {.points = kPoints});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pointsPerPiece);
    TempFolder dir;
    ASSERT_TRUE(WriteKmlFile(ride, dir / "out.kml", c.pointsPerPiece, {}));
    const std::string text = ReadFile(dir / "out.kml");
    EXPECT_EQ(Count(text, "<LineString>"), c.pieces);
    // An unsplit file keeps the plain name; split pieces carry only suffixed names.
    EXPECT_EQ(Count(text, "<name>Ruta &amp; Vuelta</name>"), c.pieces == 1 ? 1 : 0);
    if (c.pieces > 1) {
      const std::string first = "_0-" + std::to_string(c.pointsPerPiece);
      EXPECT_EQ(Count(text, "<name>Ruta &amp; Vuelta" + first + "</name>"), 1);
      const std::string second = c.secondSuffix;
      EXPECT_EQ(Count(text, "<name>Ruta &amp; Vuelta" + second + "</name>"), 1);
    }
    CTrack back{AnalysisSettings{}};
    const auto tracks = ReadKmlTracks(back, dir / "out.kml");
    ASSERT_TRUE(tracks);
    EXPECT_EQ(tracks->size(), 1u);  // every piece continues the one before
    // Each joint contributes one repeated point, hence pieces minus one extra.
    EXPECT_EQ(back.Count(), kPoints + c.pieces - 1);
    const auto points = WithoutRepeats(back);
    ASSERT_EQ(points.size(), static_cast<size_t>(kPoints));
    // Every seventh point is sampled.
    for (int i = 0; i < kPoints; i += 7) {
      EXPECT_NEAR(points[i].first, ride.points.latitude[i], kSameDegrees);
      EXPECT_NEAR(points[i].second, ride.points.longitude[i], kSameDegrees);
    }
    EXPECT_NEAR(back.points.altitude.back(), ride.points.altitude.back(), kSameDegrees);
  }
}

// When closed is false, the text stops after inside, with no closing Folder, Document or kml tags.
std::string Nested(int depth, const std::string& inside, bool closed) {
  std::string text = kHead;
  for (int i = 0; i < depth; ++i) text += "<Folder>";
  text += inside;
  if (closed) {
    for (int i = 0; i < depth; ++i) text += "</Folder>";
    text += kTail;
  }
  return text;
}

TEST(KmlFileTest, BadInputFailsAndKeepsTheTrack) {
  // The fixed seed makes the random bytes the same on every run, and the inserted kml tag makes
  // the content look like KML.
  std::mt19937 random(7);
  std::string binary(4096, '\0');
  for (char& c : binary) c = static_cast<char>(random());
  binary.insert(100, "<kml>");
  const std::string twoPoints = LineString("2.1,41.4 2.2,41.5");
  struct Case {
    const char* name;
    std::string content;
    bool loads;
  } cases[] = {
      {"empty", "", false},
      {"binary", binary, false},
      {"single-point tracks", KmlWith(LineString("2.1,41.4,5") + LineString(" 2.2,41.5 ")), false},
      {"no LineString",
       KmlWith("<Placemark><Point><coordinates>2,41</coordinates></Point></Placemark>"), false},
      {"unclosed tag", KmlWith("<Placemark><LineString></Folder>"), false},
      {"deep nesting", Nested(200000, twoPoints, true), true},
      {"deep nesting, cut short", Nested(200000, twoPoints, false), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder dir;
    const auto path = dir.Write("in.kml", c.content);
    CTrack t{AnalysisSettings{}};
    // Prefilling with three points named before makes a failed read visible as an unchanged track.
    FillRide(t, {.points = 3}, "before");
    EXPECT_EQ(ReadKmlTracks(t, path).has_value(), c.loads);
    if (c.loads) {
      EXPECT_EQ(t.Count(), 2);
    } else {
      EXPECT_EQ(t.Count(), 3);
      EXPECT_EQ(t.name, "before");
    }
    CTrack loaded{AnalysisSettings{}};
    // LoadTrack agrees with ReadKmlTracks, and a fresh track stays empty on failure.
    EXPECT_EQ(LoadTrack(loaded, path), c.loads);
    EXPECT_EQ(loaded.Count(), c.loads ? 2 : 0);
  }
}

// Write attempts that fail, whether from an empty main track, an empty further track or a missing
// directory, must neither alter an existing file nor create any file.
TEST(KmlFileTest, FailedWritesLeaveFilesAlone) {
  TempFolder dir;
  const auto existing = dir.Write("old.kml", "keep me");
  CTrack empty{AnalysisSettings{}};
  EXPECT_FALSE(WriteKmlFile(empty, existing, -1, {}));
  EXPECT_FALSE(WriteKmlFile(empty, dir / "new.kml", -1, {}));
  CTrack ride{AnalysisSettings{}};
  FillRide(ride, {});
  const CTrack* further[] = {&empty};
  EXPECT_FALSE(WriteKmlFile(ride, existing, -1, further));
  EXPECT_FALSE(WriteKmlFile(ride, dir / "missing" / "out.kml", -1, {}));
  EXPECT_EQ(ReadFile(existing), "keep me");
  EXPECT_FALSE(std::filesystem::exists(dir / "new.kml"));
  // Only old.kml remains, so no temporary or partial file is left behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
}

TEST(KmlFileTest, NumbersIgnoreTheUserLocale) {
  CTrack ride{AnalysisSettings{}};
  FillRide(ride, {});
  TempFolder dir;
  ASSERT_TRUE(WriteKmlFile(ride, dir / "c.kml", -1, {}));
  // The second write happens while comma is alive and must match the first byte for byte; reading
  // the result back must give the same numbers.
  const testing::CommaLocale comma;
  ASSERT_TRUE(WriteKmlFile(ride, dir / "comma.kml", -1, {}));
  EXPECT_EQ(ReadFile(dir / "comma.kml"), ReadFile(dir / "c.kml"));
  CTrack back{AnalysisSettings{}};
  ASSERT_TRUE(ReadKmlTracks(back, dir / "comma.kml"));
  EXPECT_NEAR(back.points.latitude[1], ride.points.latitude[1], kSameDegrees);
}

// Six written decimals round by at most 5e-7 degrees, which sets the tolerance.
TEST(KmlFileTest, GpsBabelReadsWhatWeWrite) {
  const auto gpsbabel = testing::FindGpsBabel();
  ASSERT_TRUE(gpsbabel) << testing::kGpsBabelMissing;
  CTrack ride{AnalysisSettings{}};
  FillRide(ride, {.points = 120});
  // Texts that would break the file unless escaped.
  ride.markers.push_back(Marker(41.4, 2.1, 100, "a<b>", "\"c\" & d", true));
  // The quote and the ]]> inside the path test escaping within CDATA.
  ride.markers.push_back(Marker(41.4, 2.1, 100, "/f/\"]]>.jpg", "e & f", false));
  TempFolder dir;
  // WriteTrackFile with kKml reaches the same KML output that other callers use.
  ASSERT_TRUE(WriteTrackFile(ride, dir / "ours.kml", TrackFileType::kKml, -1));
  const auto points = testing::GpsBabelTrackPoints(*gpsbabel, "kml", dir / "ours.kml");
  ASSERT_TRUE(points);
  ASSERT_EQ(points->size(), 120u);
  for (size_t i = 0; i < points->size(); ++i) {
    EXPECT_NEAR((*points)[i].latitude, ride.points.latitude[i], 5e-7);
    EXPECT_NEAR((*points)[i].longitude, ride.points.longitude[i], 5e-7);
    EXPECT_NEAR((*points)[i].altitude, ride.points.altitude[i], 0.05);
  }
}

// GPSBabel converts the TCX sample (its gtrnctr input) to KML; reading that file must match
// loading the TCX directly.
TEST(KmlFileTest, WeReadWhatGpsBabelWrites) {
  const auto gpsbabel = testing::FindGpsBabel();
  ASSERT_TRUE(gpsbabel) << testing::kGpsBabelMissing;
  TempFolder dir;
  const auto source = std::string(TESSARO_TEST_DATA) + "/sample.tcx";
  ASSERT_TRUE(testing::RunGpsBabel(*gpsbabel, "-i gtrnctr -f " + source + " -o kml -F " +
                                                  (dir / "babel.kml").string()));
  CTrack expected{AnalysisSettings{}};
  ASSERT_TRUE(LoadTrack(expected, source));
  CTrack t{AnalysisSettings{}};
  ASSERT_TRUE(ReadKmlTracks(t, dir / "babel.kml"));
  ASSERT_EQ(t.Count(), expected.Count());
  for (int i = 0; i < t.Count(); ++i) {
    EXPECT_NEAR(t.points.latitude[i], expected.points.latitude[i], 5e-7);
    EXPECT_NEAR(t.points.longitude[i], expected.points.longitude[i], 5e-7);
    EXPECT_NEAR(t.points.altitude[i], expected.points.altitude[i], 0.005);
  }
}

// Three points a minute apart, as phone apps write a recorded track: the times first, then
// the positions.
std::string GxTrack() {
  // The when elements pair by order with the gx:coord elements, whose lon lat alt values are
  // separated by blanks.
  std::string track = "<gx:Track>";
  for (const char* minute : {"00", "01", "02"}) {
    track += std::string("<when>2024-05-01T08:") + minute + ":00Z</when>";
  }
  return track + "<gx:coord>2.1 41.4 100</gx:coord><gx:coord>2.1005 41.4005 104.5</gx:coord>"
                 "<gx:coord>2.101 41.401 109</gx:coord></gx:Track>";
}

std::string GxKml(const std::string& body) {
  // The gx prefix must be declared for gx:Track and gx:coord to parse.
  return "<?xml version=\"1.0\"?>\n<kml xmlns=\"http://www.opengis.net/kml/2.2\" "
         "xmlns:gx=\"http://www.google.com/kml/ext/2.2\"><Document>\n" +
         body + kTail;
}

TEST(KmlFileTest, GxTrackGivesPointsWithTheirTimes) {
  TempFolder dir;
  const auto path = dir / "phone.kml";
  // The temporary ofstream closes at the end of the statement, so the file is complete before it
  // is read.
  std::ofstream(path) << GxKml("<Placemark>" + GxTrack() + "</Placemark>");
  CTrack t{AnalysisSettings{}};
  ASSERT_TRUE(ReadKmlTracks(t, path));
  ASSERT_EQ(t.Count(), 3);
  EXPECT_TRUE(t.HasTime());
  const auto gpsbabel = testing::FindGpsBabel();
  ASSERT_TRUE(gpsbabel) << testing::kGpsBabelMissing;
  const auto points = testing::GpsBabelTrackPoints(*gpsbabel, "kml", path);
  ASSERT_TRUE(points);
  ASSERT_EQ(points->size(), 3u);
  for (size_t i = 0; i < points->size(); ++i) {
    EXPECT_NEAR(t.points.latitude[i], (*points)[i].latitude, 1e-6);
    EXPECT_NEAR(t.points.longitude[i], (*points)[i].longitude, 1e-6);
    EXPECT_NEAR(t.points.altitude[i], (*points)[i].altitude, 0.05);
    ASSERT_TRUE((*points)[i].time);
    // UnixFromDay turns the stored day-number time into Unix seconds for comparison with
    // GPSBabel's times.
    EXPECT_NEAR(UnixFromDay(t.points.time[i]), *(*points)[i].time, 1e-3);
  }
}

// The same three points appear as a LineString and as a gx:Track inside a gx:MultiTrack.
TEST(KmlFileTest, TrackDrawnAsLineAndGxTrackIsReadOnce) {
  const std::string line = LineString("2.1,41.4,100 2.1005,41.4005,104.5 2.101,41.401,109");
  const std::string multi = "<Placemark><gx:MultiTrack>" + GxTrack() + "</gx:MultiTrack></Placemark>";
  TempFolder dir;
  const auto path = dir / "both.kml";
  std::ofstream(path) << GxKml(line + multi);
  CTrack t{AnalysisSettings{}};
  const auto tracks = ReadKmlTracks(t, path);
  ASSERT_TRUE(tracks);
  // One track of three timed points means the LineString copy is not added next to the gx:Track.
  EXPECT_EQ(tracks->size(), 1u);
  ASSERT_EQ(t.Count(), 3);
  EXPECT_TRUE(t.HasTime());
}

}  // namespace
}  // namespace tessaro
