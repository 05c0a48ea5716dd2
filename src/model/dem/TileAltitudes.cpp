/*
 * Fills a track's altitudes from a tile folder in two passes. LookUpTileHeights asks the folder
 * about every point and records those without an answer. Then, only when none is missing,
 * WriteTileHeights stores the heights and AdoptNewAltitudes runs on the track.
 */
#include "model/dem/TileAltitudes.h"

#include <vector>

#include "model/CTrack.h"
#include "model/NewAltitudes.h"
#include "model/dem/SrtmTileFolder.h"

namespace tessaro {
TileHeights LookUpTileHeights(const TrackPoints& points, SrtmTileFolder& tiles) {
  TileHeights heights;
  heights.metres.assign(points.latitude.size(), 0.0);
  for (size_t i = 0; i < heights.metres.size(); ++i) {
    if (const auto height = tiles.AltitudeAt(points.latitude[i], points.longitude[i])) {
      heights.metres[i] = *height;
      continue;
    }
    // Only the first missing point names the tile the user is told about.
    if (heights.missing.empty()) {
      heights.gap.firstTile = SrtmTileFolder::TileNameAt(points.latitude[i], points.longitude[i]);
    }
    heights.missing.push_back(static_cast<int>(i));
  }
  heights.gap.points = static_cast<int>(heights.missing.size());
  return heights;
}

void WriteTileHeights(CTrack& track, const TileHeights& heights) {
  // Both altitude arrays are sized to the point count before any point is written.
  track.points.altitude.resize(heights.metres.size());
  track.points.altitudeFeet.resize(heights.metres.size());
  for (size_t i = 0; i < heights.metres.size(); ++i) {
    WriteAltitude(track.points, i, heights.metres[i], track.settings.usUnits, kFeetPerMetre);
  }
}

std::optional<TileAltitudeGap> AddTileAltitudes(CTrack& track, SrtmTileFolder& tiles) {
  const TileHeights heights = LookUpTileHeights(track.points, tiles);
  // Any gap leaves the track untouched: nothing is written.
  if (!heights.missing.empty()) return heights.gap;
  WriteTileHeights(track, heights);
  AdoptNewAltitudes(track);
  return std::nullopt;
}

std::string TileGapText(const TileAltitudeGap& gap) {
  return "Sin altura en la carpeta de teselas para " + std::to_string(gap.points) +
         " puntos; el primero necesita " + gap.firstTile;
}

}  // namespace tessaro
