#pragma once
// Builds small JPEG files with an EXIF block, in either byte order, for the tests.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tessaro::testing {

class ExifFixture {
 public:
  enum Directory { kIfd0, kExif, kGps, kInteroperability, kDirectories };
  struct Rational {
    std::uint32_t numerator, denominator;
  };

  explicit ExifFixture(bool bigEndian) : bigEndian_(bigEndian) {}

  ExifFixture& Ascii(Directory directory, std::uint16_t tag, std::string_view text);
  ExifFixture& Short(Directory directory, std::uint16_t tag, std::uint16_t value);
  ExifFixture& Rationals(Directory directory, std::uint16_t tag, std::vector<Rational> values);
  // A GPS sub-directory with the position as degrees, minutes and hundredths of seconds.
  ExifFixture& Gps(double latitude, double longitude);

  // The TIFF structure: IFD0 (pointing to the Exif and GPS directories it has, the Exif one
  // to the Interoperability directory), then them.
  std::vector<std::uint8_t> Tiff() const;
  // The bytes of a JPEG: SOI, a JFIF APP0, the APP1 with the block, a quantisation table,
  // SOS, EOI.
  std::string Jpeg() const;

  static std::string JpegAround(const std::vector<std::uint8_t>& tiff);

 private:
  struct Entry {
    std::uint16_t tag, type;
    std::uint32_t count;
    std::string data;  // in the fixture's byte order
  };
  void Put(std::string& out, std::uint64_t value, int bytes) const;
  ExifFixture& Add(Directory directory, Entry entry);

  bool bigEndian_;
  std::array<std::vector<Entry>, kDirectories> directories_;
};

}  // namespace tessaro::testing
