/*
 * Draws the gradient-shaded profile. DrawGradientShading checks that the axis values match the
 * track, builds a ShadingGeometry mapping metres from the first point to pixels, and cuts the
 * track into intervals of an automatic length. The intervals are filled in band colours and
 * labelled where wide enough. The climbs from FindClimbs are marked without overlapping, and a
 * legend lists the bands used.
 */
#include "view/GradientProfile.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/NumberText.h"
#include "model/Climbs.h"
#include "model/MetricProfile.h"
#include "view/GradientShading.h"
#include "view/PixelPolyline.h"

namespace tessaro {
namespace {

constexpr int kLabelMargin = 2;  // pixels between a text and what it stands in or beside
constexpr int kGradientDecimals = 1;
constexpr std::string_view kClimbMarkPrefix = "Cat. ";

// Maps places along the track (metres from its first point) to pixels.
class ShadingGeometry {
 public:
  // Holds a reference to the layout and spans over the altitude column and `xValues`, so all three
  // must outlive the geometry; the metric profile is held by value.
  ShadingGeometry(const ProfileLayout& layout, const CTrack& track, std::span<const double> xValues)
      : layout_(layout),
        metric_(MetricProfile::Of(track)),
        altitude_(track.points.altitude),
        xValues_(xValues) {}

  const MetricProfile& Metric() const { return metric_; }

  // Interpolates the axis value at the place, then clamps it to the plot's right edge, so every
  // place beyond the edge maps to `right`.
  int X(double metres) const {
    return std::min(layout_.XPixel(InterpolateAlong(metric_.distance, xValues_, Along(metres))),
                    layout_.right);
  }
  int Y(double metres) const {
    return layout_.YPixel(InterpolateAlong(metric_.distance, altitude_, Along(metres)));
  }

  // The area under the profile between two places: down to the axis, along the curve,
  // thinned per pixel column.
  std::vector<CanvasPoint> Area(double start, double end) const {
    PixelPolyline area;
    area.Add({X(start), layout_.bottom});
    area.Add({X(start), Y(start)});
    const auto& d = metric_.distance;
    // Only track points strictly after the start and before the end become vertices, so a point
    // lying exactly on either end is not added twice.
    auto i = std::upper_bound(d.begin(), d.end(), Along(start));
    for (; i != d.end() && *i < Along(end); ++i) {
      const size_t k = static_cast<size_t>(i - d.begin());
      area.Add(
          {std::min(layout_.XPixel(xValues_[k]), layout_.right), layout_.YPixel(altitude_[k])});
    }
    area.Add({X(end), Y(end)});
    area.Add({X(end), layout_.bottom});
    return area.Points();
  }

 private:
  // Callers pass metres from the first point, but the distance column need not start at 0, so its
  // first value is added back before each lookup.
  double Along(double metres) const { return metric_.distance.front() + metres; }

  const ProfileLayout& layout_;
  MetricProfile metric_;
  std::span<const double> altitude_;
  std::span<const double> xValues_;
};

void ShadeIntervals(Canvas& canvas, const ShadingGeometry& geometry,
                    std::span<const GradientInterval> intervals, int right) {
  for (const GradientInterval& interval : intervals) {
    // Intervals come in increasing order and X is clamped at `right`, so once an interval starts
    // at the edge every later one lies beyond it.
    if (geometry.X(interval.start) >= right) break;
    const ColorRef colour = BandOf(interval.gradient).colour.ToColorRef();
    // Pen and brush share the band colour, so the polygon's outline does not show as a separate
    // line.
    canvas.SelectPen({PenStyle::kSolid, 1, colour});
    canvas.SelectBrush({colour, false});
    canvas.Polygon(geometry.Area(interval.start, interval.end));
  }
}

// The gradient in the foot of every interval it fits in.
void LabelIntervals(Canvas& canvas, const ShadingGeometry& geometry, const ProfileLayout& layout,
                    std::span<const GradientInterval> intervals) {
  canvas.SetTextAlign(kAlignCenter | kAlignBottom);
  for (const GradientInterval& interval : intervals) {
    const int left = geometry.X(interval.start), right = geometry.X(interval.end);
    const std::string text = FormatFixed(interval.gradient, kGradientDecimals);
    // Needs the text width plus a margin on each side: a 24-pixel label needs 28 pixels, so a
    // 30-pixel interval gets it and a 27-pixel one does not.
    if (right - left < canvas.TextExtent(text).cx + 2 * kLabelMargin) continue;
    canvas.TextOut((left + right) / 2, layout.bottom - kLabelMargin, text);
  }
}

bool Overlap(const CanvasRect& a, const CanvasRect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Each climb's category at its top. A long ride has more climbs than the plot has room for:
// where marks would overlap, the hardest climb's is shown and the others left out.
void MarkClimbs(Canvas& canvas, const ShadingGeometry& geometry) {
  const MetricProfile& metric = geometry.Metric();
  std::vector<Climb> climbs = FindClimbs(metric.distance, metric.altitude);
  // Higher category values go first and ties keep FindClimbs order, so when two marks collide the
  // one placed first is kept.
  std::stable_sort(climbs.begin(), climbs.end(),
                   [](const Climb& a, const Climb& b) { return a.category > b.category; });
  canvas.SetTextAlign(kAlignCenter | kAlignBottom);
  std::vector<CanvasRect> shown;
  for (const Climb& climb : climbs) {
    const double top = metric.distance[climb.endIndex] - metric.distance.front();
    const std::string text =
        std::string(kClimbMarkPrefix) + std::string(CategoryText(climb.category));
    const CanvasSize extent = canvas.TextExtent(text);
    const int x = geometry.X(top), y = geometry.Y(top) - kLabelMargin;
    // Centred on x with its bottom at y; the rounding gives an odd width's spare pixel to the
    // right, so 25 pixels span x-12 to x+13.
    const CanvasRect box{x - extent.cx / 2, y - extent.cy, x + (extent.cx + 1) / 2, y};
    if (std::any_of(shown.begin(), shown.end(), [&](const auto& s) { return Overlap(s, box); })) {
      continue;
    }
    shown.push_back(box);
    canvas.TextOut(x, y, text);
  }
}

// A swatch and the range of every band some interval falls in, at the plot's top right.
void DrawLegend(Canvas& canvas, const ProfileLayout& layout,
                std::span<const GradientInterval> intervals) {
  std::vector<const GradientBand*> shown;
  int widest = 0, lineHeight = 0;
  for (const GradientBand& band : GradientBands()) {
    const bool used = std::any_of(intervals.begin(), intervals.end(),
                                  [&](const auto& i) { return &BandOf(i.gradient) == &band; });
    if (!used) continue;
    shown.push_back(&band);
    const CanvasSize extent = canvas.TextExtent(band.label);
    widest = std::max(widest, extent.cx);
    lineHeight = std::max(lineHeight, extent.cy);
  }
  // The block is a swatch, a margin, the widest label and two more margins wide, so the labels end
  // 2*kLabelMargin before the plot's right edge.
  const int swatchLeft = layout.right - widest - lineHeight - 3 * kLabelMargin;
  int y = layout.TopPixel() + kLabelMargin;
  canvas.SetTextAlign(kAlignLeft | kAlignTop);
  // Walks the bands backwards, putting the steepest climb band at the top and the steepest descent
  // at the bottom.
  for (auto band = shown.rbegin(); band != shown.rend(); ++band) {
    canvas.FillRect({swatchLeft, y, swatchLeft + lineHeight, y + lineHeight},
                    (*band)->colour.ToColorRef());
    canvas.TextOut(swatchLeft + lineHeight + kLabelMargin, y, (*band)->label);
    y += lineHeight + kLabelMargin;
  }
}

}  // namespace

void DrawGradientShading(Canvas& canvas, const ProfileLayout& layout,
                         const ProfileSettings& settings, const CTrack& track,
                         std::span<const double> xValues) {
  // The shading indexes axis values, altitudes and distances by the same point index, so any size
  // mismatch or an empty axis draws nothing.
  if (xValues.empty() || xValues.size() != track.points.altitude.size() ||
      track.points.distance.size() != xValues.size()) {
    return;
  }
  const ShadingGeometry geometry(layout, track, xValues);
  const MetricProfile& metric = geometry.Metric();
  const double length = metric.distance.back() - metric.distance.front();
  const std::vector<GradientInterval> intervals =
      GradientIntervals(metric.distance, metric.altitude, AutomaticIntervalLength(length));
  if (intervals.empty()) return;
  // Shading comes first so that the text is drawn over it; the font, colour and transparent
  // background set next serve all three text steps.
  ShadeIntervals(canvas, geometry, intervals, layout.right);
  canvas.SelectFont(ScaledFont(settings.scaleFont, layout.mx, layout.my, settings.fixedTextSize));
  canvas.SetTextColor(settings.text.ToColorRef());
  canvas.SetTransparentBackground(true);
  LabelIntervals(canvas, geometry, layout, intervals);
  MarkClimbs(canvas, geometry);
  DrawLegend(canvas, layout, intervals);
}

}  // namespace tessaro
