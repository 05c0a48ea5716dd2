/*
 * Draws a track's 100 x 50 thumbnail onto a Canvas and encodes it as a bitmap. DrawTrackThumbnail
 * clears the canvas to white and draws a black divider at x = 50. For a track with points it then
 * draws the plan in red on the left half, scaled from the track's UTM box. The profile follows in
 * red, as vertical bars on the right half, then the markers as white circles outlined in black.
 * ScaleOf computes the profile scale once, and DrawProfile and DrawMarkers share it so that
 * markers land on the bars. MakeTrackThumbnail renders onto a RasterCanvas and passes its image to
 * EncodeThumbnail.
 */
#include "explorer/TrackThumbnail.h"

#include <algorithm>
#include <vector>

#include "explorer/RasterCanvas.h"
#include "explorer/ThumbnailDib.h"
#include "model/CTrack.h"

namespace tessaro {
namespace {

// kHalf is both the width of each half and the full height of the picture.
constexpr int kHalf = 50;  // pixels: each half is kHalf x kHalf
constexpr ColorRef kWhite = 0xFFFFFF;
constexpr ColorRef kBlack = 0x000000;
constexpr ColorRef kRed = 0x0000FF;
// The profile's vertical scale spans at least this range, metres (feet with US units).
constexpr double kLowestTop = 2000.0;
// The profile's vertical range always includes altitude 0.
constexpr double kHighestBottom = 0.0;

// Pixels per unit over `extent`; 0 when the extent is none, so everything sits at one place.
double ScaleOver(double extent) { return extent > 0 ? kHalf / extent : 0.0; }

void DrawPlan(const CTrack& track, Canvas& canvas) {
  const UtmBox& box = track.utmBox;
  const double sx = ScaleOver(box.maxEasting - box.minEasting);
  const double sy = ScaleOver(box.maxNorthing - box.minNorthing);
  // One scale serves both axes so the plan keeps its shape. The smaller scale makes the longer
  // side fit. For 2000 m east by 500 m north, sx = 0.025 and sy = 0.1, so the scale is 0.025 and
  // the northing spans 12.5 pixels. If one extent is 0 the other's scale is used; if both are 0
  // every point lands at (0, 50).
  const double scale = sx == 0 ? sy : (sy == 0 ? sx : std::min(sx, sy));
  std::vector<CanvasPoint> line;
  for (int i = 0; i < track.Count(); ++i) {
    const CanvasPoint p{
        static_cast<int>((track.points.easting[i] - box.minEasting) * scale),
        static_cast<int>(kHalf - (track.points.northing[i] - box.minNorthing) * scale)};
    // Consecutive points that fall on the same pixel are dropped, so the polyline has no
    // zero-length segments.
    if (line.empty() || !(line.back() == p)) line.push_back(p);
  }
  canvas.Polyline(line);
}

struct ProfileScale {
  double horizontal = 0, vertical = 0, bottomAltitude = 0;
};

ProfileScale ScaleOf(const CTrack& track) {
  // The length is the last cumulative distance, or 0 for a track without distances.
  const double length = track.points.distance.empty() ? 0 : track.points.distance.back();
  // The range is widened to at least 0..2000. For altitudes of 300..800 the range is 2000, the
  // vertical scale is 0.025, and the bar at 800 is (800 - 300) * 0.025 = 12 pixels tall, since
  // heights are measured from the track's own minimum.
  const double top = std::max(track.stats.maxAlt, kLowestTop);
  const double bottom = std::min(track.stats.minAlt, kHighestBottom);
  return {ScaleOver(length), ScaleOver(top - bottom), track.stats.minAlt};
}

void DrawProfile(const CTrack& track, const ProfileScale& scale, Canvas& canvas) {
  CanvasPoint last{-1, -1};
  // Bounded by both counts, so a distance array shorter than the track is never overrun.
  for (int i = 0; i < track.Count() && i < static_cast<int>(track.points.distance.size()); ++i) {
    const CanvasPoint p{
        kHalf + static_cast<int>(track.points.distance[i] * scale.horizontal),
        static_cast<int>((track.points.altitude[i] - scale.bottomAltitude) * scale.vertical)};
    // A point at the same pixel as the last one drawn is skipped.
    if (p == last) continue;
    last = p;
    // Each point is a bar rising from the baseline y = kHalf by p.y pixels.
    canvas.MoveTo(p.x, kHalf);
    canvas.LineTo(p.x, kHalf - p.y);
  }
}

void DrawMarkers(const CTrack& track, const ProfileScale& scale, Canvas& canvas) {
  for (const auto& marker : track.markers) {
    const int x = static_cast<int>(marker->distance * scale.horizontal);
    const int h = static_cast<int>((marker->altitude - scale.bottomAltitude) * scale.vertical);
    // A 3 x 3 bounding box around the top of the marker's bar, shifted right by kHalf into the
    // profile half.
    canvas.Ellipse({x + kHalf - 1, kHalf - 1 - h, x + kHalf + 2, kHalf + 2 - h});
  }
}

}  // namespace

void DrawTrackThumbnail(const CTrack& track, Canvas& canvas) {
  canvas.FillRect({0, 0, 2 * kHalf, kHalf}, kWhite);
  canvas.SelectPen({PenStyle::kSolid, 1, kBlack});
  canvas.MoveTo(kHalf, 0);
  canvas.LineTo(kHalf, kHalf);
  // An empty track leaves only the background and the divider.
  if (track.Count() == 0) return;
  canvas.SelectPen({PenStyle::kSolid, 1, kRed});
  DrawPlan(track, canvas);
  const ProfileScale scale = ScaleOf(track);
  DrawProfile(track, scale, canvas);
  canvas.SelectPen({PenStyle::kSolid, 1, kBlack});
  // The white brush fills the circles, so they stand out over the red bars.
  canvas.SelectBrush({kWhite, true});
  DrawMarkers(track, scale, canvas);
}

std::vector<std::uint8_t> MakeTrackThumbnail(const CTrack& track) {
  // The canvas is 100 x 50, the size EncodeThumbnail reads from the image.
  RasterCanvas canvas(kThumbnailWidth, kThumbnailHeight);
  DrawTrackThumbnail(track, canvas);
  return EncodeThumbnail(canvas.Image());
}

}  // namespace tessaro
