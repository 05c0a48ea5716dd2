#pragma once
// The drawing of the elevation profile: background state, curve, overlay, axes, statistics
// text, markers and their labels, in one pass over any Canvas (window, image, printer).

#include <span>
#include <string>
#include <vector>

#include "model/CTrack.h"
#include "view/Canvas.h"
#include "view/ProfileLayout.h"
#include "view/ProfileSettings.h"
#include "view/TrackSeries.h"

namespace tessaro {

struct ProfileInputs {
  const CTrack& track;
  const ProfileSettings& settings;
  // The statistics text, its tokens already expanded, one entry per template line.
  std::span<const std::string> textLines = {};
  // The document's derived series, for the slope and speed overlays (null: none).
  const TrackSeries* slope = nullptr;
  const TrackSeries* speed = nullptr;
  // The track of the document a document overlay (mode 1 to 10) shows; null when that
  // position holds no other document.
  const CTrack* overlayTrack = nullptr;
};

struct DrawnProfile {
  bool graphDrawn = false;  // false: nothing, or only the text block, was drawn
  ProfileLayout layout;
  // The symbol hit box of every marker, in list order, when the symbols were drawn.
  std::vector<LabelBox> markerBoxes;
};

// Draws the profile of `inputs.track` on `canvas` at the canvas size. The background is
// the caller's (filled with the background colour before). Nothing is drawn for a track
// without altitudes or without a distance for each of them; only the text block when it
// leaves no plot.
DrawnProfile DrawProfile(Canvas& canvas, const ProfileInputs& inputs);

// The text block at the top left, one line under the other from y = 1, with the text font;
// returns the y where it ends.
double DrawTextBlock(Canvas& canvas, const ProfileLayout& layout, const ProfileSettings& settings,
                     std::span<const std::string> lines);

// The track's curve in the settings' style, with the curve pen, stopping at the first point
// beyond `right`.
void DrawCurve(Canvas& canvas, const ProfileLayout& layout, const ProfileSettings& settings,
               std::span<const double> altitude, std::span<const double> xValues);

}  // namespace tessaro
