/*
 * Tests loading PreferenceValues from a SettingsStore and saving them back: an empty store yields
 * defaults in the units the values are shown in, a save then load restores the sample values, and
 * a store that cannot be written makes the save fail.
 */
#include "settings/PreferenceValues.h"

#include <gtest/gtest.h>

#include "SettingsTestSupport.h"

namespace tessaro {
namespace {

using testing::SamplePreferences;
using testing::ScratchFolder;

TEST(PreferenceValuesTest, FreshStoreLoadsTheDefaultsInTheSheetsUnits) {
  ScratchFolder folder;
  const PreferenceValues v = LoadPreferences(SettingsStore(folder / "Tessaro.conf"));
  EXPECT_EQ(v.fons, (Rgb{100, 255, 255}));
  EXPECT_TRUE(v.transparent);
  EXPECT_EQ(v.paramEixos, AxisFlags::FromBits(12));
  EXPECT_EQ(v.distanciaFixa, 100.0);
  // The stop threshold is held in km/h, so the default reads 1.8.
  EXPECT_EQ(v.velocitatMaximaParat, 1.8);
  EXPECT_EQ(v.pes, 75.0);
  EXPECT_EQ(v.cadaYm, 100.0);
  EXPECT_EQ(v.fontWaypoints, keys::FontWaypoints.defaultFont);
  EXPECT_EQ(v.textes.size(), 5u);
  EXPECT_TRUE(v.usarDist3D);
  EXPECT_TRUE(v.importaSiNoWpts);
}

TEST(PreferenceValuesTest, SaveThenLoadRestoresEveryValue) {
  PreferenceValues chosen = SamplePreferences();
  chosen.fontWaypoints.escapement = 0;  // saving turns the labels again
  ScratchFolder folder;
  SettingsStore store(folder / "Tessaro.conf");
  ASSERT_TRUE(SavePreferences(store, chosen));

  // The load gives back the sample's own label escapement even though 0 was saved.
  EXPECT_EQ(LoadPreferences(SettingsStore(folder / "Tessaro.conf")), SamplePreferences());
  // The store keeps whole numbers and a six-decimal text for values held as doubles; 0.700000 m/s
  // loads as the sample's 2.52 km/h.
  EXPECT_EQ(store.GetProfileInt(kSection, keys::DistanciaFixa.name, 0), 123456);
  EXPECT_EQ(store.GetProfileInt(kSection, keys::Pes.name, 0), 64100);
  EXPECT_EQ(store.GetProfileInt(kSection, keys::TempsVelocitatMaxima.name, 0), 123);
  EXPECT_EQ(store.GetProfileInt(kSection, keys::ParamEixos.name, 0), 3);
  EXPECT_EQ(store.GetProfileString(kSection, keys::VelocitatMaximaParat.name, ""), "0.700000");
}

TEST(PreferenceValuesTest, SaveReportsAStoreThatCannotBeWritten) {
  ScratchFolder folder;
  testing::WriteWholeFile(folder / "file", "");
  // The path runs through a regular file, so the store cannot be written: saving reports failure
  // and loading falls back to the default background colour.
  SettingsStore store(folder / "file" / "Tessaro.conf");
  EXPECT_FALSE(SavePreferences(store, SamplePreferences()));
  EXPECT_EQ(LoadPreferences(store).fons, (Rgb{100, 255, 255}));
}

}  // namespace
}  // namespace tessaro
