/*
 * Builds EXIF test data in a chosen byte order. Ascii, Short, Rationals and Gps collect entries
 * per directory. Tiff copies them, adds link entries to the sub-directories in use and computes
 * where each directory starts. It then writes every directory in enum order, followed by a values
 * area for data longer than four bytes. Jpeg wraps the result in a small JPEG with APP0, APP1,
 * quantisation and scan segments.
 */
#include "document/exif/ExifFixture.h"

#include <cmath>

namespace tessaro::testing {
namespace {

// TIFF field type codes.
constexpr std::uint16_t kAsciiType = 2, kShortType = 3, kLongType = 4, kRationalType = 5;
// Which directory points to which, by which tag.
struct Link {
  ExifFixture::Directory from, to;
  std::uint16_t tag;
};
// 0x8769, 0x8825 and 0xA005 are the TIFF pointer tags for the Exif, GPS and interoperability
// directories.
constexpr Link kLinks[] = {{ExifFixture::kIfd0, ExifFixture::kExif, 0x8769},
                           {ExifFixture::kIfd0, ExifFixture::kGps, 0x8825},
                           {ExifFixture::kExif, ExifFixture::kInteroperability, 0xA005}};
// The header is 8 bytes, each entry 12, and each directory adds a 2-byte count and a 4-byte next
// offset.
constexpr std::uint32_t kHeaderSize = 8, kEntrySize = 12, kDirectoryOverhead = 6;
constexpr std::uint32_t kHundredths = 100;

void Append(std::string& out, std::initializer_list<std::uint8_t> bytes) {
  for (const std::uint8_t byte : bytes) out += static_cast<char>(byte);
}

void AppendSegment(std::string& out, std::uint8_t marker,
                   const std::string& payload) {
  // A JPEG segment length counts its own two bytes but not the marker.
  const std::size_t length = payload.size() + 2;
  Append(out, {0xFF, marker, static_cast<std::uint8_t>(length >> 8),
               static_cast<std::uint8_t>(length & 0xFF)});
  out += payload;
}

// Drops the sign, which the reference letter carries: 70.25 becomes 70/1, 15/1 and 0/100.
std::vector<ExifFixture::Rational> Sexagesimal(double degrees) {
  degrees = std::fabs(degrees);
  const auto whole = static_cast<std::uint32_t>(degrees);
  const double minutes = (degrees - whole) * 60;
  const auto wholeMinutes = static_cast<std::uint32_t>(minutes);
  // Seconds are kept in hundredths, rounded.
  const auto seconds = static_cast<std::uint32_t>(std::lround((minutes - wholeMinutes) * 60 * kHundredths));
  return {{whole, 1}, {wholeMinutes, 1}, {seconds, kHundredths}};
}

}  // namespace

void ExifFixture::Put(std::string& out, std::uint64_t value, int bytes) const {
  for (int i = 0; i < bytes; ++i) {
    // Writes the low `bytes` bytes of the value; for example, 0x0102 in two bytes is 01 02
    // big-endian and 02 01 little-endian.
    const int shift = 8 * (bigEndian_ ? bytes - 1 - i : i);
    out.push_back(static_cast<std::uint8_t>(value >> shift));
  }
}

ExifFixture& ExifFixture::Add(Directory directory, Entry entry) {
  directories_[directory].push_back(std::move(entry));
  return *this;
}

ExifFixture& ExifFixture::Ascii(Directory directory, std::uint16_t tag, std::string_view text) {
  std::string data(text);
  // The ASCII count includes the NUL, so "N" is 2 bytes and stays inside the entry.
  data += '\0';
  const auto count = static_cast<std::uint32_t>(data.size());
  return Add(directory, {tag, kAsciiType, count, std::move(data)});
}

ExifFixture& ExifFixture::Short(Directory directory, std::uint16_t tag, std::uint16_t value) {
  std::string data;
  Put(data, value, 2);
  return Add(directory, {tag, kShortType, 1, std::move(data)});
}

ExifFixture& ExifFixture::Rationals(Directory directory, std::uint16_t tag,
                                    std::vector<Rational> values) {
  std::string data;
  for (const Rational& value : values) {
    Put(data, value.numerator, 4);
    Put(data, value.denominator, 4);
  }
  return Add(directory, {tag, kRationalType, static_cast<std::uint32_t>(values.size()), data});
}

ExifFixture& ExifFixture::Gps(double latitude, double longitude) {
  Ascii(kGps, 1, latitude < 0 ? "S" : "N");
  Rationals(kGps, 2, Sexagesimal(latitude));
  Ascii(kGps, 3, longitude < 0 ? "W" : "E");
  return Rationals(kGps, 4, Sexagesimal(longitude));
}

std::vector<std::uint8_t> ExifFixture::Tiff() const {
  // Works on a copy, so that Tiff stays const and repeated calls do not add the link entries
  // twice.
  auto directories = directories_;
  // Placeholders for the sub-directory offsets, filled once the layout is known.
  for (const Link& link : kLinks) {
    // A link is added only when the target directory has entries. Its data is empty until the
    // offsets are known.
    if (!directories[link.to].empty()) directories[link.from].push_back({link.tag, kLongType, 1, ""});
  }
  std::uint32_t starts[kDirectories];
  std::uint32_t at = kHeaderSize;
  for (int d = 0; d < kDirectories; ++d) {
    starts[d] = at;
    // IFD0 is always written, even when empty. An empty other directory takes no room, and `at`
    // ends as the start of the values area.
    if (d == kIfd0 || !directories[d].empty()) {
      at += kDirectoryOverhead + kEntrySize * static_cast<std::uint32_t>(directories[d].size());
    }
  }
  for (const Link& link : kLinks) {
    for (Entry& entry : directories[link.from]) {
      // Fills each link with the start of its target, for example 62 for Exif after an IFD0 of
      // four entries.
      if (entry.tag == link.tag) Put(entry.data, starts[link.to], 4);
    }
  }
  std::string out;
  const std::uint8_t order = bigEndian_ ? 'M' : 'I';
  Append(out, {order, order});
  Put(out, 42, 2);
  Put(out, kHeaderSize, 4);
  std::string values;
  for (int d = 0; d < kDirectories; ++d) {
    if (d != kIfd0 && directories[d].empty()) continue;
    Put(out, directories[d].size(), 2);
    for (const Entry& entry : directories[d]) {
      Put(out, entry.tag, 2);
      Put(out, entry.type, 2);
      Put(out, entry.count, 4);
      std::string field = entry.data;
      // Data over four bytes goes to the values area, at `at` plus what is already there, and is
      // padded to keep offsets even. Shorter data stays in the entry, zero-padded on the right to
      // four bytes.
      if (field.size() > 4) {
        field.clear();
        Put(field, at + values.size(), 4);
        values += entry.data;
        if (values.size() % 2 != 0) values += '\0';
      }
      field.resize(4, 0);
      out += field;
    }
    // Every next offset is 0: the directories are reached only through the link entries, not
    // chained.
    Put(out, 0, 4);
  }
  out += values;
  return std::vector<std::uint8_t>(out.begin(), out.end());
}

std::string ExifFixture::JpegAround(const std::vector<std::uint8_t>& tiff) {
  std::string jpeg;
  Append(jpeg, {0xFF, 0xD8});
  AppendSegment(jpeg, 0xE0, std::string("JFIF\0\1\1\0\0\1\0\1\0\0", 14));
  std::string app1("Exif\0\0", 6);
  app1.append(tiff.begin(), tiff.end());
  // APP1 carries "Exif" and two NULs, then the TIFF block.
  AppendSegment(jpeg, 0xE1, app1);
  AppendSegment(jpeg, 0xDB, std::string(65, '\1'));
  // A start of scan header followed by two bytes of image data and the end marker.
  AppendSegment(jpeg, 0xDA, std::string("\1\1\0\0\x3F\0", 6));
  Append(jpeg, {0x12, 0x34, 0xFF, 0xD9});
  return jpeg;
}

std::string ExifFixture::Jpeg() const { return JpegAround(Tiff()); }

}  // namespace tessaro::testing
