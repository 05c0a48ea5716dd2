#pragma once
// What the track writers share: which tracks can be written, which series they carry, the
// altitudes in metres whatever the track's unit, and the piece size of a request.

#include <cstddef>
#include <span>
#include <vector>

namespace tessaro {

class CTrack;

// The latitude, longitude, altitude and time arrays hold one value per point, and there
// are points.
bool HasWritablePoints(const CTrack& track);

// The track has `series` (one of its sensor arrays), one value per point.
bool HasSeries(const CTrack& track, const std::vector<double>& series);

// `altitude` of the track in metres, whether the track holds metres or feet.
double AltitudeInMetres(const CTrack& track, double altitude);

// `track` followed by `further`; empty when any of them cannot be written.
std::vector<const CTrack*> TracksToWrite(const CTrack& track, std::span<const CTrack* const> further);

// The piece size SplitIntoPieces takes for a request of `pointsPerFile`: the formats but
// KML split only above 100 points.
size_t SplittingPieceSize(int pointsPerFile);

}  // namespace tessaro
