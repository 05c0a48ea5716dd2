/*
 * Builds explorer entries in two steps. ListedEntry works from the file listing alone; Summarise
 * then fills, from a loaded track, the fields the cache keeps, leaving fromCache and checked
 * untouched.
 */
#include "explorer/ExplorerEntry.h"

#include "explorer/TrackThumbnail.h"
#include "explorer/TrackTypeSet.h"

namespace tessaro {

ExplorerEntry ListedEntry(const std::filesystem::path& path, std::int64_t fileTime) {
  ExplorerEntry entry;
  entry.path = path;
  // directory groups entries by folder when caches are written, and gives the subfolder column its
  // text.
  entry.directory = path.parent_path();
  entry.fileTime = fileTime;
  // Only the extension decides this; the file's contents are not read.
  entry.notPlt = TypeFromExtension(path) != TrackFileType::kPlt;
  return entry;
}

void Summarise(const CTrack& track, ExplorerEntry& entry) {
  const TrackStatistics& s = track.stats;
  entry.name = track.name;
  entry.dist3d = s.dist3d;
  entry.pointCount = track.Count();
  entry.datum = track.datum;
  entry.utmBox = track.utmBox;
  entry.noAltitude = track.noAltitude;
  entry.ascent = s.ascent;
  entry.descent = s.descent;
  entry.meanPosGrad = s.meanPosGrad;
  entry.meanNegGrad = s.meanNegGrad;
  entry.maxAlt = s.maxAlt;
  entry.minAlt = s.minAlt;
  entry.movingSpeed = s.movingSpeed;
  entry.noTime = track.noTime;
  entry.totalTime = s.totalTime;
  entry.firstZone = std::string(track.firstZone.View());
  entry.thumbnail = MakeTrackThumbnail(track);
}

}  // namespace tessaro
