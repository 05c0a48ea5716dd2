/*
 * Writes altitudes that arrive after loading into a track's point arrays, reads them back in
 * metres, and rebuilds the statistics and markers once every point has its altitude.
 */
#include "model/NewAltitudes.h"

#include "model/CTrack.h"
#include "model/Statistics.h"

namespace tessaro {
namespace {

constexpr double kNoDistanceLimit = -1;

}  // namespace

void WriteAltitude(TrackPoints& points, size_t index, double metres, bool feet,
                   double feetPerMetre) {
  points.altitudeFeet[index] = metres * feetPerMetre;
  // With US units both arrays hold the same feet value.
  points.altitude[index] = feet ? points.altitudeFeet[index] : metres;
}

double AltitudeMetres(const TrackPoints& points, size_t index, bool feet, double feetPerMetre) {
  return feet ? points.altitudeFeet[index] / feetPerMetre : points.altitude[index];
}

void AdoptNewAltitudes(CTrack& track) {
  track.altitudesInFeet = track.settings.usUnits;
  track.noAltitude = false;
  ComputeStatistics(track);
  track.PlaceMarkers(kNoDistanceLimit);
}

}  // namespace tessaro
