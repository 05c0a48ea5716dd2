/*
 * Places and draws the markers' symbols and labels on the profile. DrawMarkerSymbols draws one
 * circle per marker and returns hit boxes. DrawMarkerLabels hands each label to a
 * MarkerLabelPlacer, which tries the side of the marker with more room. The placer then shifts the
 * label sideways until it overlaps no earlier box, remembering each accepted one.
 */
#include "view/MarkerLabels.h"

#include <algorithm>
#include <cmath>

#include "base/NumberText.h"
#include "view/ProfileAxes.h"

namespace tessaro {
namespace {

// A label starts this many altitude units away from its marker when there is room.
constexpr double kLabelOffset = 45.0;
// A label pushed against its marker by the plot edge starts this far beside it.
constexpr int kBlockedShift = 10;
// The symbol is a 7-pixel circle; its hit box reaches one pixel further.
constexpr int kSymbolRadius = 3;
constexpr int kHitRadius = 4;

bool Intersect(const CanvasRect& a, const CanvasRect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// The time at `distance` along the track, interpolated between the points around it.
double TimeAtDistance(const CTrack& track, double distance) {
  const std::vector<double>& d = track.points.distance;
  const std::vector<double>& t = track.points.time;
  const auto after = std::upper_bound(d.begin(), d.end(), distance);
  if (after == d.begin()) return t.front();
  if (after == d.end()) return t.back();
  const auto k = static_cast<size_t>(after - d.begin());
  // Distances 100 and 300 with times 10 and 50: at 250 the fraction is 0.75 and the time 40.
  const double fraction = (distance - d[k - 1]) / (d[k] - d[k - 1]);
  return t[k - 1] + fraction * (t[k] - t[k - 1]);
}

}  // namespace

// The left margin, from 0 to mx over the full height, starts out occupied, so no label box can be
// placed in it.
MarkerLabelPlacer::MarkerLabelPlacer(const ProfileLayout& layout)
    : layout_(layout), occupied_{{0, 0, layout.mx, layout.height}} {}

std::optional<LabelPlacement> MarkerLabelPlacer::Place(int x, int yv, int length, int thickness) {
  const double c = length;
  const double top = layout_.top;
  const double bottom = layout_.bottom;
  const double yscale = layout_.yscale;
  if (c > bottom - top) return std::nullopt;
  LabelPlacement placement;
  // The label goes below when the marker is nearer the top, growing into the larger space.
  placement.below = std::abs(yv - bottom) > std::abs(yv - top);
  double offset = kLabelOffset;
  int shift = 0;
  double anchor = 0;
  if (placement.below) {
    // Where the full 45-unit offset would pass the edge, it is cut to what fits: yscale 2, bottom
    // 400, yv 300 and a 50-pixel label give offset 25 and anchor 350.
    if (yv + kLabelOffset * yscale + c > bottom) offset = std::trunc((bottom - yv - c) / yscale);
    anchor = yv + offset * yscale;
  } else {
    if (yv - kLabelOffset * yscale - c < top) offset = std::trunc((yv - c - top) / yscale);
    anchor = yv - offset * yscale;
  }
  // A negative offset means the label cannot clear its marker vertically, so it starts
  // kBlockedShift pixels to the right.
  if (offset < 0) shift = kBlockedShift;
  const int boxTop = ToPixel(placement.below ? anchor : anchor - c);
  const int boxBottom = ToPixel(placement.below ? anchor + c : anchor);
  const auto boxAt = [&](int s) { return CanvasRect{x + s, boxTop, x + s + thickness, boxBottom}; };
  while (Collides(boxAt(shift))) {
    shift = NextShift(x, shift, thickness);
    // Once the shifts leave the drawing, both margins are used up: no place is left.
    const CanvasRect box = boxAt(shift);
    if (box.left < 0 || box.right > layout_.width) return std::nullopt;
  }
  placement.shift = shift;
  placement.anchorY = ToPixel(anchor);
  placement.box = boxAt(shift);
  occupied_.push_back(placement.box);
  return placement;
}

bool MarkerLabelPlacer::Collides(const CanvasRect& box) const {
  return std::any_of(occupied_.begin(), occupied_.end(),
                     [&](const CanvasRect& r) { return Intersect(box, r); });
}

int MarkerLabelPlacer::NextShift(int x, int shift, int thickness) const {
  // From 0 the shifts run -1, 2, -3, 4, and so on. Each step grows by one and flips side, staying
  // right while a left shift would reach mx, and going left when a right one passes width - mx/2.
  int next = shift >= 0 ? shift + 1 : shift - 1;
  if (x - next >= layout_.mx) next = -next;
  return x + next + thickness <= layout_.width - layout_.mx / 2 ? next : -next;
}

int MarkerX(const CFotos& marker, const ProfileLayout& layout, const CTrack& track) {
  const std::vector<double>& time = track.points.time;
  if (layout.xAxis != XAxisMode::kTime || time.empty())
    return layout.XPixelOfOffset(marker.distance);
  // A marker without its own time is placed by converting its distance to a time, which needs as
  // many times as distances; otherwise its stored pointTime is used.
  const bool byDistance = !(marker.pointTime > 0) && track.points.distance.size() == time.size();
  const double when = byDistance ? TimeAtDistance(track, marker.distance) : marker.pointTime;
  return layout.XPixelOfOffset(when - time.front());
}

std::string MarkerLabelText(const CFotos& marker, const ProfileSettings& settings) {
  if (!settings.altitudeInMarkerLabels) return marker.comment;
  std::string text = FormatFixed(marker.altitude, 0);
  text += settings.usUnits ? " ft - " : " m - ";
  text += marker.comment;
  return text;
}

std::vector<LabelBox> DrawMarkerSymbols(Canvas& canvas, const ProfileLayout& layout,
                                        const ProfileSettings& settings, const CTrack& track) {
  std::vector<LabelBox> hitBoxes;
  hitBoxes.reserve(track.markers.size());
  canvas.SelectPen(AxesPen(settings));
  for (const auto& marker : track.markers) {
    const int x = MarkerX(*marker, layout, track);
    const int y = layout.YPixel(marker->altitude);
    hitBoxes.push_back({x - kHitRadius, y - kHitRadius, x + kHitRadius + 1, y + kHitRadius + 1});
    // Waypoints are filled in the axes colour, other markers in the curve colour.
    const Rgb fill = marker->isWaypoint ? settings.axes : settings.curve;
    canvas.SelectBrush({fill.ToColorRef(), false});
    canvas.Ellipse(
        {x - kSymbolRadius, y - kSymbolRadius, x + kSymbolRadius + 1, y + kSymbolRadius + 1});
  }
  return hitBoxes;
}

void DrawMarkerLabels(Canvas& canvas, const ProfileLayout& layout, const ProfileSettings& settings,
                      const CTrack& track) {
  canvas.SelectFont(
      ScaledFont(settings.waypointFont, layout.mx, layout.my, settings.fixedTextSize));
  canvas.SelectPen(AxesPen(settings));
  canvas.SetTextColor(settings.text.ToColorRef());
  MarkerLabelPlacer placer(layout);
  for (const auto& marker : track.markers) {
    const std::string text = MarkerLabelText(*marker, settings);
    const CanvasSize extent = canvas.TextExtent(text);
    const int x = MarkerX(*marker, layout, track);
    // The marker's row, clamped to the plot: height 500, altitude 300, range bottom 100, yscale
    // 1.5 and my 40 give 500 - 300 - 40 = 160.
    const int yv = layout.ClampY(
        ToPixel(layout.height -
                std::trunc((marker->altitude - layout.range.bottom) * layout.yscale) - layout.my));
    const std::optional<LabelPlacement> placement = placer.Place(x, yv, extent.cx, extent.cy);
    if (!placement) continue;
    const int labelX = x + placement->shift;
    canvas.MoveTo(x, yv);
    canvas.LineTo(labelX, placement->anchorY);
    // A leader line runs from the marker to the label's anchor; the text is aligned left there
    // when the label is below and right when it is above.
    canvas.SetTextAlign((placement->below ? kAlignLeft : kAlignRight) | kAlignBaseline);
    canvas.TextOut(labelX, placement->anchorY, text);
  }
}

}  // namespace tessaro
