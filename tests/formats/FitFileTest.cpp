/*
 * Builds FIT files in several layouts with FitBuilder, loads them through the general track
 * loader, and checks every point's position, altitude, time and heart rate. The layouts are byte
 * order, header size, compressed time headers and a developer field. The same files are compared
 * with the gpsbabel decoder. Separate tests cover the 16-bit CRC, two files joined back to back, a
 * file cut short, and files that are damaged or hold no records.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/DayNumber.h"
#include "formats/FitBuilder.h"
#include "formats/TrackFileType.h"
#include "formats/TrackLoader.h"
#include "formats/XmlTrackTesting.h"
#include "model/CTrack.h"
#include "support/TempFolder.h"

namespace tessaro {
namespace {

using testing::FitBuilder;
using testing::FitPoint;
using testing::TempFolder;

constexpr double kDegreesTolerance = 1e-6;
constexpr uint32_t kStartTime = 1000000000;  // 2021-09-09 in FIT seconds

// Five points a few metres apart, two seconds apart, climbing; one crosses a multiple of 32
// seconds so that a compressed header must roll its offset over.
std::vector<FitPoint> Points() {
  // kStart is an exact multiple of 32, so the times sit at offsets 30, 32, 34, 36 and 38. A
  // compressed header keeps only the low five bits (30, 0, 2, 4, 6), which is where the offset
  // rolls over. Each altitude, 120.4 + i, is a multiple of 0.2.
  std::vector<FitPoint> points;
  for (uint32_t i = 0; i < 5; ++i) {
    points.push_back({41.3851 + i * 0.0001, 2.1734 - i * 0.0002, 120.4 + i, kStartTime + 30 + 2 * i,
                      static_cast<uint8_t>(120 + i)});
  }
  return points;
}

struct FitCase {
  const char* name;
  bool bigEndian, developerField, compressed;
  uint8_t headerSize;
};

// The first point is always written with a full timestamp, so the compressed headers after it have
// a time to count from.
std::string Build(const FitCase& c, const std::vector<FitPoint>& points) {
  FitBuilder fit(c.bigEndian, c.developerField, c.headerSize);
  for (size_t i = 0; i < points.size(); ++i) {
    if (c.compressed && i > 0) {
      fit.Compressed(points[i]);
    } else {
      fit.Timed(points[i]);
    }
  }
  return fit.Bytes();
}

class FitLayouts : public ::testing::TestWithParam<FitCase> {};

// The FIT encoding (altitude + 500) × 5 is exact for multiples of 0.2, so altitude can be held to
// 1e-9.
TEST_P(FitLayouts, LoadsEveryRecordWithItsValues) {
  const TempFolder folder;
  const std::vector<FitPoint> points = Points();
  const auto path = folder.Write("ride.fit", Build(GetParam(), points));
  CTrack track{AnalysisSettings{}};
  TrackFileType type = TrackFileType::kUnknown;
  ASSERT_TRUE(LoadTrack(track, path, &type));
  EXPECT_EQ(type, TrackFileType::kFit);
  EXPECT_FALSE(track.loadWarnings.Any());
  ASSERT_EQ(track.points.latitude.size(), points.size());
  for (size_t i = 0; i < points.size(); ++i) {
    EXPECT_NEAR(track.points.latitude[i], points[i].latitude, kDegreesTolerance) << i;
    EXPECT_NEAR(track.points.longitude[i], points[i].longitude, kDegreesTolerance) << i;
    EXPECT_NEAR(track.points.altitude[i], points[i].altitude, 1e-9) << i;
    // Stored times are day numbers; converting back to Unix seconds and adding the FIT epoch
    // offset to the fixture time must agree within a millisecond.
    EXPECT_NEAR(UnixFromDay(track.points.time[i]), points[i].fitTime + FitBuilder::kFitEpochUnix, 1e-3) << i;
    EXPECT_EQ(track.points.heartRate[i], points[i].heartRate) << i;
  }
}

TEST_P(FitLayouts, AgreesWithAnotherDecoder) {
  const TempFolder folder;
  const auto path = folder.Write("ride.fit", Build(GetParam(), Points()));
  const auto gpsbabel = testing::FindGpsBabel();
  // A missing decoder fails the test rather than skipping it, with the message explaining how to
  // get it.
  ASSERT_TRUE(gpsbabel) << testing::kGpsBabelMissing;
  const auto oracle = testing::GpsBabelTrackPoints(*gpsbabel, "garmin_fit", path);
  ASSERT_TRUE(oracle);
  CTrack track{AnalysisSettings{}};
  ASSERT_TRUE(LoadTrack(track, path));
  ASSERT_EQ(track.points.latitude.size(), oracle->size());
  for (size_t i = 0; i < oracle->size(); ++i) {
    EXPECT_NEAR(track.points.latitude[i], (*oracle)[i].latitude, kDegreesTolerance) << i;
    EXPECT_NEAR(track.points.longitude[i], (*oracle)[i].longitude, kDegreesTolerance) << i;
    ASSERT_TRUE((*oracle)[i].time) << i;
    // That decoder gives a record under a compressed header the time of the record before
    // it; the times the headers carry are checked against the fixture above.
    if (GetParam().compressed && i > 0) continue;
    EXPECT_NEAR(UnixFromDay(track.points.time[i]), *(*oracle)[i].time, 1e-3) << i;
  }
}

// The name lambda turns each case's name field into the test name shown in reports.
INSTANTIATE_TEST_SUITE_P(
    Fit, FitLayouts,
    ::testing::Values(FitCase{"LittleEndian", false, false, false, 14},
                      FitCase{"BigEndian", true, false, false, 14},
                      FitCase{"ShortHeader", false, false, false, 12},
                      FitCase{"CompressedTimes", false, false, true, 14},
                      FitCase{"BigEndianCompressedDeveloperField", true, true, true, 14}),
    [](const ::testing::TestParamInfo<FitCase>& param) { return std::string(param.param.name); });

TEST(FitFile, CrcIsTheProtocolsSixteenBitOne) {
  // The published check value of this CRC (polynomial 0x8005 reflected, starting at 0).
  EXPECT_EQ(FitCrc16("123456789"), 0xBB3D);
  // CRC of no bytes is zero: the register starts at zero and nothing changes it.
  EXPECT_EQ(FitCrc16(""), 0);
}

TEST(FitFile, ChainedFilesGiveOneTrack) {
  const TempFolder folder;
  const std::vector<FitPoint> points = Points();
  const std::vector<FitPoint> first(points.begin(), points.begin() + 2);
  const std::vector<FitPoint> second(points.begin() + 2, points.end());
  const FitCase layout{"", false, false, false, 14};
  // The second file differs in every layout choice (big-endian, compressed, developer field,
  // 12-byte header), yet the reader continues into it and yields all five points.
  const auto path = folder.Write("ride.fit", Build(layout, first) + Build({"", true, true, true, 12}, second));
  CTrack track{AnalysisSettings{}};
  ASSERT_TRUE(LoadTrack(track, path));
  ASSERT_EQ(track.points.latitude.size(), points.size());
  EXPECT_NEAR(track.points.latitude.back(), points.back().latitude, kDegreesTolerance);
}

TEST(FitFile, CutFileKeepsThePointsBeforeTheCut) {
  const TempFolder folder;
  const std::string whole = Build({"", false, true, false, 14}, Points());
  // With the developer field, each timed record takes 1 + 4 + 4 + 4 + 4 + 1 + 3 = 21 bytes.
  // Cutting 20 bytes removes the 2-byte CRC and 18 bytes of the last record, so four whole points
  // remain.
  const auto path = folder.Write("cut.fit", whole.substr(0, whole.size() - 20));
  CTrack track{AnalysisSettings{}};
  ASSERT_TRUE(LoadTrack(track, path));
  EXPECT_TRUE(track.loadWarnings.truncated);
  EXPECT_EQ(track.points.latitude.size(), 4u);
}

TEST(FitFile, DamagedOrEmptyFilesFail) {
  const TempFolder folder;
  std::string badCrc = Build({"", false, false, false, 14}, Points());
  // Byte 40 lies past the 14-byte header, inside the messages, so the file's CRC no longer
  // matches.
  badCrc[40] = static_cast<char>(badCrc[40] ^ 0x10);
  // This file has the file id and definitions but no record messages.
  const std::string noActivity = Build({"", false, false, false, 14}, {});
  for (const auto& [name, bytes] : {std::pair{"crc", badCrc}, std::pair{"empty", noActivity}}) {
    CTrack track{AnalysisSettings{}};
    EXPECT_FALSE(LoadTrack(track, folder.Write(std::string(name) + ".fit", bytes))) << name;
    EXPECT_TRUE(track.points.latitude.empty()) << name;
  }
}

}  // namespace
}  // namespace tessaro
