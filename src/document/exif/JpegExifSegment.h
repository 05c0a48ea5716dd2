#pragma once
// Finds the EXIF block of a JPEG file by walking its segment headers, so that only the
// headers before the image data are read, never the whole file.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace tessaro {

// The TIFF structure after "Exif\0\0" in the first APP1 segment that holds one; none when
// the file cannot be opened, is not a JPEG, or reaches its image data (SOS) or its end first.
std::optional<std::vector<std::uint8_t>> ReadJpegExifSegment(const std::filesystem::path& path);

}  // namespace tessaro
