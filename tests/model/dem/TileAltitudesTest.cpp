/*
 * Tests AddTileAltitudes, which gives altitudes from a folder of SRTM tiles to a track loaded
 * without any. Each test builds a track with FillEastward over the synthetic N41E002 tile the
 * fixture writes, then checks the altitudes, the statistics and the noAltitude flag. An empty
 * result means every point was covered; otherwise it describes the points left without a tile.
 */
#include <gtest/gtest.h>

#include "model/CTrack.h"
#include "model/Statistics.h"
#include "model/dem/SrtmTileFolder.h"
#include "model/dem/TileAltitudes.h"
#include "support/SrtmTiles.h"
#include "support/TempFolder.h"

namespace tessaro {
namespace {

using testing::kThreeSecondSide;
using testing::Slope;
using testing::SrtmTileBytes;

constexpr double kSample3 = 1.0 / (kThreeSecondSide - 1);

// A prepared track without altitudes walking east along row 600 of N41E002, one sample a
// point from column 100; `beyond` more points carry on into the tile east of it.
void FillEastward(CTrack& track, int points, int beyond = 0) {
  track.BeginLoad("east", 0);
  for (int i = 0; i < points + beyond; ++i) {
    // Latitude 41.5 is row 600; the first `points` longitudes step one sample from column 100, and
    // the rest start at 3.5 degrees, inside the absent N41E003 tile.
    const double longitude = i < points ? 2.0 + (100 + i) * kSample3 : 3.5 + i * kSample3;
    track.AddPoint(41.5, longitude, kMissingValue, kMissingValue, 0, 0, 0);
  }
  ASSERT_TRUE(track.FinishLoad());
  ASSERT_TRUE(track.Prepare());
  ASSERT_TRUE(ComputeStatistics(track));
  ASSERT_TRUE(track.noAltitude);
}

class TileAltitudesTest : public ::testing::Test {
 protected:
  TileAltitudesTest() { folder_.Write("N41E002.hgt", SrtmTileBytes(kThreeSecondSide, Slope)); }
  testing::TempFolder folder_;
};

TEST_F(TileAltitudesTest, EveryPointTakesTheTerrainAndTheStatisticsFollow) {
  for (const bool usUnits : {false, true}) {
    SCOPED_TRACE(usUnits ? "feet" : "metres");
    AnalysisSettings settings;
    settings.usUnits = usUnits;
    CTrack track{settings};
    FillEastward(track, 10);
    SrtmTileFolder tiles(folder_.Path());
    EXPECT_FALSE(AddTileAltitudes(track, tiles));
    EXPECT_FALSE(track.noAltitude);
    const double unit = usUnits ? kFeetPerMetre : 1.0;
    for (int i = 0; i < track.Count(); ++i) {
      // Row 600, column 100 + i gives 1000 + 2(100 + i) − 600 = 600 + 2i metres, so ten points
      // span 600 to 618 m.
      const double metres = 1000 + 2 * (100 + i) - 600;
      // altitude follows the unit usUnits picks, while altitudeFeet holds feet either way.
      EXPECT_NEAR(track.points.altitude[i], metres * unit, 1e-6) << i;
      EXPECT_NEAR(track.points.altitudeFeet[i], metres * kFeetPerMetre, 1e-6) << i;
    }
    EXPECT_NEAR(track.stats.minAlt, 600 * unit, 1e-6);
    EXPECT_NEAR(track.stats.maxAlt, 618 * unit, 1e-6);
  }
}

TEST_F(TileAltitudesTest, PointsBeyondTheTilesLeaveTheTrackAsItWas) {
  CTrack track{AnalysisSettings{}};
  FillEastward(track, 5, 3);
  const std::vector<double> before = track.points.altitude;
  SrtmTileFolder tiles(folder_.Path());
  const auto gap = AddTileAltitudes(track, tiles);
  ASSERT_TRUE(gap);
  EXPECT_EQ(gap->points, 3);
  EXPECT_EQ(gap->firstTile, "N41E003.hgt");
  EXPECT_EQ(TileGapText(*gap),
            "Sin altura en la carpeta de teselas para 3 puntos; el primero necesita N41E003.hgt");
  // One point without a tile keeps every point unchanged: the flag stays set and the altitudes
  // match the copy taken before.
  EXPECT_TRUE(track.noAltitude);
  EXPECT_EQ(track.points.altitude, before);
}

}  // namespace
}  // namespace tessaro
