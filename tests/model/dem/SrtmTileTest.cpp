/*
 * Tests reading SRTM .hgt height tiles and looking up altitudes in them, one tile at a time with
 * SrtmTile and through SrtmTileFolder, which picks the tile for a coordinate. Each test writes a
 * synthetic tile with SrtmTileBytes into a temporary folder, reads it back and checks AltitudeAt
 * against hand-worked values. The expected heights follow the plane 1000 + 2 × column − row
 * metres, with rows counted south from the tile's north edge and columns east from its west edge.
 */
#include <gtest/gtest.h>

#include "model/dem/SrtmTile.h"
#include "model/dem/SrtmTileFolder.h"
#include "support/SrtmTiles.h"
#include "support/TempFolder.h"

namespace tessaro {
namespace {

using testing::kOneSecondSide;
using testing::kThreeSecondSide;
using testing::Slope;
using testing::SrtmTileBytes;

// The cases treat a three-second tile as 1201 samples a side, so this is 1/1200 degree, and 42.0 −
// r × kSample3, 2.0 + c × kSample3 lands on row r, column c of N41E002.
constexpr double kSample3 = 1.0 / (kThreeSecondSide - 1);  // degrees between samples

// Names come from the floor of each coordinate: −8.2 floors to −9, giving S09, and −0.5 to −1,
// giving W001, while 0.0 stays N00.
TEST(SrtmTileTest, FileNamesFollowTheSouthWestCorner) {
  EXPECT_EQ(SrtmTileFolder::TileNameAt(41.5, 2.5), "N41E002.hgt");
  EXPECT_EQ(SrtmTileFolder::TileNameAt(-8.2, -77.9), "S09W078.hgt");
  EXPECT_EQ(SrtmTileFolder::TileNameAt(0.0, -0.5), "N00W001.hgt");
  EXPECT_EQ(SrtmTileFolder::TileNameAt(-0.1, 179.9), "S01E179.hgt");
}

TEST(SrtmTileTest, ThreeSecondSlopeIsInterpolatedBilinearly) {
  const testing::TempFolder folder;
  const auto path = folder.Write("N41E002.hgt", SrtmTileBytes(kThreeSecondSide, Slope));
  const auto tile = SrtmTile::Read(path, 41, 2);
  ASSERT_TRUE(tile);
  // Bilinear interpolation of a plane is exact, so even the point between samples must match to
  // 1e-6: row 0.5, column 10.25 gives 1000 + 20.5 − 0.5 = 1020.
  const struct {
    const char* name;
    double latitude, longitude, metres;
  } cases[] = {
      {"north-west corner", 42.0, 2.0, 1000},
      {"south-east corner", 41.0, 3.0, 1000 + 2 * 1200 - 1200},
      {"on a sample", 42.0 - 7 * kSample3, 2.0 + 3 * kSample3, 1000 + 6 - 7},
      {"between samples", 42.0 - 0.5 * kSample3, 2.0 + 10.25 * kSample3, 1000 + 20.5 - 0.5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto metres = tile->AltitudeAt(c.latitude, c.longitude);
    ASSERT_TRUE(metres);
    EXPECT_NEAR(*metres, c.metres, 1e-6);
  }
  // Points just north or just west of the tile get no value.
  EXPECT_FALSE(tile->AltitudeAt(42.001, 2.5));
  EXPECT_FALSE(tile->AltitudeAt(41.5, 1.999));
}

TEST(SrtmTileTest, VoidSamplesAreFilledFromTheirNeighbours) {
  const testing::TempFolder folder;
  // Row 10, column 10 is a lone void; rows 100 to 101 by columns 100 to 101 make a two-by-two
  // block of voids.
  const auto voids = [](int row, int column) {
    const bool hole =
        (row == 10 && column == 10) || (row >= 100 && row <= 101 && column >= 100 && column <= 101);
    return hole ? SrtmTile::kVoid : Slope(row, column);
  };
  const auto tile =
      SrtmTile::Read(folder.Write("N41E002.hgt", SrtmTileBytes(kThreeSecondSide, voids)), 41, 2);
  ASSERT_TRUE(tile);
  // Between four samples, one void: the other three share its weight.
  const auto nearVoid = tile->AltitudeAt(42.0 - 10.5 * kSample3, 2.0 + 10.5 * kSample3);
  ASSERT_TRUE(nearVoid);
  EXPECT_NEAR(*nearVoid, (1012.0 + 1009.0 + 1011.0) / 3, 1e-6);  // (10,11), (11,10), (11,11)
  // On the void sample itself its neighbours stand in, near the plane's 1010 m there.
  const auto onVoid = tile->AltitudeAt(42.0 - 10 * kSample3, 2.0 + 10 * kSample3);
  ASSERT_TRUE(onVoid);
  EXPECT_NEAR(*onVoid, 1010.0, 1.0);
  // In the middle of the two-by-two block all four surrounding samples are void, so no altitude
  // comes back.
  EXPECT_FALSE(tile->AltitudeAt(42.0 - 100.5 * kSample3, 2.0 + 100.5 * kSample3));
}

TEST(SrtmTileTest, OneSecondTilesAreReadAndOtherSizesRefused) {
  const testing::TempFolder folder;
  const auto fine =
      SrtmTile::Read(folder.Write("N41E002.hgt", SrtmTileBytes(kOneSecondSide, Slope)), 41, 2);
  ASSERT_TRUE(fine);
  // Latitude 41.0 is the south edge, row 3600 of the one-second tile, and column 1800 its middle:
  // 1000 + 3600 − 3600 = 1000.
  const auto metres = fine->AltitudeAt(42.0 - 3600.0 / 3600, 2.0 + 1800.0 / 3600);
  ASSERT_TRUE(metres);
  EXPECT_NEAR(*metres, 1000 + 2 * 1800 - 3600, 1e-6);
  // A file two bytes short of a 1201 × 1201 grid of two-byte samples fits neither tile size and is
  // refused, as is a path with no file.
  EXPECT_FALSE(
      SrtmTile::Read(folder.Write("cut.hgt", std::string(1201 * 1201 * 2 - 2, '\0')), 41, 2));
  EXPECT_FALSE(SrtmTile::Read(folder / "absent.hgt", 41, 2));
}

TEST(SrtmTileTest, APointOnATileEdgeIsAnsweredByWhicheverTileIsPresent) {
  const testing::TempFolder folder;
  // The name is written in lower case and the folder still finds the tile.
  folder.Write("n41e002.hgt", SrtmTileBytes(kThreeSecondSide, Slope));
  SrtmTileFolder tiles(folder.Path());
  // Longitude 3.0 and latitude 42.0 floor into the absent E003 and N42 tiles, so these points are
  // answered from N41E002's last column or first row: the east edge is row 600, column 1200,
  // giving 1000 + 2400 − 600.
  const struct {
    const char* name;
    double latitude, longitude, metres;
  } cases[] = {
      {"east edge, the tile east absent", 41.5, 3.0, 1000 + 2 * 1200 - 600},
      {"north edge, the tile north absent", 42.0, 2.5, 1000 + 2 * 600},
      {"north-east corner", 42.0, 3.0, 1000 + 2 * 1200},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto metres = tiles.AltitudeAt(c.latitude, c.longitude);
    ASSERT_TRUE(metres);
    EXPECT_NEAR(*metres, c.metres, 1e-6);
  }
  // Latitude 42.5 lies only in the absent N42E002 tile.
  EXPECT_FALSE(tiles.AltitudeAt(42.5, 2.5));
}

}  // namespace
}  // namespace tessaro
