/*
 * Tests format detection with CheckTrackFileType, loading with LoadTrack, and joining with
 * AssembleTracks and CanJoinTracks, on small files written into a TempFolder. Builders such as
 * Plt, GeoLifePlt and Utf16Le, and the GpxWith, TcxWith, KmlWith and PltWith family, express the
 * same points in several formats, so one test can run each format through LoadTrack and
 * WriteTrackFile. The cases cover probe order, renaming misnamed files, line ends across the read
 * block, read errors, flags and warnings reset between loads, dropped impossible positions,
 * cancellation, filled-in altitudes and mended times.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include "base/NumberText.h"
#include "formats/PltFile.h"
#include "formats/TrackFileType.h"
#include "formats/TrackLoader.h"
#include "formats/TrackWriter.h"
#include "formats/TrkFile.h"
#include "formats/WptFile.h"
#include "model/CTrack.h"
#include "support/MessageCapture.h"
#include "support/TempFolder.h"
#include "support/TrackFixtures.h"

namespace tessaro {
namespace {

using testing::ReadFile;
using testing::TempFolder;
using testing::ThreeTrackGpx;

std::string Plt(const std::string& lineEnd = "\r\n") {
  std::string s = "OziExplorer Track Point File Version 2.1" + lineEnd + "WGS 84" + lineEnd +
                  "Altitude is in Feet" + lineEnd + "Reserved 3" + lineEnd +
                  "0,3,65535,Ruta,0,0,2,8421376" + lineEnd + "3" + lineEnd;
  for (int i = 0; i < 3; ++i) {
    s += "41.40" + std::to_string(i) + ", 2.1, 0, 328, 45000." + std::to_string(i) + ", , " + lineEnd;
  }
  return s;
}

// The layout of the published GeoLife trajectories: a title line of their own over the PLT
// lines, point lines without blanks and with a date and a time after the day number.
std::string GeoLifePlt() {
  return "Geolife trajectory\r\nWGS 84\r\nAltitude is in Feet\r\nReserved 3\r\n"
         "0,2,255,My Track,0,0,2,8421376\r\n0\r\n"
         "39.984702,116.318417,0,492,39744.1201851852,2008-10-23,02:53:04\r\n"
         "39.984683,116.31845,0,492,39744.1202546296,2008-10-23,02:53:10\r\n"
         "39.984686,116.318417,0,492,39744.1203125,2008-10-23,02:53:15\r\n";
}

// ASCII text as UTF-16 little-endian with its byte-order mark, as a Windows editor saves it.
std::string Utf16Le(const std::string& ascii) {
  // Each ASCII character is followed by a zero byte, which is its UTF-16 little-endian code unit.
  std::string bytes = "\xFF\xFE";
  for (const char c : ascii) bytes.append({c, '\0'});
  return bytes;
}

// Only the content decides here, since every file is named in.dat. The cases fix the probe order:
// a PLT header beats a later gpx tag, gpx beats TRK letter lines, and TRK letters beat kml. UTF-16
// text is recognised as well, even when the gpx tag comes after a mebibyte of blanks.
TEST(TrackFileTypeTest, ContentDecidesInProbeOrder) {
  struct Case {
    const char* name;
    std::string content;
    TrackFileType type;
  } cases[] = {
      {"plt header wins over a later gpx tag", Plt() + "<gpx>\r\n", TrackFileType::kPlt},
      {"plt layout under another title", GeoLifePlt(), TrackFileType::kPlt},
      {"gpx anywhere", "<?xml version=\"1.0\"?>\n<!-- x -->\n\n<gpx version=\"1.1\">", TrackFileType::kGpx},
      {"gpx beats trk letters", "G  WGS 84\r\n<gpx>\r\n", TrackFileType::kGpx},
      {"trk letter on line two", "\r\nM  UTM\r\n", TrackFileType::kTrk},
      {"kml", "<?xml version=\"1.0\"?>\n<kml xmlns=\"x\">", TrackFileType::kKml},
      {"trk letters beat kml", "T  A\r\n<kml>", TrackFileType::kTrk},
      {"tcx", "<?xml?>\n<TrainingCenterDatabase>", TrackFileType::kTcx},
      {"UTF-16 kml", Utf16Le("<?xml?>\r\n<kml>"), TrackFileType::kKml},
      {"UTF-16 gpx far in", Utf16Le("<?xml?>\r\n" + std::string(1 << 20, ' ') + "<gpx>"),
       TrackFileType::kGpx},
      {"nothing", "hello\nworld\n", TrackFileType::kUnknown},
      {"empty", "", TrackFileType::kUnknown},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder dir;
    const auto path = dir.Write("in.dat", c.content);
    EXPECT_EQ(CheckTrackFileType(path).type, c.type);
  }
}

// A PLT file named .gpx is renamed to .plt on disk, and the returned path follows the rename.
TEST(TrackFileTypeTest, WrongExtensionIsCorrectedOnDisk) {
  TempFolder dir;
  const auto check = CheckTrackFileType(dir.Write("ride.gpx", Plt()));
  EXPECT_EQ(check.type, TrackFileType::kPlt);
  EXPECT_EQ(check.path, dir / "ride.plt");
  EXPECT_TRUE(std::filesystem::exists(dir / "ride.plt"));
  EXPECT_FALSE(std::filesystem::exists(dir / "ride.gpx"));
}

// When the corrected name is already taken, the file keeps its name and the other file is
// untouched. LoadTrack still reads the file as PLT.
TEST(TrackFileTypeTest, NeverRenamesOntoAnExistingFile) {
  TempFolder dir;
  dir.Write("ride.plt", "the user's other file");
  const auto check = CheckTrackFileType(dir.Write("ride.gpx", Plt()));
  EXPECT_EQ(check.type, TrackFileType::kPlt);
  EXPECT_EQ(check.path, dir / "ride.gpx");
  EXPECT_EQ(ReadFile(dir / "ride.plt"), "the user's other file");
  CTrack t{AnalysisSettings{}};
  EXPECT_TRUE(LoadTrack(t, dir / "ride.gpx"));
  EXPECT_EQ(t.Count(), 3);
}

// A capitalised .PLT already names the right type, so no rename takes place.
TEST(TrackFileTypeTest, ExtensionDifferingOnlyInCaseIsKept) {
  TempFolder dir;
  const auto check = CheckTrackFileType(dir.Write("RIDE.PLT", Plt()));
  EXPECT_EQ(check.path, dir / "RIDE.PLT");
  CTrack t{AnalysisSettings{}};
  EXPECT_TRUE(LoadTrack(t, dir / "RIDE.PLT"));
}

// Line feeds, then blanks up to a carriage return that is the last byte of `bytes`, then `after`.
std::string CarriageReturnAt(size_t bytes, const std::string& after) {
  const std::string lines = Plt("\n");
  // bytes must exceed the PLT text's length plus one, or the size_t count of blanks wraps around.
  // With 65536 the CR is the last byte of the first block, so whether it ends a line depends on
  // the next block's first byte.
  return lines + std::string(bytes - lines.size() - 1, ' ') + "\r" + after;
}

// CR LF and LF-only line ends load, while CR-only fails in both encodings. The last two cases
// split a CR LF across a block end, which loads, and leave a lone CR there, which must fail.
TEST(TrackLoaderTest, LineEndsAndEmptyFiles) {
  constexpr size_t kBlock = size_t{1} << 16;  // the bytes the check reads at a time
  struct Case {
    const char* name;
    std::string content;
    bool loads;
  } cases[] = {
      {"CR LF", Plt(), true},
      {"LF only", Plt("\n"), true},
      {"CR only", Plt("\r"), false},
      {"UTF-16 CR LF", Utf16Le(Plt()), true},
      {"UTF-16 CR only", Utf16Le(Plt("\r")), false},
      {"empty", "", false},
      {"CR LF across a block end", CarriageReturnAt(kBlock, "\n"), true},
      {"lone CR at a block end", CarriageReturnAt(kBlock, "x\n"), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder dir;
    CTrack t{AnalysisSettings{}};
    EXPECT_EQ(LoadTrack(t, dir.Write("a.plt", c.content)), c.loads);
    // A failed load leaves no points, and a good one has all three.
    EXPECT_EQ(t.Count(), c.loads ? 3 : 0);
  }
  CTrack t{AnalysisSettings{}};
  EXPECT_FALSE(LoadTrack(t, "/nonexistent/a.plt"));
}

// Each reader gets a file whose first read fails, after the track already holds a loaded PLT. Each
// must return false, put the read-error message with the path first, and leave no markers.
TEST(TrackLoaderTest, AReadErrorFailsEveryLineReaderAndIsReported) {
  // /proc/self/mem fails its first read: offset 0 is never mapped.
  const std::filesystem::path failing = "/proc/self/mem";
  struct Case {
    const char* name;
    std::function<bool(CTrack&)> read;
  } cases[] = {
      {"loader", [&](CTrack& t) { return LoadTrack(t, failing); }},
      {"plt", [&](CTrack& t) { return ReadPltFile(t, failing); }},
      {"trk", [&](CTrack& t) { return ReadTrkFile(t, failing); }},
      {"wpt", [&](CTrack& t) { return ReadWaypointFile(t, failing); }},
      {"compegps waypoints", [&](CTrack& t) { return ReadCompeGpsWaypointFile(t, failing); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder dir;
    CTrack t{AnalysisSettings{}};
    ASSERT_TRUE(LoadTrack(t, dir.Write("a.plt", Plt())));
    testing::MessageCapture messages;
    EXPECT_FALSE(c.read(t));
    ASSERT_FALSE(messages.Messages().empty());
    EXPECT_TRUE(messages.Messages()[0].starts_with("Error de lectura: /proc/self/mem: "))
        << messages.Messages()[0];
    EXPECT_TRUE(t.markers.empty());
  }
}

// Flags and warning counts reflect only the latest load. noTime, set by a file without times,
// clears on the next good file, and a repaired-time count of 1 goes back to 0.
TEST(TrackLoaderTest, AReusedTrackStartsFromCleanFlags) {
  TempFolder dir;
  std::string noTimes = Plt();
  // Cutting out the three day numbers leaves the time fields empty.
  for (const char* t : {"45000.0", "45000.1", "45000.2"}) noTimes.replace(noTimes.find(t), 7, "");
  CTrack t{AnalysisSettings{}};
  ASSERT_TRUE(LoadTrack(t, dir.Write("a.plt", noTimes)));
  EXPECT_TRUE(t.noTime);
  ASSERT_TRUE(LoadTrack(t, dir.Write("b.plt", Plt())));
  EXPECT_FALSE(t.noTime);
  std::string oneBadTime = Plt();
  // Replacing the middle day number with 0 gives the one time that needs repair.
  oneBadTime.replace(oneBadTime.find("45000.1"), 7, "0");
  ASSERT_TRUE(LoadTrack(t, dir.Write("c.plt", oneBadTime)));
  EXPECT_EQ(t.loadWarnings.repairedTimes, 1);
  ASSERT_TRUE(LoadTrack(t, dir.Write("d.plt", Plt())));
  EXPECT_EQ(t.loadWarnings.repairedTimes, 0);
}

// The different title is accepted, the name comes from the track line, 492 feet read as 492 /
// 3.2808399 m, and the file keeps its name.
TEST(TrackLoaderTest, PltLayoutUnderAnotherTitleLoads) {
  TempFolder dir;
  CTrack t{AnalysisSettings{}};
  TrackFileType type = TrackFileType::kUnknown;
  ASSERT_TRUE(LoadTrack(t, dir.Write("20081023025304.plt", GeoLifePlt()), &type));
  EXPECT_EQ(type, TrackFileType::kPlt);
  EXPECT_EQ(t.Count(), 3);
  EXPECT_EQ(t.name, "My Track");
  EXPECT_NEAR(t.points.altitude[0], 492 / 3.2808399, 1e-9);
  EXPECT_EQ(std::filesystem::directory_iterator(dir.Path())->path().filename(), "20081023025304.plt");
}

TEST(TrackLoaderTest, RenamesOnlyWhenAskedAndOnlyWhatLoaded) {
  struct Case {
    const char* name;
    std::string content;
    bool rename, loads;
    const char* endsAs;  // the one file in the folder afterwards
  } cases[] = {
      {"read in place", Plt(), false, true, "ride.gpx"},
      {"renamed once loaded", Plt(), true, true, "ride.plt"},
      {"a failed load stays put", "OziExplorer Track Point File\r\n", true, false, "ride.gpx"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder dir;
    const auto given = dir.Write("ride.gpx", c.content);
    CTrack t{AnalysisSettings{}};
    LoadOptions options;
    options.renameMisnamed = c.rename;
    EXPECT_EQ(LoadTrack(t, given, nullptr, options), c.loads);
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) files.push_back(entry.path());
    EXPECT_EQ(files, std::vector<std::filesystem::path>{dir / c.endsAs});
    if (c.loads) {
      EXPECT_EQ(t.path, dir / c.endsAs);
    }
    EXPECT_EQ(ReadFile(dir / c.endsAs), c.content);
  }
}

TEST(TrackLoaderTest, ImpossiblePositionsAreDroppedAndCountedInEveryFormat) {
  // TRK point lines share the same time and altitude text, so the coordinate text is the only
  // difference between them.
  const std::string trkPoint = " 21-JAN-09 20:00:00 s 120.0\r\n";
  const std::string tcxPoint = "<Trackpoint><Position><LatitudeDegrees>";
  // Every format gets five points, of which one has a coordinate of 1000 and one an infinite
  // coordinate. Both must be dropped and counted, leaving three points whose 2D distance stays
  // under 1000.
  const auto tcx = [&](const char* lat) {
    return tcxPoint + lat + "</LatitudeDegrees><LongitudeDegrees>2.1</LongitudeDegrees></Position></Trackpoint>";
  };
  const auto gpx = [](const char* lat) {
    return std::string("<trkpt lat=\"") + lat + "\" lon=\"2.1\"/>";
  };
  struct Case {
    const char* name;
    std::string content;
  } cases[] = {
      {"a.plt", Plt() + "1000, 2.1, 0, 328, 45000.3, , \r\ninf, 2.1, 0, 328, 45000.4, , \r\n"},
      {"a.gpx", "<gpx><trk><trkseg>" + gpx("41.4") + gpx("1000") + gpx("41.4001") + gpx("inf") +
                    gpx("41.4002") + "</trkseg></trk></gpx>"},
      {"a.kml", "<kml><Placemark><LineString><coordinates>2.1,41.4 2.1,1000 inf,41.4 2.1,41.4001 "
                "2.1,41.4002</coordinates></LineString></Placemark></kml>"},
      {"a.tcx", "<TrainingCenterDatabase><Activities><Activity><Lap><Track>" + tcx("41.4") +
                    tcx("1000") + tcx("41.4001") + tcx("inf") + tcx("41.4002") +
                    "</Track></Lap></Activity></Activities></TrainingCenterDatabase>"},
      {"a.trk", "G  WGS 84\r\nU  1\r\nT  A 41.4N 2.1E" + trkPoint + "T  A 1000N 2.1E" + trkPoint +
                    "T  A 41.4001N 2.1E" + trkPoint + "T  A infN 2.1E" + trkPoint +
                    "T  A 41.4002N 2.1E" + trkPoint},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder dir;
    CTrack t{AnalysisSettings{}};
    ASSERT_TRUE(LoadTrack(t, dir.Write(c.name, c.content)));
    EXPECT_EQ(t.Count(), 3);
    EXPECT_EQ(t.loadWarnings.droppedPositions, 2);
    EXPECT_LT(t.stats.dist2d, 1000);
  }
}

// With furtherTracks set, LoadTrack replaces the list's earlier content with the tracks after the
// first one: two for the three-track GPX and none for a PLT. A call without options still loads
// the same GPX.
TEST(TrackLoaderTest, HandsBackTheFurtherTracksWhenAsked) {
  TempFolder dir;
  const auto path = dir.Write("three.gpx", ThreeTrackGpx());
  CTrack t{AnalysisSettings{}};
  TrackList further;
  further.push_back(std::make_unique<CTrack>(AnalysisSettings{}));
  LoadOptions options;
  options.furtherTracks = &further;
  ASSERT_TRUE(LoadTrack(t, path, nullptr, options));
  EXPECT_EQ(t.Count(), 3);
  ASSERT_EQ(further.size(), 2u);
  EXPECT_EQ(further[1]->Count(), 3);
  EXPECT_NEAR(further[1]->points.latitude[0], 41.42, 1e-6);
  ASSERT_TRUE(LoadTrack(t, dir.Write("one.plt", Plt()), nullptr, options));
  EXPECT_TRUE(further.empty());
  EXPECT_TRUE(LoadTrack(t, path));
}

// A dropped position raises a warning on one load, and the next clean file must clear it.
TEST(TrackLoaderTest, WarningsOfTheLastLoadDoNotStay) {
  TempFolder dir;
  CTrack t{AnalysisSettings{}};
  ASSERT_TRUE(LoadTrack(t, dir.Write("a.plt", Plt() + "1000, 2.1, 0, 328, 45000.3, , \r\n")));
  EXPECT_TRUE(t.loadWarnings.Any());
  ASSERT_TRUE(LoadTrack(t, dir.Write("b.plt", Plt())));
  EXPECT_FALSE(t.loadWarnings.Any());
}

// Builds a finished track of n points on latitude 41.4, stepping east by 1e-4 degrees and one
// second per point from day t0, at altitude 100 with the remaining values zero.
std::unique_ptr<CTrack> Segment(double lon0, int n, double t0) {
  auto t = std::make_unique<CTrack>(AnalysisSettings{});
  t->BeginLoad("seg", 0);
  for (int i = 0; i < n; ++i) t->AddPoint(41.4, lon0 + i * 1e-4, 100, t0 + i / 86400.0, 0, 0, 0);
  EXPECT_TRUE(t->FinishLoad());
  return t;
}

TEST(TrackLoaderTest, AssemblyJoinsTracksThatContinueOneAnother) {
  // Segments of 10 points 1e-4 degrees (about 8.4 m) apart; the third starts 1 km away.
  TrackList list;
  list.push_back(Segment(2.1, 10, 45000));
  // Starts at 2.1010, one step after the first segment's last point at 2.1009.
  list.push_back(Segment(2.1010, 10, 45000.01));
  list.push_back(Segment(2.1140, 10, 45000.02));
  MarkerList waypoints;
  // One waypoint is passed in, and the list must be empty after assembly.
  auto w = std::make_unique<CFotos>();
  w->easting = 0;
  waypoints.push_back(std::move(w));
  CTrack receiving{AnalysisSettings{}};
  ASSERT_TRUE(receiving.AssembleTracks(list, waypoints));
  // Two list entries remain, with the 20 joined points in the receiving track and the far
  // segment's 10 in list[1].
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(receiving.Count(), 20);
  EXPECT_EQ(list[1]->Count(), 10);
  EXPECT_EQ(receiving.points.distance.size(), 20u);
  EXPECT_TRUE(waypoints.empty());
  TrackList empty;
  // Assembling an empty list gives false.
  EXPECT_FALSE(receiving.AssembleTracks(empty, waypoints));
}

TEST(TrackLoaderTest, JoinDistanceIsMeasuredAcrossDatums) {
  // The second segment starts at 2.1004, one step after the first's last point at 2.1003. Both are
  // prepared before CanJoinTracks is asked.
  auto previous = Segment(2.1, 5, 45000);
  previous->Prepare();
  auto next = Segment(2.1004, 5, 45000.01);
  next->Prepare();
  EXPECT_TRUE(CanJoinTracks(*previous, *next));
  // The same coordinates read on European 1950 lie about 100 m away.
  next->datum = "European 1950";
  EXPECT_FALSE(CanJoinTracks(*previous, *next));
}

}  // namespace
}  // namespace tessaro

namespace tessaro {
namespace {

// A token cancelled before the call makes LoadTrack fail on each sample format. The previously
// loaded track ends with no points and no message is shown.
TEST(TrackLoaderTest, ACancelledLoadFailsEmptyAndSilent) {
  CancelToken cancel;
  cancel.Cancel();
  for (const char* name : {"sample.plt", "sample.gpx", "sample.kml", "sample.tcx", "sample.trk"}) {
    SCOPED_TRACE(name);
    TempFolder dir;
    const auto path = dir.Write(name, ReadFile(std::filesystem::path(TESSARO_TEST_DATA) / name));
    testing::MessageCapture capture;
    CTrack track{AnalysisSettings{}};
    ASSERT_TRUE(LoadTrack(track, path));
    EXPECT_FALSE(LoadTrack(track, path, nullptr, {.cancel = &cancel}));
    EXPECT_EQ(track.Count(), 0);
    EXPECT_TRUE(capture.Messages().empty());
  }
}

// One altitude per point; nullopt where the file gives none, written the way the format
// leaves it out.
using Altitudes = std::vector<std::optional<double>>;

constexpr double kStepDegrees = 1e-4;  // about 11 m northwards
constexpr int kStepSeconds = 5;
constexpr double kStartDay = 39834.0 + 20.0 / 24;  // 2009-01-21 20:00:00 UTC

// Latitude of point i as text with six decimals.
std::string Latitude(size_t i) { return FormatFixed(41.4 + static_cast<double>(i) * kStepDegrees); }

// Time of point i as ISO text, 5 s per point from 20:00:00. Minutes are not wrapped past 59, and
// the 32 points used here reach only 155 s.
std::string IsoTime(size_t i) {
  const auto seconds = static_cast<int>(i) * kStepSeconds;
  auto twoDigits = [](int v) { return std::string(v < 10 ? "0" : "") + std::to_string(v); };
  return "2009-01-21T20:" + twoDigits(seconds / 60) + ":" + twoDigits(seconds % 60) + "Z";
}

// One point per time text.
std::string GpxTimed(const Altitudes& altitudes, const std::vector<std::string>& times) {
  std::string s = "<?xml version=\"1.0\"?>\n<gpx version=\"1.1\"><trk><trkseg>\n";
  // times is indexed by the same i, so it needs at least one entry per altitude.
  for (size_t i = 0; i < altitudes.size(); ++i) {
    s += "<trkpt lat=\"" + Latitude(i) + "\" lon=\"2.1\">";
    if (altitudes[i]) s += "<ele>" + FormatFixed(*altitudes[i]) + "</ele>";
    s += "<time>" + times[i] + "</time></trkpt>\n";
  }
  return s + "</trkseg></trk></gpx>\n";
}

std::vector<std::string> IsoTimes(size_t n) {
  std::vector<std::string> times;
  for (size_t i = 0; i < n; ++i) times.push_back(IsoTime(i));
  return times;
}

std::string GpxWith(const Altitudes& altitudes) {
  return GpxTimed(altitudes, IsoTimes(altitudes.size()));
}

// Wraps the points in one Activity lap, and a missing altitude leaves out AltitudeMeters.
std::string TcxWith(const Altitudes& altitudes) {
  std::string s =
      "<?xml version=\"1.0\"?>\n<TrainingCenterDatabase><Activities><Activity Sport=\"Biking\">"
      "<Id>" + IsoTime(0) + "</Id><Lap StartTime=\"" + IsoTime(0) + "\"><Track>\n";
  for (size_t i = 0; i < altitudes.size(); ++i) {
    s += "<Trackpoint><Time>" + IsoTime(i) + "</Time><Position><LatitudeDegrees>" + Latitude(i) +
         "</LatitudeDegrees><LongitudeDegrees>2.1</LongitudeDegrees></Position>";
    if (altitudes[i]) s += "<AltitudeMeters>" + FormatFixed(*altitudes[i]) + "</AltitudeMeters>";
    s += "</Trackpoint>\n";
  }
  return s + "</Track></Lap></Activity></Activities></TrainingCenterDatabase>\n";
}

// Writes one lon,lat or lon,lat,alt tuple per line with no times, so the KML track has no time.
std::string KmlWith(const Altitudes& altitudes) {
  std::string s = "<?xml version=\"1.0\"?>\n<kml><Document><Placemark><LineString><coordinates>\n";
  for (size_t i = 0; i < altitudes.size(); ++i) {
    s += "2.1," + Latitude(i);
    if (altitudes[i]) s += "," + FormatFixed(*altitudes[i]);
    s += "\n";
  }
  return s + "</coordinates></LineString></Placemark></Document></kml>\n";
}

// Altitudes are written in feet, with -777 where missing. Times are day numbers with ten decimals
// stepping 5 s, and the header count equals the number of points.
std::string PltWith(const Altitudes& altitudes) {
  std::string s =
      "OziExplorer Track Point File Version 2.1\r\nWGS 84\r\nAltitude is in Feet\r\n"
      "Reserved 3\r\n0,2,255,Ruta,0,0,2,8421376\r\n" + std::to_string(altitudes.size()) + "\r\n";
  for (size_t i = 0; i < altitudes.size(); ++i) {
    const std::string feet = altitudes[i] ? FormatFixed(*altitudes[i] * kFeetPerMetre) : "-777";
    const double day = kStartDay + static_cast<double>(i) * kStepSeconds / kSecondsPerDay;
    s += Latitude(i) + ", 2.1, 0, " + feet + ", " + FormatFixed(day, 10) + ", , \r\n";
  }
  return s;
}

// 12 points without (or at) `leading` altitude, then 20 climbing 0.5 m per point from 707 m,
// as a phone records before its first fix.
Altitudes PhoneStart(std::optional<double> leading) {
  Altitudes altitudes(12, leading);
  for (int k = 0; k < 20; ++k) altitudes.push_back(707 + 0.5 * k);
  return altitudes;
}

// Leading points with no altitude take the first recorded 707, so the ascent is only the 19 climbs
// of 0.5, which is 9.5. With a real leading 0, the climb from 0 to 716.5 counts in full. Each
// format written and read back must keep the filled altitudes.
TEST(TrackLoaderTest, PointsWithoutAltitudeTakeTheirNeighboursAltitude) {
  const struct {
    const char* name;
    std::string (*text)(const Altitudes&);
    const char* extension;
    std::optional<double> leading;
    double firstAltitude, ascent;
    bool timed;
  } cases[] = {
      {"gpx without ele", GpxWith, "gpx", std::nullopt, 707, 9.5, true},
      {"tcx without AltitudeMeters", TcxWith, "tcx", std::nullopt, 707, 9.5, true},
      {"kml tuples of two numbers", KmlWith, "kml", std::nullopt, 707, 9.5, false},
      {"plt -777", PltWith, "plt", std::nullopt, 707, 9.5, true},
      {"gpx at sea level", GpxWith, "gpx", 0.0, 0, 716.5, true},
      {"plt at sea level", PltWith, "plt", 0.0, 0, 716.5, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder dir;
    const std::string name = std::string("in.") + c.extension;
    CTrack t{AnalysisSettings{}};
    ASSERT_TRUE(LoadTrack(t, dir.Write(name, c.text(PhoneStart(c.leading)))));
    ASSERT_EQ(t.Count(), 32);
    EXPECT_FALSE(t.noAltitude);
    for (size_t i = 0; i < 12; ++i) EXPECT_NEAR(t.points.altitude[i], c.firstAltitude, 1e-5) << i;
    EXPECT_NEAR(t.stats.ascent, c.ascent, 1e-3);
    EXPECT_NEAR(t.stats.minAlt, c.firstAltitude, 1e-5);
    // Only the KML input carries no times.
    EXPECT_EQ(t.HasTime(), c.timed);
    // About 11 m in 5 s: 8 km/h.
    if (c.timed && !c.leading) {
      EXPECT_LT(t.stats.maxSpeed, 10);
    }

    // What is written is what was filled in.
    const auto out = dir / (std::string("out.") + c.extension);
    // TypeFromFileName picks the writer from the out.<extension> name.
    ASSERT_TRUE(WriteTrackFile(t, out, TypeFromFileName(out), -1));
    CTrack back{AnalysisSettings{}};
    ASSERT_TRUE(LoadTrack(back, out));
    ASSERT_EQ(back.Count(), 32);
    for (size_t i = 0; i < 32; ++i) {
      EXPECT_NEAR(back.points.altitude[i], t.points.altitude[i], 1e-5);
    }
  }
}

// Ten points 5 s apart contain one unusable time, which is mended and counted once. In the middle
// at index 4 it takes 20 s, between its neighbours' 15 and 25. As the first point it takes its
// neighbour's 5 s, so total time drops to 40 s. As the last point it takes 40 s, and total time is
// also 40 s.
TEST(TrackLoaderTest, OneBadTimeIsMendedAndTheOthersKept) {
  const struct {
    const char* name;
    size_t at;
    const char* text;
    int mendedSeconds;  // the time the point gets
    double totalTime;
  } cases[] = {
      {"year 0 in the middle", 4, "0000-01-01T00:00:00Z", 20, 45},
      {"year 0 first", 0, "0000-01-01T00:00:00Z", 5, 40},
      {"year 9999 last", 9, "9999-12-31T23:59:59Z", 40, 40},
      {"year 9999 in the middle", 4, "9999-12-31T23:59:59Z", 20, 45},
      {"no time at all", 6, "soon", 30, 45},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> times = IsoTimes(10);
    times[c.at] = c.text;
    TempFolder dir;
    CTrack t{AnalysisSettings{}};
    ASSERT_TRUE(LoadTrack(t, dir.Write("in.gpx", GpxTimed(Altitudes(10, 100.0), times))));
    ASSERT_TRUE(t.HasTime());
    EXPECT_EQ(t.loadWarnings.repairedTimes, 1);
    EXPECT_NEAR((t.points.time[c.at] - kStartDay) * kSecondsPerDay, c.mendedSeconds, 1e-3);
    EXPECT_NEAR(t.stats.totalTime, c.totalTime, 1e-3);
  }
  // Without a single usable time the track has none.
  TempFolder dir;
  CTrack t{AnalysisSettings{}};
  const std::vector<std::string> unreadable(10, "0000-01-01T00:00:00Z");
  ASSERT_TRUE(LoadTrack(t, dir.Write("in.gpx", GpxTimed(Altitudes(10, 100.0), unreadable))));
  EXPECT_FALSE(t.HasTime());
  EXPECT_EQ(t.stats.totalTime, 0);
}

}  // namespace
}  // namespace tessaro
