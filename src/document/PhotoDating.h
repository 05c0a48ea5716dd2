#pragma once
// When and where a photo was taken, as far as its file tells.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

#include "document/exif/ExifBlock.h"

namespace tessaro {

struct PhotoFacts {
  std::int64_t time = 0;                // seconds since 1970
  std::optional<ExifPosition> position;  // degrees on WGS 84, from the EXIF GPS block
};

// A JPEG by its name: ending in "jpg" or "jpeg", in any case.
bool IsJpegName(const std::filesystem::path& file);

// The time of an EXIF date text "YYYY:MM:DD HH:MM:SS", read as local time; none when it is
// not of that form or not a valid date from 1970 on.
std::optional<std::int64_t> ExifDateSeconds(std::string_view text);

// A JPEG is dated by its EXIF date (DateTimeOriginal, DateTimeDigitized, DateTime); any
// other file, and a JPEG without a valid EXIF date, by the file's creation time.
PhotoFacts DatePhoto(const std::filesystem::path& file);

}  // namespace tessaro
