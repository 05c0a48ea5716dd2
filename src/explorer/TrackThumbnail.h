#pragma once
// The 100 x 50 picture of a track in the explorer: its plan (north up) on the left half,
// its profile on the right, the markers as small circles on the profile.

#include <cstdint>
#include <vector>

#include "view/Canvas.h"

namespace tessaro {

class CTrack;

// Draws onto a canvas of the thumbnail's size. A half whose extent is 0 (a track standing
// still, or flat, or of no length) is drawn at one pixel instead of being scaled.
void DrawTrackThumbnail(const CTrack& track, Canvas& canvas);

// The thumbnail as the cache stores it (see ThumbnailDib.h).
std::vector<std::uint8_t> MakeTrackThumbnail(const CTrack& track);

}  // namespace tessaro
