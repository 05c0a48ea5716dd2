// The reader against an independent one: Debian's exiftool reads the same fixture files.

#include <cstdio>
#include <map>
#include <memory>
#include <sstream>

#include <gtest/gtest.h>

#include "document/exif/ExifBlock.h"
#include "document/exif/ExifFixture.h"
#include "support/TempFolder.h"

namespace tessaro {
namespace {

using testing::ExifFixture;

// exiftool's names for the tags compared; a trailing '#' asks for the number.
constexpr const char* kOracleTags =
    "-Make -Model -Orientation -ModifyDate -DateTimeOriginal -CreateDate -ExposureTime -FNumber "
    "-ISO -GPSLatitude# -GPSLongitude#";

// "Name: value" lines of exiftool's short output, by name.
std::map<std::string, std::string> RunExiftool(const std::filesystem::path& photo) {
  // The path is put in single quotes so the shell passes it as one argument even when it holds
  // spaces.
  const std::string command = std::string("exiftool -S ") + kOracleTags + " '" + photo.string() + "'";
  // pclose is the deleter, so the pipe is closed and the child waited for on every return path.
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  std::map<std::string, std::string> values;
  // If the command cannot be started the map comes back empty, which the test reports as exiftool
  // not being installed.
  if (!pipe) return values;
  char line[512];
  while (std::fgets(line, sizeof line, pipe.get()) != nullptr) {
    std::string text(line);
    // fgets keeps the newline; dropping it lets the value compare equal to the reader's string.
    if (text.ends_with('\n')) text.pop_back();
    const std::size_t colon = text.find(": ");
    // Splits at the first ": ", so a value that itself holds ": " stays whole; lines without the
    // separator are ignored.
    if (colon != std::string::npos) values[text.substr(0, colon)] = text.substr(colon + 2);
  }
  return values;
}

// One photo with tags in IFD0, the Exif directory and GPS, so both readers see the same bytes for
// a given byte order.
ExifFixture Photo(bool bigEndian, double latitude, double longitude) {
  ExifFixture fixture(bigEndian);
  fixture.Ascii(ExifFixture::kIfd0, 0x010F, "Acme Optics")
      .Ascii(ExifFixture::kIfd0, 0x0110, "Trail 7")
      .Short(ExifFixture::kIfd0, 0x0112, 8)
      .Ascii(ExifFixture::kIfd0, 0x0132, "2024:05:06 10:00:00")
      .Rationals(ExifFixture::kExif, 0x829A, {{1, 250}})
      .Rationals(ExifFixture::kExif, 0x829D, {{56, 10}})
      .Short(ExifFixture::kExif, 0x8827, 400)
      .Ascii(ExifFixture::kExif, 0x9003, "2024:05:06 07:08:09")
      .Ascii(ExifFixture::kExif, 0x9004, "2024:05:06 07:08:10")
      .Gps(latitude, longitude);
  return fixture;
}

TEST(ExifOracle, ExiftoolReadsTheSameValues) {
  testing::TempFolder folder;
  // Both byte orders write to the same file name, the second run overwriting the first photo.
  for (const bool bigEndian : {false, true}) {
    SCOPED_TRACE(bigEndian ? "MM" : "II");
    const auto photo = folder.Write("oracle.jpg", Photo(bigEndian, 41.3875, -2.16833).Jpeg());
    const auto block = ExifBlock::Read(photo);
    ASSERT_TRUE(block);
    auto oracle = RunExiftool(photo);
    ASSERT_FALSE(oracle.empty()) << "exiftool (libimage-exiftool-perl) must be installed";
    const std::pair<const char*, const char*> sameText[] = {
        {"Make", "Make"},
        {"Model", "Model"},
        {"Orientation", "Orientation"},
        {"DateTime", "ModifyDate"},
        {"DateTimeOriginal", "DateTimeOriginal"},
        {"DateTimeDigitized", "CreateDate"},
        {"ExposureTime", "ExposureTime"},
        {"FNumber", "FNumber"},
        {"ISOSpeedRatings", "ISO"},
    };
    // Compared as text, so the reader's formatting of each value has to match exiftool's output
    // character for character.
    for (const auto& [ours, theirs] : sameText) EXPECT_EQ(block->Value(ours), oracle[theirs]) << ours;
    ASSERT_TRUE(block->Position());
    // The '#' suffix in the tag list makes exiftool print a plain signed number, which stod can
    // parse.
    EXPECT_NEAR(block->Position()->latitude, std::stod(oracle["GPSLatitude"]), 1e-6);
    EXPECT_NEAR(block->Position()->longitude, std::stod(oracle["GPSLongitude"]), 1e-6);
  }
}

}  // namespace
}  // namespace tessaro
