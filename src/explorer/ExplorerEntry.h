#pragma once
// One track of the library as the explorer lists it: the summary the cache keeps of it,
// where it was found and what the list adds.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "model/CTrack.h"

namespace tessaro {

struct ExplorerEntry {
  // --- Kept in the cache, in its order ---
  std::filesystem::path path;
  std::string name;
  std::int64_t fileTime = 0;  // seconds since 1970
  double dist3d = 0;          // metres
  int pointCount = 0;
  std::string datum;
  UtmBox utmBox;
  bool noAltitude = false;
  double ascent = 0, descent = 0;           // metres (feet with US units)
  double meanPosGrad = 0, meanNegGrad = 0;  // percent
  double maxAlt = 0, minAlt = 0;            // metres (feet with US units)
  double movingSpeed = 0;                   // km/h
  bool noTime = false;
  double totalTime = 0;  // seconds
  std::string firstZone;
  std::vector<std::uint8_t> thumbnail;  // a whole bitmap, see ThumbnailDib.h

  // --- Not kept ---
  std::filesystem::path directory;
  bool notPlt = false;     // the file is of another format than PLT
  bool fromCache = false;  // the summary was read from a cache, or has been written to one
  bool checked = false;
};

// An entry as the listing makes it, before anything is known of the track.
ExplorerEntry ListedEntry(const std::filesystem::path& path, std::int64_t fileTime);

// Fills the summary of `entry` from a loaded and measured track, thumbnail included.
void Summarise(const CTrack& track, ExplorerEntry& entry);

}  // namespace tessaro
