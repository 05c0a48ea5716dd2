#include "view3d/SceneBox.h"

namespace tessaro {
namespace {

// Units per scene unit when `extent` is spread over `sceneSpan`; 0 when there is nothing to
// spread.
double Scale(double extent, double sceneSpan) { return extent > 0 ? extent / sceneSpan : 0; }

// `value` above `minimum` in scene units from `start`, or `middle` without a scale.
double Place(double value, double minimum, double scale, double start, double middle) {
  return scale > 0 ? (value - minimum) / scale + start : middle;
}

}  // namespace

SceneBox::SceneBox(const CTrack& track)
    : SceneBox(track.utmBox, track.stats.minAlt, track.stats.maxAlt) {}

SceneBox::SceneBox(const UtmBox& box, double minAltitude, double maxAltitude)
    : sx_(Scale(box.maxEasting - box.minEasting, 2 * kHalfWidth)),
      sy_(Scale(box.maxNorthing - box.minNorthing, 2 * kHalfDepth)),
      sz_(Scale(maxAltitude - minAltitude, kHeight)),
      minEasting_(box.minEasting),
      minNorthing_(box.minNorthing),
      minAltitude_(minAltitude) {}

ScenePoint SceneBox::ToScene(double easting, double northing, double altitude) const {
  return {Place(easting, minEasting_, sx_, -kHalfWidth, 0),
          Place(northing, minNorthing_, sy_, -kHalfDepth, 0),
          Place(altitude, minAltitude_, sz_, 0, kHeight / 2)};
}

}  // namespace tessaro
