#pragma once
// Shared by the route sheet tests: a track heading north through UTM zone 31T and markers
// placed on its points.

#include <memory>
#include <string>

#include "model/CFotos.h"
#include "model/CTrack.h"
#include "model/Statistics.h"

namespace tessaro::testing {

// 50 points 100 m apart heading north from 41.4 N 2.1 E, climbing 1 m a point, no times.
inline std::unique_ptr<CTrack> NorthwardTrack() {
  auto track = std::make_unique<CTrack>(AnalysisSettings{});
  track->BeginLoad("ruta.gpx", 0);
  for (int i = 0; i < 50; ++i) track->AddPoint(41.4 + i * 0.0009, 2.1, 100 + i, 0, 0, 0, 0);
  track->FinishLoad();
  track->Prepare();
  ComputeStatistics(*track);
  return track;
}

// A waypoint on point `point` of the track, said to lie `distance` metres along it.
inline std::unique_ptr<CFotos> MarkerOnPoint(const CTrack& track, int point, double distance,
                                             std::string name, std::string comment) {
  auto marker = std::make_unique<CFotos>();
  const auto i = static_cast<size_t>(point);
  marker->easting = track.points.easting[i];
  marker->northing = track.points.northing[i];
  marker->latitude = track.points.latitude[i];
  marker->longitude = track.points.longitude[i];
  marker->zone = std::string(track.points.zone[i].View());
  marker->distance = distance;
  marker->name = std::move(name);
  marker->comment = std::move(comment);
  return marker;
}

}  // namespace tessaro::testing
