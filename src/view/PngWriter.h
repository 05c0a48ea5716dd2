#pragma once
// The two PNG files the program writes: the profile image (true colour) and the 4-colour
// palette images of the route sheet. Both are composed in memory with libpng at zlib level 9
// and then replace the target in one step, so a failure never leaves a partial file.
// A libpng error prints "libpng error: <text>" on the standard error stream; every failure
// returns false with the target untouched, and the caller tells the user.

#include <array>
#include <filesystem>

#include "settings/Rgb.h"
#include "view/RgbImage.h"

namespace tessaro {

// The palette images' fixed text chunks.
inline constexpr const char* kPaletteImageTitle = "Perfil";
inline constexpr const char* kPaletteImageAuthor = "Tessaro";
inline constexpr const char* kPaletteImageDescription = "<long text>";

// Chunks: IHDR (8-bit RGB, no interlace), bKGD = `background` (each 8-bit component as a
// 16-bit value), tRNS = `background` when `transparent`, IDAT, IEND.
// False when `image` is not valid or the file cannot be written.
bool WriteRgbPng(const std::filesystem::path& path, const RgbImage& image, ColorRef background,
                 bool transparent);

// Each pixel becomes the index of the first of the four colours it equals exactly, or 0 (the
// background) when it equals none. Chunks: IHDR (2-bit palette, no interlace), PLTE (the four
// colours), tEXt "Title", tEXt "Author", zTXt "Description", bKGD (index 0), tRNS (index 0
// fully transparent) when `transparent`, IDAT, IEND.
// False when `image` is not valid or the file cannot be written.
bool WritePalettePng(const std::filesystem::path& path, const RgbImage& image,
                     const std::array<ColorRef, 4>& palette, bool transparent);

}  // namespace tessaro
