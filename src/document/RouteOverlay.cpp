/*
 * Draws a marker's overlay onto a canvas of the orthophoto's size. It paints a dashed cross
 * through the centre, the track's points inside a metre window around the marker as thick lines
 * with arrow heads on long segments, and the marker's comment beside the centre. OverlayWindow
 * fixes the window once and maps each easting and northing to a pixel, while DrawTrack walks the
 * points in order and breaks the line wherever it leaves the window.
 */
#include "document/RouteOverlay.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "document/WmsRequest.h"
#include "model/CFotos.h"
#include "model/CTrack.h"

namespace tessaro {
namespace {

constexpr CanvasPoint kCentre{kOrthophotoWidth / 2, kOrthophotoHeight / 2};
constexpr CanvasPoint kLabelOffset{5, -17};  // pixels from the centre
constexpr int kTrackPenWidth = 2;
constexpr double kArrowLength = 15;                   // pixels from the tip back to the base
constexpr double kArrowHalfBase = 7.5;                // pixels: a right angle at the tip
// 45 pixels, so a head appears only on a segment longer than three heads.
constexpr double kArrowedSegment = 3 * kArrowLength;  // shorter segments get no head

// The map window in metres and its scale to pixels.
class OverlayWindow {
 public:
  explicit OverlayWindow(const CFotos& marker)
      : minEasting_(std::trunc(marker.easting - kHalfWindowEasting)),
        maxEasting_(std::trunc(marker.easting + kHalfWindowEasting)),
        minNorthing_(std::trunc(marker.northing - kHalfWindowNorthing)),
        maxNorthing_(std::trunc(marker.northing + kHalfWindowNorthing)),
        scale_(std::min(kOrthophotoWidth / (maxEasting_ - minEasting_),
                        kOrthophotoHeight / (maxNorthing_ - minNorthing_))) {}

  bool Holds(double easting, double northing) const {
    return easting >= minEasting_ && easting <= maxEasting_ && northing >= minNorthing_ &&
           northing <= maxNorthing_;
  }
  CanvasPoint Pixel(double easting, double northing) const {
    return {static_cast<int>((easting - minEasting_) * scale_),
            static_cast<int>((maxNorthing_ - northing) * scale_)};
  }

 private:
  double minEasting_, maxEasting_, minNorthing_, maxNorthing_;
  double scale_;  // pixels per metre
};

void DrawCross(Canvas& canvas, ColorRef colour) {
  canvas.SelectPen({PenStyle::kDash, 1, colour});
  canvas.MoveTo(0, kCentre.y);
  canvas.LineTo(kOrthophotoWidth, kCentre.y);
  canvas.MoveTo(kCentre.x, 0);
  canvas.LineTo(kCentre.x, kOrthophotoHeight);
}

// A filled head with its tip at `to`, pointing along the segment from `from`.
void DrawArrowHead(Canvas& canvas, CanvasPoint from, CanvasPoint to, ColorRef colour) {
  const double dx = to.x - from.x, dy = to.y - from.y;
  const double length = std::hypot(dx, dy);
  const double ux = dx / length, uy = dy / length;
  // Going from (100,100) to (150,100), the tip is (150,100), the base centre is (135,100), and the
  // corners are (135,107) and (135,92) after truncation.
  const double baseX = to.x - kArrowLength * ux, baseY = to.y - kArrowLength * uy;
  const CanvasPoint head[] = {
      to,
      {static_cast<int>(baseX - kArrowHalfBase * uy),
       static_cast<int>(baseY + kArrowHalfBase * ux)},
      {static_cast<int>(baseX + kArrowHalfBase * uy),
       static_cast<int>(baseY - kArrowHalfBase * ux)},
  };
  canvas.SelectPen({PenStyle::kSolid, 1, colour});
  canvas.SelectBrush({colour, false});
  canvas.Polygon(head);
}

// Each run of points inside the window is one line; leaving the window ends the run.
void DrawTrack(Canvas& canvas, const TrackPoints& points, const OverlayWindow& window,
               const OverlayColours& colours) {
  const Pen trackPen{PenStyle::kSolid, kTrackPenWidth, colours.curve};
  bool inRun = false;
  CanvasPoint last;
  for (size_t i = 0; i < points.easting.size(); ++i) {
    const double easting = points.easting[i], northing = points.northing[i];
    if (!window.Holds(easting, northing)) {
      inRun = false;
      continue;
    }
    const CanvasPoint pixel = window.Pixel(easting, northing);
    // Points landing on the same pixel are skipped, so no zero-length segment reaches
    // DrawArrowHead's division.
    if (inRun && pixel == last) continue;
    // Reselected on each point because DrawArrowHead leaves its own thin pen selected.
    canvas.SelectPen(trackPen);
    if (inRun) {
      canvas.MoveTo(last.x, last.y);
      canvas.LineTo(pixel.x, pixel.y);
      if (std::hypot(pixel.x - last.x, pixel.y - last.y) > kArrowedSegment) {
        DrawArrowHead(canvas, last, pixel, colours.text);
      }
    }
    inRun = true;
    last = pixel;
  }
}

}  // namespace

void DrawRouteOverlay(Canvas& canvas, const TrackPoints& points, const CFotos& marker,
                      const OverlayColours& colours) {
  DrawCross(canvas, colours.axes);
  DrawTrack(canvas, points, OverlayWindow(marker), colours);
  canvas.SetTransparentBackground(true);
  canvas.SetTextColor(colours.axes);
  // The label sits 5 pixels right of and 17 above the centre, drawn over a transparent background
  // in the axes colour.
  canvas.TextOut(kCentre.x + kLabelOffset.x, kCentre.y + kLabelOffset.y, marker.comment);
}

}  // namespace tessaro
