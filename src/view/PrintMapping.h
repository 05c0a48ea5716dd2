#pragma once
// How a page shows the profile: the window's layout, W x H logical units, is stretched so
// that 100 logical units print as one inch (times the container's zoom) and centred on the
// printable area. Logical (x, y) lands on the device at
// viewportOrigin + (x, y) x viewportExtent / windowExtent.

#include "view/Canvas.h"

namespace tessaro {

// The zoom of the document's container; 1:1 when the document is not embedded.
struct ZoomFactor {
  int numeratorX = 1;
  int denominatorX = 1;
  int numeratorY = 1;
  int denominatorY = 1;
};

struct PrintMapping {
  CanvasSize windowExtent;     // logical units: the view's client size
  CanvasSize viewportExtent;   // device pixels
  CanvasPoint viewportOrigin;  // device pixels from the printable area's top-left corner
  friend bool operator==(const PrintMapping&, const PrintMapping&) = default;
};

// `clientSize` in screen pixels; `pixelsPerInch` and `printableSize` of the device (pixels).
// Viewport side = client side x numerator x pixels per inch / (denominator x 100), truncated;
// origin = (printable side - viewport side) / 2, truncated towards zero (negative when the
// profile is larger than the page). A zoom with a denominator of 0 or less counts as 1:1.
PrintMapping ComputePrintMapping(CanvasSize clientSize, ZoomFactor zoom, CanvasSize pixelsPerInch,
                                 CanvasSize printableSize);

}  // namespace tessaro
