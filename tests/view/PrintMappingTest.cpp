/*
 * Checks that ComputePrintMapping turns a fixed 400 by 300 window into a printer viewport of one
 * hundred window units per inch, scaled by the zoom fraction on each axis and centred on the
 * printable area, with the origin going negative when the drawing is bigger than the page.
 */
#include "view/PrintMapping.h"

#include <gtest/gtest.h>

namespace tessaro {
namespace {

TEST(PrintMappingTest, HundredUnitsPerInchScaledByZoomAndCentred) {
  struct Case {
    const char* what;
    ZoomFactor zoom;
    CanvasSize pixelsPerInch;
    CanvasSize printable;
    CanvasSize viewport;
    CanvasPoint origin;
  };
  // In the first case 400 units are 4 inches, so 4 x 600 = 2400 pixels and the origin is (4800 -
  // 2400) / 2 = 1200; in the third case 400 / 3 = 133.3 truncates to 133 and (401 - 133) / 2 =
  // 134.
  const Case cases[] = {
      {"1:1 at 600 dpi", {}, {600, 600}, {4800, 6600}, {2400, 1800}, {1200, 2400}},
      {"zoom 1/2 by 3/2, page smaller", {1, 2, 3, 2}, {300, 300}, {1000, 1000}, {600, 1350},
       {200, -175}},
      {"truncated sides", {1, 3, 1, 3}, {100, 100}, {401, 301}, {133, 100}, {134, 100}},
      {"zero denominators count as 1:1", {5, 0, 7, 0}, {96, 96}, {384, 288}, {384, 288}, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const PrintMapping mapping =
        ComputePrintMapping({400, 300}, c.zoom, c.pixelsPerInch, c.printable);
    EXPECT_EQ(mapping.windowExtent, (CanvasSize{400, 300}));
    EXPECT_EQ(mapping.viewportExtent, c.viewport);
    EXPECT_EQ(mapping.viewportOrigin, c.origin);
  }
}

}  // namespace
}  // namespace tessaro
