#pragma once
// The vertices of the 3D scene's fixed parts, ready for the view to hand to the graphics
// library: the plate with its wire frame, the track line with its shadow, and the curtain.

#include <vector>

#include "model/CTrack.h"
#include "settings/Rgb.h"
#include "view3d/SceneBox.h"

namespace tessaro {

// A colour with components from 0 to 1.
struct SceneColour {
  double r = 0, g = 0, b = 0;
  static SceneColour From(Rgb rgb);
  friend bool operator==(const SceneColour&, const SceneColour&) = default;
};

struct SceneVertex {
  ScenePoint position;
  SceneColour colour;
};

class SceneGeometry {
 public:
  // The plate reaches this far beyond the track's half sizes.
  static constexpr double kPlateMargin = 1.2;
  // The shadow and the curtain's foot float just above the plate, so as not to fight it.
  static constexpr double kShadowHeight = 0.01;
  // The curtain is thinned this many times coarser than the line: each of its quads costs
  // the rasteriser far more than a line segment, and its top edge is a shaded border, not a
  // line the eye follows.
  static constexpr double kCurtainCoarseness = 2.0;
  // A marker: a flat ring on its position, a staff above it and its label at the staff's top.
  static constexpr double kRingInnerRadius = 0.01;
  static constexpr double kRingOuterRadius = 0.05;
  static constexpr int kRingSlices = 8;
  static constexpr double kStaffHeight = 0.3;
  // How far the plate's and the frame's corners lie from the origin.
  static const double kModelReach;

  // The plate's four corners at z = 0, counter-clockwise.
  static std::vector<ScenePoint> PlateCorners();
  // The track's points in the scene, one per point.
  static std::vector<ScenePoint> TrackLine(const CTrack& track, const SceneBox& box);
  // Where each of the track's markers stands, in the order of the track's list.
  static std::vector<ScenePoint> Markers(const CTrack& track, const SceneBox& box);
  // `line` without the points closer than `tolerance` (scene units) to the last point kept,
  // the first and the last always kept: the result strays from `line` by at most
  // `tolerance`; 0 keeps every point.
  static std::vector<ScenePoint> Thinned(const std::vector<ScenePoint>& line, double tolerance);
  // The line dropped onto the plate.
  static std::vector<ScenePoint> Shadow(const std::vector<ScenePoint>& line);
  // A quadrilateral strip: for each point of `line`, the point in `colour` darkened by its
  // height over the box's, then its foot in black.
  static std::vector<SceneVertex> Curtain(const std::vector<ScenePoint>& line, SceneColour colour);
};

}  // namespace tessaro
