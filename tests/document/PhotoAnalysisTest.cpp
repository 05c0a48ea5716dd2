/*
 * Checks that AnalysePhotos dates each file in a folder, adds the correction, and places photos as
 * track markers either by time strictly inside the track's span or by a GPS position near the
 * track, counting what it analysed and how each was placed; then checks the EXIF date reader and
 * its file-time fallback. Tracks and photos come from the marker fixture.
 */
#include "document/PhotoAnalysis.h"

#include <gtest/gtest.h>

#include "base/FileTime.h"
#include "document/MarkerTrackFixture.h"
#include "document/PhotoDating.h"
#include "support/TempFolder.h"
#include "model/CFotos.h"

namespace tessaro {
namespace {

using namespace testing;

constexpr int kStep = 60;  // seconds between points

// Markers keep the photo's file name as their comment, so this finds a photo's marker or gives
// null.
const CFotos* Photo(const CTrack& track, const std::string& fileName) {
  for (const auto& marker : track.markers) {
    if (marker->comment == fileName) return marker.get();
  }
  return nullptr;
}

// Photos exactly at the first or last point are analysed but not placed. One 3.5 steps in lands on
// point 3 with fraction 0.5, its northing and latitude halfway between points 3 and 4; the
// upper-case .JPG is read too.
TEST(PhotoAnalysis, PhotosArePlacedByTimeInsideTheOpenWindow) {
  TempFolder folder;
  const std::int64_t start = TrackStart();
  auto track = StraightTrack(6, start, kStep);
  WritePhoto(folder.Path(), "at-start.jpg", start);
  WritePhoto(folder.Path(), "at-point-2.jpg", start + 2 * kStep);
  WritePhoto(folder.Path(), "half-3-4.JPG", start + 3 * kStep + kStep / 2);
  WritePhoto(folder.Path(), "at-end.jpg", start + 5 * kStep);
  const PhotoAnalysisResult result = AnalysePhotos(*track, folder.Path(), 0);
  EXPECT_EQ(result.analysed, 4);
  EXPECT_EQ(result.byTime, 2);
  EXPECT_EQ(track->markers.size(), 2u);
  EXPECT_FALSE(Photo(*track, "at-start.jpg"));
  EXPECT_FALSE(Photo(*track, "at-end.jpg"));
  const CFotos* atPoint = Photo(*track, "at-point-2.jpg");
  ASSERT_TRUE(atPoint);
  EXPECT_FALSE(atPoint->isWaypoint);
  EXPECT_EQ(atPoint->name, (folder / "at-point-2.jpg").string());
  EXPECT_EQ(atPoint->number, 2);
  EXPECT_EQ(atPoint->fraction, 0);
  EXPECT_DOUBLE_EQ(atPoint->distance, track->points.distance[2]);
  const CFotos* half = Photo(*track, "half-3-4.JPG");
  ASSERT_TRUE(half);
  EXPECT_EQ(half->number, 3);
  EXPECT_DOUBLE_EQ(half->fraction, 0.5);
  EXPECT_NEAR(half->northing, (track->points.northing[3] + track->points.northing[4]) / 2, 1e-6);
  EXPECT_NEAR(half->latitude, kTrackLatitude + 3.5 * kLatitudeStep, 1e-6);
}

// The photo sits 59 minutes before the track starts; only a correction of 3600 s brings it to one
// step after the start, and the stored time includes the correction.
TEST(PhotoAnalysis, TheCorrectionIsAddedToEveryPhotoTime) {
  TempFolder folder;
  const std::int64_t start = TrackStart();
  auto track = StraightTrack(3, start, 3600);  // two hours
  WritePhoto(folder.Path(), "an-hour-early.jpg", start - 3600 + kStep);
  EXPECT_EQ(AnalysePhotos(*track, folder.Path(), 0).byTime, 0);
  EXPECT_EQ(AnalysePhotos(*track, folder.Path(), 3600).byTime, 1);
  ASSERT_EQ(track->markers.size(), 1u);
  EXPECT_EQ(track->markers[0]->time, start + kStep);
}

// With 398 markers already there, the first photo fills the list to kMostMarkers and analysis
// stops, leaving the other two unread.
TEST(PhotoAnalysis, TheListStopsAt399Markers) {
  TempFolder folder;
  const std::int64_t start = TrackStart();
  auto track = StraightTrack(6, start, kStep);
  for (int i = 0; i < 398; ++i) track->markers.push_back(std::make_unique<CFotos>());
  for (const char* name : {"a.jpg", "b.jpg", "c.jpg"}) WritePhoto(folder.Path(), name, start + kStep);
  const PhotoAnalysisResult result = AnalysePhotos(*track, folder.Path(), 0);
  EXPECT_TRUE(result.listFull);
  EXPECT_EQ(result.analysed, 1);
  EXPECT_EQ(track->markers.size(), kMostMarkers);
}

// near.jpg's date is a day off the track, but its EXIF position lies 0.0001 degrees east of point
// 4, so it goes there; far.jpg, at longitude 3.0, falls back to its time at point 1.
TEST(PhotoAnalysis, AGpsPositionNearTheTrackWinsOverAWrongTime) {
  TempFolder folder;
  const std::int64_t start = TrackStart();
  auto track = StraightTrack(6, start, kStep);
  constexpr std::int64_t kDay = 86400;
  // Beside point 4 but dated a day late; far from the track but at the time of point 1.
  WritePhoto(folder.Path(), "near.jpg", start + kDay, ExifPosition{kTrackLatitude + 4 * kLatitudeStep, 2.1001});
  WritePhoto(folder.Path(), "far.jpg", start + kStep, ExifPosition{kTrackLatitude, 3.0});
  const PhotoAnalysisResult result = AnalysePhotos(*track, folder.Path(), 0);
  EXPECT_EQ(result.byPosition, 1);
  EXPECT_EQ(result.byTime, 1);
  const CFotos* near = Photo(*track, "near.jpg");
  ASSERT_TRUE(near);
  EXPECT_EQ(near->number, 4);
  EXPECT_DOUBLE_EQ(near->distance, track->points.distance[4]);
  const CFotos* far = Photo(*track, "far.jpg");
  ASSERT_TRUE(far);
  EXPECT_EQ(far->number, 1);
  // A second analysis keeps the positioned photo where it is and adds nobody twice.
  EXPECT_EQ(AnalysePhotos(*track, folder.Path(), 0).analysed, 2);
  EXPECT_EQ(track->markers.size(), 2u);
  EXPECT_EQ(Photo(*track, "near.jpg")->number, 4);
}

// A folder with a .jpg name is not counted; .JPEG and .JpEg are read as JPEG. The .txt file still
// counts as analysed but is dated by its file time, outside the track, so it is not placed.
TEST(PhotoAnalysis, FoldersAreSkippedAndJpegNamesReadForExif) {
  TempFolder folder;
  const std::int64_t start = TrackStart();
  auto track = StraightTrack(6, start, kStep);
  std::filesystem::create_directory(folder / "holiday.jpg");
  WritePhoto(folder.Path(), "upper.JPEG", start + kStep);
  WritePhoto(folder.Path(), "mixed.JpEg", start + kStep);
  WritePhoto(folder.Path(), "photo.jpg.txt", start + kStep);  // dated by its file: now
  const PhotoAnalysisResult result = AnalysePhotos(*track, folder.Path(), 0);
  EXPECT_EQ(result.analysed, 3);
  EXPECT_EQ(result.byTime, 2);
  EXPECT_FALSE(Photo(*track, "photo.jpg.txt"));
}

// Dates have colons between fields and are read as local time. Each bad string breaks one rule:
// before the epoch, month out of 1-12, day past the month's end, hour 24, minute or second 60,
// dashes, no seconds, blanks, or empty.
TEST(PhotoDating, ExifDatesMustBeValidLocalTimes) {
  const std::int64_t start = TrackStart();
  EXPECT_EQ(ExifDateSeconds("2024:05:06 10:00:00"), start);
  EXPECT_EQ(ExifDateSeconds("2024:05:06 10:01:02"), start + 62);
  for (const char* bad : {"1969:12:31 23:59:59", "2024:13:01 00:00:00", "2024:00:01 00:00:00",
                          "2024:02:30 00:00:00", "2024:05:32 00:00:00", "2024:05:06 24:00:00",
                          "2024:05:06 10:60:00", "2024:05:06 10:00:60", "2024-05-06 10:00:00",
                          "2024:05:06 10:00", "    :  :     :  :  ", ""}) {
    EXPECT_FALSE(ExifDateSeconds(bad)) << bad;
  }
}

// The EXIF date has month 13, so DatePhoto falls back to the file's creation time; EXPECT_GT rules
// out both sides being zero.
TEST(PhotoDating, AJpegWithAnInvalidExifDateTakesItsFileTime) {
  TempFolder folder;
  ExifFixture fixture(true);
  fixture.Ascii(ExifFixture::kExif, 0x9003, "2024:13:45 10:00:00");
  const auto photo = folder.Write("bad-date.jpg", fixture.Jpeg());
  EXPECT_EQ(DatePhoto(photo).time, FileCreationTime(photo));
  EXPECT_GT(FileCreationTime(photo), 0);
}

}  // namespace
}  // namespace tessaro
