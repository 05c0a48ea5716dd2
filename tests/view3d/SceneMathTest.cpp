// Where the track lands in the 3D scene and how the mouse moves it, without a GL context.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>

#include "view3d/SceneBox.h"
#include "view3d/SceneCamera.h"
#include "view3d/SceneGeometry.h"
#include "view3d/SceneLabelFont.h"
#include "view3d/SceneMode.h"
#include "view3d/SceneProjection.h"

namespace tessaro {
namespace {

TEST(SceneBox, StretchesEachDirectionOverTheBox) {
  const SceneBox box(UtmBox{400000, 4500000, 404000, 4501000}, 100, 500);
  struct Case {
    double easting, northing, altitude;
    ScenePoint expected;
  };
  // Eastings and northings each map onto -2..2 and altitudes 100..500 map onto 0..2, every
  // direction stretched over its own extent. Northing 4500250 is a quarter of the 1000 m span, so
  // y = -2 + 4 × 0.25 = -1, and altitude 300 is halfway up, so z = 1.
  const Case cases[] = {
      {400000, 4500000, 100, {-2, -2, 0}},
      {404000, 4501000, 500, {2, 2, 2}},
      {402000, 4500250, 300, {0, -1, 1}},
  };
  for (const Case& c : cases) {
    const ScenePoint p = box.ToScene(c.easting, c.northing, c.altitude);
    EXPECT_DOUBLE_EQ(p.x, c.expected.x) << c.easting;
    EXPECT_DOUBLE_EQ(p.y, c.expected.y) << c.northing;
    EXPECT_DOUBLE_EQ(p.z, c.expected.z) << c.altitude;
  }
}

// With zero width, depth and height, every point lands mid-box: x and y at 0 and z at 1.
TEST(SceneBox, ADirectionWithoutExtentSitsInTheMiddle) {
  const SceneBox flat(UtmBox{400000, 4500000, 400000, 4500000}, 250, 250);
  const ScenePoint p = flat.ToScene(400000, 4500000, 250);
  EXPECT_EQ(p.x, 0);
  EXPECT_EQ(p.y, 0);
  EXPECT_EQ(p.z, 1);
}

TEST(SceneCamera, LeftDragTurnsTenDegreesPer36Pixels) {
  SceneCamera camera;
  camera.BeginDrag(SceneCamera::Drag::kRotate, 100, 100);
  // 36 pixels right move RotationZ to -100, ten degrees from the -110 that a pan alone leaves; 36
  // pixels up then bring RotationX to -70.
  EXPECT_TRUE(camera.MoveTo(136, 100));
  EXPECT_DOUBLE_EQ(camera.RotationZ(), -100);
  EXPECT_TRUE(camera.MoveTo(136, 64));
  EXPECT_DOUBLE_EQ(camera.RotationX(), -70);
  camera.EndDrag();
  // After EndDrag, a move reports no change and leaves the rotation as it was.
  EXPECT_FALSE(camera.MoveTo(500, 500));
  EXPECT_DOUBLE_EQ(camera.RotationZ(), -100);
}

TEST(SceneCamera, RightDragPansAlongTheCrossedAxes) {
  SceneCamera camera;
  camera.BeginDrag(SceneCamera::Drag::kPan, 0, 0);
  camera.MoveTo(50, 200);
  // The axes are crossed: the 200 pixels down move PanX by 2 and the 50 pixels across move PanY by
  // 0.5, one unit per 100 pixels, and the view does not turn.
  EXPECT_DOUBLE_EQ(camera.PanX(), 2.0);
  EXPECT_DOUBLE_EQ(camera.PanY(), 0.5);
  EXPECT_DOUBLE_EQ(camera.RotationZ(), -110);
}

TEST(SceneCamera, WheelZoomsWithinBounds) {
  SceneCamera camera;
  // From the default zoom of 0.5, three notches give 0.56; a thousand notches back clamp at
  // kMinZoom, after which Wheel reports no change.
  for (int i = 0; i < 3; ++i) camera.Wheel(120);
  EXPECT_NEAR(camera.Zoom(), 0.56, 1e-12);
  for (int i = 0; i < 1000; ++i) camera.Wheel(-120);
  EXPECT_EQ(camera.Zoom(), SceneCamera::kMinZoom);
  EXPECT_FALSE(camera.Wheel(-120));
  camera.Wheel(1'000'000);
  EXPECT_EQ(camera.Zoom(), SceneCamera::kMaxZoom);
}

TEST(SceneGeometry, PlateReachesBeyondTheTrackAndTheCurtainDarkensTowardsIt) {
  // The plate's corners sit at ±2.4 on z = 0, outside the ±2 the box gives the track.
  for (const ScenePoint& corner : SceneGeometry::PlateCorners()) {
    EXPECT_DOUBLE_EQ(std::abs(corner.x), 2.4);
    EXPECT_DOUBLE_EQ(std::abs(corner.y), 2.4);
    EXPECT_EQ(corner.z, 0);
  }
  CTrack track{AnalysisSettings{}};
  track.points.easting = {400000, 404000};
  track.points.northing = {4500000, 4501000};
  track.points.altitude = {100, 500};
  // Altitudes here span only 100..300, so the 500 m point maps to z = 2 × (500 - 100) / 200 = 4.
  const SceneBox box(UtmBox{400000, 4500000, 404000, 4501000}, 100, 300);
  const auto line = SceneGeometry::TrackLine(track, box);
  ASSERT_EQ(line.size(), 2u);
  EXPECT_DOUBLE_EQ(line[1].z, 4);  // above the altitude range: beyond the box, as drawn
  // The shadow keeps each point's x and y and lowers it to kShadowHeight.
  const auto shadow = SceneGeometry::Shadow(line);
  EXPECT_DOUBLE_EQ(shadow[1].x, 2);
  EXPECT_DOUBLE_EQ(shadow[1].z, SceneGeometry::kShadowHeight);

  // Channels scale by 255, so 51 becomes 0.2.
  const SceneColour red = SceneColour::From(Rgb{255, 51, 0});
  EXPECT_EQ(red, (SceneColour{1.0, 0.2, 0.0}));
  // A curtain from two points has four vertices. Of those checked, [0] and [3] are black, [3]
  // stands at kShadowHeight under the second point, and [2] takes half the line's colour.
  const auto curtain = SceneGeometry::Curtain({{0, 0, 0}, {1, 1, 1}}, red);
  ASSERT_EQ(curtain.size(), 4u);
  EXPECT_EQ(curtain[0].colour, SceneColour{});
  EXPECT_EQ(curtain[2].colour, (SceneColour{0.5, 0.1, 0.0}));
  EXPECT_EQ(curtain[3].colour, SceneColour{});
  EXPECT_DOUBLE_EQ(curtain[3].position.z, SceneGeometry::kShadowHeight);
  EXPECT_DOUBLE_EQ(curtain[3].position.x, 1);
}

TEST(SceneGeometry, MarkersStandWhereTheBoxPlacesThem) {
  CTrack track{AnalysisSettings{}};
  for (const double easting : {400000.0, 404000.0}) {
    auto marker = std::make_unique<CFotos>();
    marker->easting = easting;
    marker->northing = 4500500;
    marker->altitude = 300;
    track.markers.push_back(std::move(marker));
  }
  const SceneBox box(UtmBox{400000, 4500000, 404000, 4501000}, 100, 500);
  // Markers pass through the same box as the track: eastings at its west and east edges give x =
  // -2 and 2, the middle northing gives y = 0, and 300 m, halfway up 100..500, gives z = 1.
  const auto markers = SceneGeometry::Markers(track, box);
  ASSERT_EQ(markers.size(), 2u);
  EXPECT_DOUBLE_EQ(markers[0].x, -2);
  EXPECT_DOUBLE_EQ(markers[1].x, 2);
  EXPECT_DOUBLE_EQ(markers[1].y, 0);
  EXPECT_DOUBLE_EQ(markers[1].z, 1);
}

TEST(SceneGeometry, ThinningDropsWhatLiesWithinTheToleranceOfTheLastPointKept) {
  const std::vector<ScenePoint> line = {{0, 0, 0},   {0.05, 0, 0}, {0.1, 0, 0},
                                        {0.3, 0, 0}, {0.3, 0.05, 0}, {0.31, 0.05, 0}};
  struct Case {
    double tolerance;
    std::vector<double> keptX;
  };
  // Tolerance 0.1 traced: 0.05 lies within it of the kept 0 and goes; 0.1, exactly the tolerance
  // away, stays; 0.3 stays; (0.3,0.05) lies about 0.05 from it and goes; 0.31 is as near but stays
  // as the last point.
  const Case cases[] = {
      {0, {0, 0.05, 0.1, 0.3, 0.3, 0.31}},
      {0.1, {0, 0.1, 0.3, 0.31}},  // the first and the last always stay
      {1, {0, 0.31}},
  };
  for (const Case& c : cases) {
    const auto thinned = SceneGeometry::Thinned(line, c.tolerance);
    std::vector<double> keptX;
    for (const ScenePoint& point : thinned) keptX.push_back(point.x);
    EXPECT_EQ(keptX, c.keptX) << c.tolerance;
  }
  // A one-point line comes back whole.
  EXPECT_EQ(SceneGeometry::Thinned({{1, 1, 1}}, 1).size(), 1u);
}

TEST(SceneProjection, APixelSpansLessTheNearerAndTheBiggerTheModel) {
  EXPECT_DOUBLE_EQ(SceneProjection::Aspect(800, 600), 800.0 / 600);
  // A zero height gives the width itself, 800.
  EXPECT_DOUBLE_EQ(SceneProjection::Aspect(800, 0), 800);

  const double tan20 = std::tan(20 * std::acos(-1.0) / 180);
  SceneCamera camera;  // zoom 0.5: the model's corners come to 4 - 0.5 x reach of the eye
  const double nearest = 4 - 0.5 * SceneGeometry::kModelReach;
  // 2 × d × tan 20° is the height seen at distance d, shared among 600 pixels and divided by the
  // zoom.
  EXPECT_NEAR(SceneProjection::PixelSpan(600, camera), 2 * nearest * tan20 / (600 * 0.5), 1e-12);
  EXPECT_NEAR(SceneProjection::Tolerance(600, camera),
              SceneProjection::PixelSpan(600, camera) / 2, 1e-15);
  EXPECT_LT(SceneProjection::PixelSpan(1200, camera), SceneProjection::PixelSpan(600, camera));

  camera.Wheel(1'000'000);  // zoom 10: the model swallows the eye, detail stops at 1 unit
  EXPECT_NEAR(SceneProjection::PixelSpan(600, camera), 2 * 1.0 * tan20 / (600 * 10), 1e-15);
  SceneCamera panned;
  panned.BeginDrag(SceneCamera::Drag::kPan, 0, 0);
  panned.MoveTo(0, 100);  // a model moved off the centre may swing nearer the eye
  EXPECT_LT(SceneProjection::PixelSpan(600, panned), SceneProjection::PixelSpan(600, SceneCamera{}));
}

TEST(SceneLabelFont, TakesOnlyTheFaceAndTheSizeOfTheWaypointFont) {
  LogFontW waypoints = MakeLogFont(u"Arial", -14, 700, 0x22, -900);
  waypoints.italic = waypoints.underline = waypoints.strikeOut = 1;
  waypoints.orientation = -900;
  // Only the face and the size survive: a height of -14 becomes 14, and everything else matches a
  // plain record made from just the face and size. INT32_MIN has no positive counterpart, so it
  // becomes INT32_MAX.
  EXPECT_EQ(SceneLabelFont(waypoints), MakeLogFont(u"Arial", 14, 0, 0));
  waypoints.height = 14;
  EXPECT_EQ(SceneLabelFont(waypoints).height, 14);
  waypoints.height = std::numeric_limits<std::int32_t>::min();
  EXPECT_EQ(SceneLabelFont(waypoints).height, std::numeric_limits<std::int32_t>::max());
}

TEST(SceneMode, OnlyTheLineModeDrawsTheShadowInsteadOfTheCurtain) {
  EXPECT_FALSE(ShowsCurtain(SceneMode::kLineAndShadow));
  EXPECT_TRUE(ShowsCurtain(SceneMode::kCurtain));
  EXPECT_TRUE(ShowsCurtain(SceneMode::kFilledCurtain));
}

}  // namespace
}  // namespace tessaro
