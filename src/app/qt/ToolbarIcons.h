#pragma once
// The toolbar's own icons, drawn here rather than shipped as images: the printer, the three
// curve styles and the two series overlays.

#include <QIcon>

#include "view/ProfileSettings.h"

namespace tessaro {

QIcon PrinterIcon();
QIcon CurveStyleIcon(CurveStyle style);
// kOverlaySpeed or kOverlaySlope.
QIcon OverlayIcon(int overlayMode);

}  // namespace tessaro
