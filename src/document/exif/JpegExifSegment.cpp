/*
 * Scans a JPEG file segment by segment from its start marker. SegmentReader yields marker codes
 * and segment lengths. ReadJpegExifSegment seeks past every segment except APP1, and reads APP1
 * payloads until one begins with the Exif signature. A read that runs out of file ends the search
 * with none.
 */
#include "document/exif/JpegExifSegment.h"

#include <array>
#include <fstream>
#include <string_view>

namespace tessaro {
namespace {

constexpr std::uint8_t kMarkerStart = 0xFF;
constexpr std::uint8_t kStartOfImage = 0xD8;
constexpr std::uint8_t kEndOfImage = 0xD9;
constexpr std::uint8_t kStartOfScan = 0xDA;
constexpr std::uint8_t kApp1 = 0xE1;
constexpr std::uint8_t kTemporary = 0x01;
constexpr std::uint8_t kFirstRestart = 0xD0;
constexpr std::uint8_t kLastRestart = 0xD7;
constexpr std::uint16_t kLengthFieldSize = 2;
constexpr std::string_view kExifSignature{"Exif\0\0", 6};

// TEM and RST0 to RST7 stand alone, with no length field after them.
bool HasNoLength(std::uint8_t marker) {
  return marker == kTemporary || (marker >= kFirstRestart && marker <= kLastRestart);
}

class SegmentReader {
 public:
  explicit SegmentReader(const std::filesystem::path& path) : file_(path, std::ios::binary) {}

  // FF D8 must be the first two bytes. A file that fails to open yields no bytes and is rejected
  // here.
  bool StartsImage() { return Byte() == kMarkerStart && Byte() == kStartOfImage; }

  // The next marker code, past any fill bytes; none at the end or on a byte that is no marker.
  std::optional<std::uint8_t> NextMarker() {
    if (Byte() != kMarkerStart) return std::nullopt;
    std::optional<std::uint8_t> code = Byte();
    while (code == kMarkerStart) code = Byte();
    return code;
  }

  std::optional<std::uint16_t> Length() {
    const auto high = Byte();
    const auto low = Byte();
    if (!high || !low) return std::nullopt;
    // Big-endian and counting its own two bytes: 0x0010 leaves 14 bytes of payload, and anything
    // below 2 is rejected.
    const std::uint16_t length = static_cast<std::uint16_t>(*high << 8 | *low);
    if (length < kLengthFieldSize) return std::nullopt;
    return static_cast<std::uint16_t>(length - kLengthFieldSize);
  }

  std::optional<std::vector<std::uint8_t>> Read(std::uint16_t size) {
    std::vector<std::uint8_t> bytes(size);
    if (!file_.read(reinterpret_cast<char*>(bytes.data()), size)) return std::nullopt;
    return bytes;
  }

  bool Skip(std::uint16_t size) { return static_cast<bool>(file_.seekg(size, std::ios::cur)); }

 private:
  std::optional<std::uint8_t> Byte() {
    const int byte = file_.get();
    if (byte == std::char_traits<char>::eof()) return std::nullopt;
    return static_cast<std::uint8_t>(byte);
  }

  std::ifstream file_;
};

bool IsExif(const std::vector<std::uint8_t>& payload) {
  return payload.size() >= kExifSignature.size() &&
         std::string_view(reinterpret_cast<const char*>(payload.data()), kExifSignature.size()) ==
             kExifSignature;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> ReadJpegExifSegment(const std::filesystem::path& path) {
  SegmentReader reader(path);
  if (!reader.StartsImage()) return std::nullopt;
  while (true) {
    const auto marker = reader.NextMarker();
    if (!marker || *marker == kStartOfScan || *marker == kEndOfImage) return std::nullopt;
    // A standalone marker has no length, so the next marker follows at once.
    if (HasNoLength(*marker)) continue;
    const auto length = reader.Length();
    if (!length) return std::nullopt;
    if (*marker != kApp1) {
      if (!reader.Skip(*length)) return std::nullopt;
      continue;
    }
    auto payload = reader.Read(*length);
    if (!payload) return std::nullopt;
    // An APP1 that is not EXIF, such as XMP, is passed over and the search goes on.
    if (IsExif(*payload)) {
      // Dropping the 6 signature bytes puts the TIFF header at index 0, which is where the TIFF
      // offsets count from.
      payload->erase(payload->begin(), payload->begin() + kExifSignature.size());
      return payload;
    }
  }
}

}  // namespace tessaro
