/*
 * Copies a track's cumulative distances and altitudes, then undoes any US-unit scaling so both
 * come out in metres.
 */
#include "model/MetricProfile.h"

namespace tessaro {

MetricProfile MetricProfile::Of(const CTrack& track) {
  // With US units, statistics multiplied distances by kMilesPerKilometre, and multiplying by its
  // reciprocal undoes that.
  const double distanceToMetres = track.settings.usUnits ? 1.0 / kMilesPerKilometre : 1.0;
  const double altitudeToMetres = track.altitudesInFeet ? 1.0 / kFeetPerMetre : 1.0;
  MetricProfile p{track.points.distance, track.points.altitude};
  for (double& d : p.distance) d *= distanceToMetres;
  for (double& a : p.altitude) a *= altitudeToMetres;
  return p;
}

}  // namespace tessaro
