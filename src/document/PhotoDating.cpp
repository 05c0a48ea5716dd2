/*
 * Dates a photo file. A name ending in jpg or jpeg is opened for its EXIF block: its date text is
 * split into six fixed-width fields and read as local time, and its GPS position is kept. Without
 * a usable EXIF date, the file's creation time is used.
 */
#include "document/PhotoDating.h"

#include <array>
#include <charconv>

#include "base/FileTime.h"
#include "base/LocalTime.h"

namespace tessaro {
namespace {

constexpr std::string_view kJpegEndings[] = {"jpg", "jpeg"};
// "YYYY:MM:DD HH:MM:SS": each field's place and width.
struct Field {
  std::size_t at, width;
};
constexpr std::array<Field, 6> kExifDateFields{{{0, 4}, {5, 2}, {8, 2}, {11, 2}, {14, 2}, {17, 2}}};
constexpr std::string_view kExifDateSeparators = ":: ::";
constexpr std::size_t kExifDateLength = 19;

std::optional<int> Digits(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole field must parse with nothing left over, so a space or a letter in it rejects the
  // date.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// ASCII-only, so the test does not depend on the locale.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

bool IsJpegName(const std::filesystem::path& file) {
  std::string name = file.filename().string();
  for (char& c : name) c = Lower(c);
  for (const std::string_view ending : kJpegEndings) {
    // Matched on the lowered whole name without needing a dot, so "photo.JPG" and "IMG.JPEG" both
    // count.
    if (name.ends_with(ending)) return true;
  }
  return false;
}

std::optional<std::int64_t> ExifDateSeconds(std::string_view text) {
  if (text.size() != kExifDateLength) return std::nullopt;
  std::array<int, kExifDateFields.size()> values{};
  for (std::size_t i = 0; i < kExifDateFields.size(); ++i) {
    const Field field = kExifDateFields[i];
    // Each field after the year must follow its separator: the hour starts at 11, so text[10] must
    // be the space.
    if (i > 0 && text[field.at - 1] != kExifDateSeparators[i - 1]) return std::nullopt;
    const auto value = Digits(text.substr(field.at, field.width));
    if (!value) return std::nullopt;
    values[i] = *value;
  }
  return LocalSeconds({values[0], values[1], values[2], values[3], values[4], values[5]});
}

PhotoFacts DatePhoto(const std::filesystem::path& file) {
  PhotoFacts facts;
  std::optional<std::int64_t> exifTime;
  if (IsJpegName(file)) {
    if (const auto block = ExifBlock::Read(file)) {
      exifTime = ExifDateSeconds(block->DateTaken());
      // The position is kept even when the date text is unusable.
      facts.position = block->Position();
    }
  }
  facts.time = exifTime ? *exifTime : FileCreationTime(file);
  return facts;
}

}  // namespace tessaro
