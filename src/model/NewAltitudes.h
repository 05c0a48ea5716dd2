#pragma once
// Altitudes that come to a track after its load (elevation tiles, a web service): how one
// point takes its height and what is rebuilt once they are all in.

#include <cstddef>

namespace tessaro {

class CTrack;
struct TrackPoints;

// The foot of the elevation service's heights; the tiles use the track's kFeetPerMetre.
inline constexpr double kServiceFeetPerMetre = 1 / 0.3048;

// Point `index` takes `metres`: its altitude in feet (`feetPerMetre` times) and its altitude
// in the track's unit (those feet when `feet`, the US units).
void WriteAltitude(TrackPoints& points, size_t index, double metres, bool feet,
                   double feetPerMetre);

// The altitude of point `index` in metres, whichever unit the track keeps.
double AltitudeMetres(const TrackPoints& points, size_t index, bool feet, double feetPerMetre);

// After every point took its new altitude: the track has altitudes (in feet with US units),
// its statistics are computed again and its markers placed again without a distance limit.
void AdoptNewAltitudes(CTrack& track);

}  // namespace tessaro
