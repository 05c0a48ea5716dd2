/*
 * Tests ExifBlock on JPEG files and on raw TIFF bytes built with ExifFixture. The tests cover
 * descriptions in both byte orders, which date DateTaken picks, the Exif, interoperability and GPS
 * sub-directories, and rationals with a zero denominator. They also cover files with no usable
 * block, and hand-made bytes whose offsets, counts and directory chains run outside the block or
 * loop.
 */
#include "document/exif/ExifBlock.h"

#include <gtest/gtest.h>

#include "document/exif/ExifFixture.h"
#include "support/TempFolder.h"

namespace tessaro {
namespace {

using testing::ExifFixture;
using testing::TempFolder;

// EXIF tag numbers of the fields these tests set.
constexpr std::uint16_t kMake = 0x010F, kModel = 0x0110, kOrientation = 0x0112;
constexpr std::uint16_t kDateTime = 0x0132, kExposureTime = 0x829A, kFNumber = 0x829D;
constexpr std::uint16_t kIso = 0x8827, kOriginal = 0x9003, kDigitized = 0x9004;

ExifFixture Camera(bool bigEndian) {
  ExifFixture fixture(bigEndian);
  fixture.Ascii(ExifFixture::kIfd0, kMake, "Acme")
      .Ascii(ExifFixture::kIfd0, kModel, "Trail 7")
      .Short(ExifFixture::kIfd0, kOrientation, 6)
      .Rationals(ExifFixture::kExif, kExposureTime, {{1, 250}})
      .Rationals(ExifFixture::kExif, kFNumber, {{28, 10}})
      .Short(ExifFixture::kExif, kIso, 200)
      .Ascii(ExifFixture::kExif, kOriginal, "2024:05:06 07:08:09");
  return fixture;
}

std::optional<ExifBlock> ReadJpeg(const TempFolder& folder, const std::string& bytes) {
  return ExifBlock::Read(folder.Write("photo.jpg", bytes));
}

TEST(ExifBlock, BothByteOrdersGiveTheSameTexts) {
  TempFolder folder;
  for (const bool bigEndian : {false, true}) {
    const auto block = ReadJpeg(folder, Camera(bigEndian).Jpeg());
    ASSERT_TRUE(block) << bigEndian;
    // Orientation 6 reads as "Rotate 90 CW". FNumber 28/10 becomes 2.8, while the exposure stays a
    // fraction. ExifOffset is 8 + 6 + 4 × 12 = 62, since IFD0 holds Make, Model, Orientation and
    // the Exif link.
    EXPECT_EQ(block->Describe(),
              "Make=Acme\nModel=Trail 7\nOrientation=Rotate 90 CW\nExposureTime=1/250\n"
              "FNumber=2.8\nExifOffset=62\nISOSpeedRatings=200\n"
              "DateTimeOriginal=2024:05:06 07:08:09\n")
        << bigEndian;
    EXPECT_EQ(block->DateTaken(), "2024:05:06 07:08:09");
  }
}

TEST(ExifBlock, DateTakenPrefersOriginalThenDigitizedThenDateTime) {
  struct Case {
    bool dateTime, original, digitized;
    std::string expected;
  };
  // The original date wins whenever it is present, then the digitized date, and the IFD0 DateTime
  // only when neither is present.
  const Case cases[] = {
      {false, false, false, ""},
      {true, false, false, "2001:01:01 01:01:01"},
      {false, true, false, "2002:02:02 02:02:02"},
      {false, false, true, "2003:03:03 03:03:03"},
      {true, true, false, "2002:02:02 02:02:02"},
      {true, false, true, "2003:03:03 03:03:03"},
      {false, true, true, "2002:02:02 02:02:02"},
      {true, true, true, "2002:02:02 02:02:02"},
  };
  for (const Case& c : cases) {
    ExifFixture fixture(false);
    fixture.Ascii(ExifFixture::kIfd0, kMake, "Acme");
    if (c.dateTime) fixture.Ascii(ExifFixture::kIfd0, kDateTime, "2001:01:01 01:01:01");
    if (c.original) fixture.Ascii(ExifFixture::kExif, kOriginal, "2002:02:02 02:02:02");
    if (c.digitized) fixture.Ascii(ExifFixture::kExif, kDigitized, "2003:03:03 03:03:03");
    const auto block = ExifBlock::Parse(fixture.Tiff());
    ASSERT_TRUE(block);
    EXPECT_EQ(block->DateTaken(), c.expected) << c.dateTime << c.original << c.digitized;
  }
}

TEST(ExifBlock, TheInteroperabilityDirectoryIsReadFromTheExifOne) {
  for (const bool bigEndian : {false, true}) {
    ExifFixture fixture(bigEndian);
    fixture.Short(ExifFixture::kExif, kIso, 100)
        .Ascii(ExifFixture::kInteroperability, 0x0001, "R98");
    const auto block = ExifBlock::Parse(fixture.Tiff());
    ASSERT_TRUE(block);
    EXPECT_EQ(block->Value("InteroperabilityIndex"), "R98") << bigEndian;
    EXPECT_TRUE(block->Value("ExifInteroperabilityOffset")) << bigEndian;
  }
}

TEST(ExifBlock, GpsPositionTakesItsReferences) {
  ExifFixture fixture(true);
  // Gps writes S and W references with unsigned degrees, so Position must restore the signs.
  fixture.Ascii(ExifFixture::kIfd0, kMake, "Acme").Gps(-33.5, -70.25);
  const auto block = ExifBlock::Parse(fixture.Tiff());
  ASSERT_TRUE(block && block->Position());
  EXPECT_NEAR(block->Position()->latitude, -33.5, 1e-6);
  EXPECT_NEAR(block->Position()->longitude, -70.25, 1e-6);
  EXPECT_TRUE(block->Value("GPSInfo"));
}

TEST(ExifBlock, ZeroDenominatorIsShownNotDivided) {
  ExifFixture fixture(false);
  // A zero denominator is shown as the fraction, not divided.
  fixture.Rationals(ExifFixture::kExif, kExposureTime, {{5, 0}})
      .Rationals(ExifFixture::kExif, kFNumber, {{7, 0}});
  const auto block = ExifBlock::Parse(fixture.Tiff());
  ASSERT_TRUE(block);
  EXPECT_EQ(block->Value("ExposureTime"), "5/0");
  EXPECT_EQ(block->Value("FNumber"), "7/0");
}

TEST(ExifBlock, FilesWithoutAUsableBlockGiveNone) {
  TempFolder folder;
  const std::string jpeg = Camera(false).Jpeg();
  const std::size_t app1 = jpeg.find("\xFF\xE1");
  std::string withoutApp1 = jpeg;
  // Changing E1 to E2 leaves the segment as it was but turns it into an APP2, so the JPEG has no
  // APP1.
  withoutApp1[app1 + 1] = '\xE2';  // the same bytes as an APP2
  std::string afterScan = withoutApp1;
  // Copies the APP1 segment, up to the quantisation table marker, in front of the last two bytes,
  // which lies after the start of scan.
  afterScan.insert(afterScan.size() - 2, jpeg.substr(app1, jpeg.find("\xFF\xDB") - app1));
  const std::string cases[] = {
      "",
      "not a jpeg",
      withoutApp1,
      jpeg.substr(0, app1 + 40),  // the APP1 cut short
      afterScan,                  // an EXIF block inside the image data is not looked for
  };
  for (const std::string& bytes : cases) EXPECT_FALSE(ReadJpeg(folder, bytes)) << bytes.size();
  EXPECT_FALSE(ExifBlock::Read(folder / "missing.jpg"));
}

TEST(ExifBlock, OtherApp1SegmentsBeforeTheBlockAreSkipped) {
  TempFolder folder;
  std::string jpeg = Camera(false).Jpeg();
  // An 8-byte APP1 right after the start marker: its length 6 covers the two length bytes and
  // "http", which is not an Exif header.
  jpeg.insert(2, std::string("\xFF\xE1\x00\x06http", 8));
  const auto block = ReadJpeg(folder, jpeg);
  ASSERT_TRUE(block);
  EXPECT_EQ(block->Value("Make"), "Acme");
}

std::optional<ExifBlock> ParseBytes(const std::string& tiff) {
  const std::vector<std::uint8_t> bytes(tiff.begin(), tiff.end());
  return ExifBlock::Parse(bytes);
}

// A little-endian directory of one entry at 8 whose next-directory offset is `next`.
std::string SelfChained(std::uint32_t next, const std::string& entry) {
  // The "II" order, 42, a first directory at 8 and a count of one entry: 10 bytes, then the
  // 12-byte entry and the 4-byte next offset.
  std::string tiff("II\x2A\0\x08\0\0\0\x01\0", 10);
  tiff += entry;
  for (int i = 0; i < 4; ++i) tiff += static_cast<char>(next >> (8 * i));
  return tiff;
}

TEST(ExifBlock, HostileOffsetsAndCountsStayInsideTheBlock) {
  // Tag 0x0112, SHORT, count 1, value 3, which reads as "Rotate 180".
  const std::string orientation("\x12\x01\x03\0\x01\0\0\0\x03\0\0\0", 12);
  // Make as 9 ASCII bytes at an offset far past the end of the block, so the entry is dropped.
  const std::string makeFarAway("\x0F\x01\x02\0\x09\0\0\0\xF0\xFF\xFF\xFF", 12);
  // A count of 0xFFFFFFFF ASCII bytes cannot fit, so the entry is dropped.
  const std::string makeHugeCount("\x0F\x01\x02\0\xFF\xFF\xFF\xFF\x08\0\0\0", 12);
  // An Exif link to 0xFFFF: the offset is still listed, but no directory is read there.
  const std::string exifOutside("\x69\x87\x04\0\x01\0\0\0\xFF\xFF\0\0", 12);
  // A next offset back to 8 reads the directory once.
  EXPECT_EQ(ParseBytes(SelfChained(8, orientation))->Describe(), "Orientation=Rotate 180\n");
  EXPECT_EQ(ParseBytes(SelfChained(0xFFFFFFF0, orientation))->Describe(),
            "Orientation=Rotate 180\n");
  EXPECT_EQ(ParseBytes(SelfChained(0, makeFarAway))->Describe(), "");
  EXPECT_EQ(ParseBytes(SelfChained(0, makeHugeCount))->Describe(), "");
  EXPECT_EQ(ParseBytes(SelfChained(0, exifOutside))->Describe(), "ExifOffset=65535\n");
  // The Exif link points back to IFD0, and its entries are not listed a second time.
  const std::string exifIsIfd0("\x69\x87\x04\0\x01\0\0\0\x08\0\0\0", 12);
  EXPECT_EQ(ParseBytes(SelfChained(0, exifIsIfd0))->Describe(), "ExifOffset=8\n");
  std::string manyEntries = SelfChained(0, orientation);
  // Only the one entry that exists is read; the 254 that would lie past the end of the block give
  // nothing.
  manyEntries[8] = '\xFF';  // 255 entries announced, one present
  EXPECT_EQ(ParseBytes(manyEntries)->Describe(), "Orientation=Rotate 180\n");
  // Three bytes are too short for a TIFF header, so there is no block.
  EXPECT_FALSE(ParseBytes(std::string("II\x2A", 3)));
}

void PutBigEndian32(std::string& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>(value >> shift);
}

// `count` big-endian directories of one ASCII entry each, directory d holding the letter
// 'a' + d under kChainTags[d]; the last one points back to directory `loopTo` (none: 0).
constexpr std::uint16_t kChainTags[] = {0x010E, kMake, kModel, 0x0131, kDateTime,
                                        0x013B, 0x8298, 0x9290, 0x9291, 0x9292};
// Each directory takes 18 bytes, so directory d starts at 8 + 18d: a 2-byte count, a 12-byte entry
// whose value is the letter, a NUL and two pad bytes, and a 4-byte next offset.
std::string Chain(int count, std::optional<int> loopTo) {
  constexpr std::uint32_t kFirst = 8, kStride = 18;
  std::string tiff;
  PutBigEndian32(tiff, 0x4D4D002A);
  PutBigEndian32(tiff, kFirst);
  for (int d = 0; d < count; ++d) {
    const std::uint16_t tag = kChainTags[d];
    tiff += std::string("\0\x01", 2) + static_cast<char>(tag >> 8) + static_cast<char>(tag);
    tiff += std::string("\0\x02\0\0\0\x02", 6) + static_cast<char>('a' + d);
    tiff += std::string(3, '\0');
    const bool last = d + 1 == count;
    const std::uint32_t next = last ? (loopTo ? kFirst + kStride * *loopTo : 0)
                                    : kFirst + kStride * (d + 1);
    PutBigEndian32(tiff, next);
  }
  return tiff;
}

TEST(ExifBlock, ChainOfDirectoriesEndsAtARepeatedOffsetOrAfterEight) {
  struct Case {
    int count;
    std::optional<int> loopTo;
    int expectedRead;
  };
  // Chains of 3 or 4, with or without a loop back, are read in full. Chains of 10 stop after 8,
  // whether they end or loop onto their last directory.
  for (const Case c : {Case{3, std::nullopt, 3}, Case{3, 0, 3}, Case{4, 2, 4},
                       Case{10, std::nullopt, 8}, Case{10, 9, 8}}) {
    const auto block = ParseBytes(Chain(c.count, c.loopTo));
    ASSERT_TRUE(block);
    const std::string description = block->Describe();
    for (int d = 0; d < c.count; ++d) {
      // Each directory's letter appears in the description as "=a", "=b" and so on.
      const std::string line = "=" + std::string(1, static_cast<char>('a' + d)) + "\n";
      EXPECT_EQ(description.find(line) != std::string::npos, d < c.expectedRead)
          << c.count << " directories, directory " << d;
    }
  }
}

}  // namespace
}  // namespace tessaro
