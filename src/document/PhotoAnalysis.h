#pragma once
// The photos of a day out put on its track: every file of a folder dated (PhotoDating),
// those taken while the track was recorded, or where it passed, added as photo markers and
// placed on the profile.

#include <cstddef>
#include <cstdint>
#include <filesystem>

namespace tessaro {

class CTrack;

// The marker list (photos and waypoints together) holds at most this many.
inline constexpr std::size_t kMostMarkers = 399;

struct PhotoAnalysisResult {
  int analysed = 0;        // files of the folder looked at (folders are skipped)
  int byPosition = 0;      // photos added at the point nearest their GPS position
  int byTime = 0;          // photos added by their time
  bool listFull = false;   // the analysis stopped at kMostMarkers
};

// Adds the folder's files as photo markers, in name order, until the list holds
// kMostMarkers: a photo whose EXIF GPS position lies within the track's marker distance
// (`MaximaDistanciaWpt`) of a point is placed at the nearest point; any other file whose
// time plus `correction` seconds lies strictly inside the track's time span is placed by its
// time. A file already in the list (same path) is not added again. Then every photo not
// placed by position is placed again by its time. The track must have times.
PhotoAnalysisResult AnalysePhotos(CTrack& track, const std::filesystem::path& folder,
                                  std::int64_t correction);

}  // namespace tessaro
