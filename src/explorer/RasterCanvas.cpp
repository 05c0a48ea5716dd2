/*
 * Draws into an in-memory RGB image, white at the start, by setting pixels one at a time. SetPixel
 * clips to the image and is the only writer. The pen draws lines and outlines through PenPixel,
 * and the brush fills. LineTo uses Bresenham's algorithm; Polyline, Polygon and Rectangle build on
 * it and leave the current position as they found it.
 */
#include "explorer/RasterCanvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace tessaro {

RasterCanvas::RasterCanvas(int width, int height) {
  image_.width = width;
  image_.height = height;
  // 0xFF in every channel starts the image white.
  image_.rgb.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * RgbImage::kChannels,
                    0xFF);
}

void RasterCanvas::SetPixel(int x, int y, ColorRef color) {
  if (x < 0 || y < 0 || x >= image_.width || y >= image_.height) return;
  const Rgb rgb = Rgb::FromColorRef(color);
  const size_t i =
      (static_cast<size_t>(y) * static_cast<size_t>(image_.width) + static_cast<size_t>(x)) *
      RgbImage::kChannels;
  image_.rgb[i] = rgb.r;
  image_.rgb[i + 1] = rgb.g;
  image_.rgb[i + 2] = rgb.b;
}

void RasterCanvas::PenPixel(int x, int y) {
  if (pen_.style != PenStyle::kNull) SetPixel(x, y, pen_.color);
}

// Bresenham's line, the end point left out as GDI leaves it.
void RasterCanvas::LineTo(int x, int y) {
  int cx = position_.x, cy = position_.y;
  // dy is kept negative so one error term serves both axes. The loop stops on reaching the end
  // point, before drawing it.
  const int dx = std::abs(x - cx), dy = -std::abs(y - cy);
  const int sx = cx < x ? 1 : -1, sy = cy < y ? 1 : -1;
  int error = dx + dy;
  while (cx != x || cy != y) {
    PenPixel(cx, cy);
    const int twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      cx += sx;
    }
    if (twice <= dx) {
      error += dx;
      cy += sy;
    }
  }
  position_ = {x, y};
}

void RasterCanvas::Polyline(std::span<const CanvasPoint> points) {
  if (points.empty()) return;
  const CanvasPoint kept = position_;
  MoveTo(points.front().x, points.front().y);
  for (const CanvasPoint& p : points.subspan(1)) LineTo(p.x, p.y);
  // Restoring the position means a Polyline does not move the start of a following LineTo.
  position_ = kept;
}

void RasterCanvas::Polygon(std::span<const CanvasPoint> points) {
  if (points.empty()) return;
  Polyline(points);
  const CanvasPoint kept = position_;
  MoveTo(points.back().x, points.back().y);
  // Closes the outline. LineTo leaves out the front point, which the first segment already drew.
  LineTo(points.front().x, points.front().y);
  position_ = kept;
}

void RasterCanvas::Ellipse(const CanvasRect& box) {
  // Centre and radii are measured between pixel centres: a box from 0 to 10 gives a centre of 4.5
  // and a radius of 4.5.
  const double cx = (box.left + box.right - 1) / 2.0, cy = (box.top + box.bottom - 1) / 2.0;
  const double rx = (box.right - box.left - 1) / 2.0, ry = (box.bottom - box.top - 1) / 2.0;
  for (int y = box.top; y < box.bottom; ++y) {
    for (int x = box.left; x < box.right; ++x) {
      const double u = rx > 0 ? (x - cx) / rx : 0, v = ry > 0 ? (y - cy) / ry : 0;
      const double r = u * u + v * v;
      if (r > 1.0 + 1e-9) continue;
      // The outline: a pixel of the disc with a neighbour outside it.
      const double inner = rx > 1 && ry > 1 ? (1 - 1 / std::min(rx, ry)) : 0;
      // With radius 4.5, inner is 1 - 1/4.5 ≈ 0.78. Pixels with r from about 0.60 up to 1 take the
      // pen; those further in take the brush unless it is hollow.
      if (r >= inner * inner) {
        PenPixel(x, y);
      } else if (!brush_.hollow) {
        SetPixel(x, y, brush_.color);
      }
    }
  }
}

void RasterCanvas::Rectangle(const CanvasRect& box) {
  if (!brush_.hollow) FillRect(box, brush_.color);
  // The corners sit on the last row and column inside the box, so the outline covers the edge
  // pixels FillRect filled.
  const CanvasPoint corners[] = {{box.left, box.top},
                                 {box.right - 1, box.top},
                                 {box.right - 1, box.bottom - 1},
                                 {box.left, box.bottom - 1}};
  Polygon(corners);
}

void RasterCanvas::FillRect(const CanvasRect& box, ColorRef color) {
  for (int y = box.top; y < box.bottom; ++y) {
    for (int x = box.left; x < box.right; ++x) SetPixel(x, y, color);
  }
}

}  // namespace tessaro
