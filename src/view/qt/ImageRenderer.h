#pragma once
// The profile as a picture: drawn off screen into a 24-bit image, the way image files and
// one-shot command-line renders get it.

#include <QImage>

#include <functional>

#include "settings/Rgb.h"
#include "view/Canvas.h"
#include "view/RgbImage.h"

namespace tessaro {

// A width x height image (pixels) filled with `background`, then drawn on by `draw` through a
// fresh canvas in GDI's default state. An empty (invalid) image when either side is not
// positive or the memory cannot be had; the caller reports that. Needs a QGuiApplication
// (see HeadlessGui).
RgbImage RenderToRgbImage(int width, int height, ColorRef background,
                          const std::function<void(Canvas&)>& draw);

// The pixels of `image` (any format; an alpha channel is dropped); empty for a null image.
RgbImage ToRgbImage(const QImage& image);

}  // namespace tessaro
