#pragma once
// "Filtra": checks the entries whose track passes enough of the loaded waypoints, or whose
// path or name holds a text.

#include <filesystem>
#include <string>
#include <vector>

#include "explorer/ExplorerEntry.h"
#include "model/CTrack.h"

namespace tessaro {

struct ExplorerFilter {
  bool byWaypoints = false;
  int atLeast = 0;  // waypoints a track must pass
  bool byName = false;
  std::string text;  // searched case-sensitively in the path and the name
};

// Whether the track of `file` passes at least `atLeast` of `waypoints`' markers: comes
// strictly closer than `settings.markerMaxDistance` metres (planar, in the track's UTM
// coordinates) to one of its points. The track is loaded in full; one that does not load,
// or no waypoints at all, passes nothing.
bool PassesWaypoints(const std::filesystem::path& file, const CTrack& waypoints, int atLeast,
                     const AnalysisSettings& settings);

// With the waypoint filter on, each entry becomes checked exactly when it passes; then with
// the name filter on and a text, each entry holding it becomes checked too.
void ApplyFilter(std::vector<ExplorerEntry>& entries, const ExplorerFilter& filter,
                 const CTrack& waypoints, const AnalysisSettings& settings);

}  // namespace tessaro
