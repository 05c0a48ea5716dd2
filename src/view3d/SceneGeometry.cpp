/*
 * Turns a track and its SceneBox into plain vertex lists: the line, the marker positions, a
 * thinned line, its shadow and a curtain strip. Every function is static and keeps no state.
 */
#include "view3d/SceneGeometry.h"

#include <cmath>

namespace tessaro {
namespace {

constexpr double kFullComponent = 255.0;

double Distance(const ScenePoint& a, const ScenePoint& b) {
  return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z);
}

}  // namespace

// With the margin, the plate reaches 2.4 each way and the box is 2 high, so the reach is about
// 3.94 scene units.
const double SceneGeometry::kModelReach =
    std::hypot(SceneBox::kHalfWidth * kPlateMargin, SceneBox::kHalfDepth * kPlateMargin,
               SceneBox::kHeight);

SceneColour SceneColour::From(Rgb rgb) {
  return {rgb.r / kFullComponent, rgb.g / kFullComponent, rgb.b / kFullComponent};
}

std::vector<ScenePoint> SceneGeometry::PlateCorners() {
  const double x = SceneBox::kHalfWidth * kPlateMargin;
  const double y = SceneBox::kHalfDepth * kPlateMargin;
  return {{-x, -y, 0}, {x, -y, 0}, {x, y, 0}, {-x, y, 0}};
}

std::vector<ScenePoint> SceneGeometry::TrackLine(const CTrack& track, const SceneBox& box) {
  const TrackPoints& points = track.points;
  std::vector<ScenePoint> line;
  // Northing and altitude are indexed by the easting's count, so all three lists must be equally
  // long.
  line.reserve(points.easting.size());
  for (size_t i = 0; i < points.easting.size(); ++i) {
    line.push_back(box.ToScene(points.easting[i], points.northing[i], points.altitude[i]));
  }
  return line;
}

std::vector<ScenePoint> SceneGeometry::Markers(const CTrack& track, const SceneBox& box) {
  std::vector<ScenePoint> positions;
  positions.reserve(track.markers.size());
  for (const auto& marker : track.markers) {
    positions.push_back(box.ToScene(marker->easting, marker->northing, marker->altitude));
  }
  return positions;
}

std::vector<ScenePoint> SceneGeometry::Thinned(const std::vector<ScenePoint>& line,
                                               double tolerance) {
  if (line.size() <= 2) return line;
  std::vector<ScenePoint> kept{line.front()};
  // Compares with the last point kept, not the previous one, so a run of close points cannot creep
  // away unthinned.
  for (size_t i = 1; i + 1 < line.size(); ++i) {
    if (Distance(line[i], kept.back()) >= tolerance) kept.push_back(line[i]);
  }
  kept.push_back(line.back());
  return kept;
}

std::vector<ScenePoint> SceneGeometry::Shadow(const std::vector<ScenePoint>& line) {
  std::vector<ScenePoint> shadow = line;
  for (ScenePoint& point : shadow) point.z = kShadowHeight;
  return shadow;
}

std::vector<SceneVertex> SceneGeometry::Curtain(const std::vector<ScenePoint>& line,
                                                SceneColour colour) {
  std::vector<SceneVertex> strip;
  strip.reserve(line.size() * 2);
  for (const ScenePoint& point : line) {
    // A point at z 1 takes half the colour, and one on the plate is black. Each point is followed
    // by its foot, alternating top and bottom along the strip.
    const double shade = point.z / SceneBox::kHeight;
    strip.push_back({point, {colour.r * shade, colour.g * shade, colour.b * shade}});
    strip.push_back({{point.x, point.y, kShadowHeight}, {}});
  }
  return strip;
}

}  // namespace tessaro
