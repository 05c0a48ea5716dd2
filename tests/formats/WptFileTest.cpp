/*
 * Tests the waypoint reader and writer against a straight 30-point track built by MakeTrack.
 * Places are read from text files with a four-line header, matched onto the track and stored in
 * its markers, and places lying too far from it are dropped. The cases cover the comment and label
 * fields, datum conversion of the coordinates, the message for a missing or unrecognised file, a
 * pre-cancelled read in three input layouts, and the exact text written for a waypoint and a
 * photo.
 */
#include "formats/WptFile.h"

#include <gtest/gtest.h>

#include "base/CancelToken.h"
#include "formats/PltFile.h"
#include "model/CTrack.h"
#include "model/Geodesy.h"
#include "model/Statistics.h"
#include "support/MessageCapture.h"
#include "support/TempFolder.h"

namespace tessaro {
namespace {

using testing::ReadFile;
using testing::TempFolder;

// A track along the parallel 41.4 N from 2.1 E, 100 m between points.
void MakeTrack(CTrack& t) {
  t.BeginLoad("t", 0);
  // Longitude grows by 100/83500 degrees per point and time by one second (1/86400 of a day), so
  // the last point lies near 2.1347 E.
  for (int i = 0; i < 30; ++i) t.AddPoint(41.4, 2.1 + i * 100 / 83500.0, 200 + i, 45000 + i / 86400.0, 0, 0, 0);
  // ASSERT_TRUE in a void helper only returns from MakeTrack; the calling test carries on unless
  // it checks for fatal failures.
  ASSERT_TRUE(t.FinishLoad());
  t.Prepare();
  ComputeStatistics(t);
}

// Every test file starts with these four lines; the second one names the datum, as the European
// 1950 test shows.
const std::string kHeader = "OziExplorer Waypoint File Version 1.1\r\nWGS 84\r\nReserved 2\r\ngarmin\r\n";

TEST(WptFileTest, ReadsPlacesAndSkipsWhatIsTooFar) {
  TempFolder dir;
  CTrack t{AnalysisSettings{}};
  MakeTrack(t);
  // FUENTE and CORTO lie 0.0001 and 0.00005 degrees of latitude off the track, about 11 m and 6 m,
  // while LEJOS is 0.1 degrees north, about 11 km, and must be skipped; CORTO carries only the
  // number, the name and the coordinates.
  const std::string lines =
      "   1, FUENTE, 41.400100, 2.110000, 45000.0, 70, 1, 4, 0, 65535, Agua fresca, 0, 0, 0, 656\r\n"
      "   2, LEJOS, 41.500000, 2.110000, 45000.0, 70, 1, 4, 0, 65535, Lejos, 0, 0, 0, 656\r\n"
      "   3, CORTO, 41.400050, 2.120000\r\n";
  ASSERT_TRUE(ReadWaypointFile(t, dir.Write("w.wpt", kHeader + lines)));
  ASSERT_EQ(t.markers.size(), 2u);
  EXPECT_EQ(t.markers[0]->name, "FUENTE");
  EXPECT_EQ(t.markers[0]->comment, "Agua fresca");
  EXPECT_EQ(t.markers[0]->number, 1);
  // 2.11 E is 0.01 degrees east of the first point, 8.35 steps of 100 m, so the place does not sit
  // at the track's start and its distance is above zero.
  EXPECT_GT(t.markers[0]->distance, 0);
  EXPECT_EQ(t.markers[1]->name, "CORTO");
  // A line that stops after the coordinates gives an empty comment.
  EXPECT_EQ(t.markers[1]->comment, "");
}

TEST(WptFileTest, NameIsTheLabelWhenSettingSaysSo) {
  TempFolder dir;
  AnalysisSettings s;
  // With nameIsLabel set, the second field becomes the comment and the eleventh field becomes the
  // name, the reverse of the default.
  s.nameIsLabel = true;
  CTrack t{s};
  MakeTrack(t);
  ASSERT_TRUE(ReadWaypointFile(
      t, dir.Write("w.wpt", kHeader + "1, FUENTE, 41.4001, 2.11, 0, 70, 1, 4, 0, 65535, Agua\r\n")));
  ASSERT_EQ(t.markers.size(), 1u);
  EXPECT_EQ(t.markers[0]->comment, "FUENTE");
  EXPECT_EQ(t.markers[0]->name, "Agua");
}

TEST(WptFileTest, AnotherDatumIsShiftedOntoTheTracks) {
  TempFolder dir;
  CTrack t{AnalysisSettings{}};
  MakeTrack(t);
  const std::string header = "OziExplorer Waypoint File Version 1.1\r\nEuropean 1950\r\nReserved 2\r\ngarmin\r\n";
  ASSERT_TRUE(ReadWaypointFile(t, dir.Write("w.wpt", header + "1, A, 41.4010, 2.1110, 0\r\n")));
  ASSERT_EQ(t.markers.size(), 1u);
  // Exact equality holds only if the reader applies this same conversion to coordinates under the
  // European 1950 header.
  const LatLon expected = ConvertDatum(41.4010, 2.1110, "European 1950", "WGS 84");
  EXPECT_DOUBLE_EQ(t.markers[0]->latitude, expected.lat);
  EXPECT_DOUBLE_EQ(t.markers[0]->longitude, expected.lon);
}

TEST(WptFileTest, UnreadableOrUnknownFilesAreReported) {
  TempFolder dir;
  struct Case {
    std::filesystem::path path;
    std::string message;
  } cases[] = {{dir / "missing.wpt", "No puedo abrir el fichero"},
               {dir.Write("x.wpt", "Hello\r\n"), "Tipo de fichero no reconocido"}};
  for (const auto& c : cases) {
    testing::MessageCapture capture;
    CTrack t{AnalysisSettings{}};
    MakeTrack(t);
    EXPECT_FALSE(ReadWaypointFile(t, c.path));
    // Each failure reports exactly one message, and the markers stay empty.
    EXPECT_EQ(capture.Messages(), std::vector<std::string>{c.message});
    EXPECT_TRUE(t.markers.empty());
  }
}

TEST(WptFileTest, ACancelledReadAddsNothingAndSaysNothing) {
  TempFolder dir;
  const std::string waypoint = "   1, FUENTE, 41.400100, 2.110000\r\n";
  // The same place in three layouts: the header format, a layout of G and W lines, and GPX, all
  // read through ReadWaypointFile.
  const std::filesystem::path paths[] = {
      dir.Write("w.wpt", kHeader + waypoint),
      dir.Write("compe.wpt", "G  WGS 84\r\nW  FUENTE A 41.4001000000\u00BAN 2.1100000000\u00BAE\r\n"),
      dir.Write("w.gpx", "<gpx><wpt lat=\"41.4001\" lon=\"2.11\"><name>FUENTE</name></wpt></gpx>\n")};
  CancelToken cancel;
  cancel.Cancel();
  for (const auto& path : paths) {
    SCOPED_TRACE(path);
    testing::MessageCapture capture;
    CTrack t{AnalysisSettings{}};
    MakeTrack(t);
    ASSERT_TRUE(ReadWaypointFile(t, path));
    const size_t before = t.markers.size();
    // The uncancelled read must find the place, so an unchanged count after the cancelled read
    // shows that nothing was added.
    EXPECT_GT(before, 0u);
    // The token is cancelled before the call, so this read returns false, adds no markers and
    // reports no message.
    EXPECT_FALSE(ReadWaypointFile(t, path, &cancel));
    EXPECT_EQ(t.markers.size(), before);
    EXPECT_TRUE(capture.Messages().empty());
  }
}

TEST(WptFileTest, WritesWaypointAndPhotoLines) {
  TempFolder dir;
  CTrack t{AnalysisSettings{}};
  auto waypoint = std::make_unique<CFotos>();
  waypoint->name = "FUENTE";
  waypoint->comment = "Agua";
  waypoint->latitude = 41.5;
  waypoint->longitude = 2.25;
  waypoint->time = 86400;
  waypoint->altitude = 100;
  // The photo copies the waypoint's position, time and altitude, so only its name, comment and
  // isWaypoint flag differ.
  auto photo = std::make_unique<CFotos>(*waypoint);
  photo->isWaypoint = false;
  photo->name = "/fotos/a.jpg";
  photo->comment = "a.jpg";
  t.markers.push_back(std::move(waypoint));
  t.markers.push_back(std::move(photo));
  ASSERT_TRUE(WriteWaypointFile(t, dir / "o.wpt"));
  // Lines are numbered in marker order; the photo is written under a name ending in its number,
  // with 51 rather than 70 in the symbol field and its path in a later field.
  EXPECT_EQ(ReadFile(dir / "o.wpt"),
            kHeader +
                "   1, FUENTE, 41.500000, 2.250000, 25570.000000, 70, 1, 4, 0, 65535, Agua, 0, 0, 0, 328, 6, 0,17,0,10.0,2,,,\r\n"
                "   2, FOTO2, 41.500000, 2.250000, 25570.000000, 51, 1, 4, 0, 65535, a.jpg, 0, 0, 0, 328, 6, 0,17,0,10.0,2, /fotos/a.jpg,,\r\n");
}

}  // namespace
}  // namespace tessaro
