#pragma once
// What the EXIF block of a photo says: the value text of every known tag it holds, and the
// GPS position when it has one.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tessaro {

// The string table's "No puedo encontrar información EXIF en la imagen".
inline constexpr int kNoExifMessage = 62456;

struct ExifPosition {
  double latitude = 0;   // degrees, north positive
  double longitude = 0;  // degrees, east positive
};

class ExifBlock {
 public:
  // Reads the TIFF structure that follows "Exif\0\0" in a JPEG's APP1 segment: the chain of
  // directories from IFD0 (ending at a repeated offset or after kMostChainedDirectories),
  // the Exif, Interoperability and GPS sub-directories. None when it has no TIFF header.
  static std::optional<ExifBlock> Parse(std::span<const std::uint8_t> tiff);
  // The block of the JPEG file at `path`; none when the file cannot be read or holds none.
  static std::optional<ExifBlock> Read(const std::filesystem::path& path);

  // The value text of the tag called `name`; none when the block does not hold it.
  std::optional<std::string> Value(std::string_view name) const;
  // One "Name=value\n" line per tag held, in the order of KnownExifTags.
  std::string Describe() const;
  // When the photo was taken as the camera wrote it ("YYYY:MM:DD HH:MM:SS"):
  // DateTimeOriginal, else DateTimeDigitized, else DateTime; empty when it has none.
  std::string DateTaken() const;
  const std::optional<ExifPosition>& Position() const { return position_; }

  static constexpr int kMostChainedDirectories = 8;

 private:
  friend class ExifDirectoryWalk;
  ExifBlock();
  std::optional<std::string> ValueOf(std::uint16_t tag) const;

  std::vector<std::optional<std::string>> values_;  // parallel to KnownExifTags
  std::optional<ExifPosition> position_;
};

}  // namespace tessaro
