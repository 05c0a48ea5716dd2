#pragma once
// Altitudes for a whole track from a folder of elevation tiles, with no network.

#include <optional>
#include <string>
#include <vector>

namespace tessaro {

class CTrack;
class SrtmTileFolder;
struct TrackPoints;

// The points a tile folder could not give a height, and the tile the first of them needs.
struct TileAltitudeGap {
  int points = 0;
  std::string firstTile;
};

// What the tiles give the points of a track.
struct TileHeights {
  std::vector<double> metres;  // one per point; 0 where the tiles have none
  std::vector<int> missing;    // the points without a height, ascending
  TileAltitudeGap gap;         // the same, as the user is told
};

// The terrain height of `tiles` at each point (positions taken as WGS 84, see below).
TileHeights LookUpTileHeights(const TrackPoints& points, SrtmTileFolder& tiles);

// Every point takes its height of `heights` (0 for the missing ones, for whoever fills them
// next); nothing is rebuilt.
void WriteTileHeights(CTrack& track, const TileHeights& heights);

// Gives every point of the prepared `track` the terrain height of `tiles` at its position
// (metres, or feet with US units; the positions are taken as WGS 84, so on another datum a
// point may be off by the datum shift, some 100 m at most), then rebuilds the statistics and
// places the markers again without a distance limit. When any point falls outside the
// tiles present or on void samples only, the track is left as it was and the gap returned.
std::optional<TileAltitudeGap> AddTileAltitudes(CTrack& track, SrtmTileFolder& tiles);

// The user's text for a gap: how many points lack a height and which tile the first needs.
std::string TileGapText(const TileAltitudeGap& gap);

}  // namespace tessaro
