/*
 * Checks shared by the format writers: point arrays of equal length, altitudes in metres, and the
 * piece size of a points-per-file request.
 */
#include "formats/TrackWriting.h"

#include "model/CTrack.h"

namespace tessaro {
namespace {

constexpr int kMinSplitPoints = 100;

}  // namespace

bool HasWritablePoints(const CTrack& track) {
  const TrackPoints& p = track.points;
  const size_t n = p.latitude.size();
  return n > 0 && p.longitude.size() == n && p.altitude.size() == n && p.time.size() == n;
}

bool HasSeries(const CTrack& track, const std::vector<double>& series) {
  return !series.empty() && series.size() == track.points.latitude.size();
}

double AltitudeInMetres(const CTrack& track, double altitude) {
  return track.altitudesInFeet ? altitude / kFeetPerMetre : altitude;
}

std::vector<const CTrack*> TracksToWrite(const CTrack& track,
                                         std::span<const CTrack* const> further) {
  std::vector<const CTrack*> tracks{&track};
  for (const CTrack* t : further) {
    // A single null entry or unwritable track empties the whole list, so nothing is written.
    if (t == nullptr) return {};
    tracks.push_back(t);
  }
  for (const CTrack* t : tracks) {
    if (!HasWritablePoints(*t)) return {};
  }
  return tracks;
}

size_t SplittingPieceSize(int pointsPerFile) {
  // 0 makes SplitIntoPieces return one piece: a request of 100 or less, such as -1, writes a
  // single file.
  return pointsPerFile > kMinSplitPoints ? static_cast<size_t>(pointsPerFile) : 0;
}

}  // namespace tessaro
