#include "model/dem/TileAltitudes.h"

#include <vector>

#include "model/CTrack.h"
#include "model/Statistics.h"
#include "model/dem/SrtmTileFolder.h"

namespace tessaro {
namespace {

constexpr double kNoDistanceLimit = -1;

// Heights in metres, one per point; the gap instead when any point has none.
std::optional<TileAltitudeGap> TerrainHeights(const TrackPoints& points, SrtmTileFolder& tiles,
                                              std::vector<double>& metres) {
  TileAltitudeGap gap;
  metres.assign(points.latitude.size(), 0.0);
  for (size_t i = 0; i < metres.size(); ++i) {
    const auto height = tiles.AltitudeAt(points.latitude[i], points.longitude[i]);
    if (height) {
      metres[i] = *height;
      continue;
    }
    if (gap.points++ == 0) {
      gap.firstTile = SrtmTileFolder::TileNameAt(points.latitude[i], points.longitude[i]);
    }
  }
  if (gap.points > 0) return gap;
  return std::nullopt;
}

}  // namespace

std::optional<TileAltitudeGap> AddTileAltitudes(CTrack& track, SrtmTileFolder& tiles) {
  std::vector<double> metres;
  if (auto gap = TerrainHeights(track.points, tiles, metres)) return gap;
  const bool feet = track.settings.usUnits;
  track.points.altitude.resize(metres.size());
  track.points.altitudeFeet.resize(metres.size());
  for (size_t i = 0; i < metres.size(); ++i) {
    track.points.altitudeFeet[i] = metres[i] * kFeetPerMetre;
    track.points.altitude[i] = feet ? track.points.altitudeFeet[i] : metres[i];
  }
  track.altitudesInFeet = feet;
  track.noAltitude = false;
  ComputeStatistics(track);
  track.PlaceMarkers(kNoDistanceLimit);
  return std::nullopt;
}

std::string TileGapText(const TileAltitudeGap& gap) {
  return "Sin altura en la carpeta de teselas para " + std::to_string(gap.points) +
         " puntos; el primero necesita " + gap.firstTile;
}

}  // namespace tessaro
