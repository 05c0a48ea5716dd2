#pragma once
// The reduced copies of photos that web pages show in place of the camera's full size.

#include <filesystem>

namespace tessaro {

// Writes `copy`, a JPEG of the picture in `photo` (any format Qt reads, turned upright by
// its EXIF orientation) scaled smoothly to `width` pixels wide, its proportions kept.
// False, nothing written, when `photo` is no picture or `copy` cannot be written. Safe on
// any thread.
bool WriteReducedPhoto(const std::filesystem::path& photo, const std::filesystem::path& copy,
                       int width);

}  // namespace tessaro
