/*
 * Tests ReadPltFile and WritePltFile on PLT text built by Header and PointLines. Each case gets
 * its own TempFolder and a fresh CTrack. Reads are checked for point counts, altitudes converted
 * from feet, the -777 missing-altitude marker, missing times, header faults and a datum message
 * given once per load. Writes are checked for splitting into overlapping pieces, the four
 * point-line forms under a comma-decimal locale, and refusing an empty track or a missing folder.
 */
#include "formats/PltFile.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/CTrack.h"
#include "support/MessageCapture.h"
#include "support/CommaLocale.h"
#include "support/TempFolder.h"

namespace tessaro {
namespace {

using testing::ReadFile;
using testing::TempFolder;

// Builds the six CRLF-ended header lines. The datum and the claimed point count are the parts a
// test varies, and the track line names the track "Ruta".
std::string Header(const std::string& datum = "WGS 84", const std::string& count = "2") {
  return "OziExplorer Track Point File Version 2.1\r\n" + datum +
         "\r\nAltitude is in Feet\r\nReserved 3\r\n0,3,65535,Ruta,0,0,2,8421376\r\n" + count +
         "\r\n";
}

// Gives n distinct point lines with latitudes 41.100000, 41.100001 and so on. The time field is
// day 45000 plus i seconds, for example 45000.000012 for i = 1, or empty when withTime is false.
std::string PointLines(int n, const std::string& altitude = "328.083990",
                       bool withTime = true) {
  std::string s;
  for (int i = 0; i < n; ++i) {
    s += "41." + std::to_string(100000 + i) + ", 2.100000, 0, " + altitude + ", ";
    s += withTime ? std::to_string(45000 + i / 86400.0) : std::string();
    s += ", , \r\n";
  }
  return s;
}

// The header claims 10 points but all 250 lines are read. 328.083990 feet comes out as 100 m, and
// latitude 41.1 with longitude 2.1 falls in UTM zone 31T.
TEST(PltFileTest, ReadsMorePointsThanTheHeaderClaims) {
  TempFolder dir;
  CTrack t{AnalysisSettings{}};
  ASSERT_TRUE(ReadPltFile(t, dir.Write("a.plt", Header("WGS 84", "10") + PointLines(250))));
  EXPECT_EQ(t.Count(), 250);
  EXPECT_EQ(t.name, "Ruta");
  EXPECT_EQ(t.datum, "WGS 84");
  EXPECT_FALSE(t.notPlt);
  EXPECT_NEAR(t.points.altitude[0], 100.0, 1e-6);
  EXPECT_EQ(t.firstZone.View(), "31T");
  EXPECT_EQ(t.points.distance.size(), 250u);
}

TEST(PltFileTest, AHugeClaimedCountReservesNoMoreThanTheFileCanHold) {
  TempFolder dir;
  CTrack t{AnalysisSettings{}};
  ASSERT_TRUE(ReadPltFile(t, dir.Write("a.plt", Header("WGS 84", "2000000000") + PointLines(3))));
  EXPECT_EQ(t.Count(), 3);
  // Capacity equal to the three points read shows that the claimed two billion was not used to
  // reserve storage.
  EXPECT_EQ(t.points.latitude.capacity(), 3u);
}

// Two fields per line fail the whole load, while three fields are enough, with altitude and time
// read as zero. A single point is not a track, and a line without a comma is skipped. In the last
// case 3.2808399 feet reads as 1 m.
TEST(PltFileTest, PointLineShapes) {
  struct Case {
    const char* name;
    std::string lines;
    bool loads;
    double altitude, time;
  } cases[] = {
      {"two fields fail the load", "41.1, 2.1\r\n41.2, 2.2\r\n", false, 0, 0},
      {"three fields read as zero", "41.1, 2.1, 0\r\n41.2, 2.2, 0\r\n", true, 0, 0},
      {"one point is no track", "41.1, 2.1, 0, 100, 45000, , \r\n", false, 0, 0},
      {"lines without a comma are skipped", "junk\r\n41.1, 2.1, 0, 3.2808399, 45000\r\n"
                                            "41.2, 2.2, 0, 3.2808399, 45000.1\r\n", true, 1, 45000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder dir;
    CTrack t{AnalysisSettings{}};
    EXPECT_EQ(ReadPltFile(t, dir.Write("a.plt", Header() + c.lines)), c.loads);
    // Every failed load must also leave the track with no points.
    if (!c.loads) {
      EXPECT_EQ(t.Count(), 0);
      continue;
    }
    EXPECT_NEAR(t.points.altitude[0], c.altitude, 1e-9);
    EXPECT_DOUBLE_EQ(t.points.time[0], c.time);
  }
}

TEST(PltFileTest, HeaderFaultsFailTheLoad) {
  const std::string full = Header() + PointLines(2);
  // The foreign case keeps the PLT lines but changes the title and misspells the reserved line.
  // The third case stops just before the reserved line.
  std::string foreign = "Some other file\r\n" + full.substr(full.find('\n') + 1);
  foreign.replace(foreign.find("Reserved"), 8, "Reservado");
  const std::string cases[] = {"", foreign, full.substr(0, full.find("Reserved"))};
  for (const auto& bytes : cases) {
    TempFolder dir;
    CTrack t{AnalysisSettings{}};
    EXPECT_FALSE(ReadPltFile(t, dir.Write("a.plt", bytes)));
    EXPECT_EQ(t.Count(), 0);
  }
  CTrack t{AnalysisSettings{}};
  // A path that cannot be opened also gives false.
  EXPECT_FALSE(ReadPltFile(t, "/nonexistent/a.plt"));
}

TEST(PltFileTest, MissingAltitudesAndTimes) {
  TempFolder dir;
  CTrack all{AnalysisSettings{}};
  // When every altitude is -777, the track is marked as having none.
  ASSERT_TRUE(ReadPltFile(all, dir.Write("a.plt", Header() + PointLines(3, "-777"))));
  EXPECT_TRUE(all.noAltitude);
  CTrack one{AnalysisSettings{}};
  ASSERT_TRUE(ReadPltFile(one, dir.Write("b.plt", Header() + PointLines(2) +
                                                      "41.3, 2.1, 0, -777, 45000.5, , \r\n")));
  EXPECT_FALSE(one.noAltitude);
  // The last point's -777 takes the altitude before it, not sea level.
  EXPECT_NEAR(one.points.altitude[2], one.points.altitude[1], 1e-9);
  CTrack noTime{AnalysisSettings{}};
  ASSERT_TRUE(ReadPltFile(noTime, dir.Write("c.plt", Header() + PointLines(3, "100", false))));
  EXPECT_TRUE(noTime.noTime);
}

TEST(PltFileTest, UnknownDatumIsReportedOncePerLoad) {
  TempFolder dir;
  testing::MessageCapture capture;
  CTrack t{AnalysisSettings{}};
  ASSERT_TRUE(ReadPltFile(t, dir.Write("a.plt", Header("Mars 2000") + PointLines(100))));
  // A hundred points on an unknown datum still give a single message.
  EXPECT_EQ(capture.Messages().size(), 1u);
}

TEST(PltFileTest, PiecesOverlapByOnePointAndAreNamedByTheirRange) {
  struct Case {
    int piece;
    std::vector<std::pair<std::string, int>> files;  // name, points
  } cases[] = {
      {150, {{"ruta.plt", 150}, {"ruta_149-250.plt", 101}}},
      {100, {{"ruta.plt", 250}}},
      {101, {{"ruta.plt", 101}, {"ruta_100-201.plt", 101}, {"ruta_200-250.plt", 50}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.piece);
    TempFolder dir;
    CTrack t{AnalysisSettings{}};
    ASSERT_TRUE(ReadPltFile(t, dir.Write("in.plt", Header() + PointLines(250))));
    ASSERT_TRUE(WritePltFile(t, dir / "ruta.plt", c.piece));
    size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
      // Counts the files the write produced, leaving out the input.
      files += entry.path().filename() != "in.plt";
    }
    EXPECT_EQ(files, c.files.size());
    for (const auto& [name, count] : c.files) {
      CTrack piece{AnalysisSettings{}};
      ASSERT_TRUE(ReadPltFile(piece, dir / name)) << name;
      EXPECT_EQ(piece.Count(), count) << name;
    }
  }
}

TEST(PltFileTest, WritesTheFourPointLineFormsInTheCLocale) {
  // A user's comma-decimal desktop must not leak into the file.
  const testing::CommaLocale comma;
  // noAltitude turns the altitude field into -777 and noTime leaves the time empty. The numbers
  // keep six decimals with a point even though a comma-decimal locale is active.
  struct Case {
    bool noAltitude, noTime;
    const char* line;
  } cases[] = {
      {false, false, "41.500000, 2.100000, 0, 328.083990, 45000.500000, , \r\n"},
      {false, true, "41.500000, 2.100000, 0, 328.083990,  , , \r\n"},
      {true, false, "41.500000, 2.100000, 0, -777, 45000.500000, , \r\n"},
      {true, true, "41.500000, 2.100000, 0, -777, , , \r\n"},
  };
  for (const auto& c : cases) {
    TempFolder dir;
    CTrack t{AnalysisSettings{}};
    ASSERT_TRUE(ReadPltFile(
        t, dir.Write("in.plt", Header() + "41.5, 2.1, 0, 328.08399, 45000.5\r\n"
                                          "41.6, 2.1, 0, 328.08399, 45000.6\r\n")));
    t.noAltitude = c.noAltitude;
    t.noTime = c.noTime;
    // A piece size of -1 writes the whole track to one file.
    ASSERT_TRUE(WritePltFile(t, dir / "out.plt", -1));
    const std::string text = ReadFile(dir / "out.plt");
    // Everything before the first point line must equal the input header exactly.
    EXPECT_EQ(text.substr(0, text.find("41.5")), Header());
    EXPECT_NE(text.find(c.line), std::string::npos) << text;
  }
}

TEST(PltFileTest, AnUnwritableFolderIsAFailure) {
  CTrack t{AnalysisSettings{}};
  TempFolder dir;
  ASSERT_TRUE(ReadPltFile(t, dir.Write("in.plt", Header() + PointLines(5))));
  EXPECT_FALSE(WritePltFile(t, "/nonexistent/folder/out.plt", -1));
  // An empty track is refused before any file is created, as the exists check confirms.
  EXPECT_FALSE(WritePltFile(CTrack{AnalysisSettings{}}, dir / "empty.plt", -1));
  EXPECT_FALSE(std::filesystem::exists(dir / "empty.plt"));
}

}  // namespace
}  // namespace tessaro
