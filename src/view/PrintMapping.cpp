/*
 * Works out the extents and origin that print the profile at 100 logical units per inch, scaled by
 * the zoom and centred on the printable area.
 */
#include "view/PrintMapping.h"

#include <cstdint>

namespace tessaro {
namespace {

constexpr std::int64_t kLogicalUnitsPerInch = 100;

int ViewportSide(int clientSide, int numerator, int denominator, int pixelsPerInch) {
  if (denominator <= 0) numerator = denominator = 1;
  // 64-bit arithmetic keeps the product from overflowing; e.g. client 800, zoom 1:1 and 600 dpi
  // give 800 x 600 / 100 = 4800.
  return static_cast<int>(std::int64_t{clientSide} * numerator * pixelsPerInch /
                          (std::int64_t{denominator} * kLogicalUnitsPerInch));
}

}  // namespace

PrintMapping ComputePrintMapping(CanvasSize clientSize, ZoomFactor zoom, CanvasSize pixelsPerInch,
                                 CanvasSize printableSize) {
  PrintMapping mapping;
  mapping.windowExtent = clientSize;
  mapping.viewportExtent = {
      ViewportSide(clientSize.cx, zoom.numeratorX, zoom.denominatorX, pixelsPerInch.cx),
      ViewportSide(clientSize.cy, zoom.numeratorY, zoom.denominatorY, pixelsPerInch.cy)};
  // A printable width of 5000 with that viewport then gives an origin of 100.
  mapping.viewportOrigin = {(printableSize.cx - mapping.viewportExtent.cx) / 2,
                            (printableSize.cy - mapping.viewportExtent.cy) / 2};
  return mapping;
}

}  // namespace tessaro
