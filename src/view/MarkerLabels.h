#pragma once
// The track's markers on the profile: their symbols and their labels, each label placed
// near its marker where it does not collide with the labels placed before it.

#include <optional>
#include <string>
#include <vector>

#include "model/CTrack.h"
#include "view/Canvas.h"
#include "view/ProfileLayout.h"
#include "view/ProfileSettings.h"

namespace tessaro {

// Where a label goes: it runs downwards (rotated text) from or to its anchor.
struct LabelPlacement {
  bool below = false;  // below the marker, text starting at the anchor; else ending there
  int shift = 0;       // horizontal offset of the label from the marker, pixels
  int anchorY = 0;     // truncated anchor
  CanvasRect box;      // the area the label occupies
};

// Places labels one after another against the region that the left margin strip and the
// labels placed so far occupy. Uses the layout's top, bottom, yscale, mx and W.
class MarkerLabelPlacer {
 public:
  explicit MarkerLabelPlacer(const ProfileLayout& layout);

  // The placement of a label `length` pixels long (along the text) and `thickness` pixels
  // thick for a marker at (x, yv), which then occupies its box; nothing when the label is
  // longer than the plot is high or no shift within the drawing frees it.
  std::optional<LabelPlacement> Place(int x, int yv, int length, int thickness);

 private:
  bool Collides(const CanvasRect& box) const;
  // The next shift of the sequence 0, -1, 2, -3, 4, ... away from the marker that both
  // margins allow.
  int NextShift(int x, int shift, int thickness) const;

  const ProfileLayout& layout_;
  std::vector<CanvasRect> occupied_;
};

// The marker's X pixel: from its distance, or in time mode from the time of the point it
// was placed at; a marker without that time is placed by its distance along the track.
int MarkerX(const CFotos& marker, const ProfileLayout& layout, const CTrack& track);

// The label text: the comment, after the rounded altitude and its unit when asked for.
std::string MarkerLabelText(const CFotos& marker, const ProfileSettings& settings);

// Draws every marker's symbol with the axes pen (waypoints filled in the axes colour,
// photos in the curve colour) and returns each marker's hit box, in list order.
std::vector<LabelBox> DrawMarkerSymbols(Canvas& canvas, const ProfileLayout& layout,
                                        const ProfileSettings& settings, const CTrack& track);

// Draws the labels with the waypoint font, their leader lines with the axes pen.
void DrawMarkerLabels(Canvas& canvas, const ProfileLayout& layout, const ProfileSettings& settings,
                      const CTrack& track);

}  // namespace tessaro
