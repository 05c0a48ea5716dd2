/*
 * Adds a folder's photos to a track as markers. One Analysis walks the files in name order, dates
 * each through DatePhoto, and appends it when its GPS position lies near a point or its corrected
 * time falls inside the track's span. Afterwards, every photo marker not placed by position, old
 * or new, is placed again by time, and the result counts what was seen and how each photo was
 * kept.
 */
#include "document/PhotoAnalysis.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <system_error>
#include <vector>

#include "document/MarkerPlacement.h"
#include "document/PhotoDating.h"
#include "model/CFotos.h"
#include "model/CTrack.h"
#include "model/Geodesy.h"

namespace tessaro {
namespace {

constexpr std::string_view kGpsDatum = "WGS 84";

// The files of `folder` (no folders), sorted by name.
std::vector<std::filesystem::path> FilesOf(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  std::error_code error;
  // An error opening or advancing the folder ends the listing quietly with the files found so far;
  // an entry whose kind cannot be read counts as a file.
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
       it.increment(error)) {
    std::error_code kindError;
    if (!it->is_directory(kindError)) files.push_back(it->path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

bool IsListed(const CTrack& track, const std::filesystem::path& file) {
  const std::string name = file.string();
  // Only photo markers count: a waypoint whose name equals the path does not keep the photo out.
  return std::any_of(track.markers.begin(), track.markers.end(),
                     [&name](const auto& marker) { return !marker->isWaypoint && marker->name == name; });
}

// The point nearest `position` (WGS 84) within the track's marker distance; none beyond it.
std::optional<int> NearestPoint(const CTrack& track, const ExifPosition& position) {
  // EXIF positions are on WGS 84 while the points' eastings and northings are on the track's
  // datum, so the photo is moved onto that datum first.
  const LatLon onDatum = ConvertDatum(position.latitude, position.longitude, kGpsDatum, track.datum);
  const int ellipsoid = DatumEllipsoid(track.datum);
  std::optional<UtmPosition> projected;  // in the zone of the point last measured
  std::optional<int> nearest;
  double nearestDistance = track.settings.markerMaxDistance;
  for (int i = 0; i < track.Count(); ++i) {
    const UtmZone& zone = track.points.zone[i];
    // Reprojected only when the zone differs from the last one measured, so a track crossing zones
    // is measured in each point's own zone; a failed projection skips that point and forces a
    // fresh try at the next.
    if (!projected || !(projected->zone == zone)) {
      projected = LatLonToUtmInZone(ellipsoid, onDatum.lat, onDatum.lon, zone);
      if (!projected) continue;
    }
    const double distance = std::hypot(projected->easting - track.points.easting[i],
                                       projected->northing - track.points.northing[i]);
    // With <=, the later of two equally near points wins, and a point exactly at the marker
    // distance still counts.
    if (distance <= nearestDistance) {
      nearestDistance = distance;
      nearest = i;
    }
  }
  return nearest;
}

std::unique_ptr<CFotos> PhotoMarker(const std::filesystem::path& file, std::int64_t time) {
  auto marker = std::make_unique<CFotos>();
  marker->isWaypoint = false;
  marker->time = time;
  marker->name = file.string();
  marker->comment = file.filename().string();
  return marker;
}

class Analysis {
 public:
  Analysis(CTrack& track, std::int64_t correction)
      : track_(track),
        correction_(correction),
        start_(PointSeconds(track, 0)),
        end_(PointSeconds(track, track.Count() - 1)) {}

  PhotoAnalysisResult Run(const std::filesystem::path& folder) {
    for (const auto& file : FilesOf(folder)) {
      // Checked before counting, so analysed excludes the file at which the list was full;
      // waypoints take room in the list too.
      if (track_.markers.size() >= kMostMarkers) break;
      ++result_.analysed;
      if (!IsListed(track_, file)) Consider(file);
    }
    result_.listFull = track_.markers.size() >= kMostMarkers;
    // Waypoints keep the place their position gave them.
    for (auto& marker : track_.markers) {
      // Covers markers from earlier analyses as well as those just added by time, which were
      // appended unplaced.
      if (!marker->isWaypoint && !marker->placedByPosition) PlaceMarkerByTime(track_, *marker);
    }
    return result_;
  }

 private:
  void Consider(const std::filesystem::path& file) {
    const PhotoFacts facts = DatePhoto(file);
    // The correction is stored in the marker's time, so both the span test and the later placement
    // use the corrected value.
    auto marker = PhotoMarker(file, facts.time + correction_);
    // A photo with a position but no point within the marker distance still gets the time test
    // below.
    if (const auto point = facts.position ? NearestPoint(track_, *facts.position) : std::nullopt) {
      PlaceMarkerOnSegment(track_, *marker, *point, 0);
      marker->placedByPosition = true;
      ++result_.byPosition;
    } else if (start_ < marker->time && marker->time < end_) {
      ++result_.byTime;
    } else {
      return;
    }
    track_.markers.push_back(std::move(marker));
  }

  CTrack& track_;
  const std::int64_t correction_;
  const std::int64_t start_, end_;  // the track's time span, seconds since 1970
  PhotoAnalysisResult result_;
};

}  // namespace

PhotoAnalysisResult AnalysePhotos(CTrack& track, const std::filesystem::path& folder,
                                  std::int64_t correction) {
  if (track.Count() == 0) return {};
  return Analysis(track, correction).Run(folder);
}

}  // namespace tessaro
