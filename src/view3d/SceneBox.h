#pragma once
// Where a track lands in the 3D scene: its easting and northing stretched independently over
// a 4 x 4 square centred on the origin, its altitudes from 0 to 2 above the plate.

#include "model/CTrack.h"

namespace tessaro {

struct ScenePoint {
  double x = 0, y = 0, z = 0;  // scene units
};

class SceneBox {
 public:
  static constexpr double kHalfWidth = 2.0;   // x runs from -2 to 2
  static constexpr double kHalfDepth = 2.0;   // y runs from -2 to 2
  static constexpr double kHeight = 2.0;      // z runs from 0 to 2

  // The track's UTM box (metres, truncated) and its altitude extremes from the statistics
  // (in the track's unit, which only stretches z).
  explicit SceneBox(const CTrack& track);
  SceneBox(const UtmBox& box, double minAltitude, double maxAltitude);

  // Easting and northing in metres, altitude in the track's unit. A direction in which the
  // track does not extend (a single point, a flat track) has no scale to divide by: there the
  // track sits in the middle of the box.
  ScenePoint ToScene(double easting, double northing, double altitude) const;

 private:
  // Metres (or altitude units) per scene unit; 0 for a direction without extent.
  double sx_, sy_, sz_;
  double minEasting_, minNorthing_, minAltitude_;
};

}  // namespace tessaro
