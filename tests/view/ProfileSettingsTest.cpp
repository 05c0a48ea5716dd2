/*
 * Checks how ProfileSettings::Read turns a SettingsStore into profile settings. An empty store in
 * a fresh temporary folder gives the defaults, and stored values replace them. A stored number
 * outside a setting's known values falls back to that setting's default. Each test asserts that
 * every Set succeeds before it reads.
 */
#include <gtest/gtest.h>

#include <utility>

#include "settings/SettingsStore.h"
#include "support/TempFolder.h"
#include "view/ProfileSettings.h"

namespace tessaro {
namespace {

TEST(ProfileSettingsTest, DefaultsOfAnEmptyStore) {
  testing::TempFolder folder;
  const SettingsStore store(folder.Path() / "Tessaro.conf");
  const ProfileSettings s = ProfileSettings::Read(store);
  EXPECT_EQ(s.background, (Rgb{100, 255, 255}));
  EXPECT_EQ(s.axes, (Rgb{0, 0, 255}));
  EXPECT_EQ(s.scaleFont.height, 14);
  EXPECT_EQ(s.waypointFont.escapement, kWaypointLabelEscapement);
  EXPECT_EQ(s.curveStyle, CurveStyle::kLine);
  EXPECT_EQ(s.xAxis, XAxisMode::kDistance);
  EXPECT_EQ(s.axisLength, 100000);
  EXPECT_TRUE(s.axisFlags.verticalLines && s.axisFlags.horizontalLines);
  EXPECT_EQ(s.xStepKm, 10);
  EXPECT_EQ(s.yStep, 100);
  EXPECT_EQ(s.altitudeRange, (AltitudeRange{1800, 0, 200}));
  EXPECT_EQ(s.textMode, TextMode::kAboveGraph);
  EXPECT_EQ(s.overlayMode, kOverlayNone);
  EXPECT_TRUE(s.showMarkers && s.showMarkerLabels);
}

TEST(ProfileSettingsTest, StoredValues) {
  testing::TempFolder folder;
  SettingsStore store(folder.Path() / "Tessaro.conf");
  // TipusDisplay 2 reads back as kFilled and EixX 1 as kTime, and the step of 2.5 km keeps its
  // fraction.
  ASSERT_TRUE(store.Set(keys::TipusDisplay, 2));
  ASSERT_TRUE(store.Set(keys::EixX, 1));
  ASSERT_TRUE(store.Set(keys::CadaXKm, 2.5));
  ASSERT_TRUE(store.Set(keys::FixaAlturaMaxima, true));
  ASSERT_TRUE(store.Set(keys::AlturaMaximaFixa, 900));
  ASSERT_TRUE(store.Set(keys::Escala1_10, true));
  ASSERT_TRUE(store.Set(keys::MetricaUS, true));
  ASSERT_TRUE(store.Set(keys::VeureTexte, 7));  // unknown: the default mode
  const ProfileSettings s = ProfileSettings::Read(store);
  EXPECT_EQ(s.curveStyle, CurveStyle::kFilled);
  EXPECT_EQ(s.xAxis, XAxisMode::kTime);
  EXPECT_EQ(s.xStepKm, 2.5);
  EXPECT_TRUE(s.altitudeLimits.fixedTop);
  EXPECT_EQ(s.altitudeLimits.top, 900);
  EXPECT_TRUE(s.scale1to10);
  EXPECT_TRUE(s.usUnits);
  EXPECT_EQ(s.textMode, TextMode::kAboveGraph);
}

TEST(ProfileSettingsTest, CurveStyleByGradientIsStoredAsThree) {
  testing::TempFolder folder;
  SettingsStore store(folder.Path() / "Tessaro.conf");
  // The same store is reused, so each Set overwrites the last value. 3 maps to kGradient, while 4
  // is beyond the known styles and reads as kLine, the style an empty store also gives.
  for (const auto& [stored, style] :
       {std::pair{3, CurveStyle::kGradient}, std::pair{4, CurveStyle::kLine}}) {
    ASSERT_TRUE(store.Set(keys::TipusDisplay, stored));
    EXPECT_EQ(ProfileSettings::Read(store).curveStyle, style) << stored;
  }
}

}  // namespace
}  // namespace tessaro
