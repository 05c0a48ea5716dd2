/*
 * Tests the explorer settings kept in a SettingsStore: the packed bits of the Cache key, the
 * encoding and size check of the column record, and the default track column width.
 */
#include "explorer/ExplorerSettings.h"

#include <gtest/gtest.h>

#include "settings/SettingsStore.h"
#include "support/TempFolder.h"

namespace tessaro {
namespace {

TEST(ExplorerSettingsTest, TypesBeyondTheOldBitsAreOffByDefaultAndRoundTrip) {
  testing::TempFolder folder;
  SettingsStore store(folder / "t.conf");
  // With only the low three bits set, kml, tcx and fit read as off while gpx reads as on.
  store.Set(keys::Cache, 0b111);
  ExplorerSettings s = ExplorerSettings::Read(store);
  EXPECT_TRUE(s.useCache && s.types.Has(TrackFileType::kTrk) && s.types.Has(TrackFileType::kPlt));
  EXPECT_FALSE(s.types.Has(TrackFileType::kKml) || s.types.Has(TrackFileType::kTcx) ||
               s.types.Has(TrackFileType::kFit));
  EXPECT_TRUE(s.types.Has(TrackFileType::kGpx));
  s.types.Set(TrackFileType::kTcx, true);
  s.types.Set(TrackFileType::kFit, true);
  s.columns.sortColumn = 4;
  s.columns.columns[2] = {false, 77, 5};
  s.Write(store);
  // The written value keeps the three original bits and adds higher ones for the types turned on
  // above.
  EXPECT_EQ(store.Get(keys::Cache), 0b110111);
  const ExplorerSettings back = ExplorerSettings::Read(store);
  EXPECT_TRUE(back.types.Has(TrackFileType::kFit));
  EXPECT_EQ(back.columns.sortColumn, 4);
  EXPECT_EQ(back.columns.columns[2].width, 77);
  EXPECT_FALSE(back.columns.columns[2].shown);
}

TEST(ExplorerSettingsTest, ColumnRecordOfAnotherSizeIsIgnored) {
  std::vector<std::uint8_t> bytes = ColumnState::Defaults().Encode();
  // Eight bytes then 17 records of nine; one byte fewer, or a different first byte, makes Decode
  // refuse the record.
  EXPECT_EQ(bytes.size(), 8u + 17u * 9u);
  EXPECT_TRUE(ColumnState::Decode(bytes));
  bytes.pop_back();
  EXPECT_FALSE(ColumnState::Decode(bytes));
  bytes = ColumnState::Defaults().Encode();
  bytes[0] = 16;
  EXPECT_FALSE(ColumnState::Decode(bytes));
}

TEST(ExplorerSettingsTest, DefaultTrackColumnMakesRoomForThumbnailsShown) {
  testing::TempFolder folder;
  SettingsStore store(folder / "t.conf");
  const int plain = DefaultColumnWidth(kColumnTrack);
  // With no Miniatures key stored, thumbnails count as shown and the track column is widened.
  EXPECT_EQ(ExplorerSettings::Read(store).columns.columns[kColumnTrack].width,
            plain + kThumbnailColumnWidening);
  store.Set(keys::Miniatures, false);
  EXPECT_EQ(ExplorerSettings::Read(store).columns.columns[kColumnTrack].width, plain);
}

}  // namespace
}  // namespace tessaro
