#include "formats/TrackWriter.h"

#include <string>

#include "formats/GpxFile.h"
#include "formats/KmlFile.h"
#include "formats/PltFile.h"
#include "formats/TrkFile.h"
#include "formats/TcxFile.h"

namespace tessaro {

TrackFileType TypeFromFileName(const std::filesystem::path& path) {
  std::string name = path.filename().string();
  if (name.size() < 3) return TrackFileType::kUnknown;
  std::string last = name.substr(name.size() - 3);
  for (char& c : last) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  for (TrackFileType type : {TrackFileType::kPlt, TrackFileType::kGpx, TrackFileType::kTrk,
                             TrackFileType::kKml, TrackFileType::kTcx}) {
    if (last == ExtensionOf(type)) return type;
  }
  return TrackFileType::kUnknown;
}

bool WriteTrackFile(const CTrack& track, const std::filesystem::path& path, TrackFileType type,
                    int pointsPerFile, std::span<const CTrack* const> furtherTracks) {
  switch (type) {
    case TrackFileType::kPlt: return WritePltFile(track, path, pointsPerFile);
    case TrackFileType::kGpx: return WriteGpxFile(track, path, pointsPerFile, furtherTracks);
    case TrackFileType::kKml: return WriteKmlFile(track, path, pointsPerFile, furtherTracks);
    case TrackFileType::kTcx: return WriteTcxFile(track, path, pointsPerFile, furtherTracks);
    case TrackFileType::kTrk: return WriteTrkFile(track, path, pointsPerFile);
    case TrackFileType::kUnknown: break;
  }
  return false;
}

}  // namespace tessaro
