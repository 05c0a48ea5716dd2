/*
 * Turns a TIFF block into an ExifBlock. ExifDirectoryWalk follows the chain of directories from
 * the header, then the Exif and Interoperability sub-directories whose offsets it found on the
 * way, storing the text of every known tag into the block. It reads the GPS directory only for the
 * position. A shared set of visited offsets keeps any directory from being read twice, so loops
 * between offsets end. Lookups by tag, by name and for the date then read the stored texts.
 */
#include "document/exif/ExifBlock.h"

#include <set>

#include "document/exif/ExifEntry.h"
#include "document/exif/ExifTagTable.h"
#include "document/exif/JpegExifSegment.h"
#include "document/exif/TiffView.h"

namespace tessaro {
namespace {

constexpr std::uint64_t kEntrySize = 12;
constexpr std::uint64_t kCountSize = 2;
constexpr double kMinutesPerDegree = 60;
constexpr double kSecondsPerDegree = 3600;
constexpr double kMostLatitude = 90;
constexpr double kMostLongitude = 180;

namespace gps_tag {
constexpr std::uint16_t kLatitudeRef = 1;
constexpr std::uint16_t kLatitude = 2;
constexpr std::uint16_t kLongitudeRef = 3;
constexpr std::uint16_t kLongitude = 4;
}  // namespace gps_tag

// The entries of one directory that fit in the block, and the offset of the next one.
struct Directory {
  std::vector<ExifEntry> entries;
  std::uint32_t next = 0;
};

// Layout: a 2-byte count, 12-byte entries, then the 4-byte next offset. A directory at 8 with 3
// entries has entries at 10, 22 and 34 and its next offset at 46. Entries that do not fit are
// skipped, not fatal. A next offset outside the block reads as 0, which ends the chain.
Directory ReadDirectory(const TiffView& view, std::uint64_t offset) {
  Directory directory;
  const auto count = view.Read16(offset);
  if (!count) return directory;
  const std::uint64_t first = offset + kCountSize;
  for (std::uint64_t i = 0; i < *count; ++i) {
    if (auto entry = ExifEntry::Read(view, first + i * kEntrySize)) {
      directory.entries.push_back(*entry);
    }
  }
  directory.next = view.Read32(first + *count * kEntrySize).value_or(0);
  return directory;
}

// Degrees from the three rationals degrees, minutes, seconds.
std::optional<double> Degrees(const TiffView& view, const ExifEntry& entry) {
  const auto degrees = entry.Rational(view, 0);
  const auto minutes = entry.Rational(view, 1);
  const auto seconds = entry.Rational(view, 2);
  if (!degrees || !minutes || !seconds) return std::nullopt;
  // 40, 25 and 30 give 40 + 25/60 + 30/3600 = 40.425 degrees.
  return *degrees + *minutes / kMinutesPerDegree + *seconds / kSecondsPerDegree;
}

// The first byte of the value, such as 'N'; '\0' when the entry has no values or they cannot be
// read.
char Reference(const TiffView& view, const ExifEntry& entry) {
  const auto bytes = view.Bytes(entry.valuesOffset, 1);
  return bytes && entry.count > 0 ? static_cast<char>((*bytes)[0]) : '\0';
}

std::optional<ExifPosition> GpsPosition(const TiffView& view, const Directory& directory) {
  std::optional<double> latitude, longitude;
  char latitudeRef = '\0', longitudeRef = '\0';
  // A repeated tag overwrites the earlier one.
  for (const ExifEntry& entry : directory.entries) {
    switch (entry.tag) {
      case gps_tag::kLatitudeRef: latitudeRef = Reference(view, entry); break;
      case gps_tag::kLatitude: latitude = Degrees(view, entry); break;
      case gps_tag::kLongitudeRef: longitudeRef = Reference(view, entry); break;
      case gps_tag::kLongitude: longitude = Degrees(view, entry); break;
      default: break;
    }
  }
  const bool north = latitudeRef == 'N', south = latitudeRef == 'S';
  const bool east = longitudeRef == 'E', west = longitudeRef == 'W';
  // Both a value and a recognised reference letter are needed; any other letter drops the
  // position.
  if (!latitude || !longitude || !(north || south) || !(east || west)) return std::nullopt;
  // The rationals are unsigned, so only the upper bound can be exceeded; the sign comes from the
  // reference letter below.
  if (*latitude > kMostLatitude || *longitude > kMostLongitude) return std::nullopt;
  return ExifPosition{south ? -*latitude : *latitude, west ? -*longitude : *longitude};
}

}  // namespace

// Walks the directories of one block, reading each at most once.
class ExifDirectoryWalk {
 public:
  ExifDirectoryWalk(const TiffView& view, ExifBlock& block) : view_(view), block_(block) {}

  void Run() {
    // A missing header offset gives 0, which reads nothing from the chain.
    std::uint32_t offset = view_.FirstDirectory().value_or(0);
    for (int read = 0; offset != 0 && read < ExifBlock::kMostChainedDirectories; ++read) {
      // An offset already read stops the chain, so a loop back ends it.
      if (!visited_.insert(offset).second) break;
      const Directory directory = ReadDirectory(view_, offset);
      Store(directory);
      offset = directory.next;
    }
    // These run only after the chain, because their offsets are collected while its directories
    // are stored.
    ReadSubDirectory(exif_tag::kExifOffset);
    ReadSubDirectory(exif_tag::kInteroperabilityOffset);
    // The GPS directory is not stored: its tags feed only the position, never values_.
    if (const auto gps = SubDirectoryOffset(exif_tag::kGpsInfo); gps && visited_.insert(*gps).second) {
      block_.position_ = GpsPosition(view_, ReadDirectory(view_, *gps));
    }
  }

 private:
  // The main image's value wins over the thumbnail's, which comes later in the chain.
  void Store(const Directory& directory) {
    const auto tags = KnownExifTags();
    for (const ExifEntry& entry : directory.entries) {
      const auto index = ExifTagIndex(entry.tag);
      // Unknown tags are skipped. A tag already set keeps its first value, so an offset tag is
      // recorded only the first time it is seen.
      if (!index || block_.values_[*index]) continue;
      block_.values_[*index] = ExifValueText(view_, entry, tags[*index].rendering);
      // Number gives none for a non-number type, and SubDirectoryOffset hands that none back, so
      // such a sub-directory is not read.
      if (IsSubDirectoryTag(entry.tag)) offsets_.emplace_back(entry.tag, entry.Number(view_));
    }
  }

  static bool IsSubDirectoryTag(std::uint16_t tag) {
    return tag == exif_tag::kExifOffset || tag == exif_tag::kInteroperabilityOffset ||
           tag == exif_tag::kGpsInfo;
  }

  std::optional<std::uint32_t> SubDirectoryOffset(std::uint16_t tag) const {
    for (const auto& [owner, offset] : offsets_) {
      if (owner == tag) return offset;
    }
    return std::nullopt;
  }

  void ReadSubDirectory(std::uint16_t tag) {
    const auto offset = SubDirectoryOffset(tag);
    if (offset && visited_.insert(*offset).second) Store(ReadDirectory(view_, *offset));
  }

  const TiffView& view_;
  ExifBlock& block_;
  std::set<std::uint32_t> visited_;
  std::vector<std::pair<std::uint16_t, std::optional<std::uint32_t>>> offsets_;
};

// One empty slot per known tag, so values_ can be indexed by ExifTagIndex.
ExifBlock::ExifBlock() : values_(KnownExifTags().size()) {}

std::optional<ExifBlock> ExifBlock::Parse(std::span<const std::uint8_t> tiff) {
  const std::optional<TiffView> view = TiffView::Open(tiff);
  if (!view) return std::nullopt;
  // A valid header with no readable directories still yields a block, with no values and no
  // position.
  ExifBlock block;
  ExifDirectoryWalk(*view, block).Run();
  return block;
}

std::optional<ExifBlock> ExifBlock::Read(const std::filesystem::path& path) {
  const std::optional<std::vector<std::uint8_t>> tiff = ReadJpegExifSegment(path);
  if (!tiff) return std::nullopt;
  return Parse(*tiff);
}

std::optional<std::string> ExifBlock::ValueOf(std::uint16_t tag) const {
  const auto index = ExifTagIndex(tag);
  // An unknown tag gives none just as an unheld one does.
  return index ? values_[*index] : std::nullopt;
}

std::optional<std::string> ExifBlock::Value(std::string_view name) const {
  const auto tags = KnownExifTags();
  for (std::size_t i = 0; i < tags.size(); ++i) {
    if (tags[i].name == name) return values_[i];
  }
  return std::nullopt;
}

std::string ExifBlock::Describe() const {
  const auto tags = KnownExifTags();
  std::string text;
  for (std::size_t i = 0; i < tags.size(); ++i) {
    if (values_[i]) text += std::string(tags[i].name) + "=" + *values_[i] + "\n";
  }
  return text;
}

std::string ExifBlock::DateTaken() const {
  for (const std::uint16_t tag :
       {exif_tag::kDateTimeOriginal, exif_tag::kDateTimeDigitized, exif_tag::kDateTime}) {
    // An empty date falls through to the next tag.
    if (auto date = ValueOf(tag); date && !date->empty()) return *date;
  }
  return {};
}

}  // namespace tessaro
