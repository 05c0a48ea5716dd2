/*
 * Turns the track's computed extreme statistics into waypoint markers. AddExtremeMarkers first
 * drops the earlier extreme markers. It then scans each template line for the tokens in
 * kExtremeKinds. For each token found, HasExtreme checks that the statistic was measured, is
 * finite and positive, and points at an existing track point. LabelText then formats the value,
 * and MarkerAt copies that point's columns into a new marker.
 */
#include "view/ExtremeMarkers.h"

#include <cmath>
#include <memory>
#include <string_view>

#include "base/NumberText.h"

namespace tessaro {
namespace {

constexpr int kDecimals = 2;
constexpr std::string_view kPositiveGradientPrefix = "+ ";
constexpr std::string_view kNegativeGradientPrefix = "- ";
constexpr std::string_view kGradientSuffix = "%";
constexpr std::string_view kSpeedSuffix = " km/h";

// One token's recipe: the two pointers-to-member pick the statistic's value and its point index
// out of TrackStatistics, so a single loop serves all three kinds.
struct ExtremeKind {
  std::string_view token;
  std::string_view prefix;
  std::string_view suffix;
  bool needsAltitude;  // else needs times
  double TrackStatistics::*value;
  int TrackStatistics::*index;
};

constexpr ExtremeKind kExtremeKinds[] = {
    {"[PP]", kPositiveGradientPrefix, kGradientSuffix, true, &TrackStatistics::maxPosGrad,
     &TrackStatistics::maxPosGradIndex},
    {"[PN]", kNegativeGradientPrefix, kGradientSuffix, true, &TrackStatistics::maxNegGrad,
     &TrackStatistics::maxNegGradIndex},
    {"[VP]", "", kSpeedSuffix, false, &TrackStatistics::maxSpeed, &TrackStatistics::maxSpeedIndex},
};

// Prefix, value with two decimals, suffix: a maximum speed of 32.1 becomes "32.10 km/h". The
// gradient kinds get their sign only from the prefix, since HasExtreme accepts only values above
// 0.
std::string LabelText(const ExtremeKind& kind, double value) {
  std::string text(kind.prefix);
  AppendFixed(text, value, kDecimals);
  text += kind.suffix;
  return text;
}

// MarkerAt indexes these columns without bounds checks, so a marker is made only when the index is
// non-negative and below the size of each column listed here.
bool HasPoint(const CTrack& track, int index) {
  const TrackPoints& p = track.points;
  if (index < 0) return false;
  const auto i = static_cast<size_t>(index);
  for (const size_t size : {p.latitude.size(), p.longitude.size(), p.easting.size(),
                            p.northing.size(), p.zone.size(), p.altitude.size(),
                            p.time.size(), p.distance.size()}) {
    if (i >= size) return false;
  }
  return true;
}

// The statistic exists: the track has what it is measured from and a search found it.
bool HasExtreme(const CTrack& track, const ExtremeKind& kind) {
  const double value = track.stats.*kind.value;
  const bool measured = kind.needsAltitude ? track.HasAltitude() : track.HasTime();
  return measured && std::isfinite(value) && value > 0 && HasPoint(track, track.stats.*kind.index);
}

std::unique_ptr<CFotos> MarkerAt(const CTrack& track, int index, const std::string& text) {
  const TrackPoints& p = track.points;
  const auto i = static_cast<size_t>(index);
  auto marker = std::make_unique<CFotos>();
  marker->isWaypoint = true;
  marker->isExtreme = true;
  marker->number = index;
  marker->name = text;
  marker->comment = text;
  marker->latitude = p.latitude[i];
  marker->longitude = p.longitude[i];
  marker->easting = p.easting[i];
  marker->northing = p.northing[i];
  marker->zone = std::string(p.zone[i].View());
  marker->altitude = p.altitude[i];
  marker->distance = p.distance[i];
  // The time axis places markers by the time of their point.
  if (track.HasTime()) marker->pointTime = p.time[i];
  return marker;
}

}  // namespace

void AddExtremeMarkers(CTrack& track, std::span<const std::string> templateLines) {
  std::erase_if(track.markers, [](const auto& marker) { return marker->isExtreme; });
  for (const std::string& line : templateLines) {
    for (const ExtremeKind& kind : kExtremeKinds) {
      // A token on several lines adds one marker per line; written twice within one line it still
      // adds one.
      if (line.find(kind.token) == std::string::npos || !HasExtreme(track, kind)) continue;
      const int index = track.stats.*kind.index;
      track.markers.push_back(MarkerAt(track, index, LabelText(kind, track.stats.*kind.value)));
    }
  }
}

}  // namespace tessaro
