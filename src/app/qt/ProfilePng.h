#pragma once
// Renders a track's profile to a PNG file without a window (the one-shot command line).

#include <filesystem>
#include <optional>

#include "app/CPersonalCommandLine.h"

namespace tessaro {

class CTrack;

// Draws the profile at `size` (none: the configured image size) in `style` (none: the
// stored one) and writes it atomically; false, with the user told why, when the image
// cannot be made or written.
bool RenderProfilePng(CTrack& track, const std::filesystem::path& png,
                      std::optional<ImageSize> size, std::optional<CurveStyle> style = {});

}  // namespace tessaro
