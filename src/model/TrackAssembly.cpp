// The joining of the tracks one file holds.

#include <cmath>

#include "model/CTrack.h"
#include "model/Geodesy.h"
#include "model/Statistics.h"

namespace tessaro {

bool CTrack::AssembleTracks(TrackList& list, MarkerList& waypoints, const CancelToken* cancel) {
  if (list.empty()) return false;
  // Tracks that continue one another are joined as read and then prepared and measured
  // once: a file of many laps would otherwise project every point there and back and
  // measure it twice, and the joined times are repaired as one sequence.
  CTrack* previous = list.front().get();
  for (auto it = list.begin() + 1; it != list.end();) {
    if (CanJoinTracks(*previous, **it) && previous->AppendPoints(**it)) {
      it = list.erase(it);
    } else {
      previous = it->get();
      ++it;
    }
  }
  for (auto& track : list) {
    if (!track->Prepare(cancel) || !ComputeStatistics(*track, cancel)) return false;
    // What reading mended belongs to the file, whichever of its tracks it fell in.
    loadWarnings.Add(track->loadWarnings);
  }
  TakeFrom(*list.front());
  if (!(settings == list.front()->settings) && !(Prepare(cancel) && ComputeStatistics(*this, cancel))) {
    return false;
  }
  AddMarkers(waypoints);
  PlaceMarkers(MarkerLimit());
  for (auto it = list.begin() + 1; it != list.end(); ++it) {
    (*it)->AddMarkers(waypoints);
    (*it)->PlaceMarkers((*it)->MarkerLimit());
  }
  waypoints.clear();
  return true;
}

std::optional<double> JoinGap(const CTrack& previous, const CTrack& current) {
  if (previous.Count() == 0 || current.Count() == 0) return std::nullopt;
  const size_t last = static_cast<size_t>(previous.Count() - 1);
  LatLon start{current.points.latitude[0], current.points.longitude[0]};
  if (current.datum != previous.datum) {
    start = ConvertDatum(start.lat, start.lon, current.datum, previous.datum);
  }
  const int ellipsoid = DatumEllipsoid(previous.datum);
  const UtmPosition end = LatLonToUtm(ellipsoid, previous.points.latitude[last],
                                      previous.points.longitude[last]);
  const auto begin = LatLonToUtmInZone(ellipsoid, start.lat, start.lon, end.zone);
  if (!begin) return std::nullopt;
  return std::hypot(begin->easting - end.easting, begin->northing - end.northing);
}

bool CanJoinTracks(const CTrack& previous, const CTrack& current) {
  const std::optional<double> gap = JoinGap(previous, current);
  return gap && *gap <= previous.settings.markerMaxDistance;
}

}  // namespace tessaro
