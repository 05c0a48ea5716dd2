#pragma once
// The track around a marker, drawn over its orthophoto: the same window of 618 x 421 pixels,
// on a background that the palette image makes transparent, a dashed cross on the marker,
// the track in the profile's colour with an arrow head on each long segment to show the way,
// and the marker's label beside the cross.

#include <array>

#include "settings/Rgb.h"
#include "view/Canvas.h"

namespace tessaro {

class CFotos;
struct TrackPoints;

struct OverlayColours {
  ColorRef background = 0;  // Fons: transparent in the image
  ColorRef axes = 0;        // Eixos: the cross and the label
  ColorRef curve = 0;       // Grafic: the track
  ColorRef text = 0;        // Text: the arrow heads

  // In the order the palette image takes them, the background first.
  std::array<ColorRef, 4> Palette() const { return {background, axes, curve, text}; }
};

// Draws on a canvas of kOrthophotoWidth x kOrthophotoHeight already filled with the
// background. The window is the marker's easting +- 154.5 m and northing +- 105.25 m, each
// bound truncated to whole metres, in the marker's own UTM coordinates.
void DrawRouteOverlay(Canvas& canvas, const TrackPoints& points, const CFotos& marker,
                      const OverlayColours& colours);

}  // namespace tessaro
