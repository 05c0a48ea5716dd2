/*
 * Tests opening a track file on another thread. BeginOpen starts the load and hands the LoadedFile
 * to a callback, and FinishOpen then takes it into the document on the calling thread. The tests
 * also check that a failed load keeps the track the document had, that closing the document stops
 * delivery, and that failing to get a thread fails the open.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <future>

#include "document/DocumentTestSupport.h"
#include "document/TrackFileLoad.h"
#include "support/NoThreads.h"

namespace tessaro::testing {
namespace {

using namespace std::chrono_literals;
using AsyncOpenTest = DocumentFixture;

// A GPX file of one long track heading north, `points` points without times.
std::filesystem::path WriteLongGpx(const std::filesystem::path& path, int points) {
  // Latitudes climb 1e-6 degrees a point and elevations cycle through 100..149.
  std::ofstream out(path, std::ios::binary);
  out << "<?xml version=\"1.0\"?>\n<gpx version=\"1.1\" creator=\"test\"><trk><trkseg>\n";
  char line[96];
  for (int i = 0; i < points; ++i) {
    std::snprintf(line, sizeof line, "<trkpt lat=\"%.7f\" lon=\"2.1\"><ele>%d</ele></trkpt>\n",
                  41.0 + i * 1e-6, 100 + i % 50);
    out << line;
  }
  out << "</trkseg></trk></gpx>\n";
  return path;
}

TEST_F(AsyncOpenTest, FinishedLoadIsTakenInOnTheCallersThread) {
  // The file holds two tracks of four points. Because the document ends with four points and the
  // list with two documents, the second track goes to a document of its own.
  const auto path = dir.Write("ride.gpx", Gpx(GpxTrack("Uno", 41.4, 4) + GpxTrack("Dos", 41.5, 4)));
  CTessaroDoc& document = List().New();
  std::promise<LoadedFile> loaded;
  ASSERT_TRUE(
      document.BeginOpen(path, [&](LoadedFile file) { loaded.set_value(std::move(file)); }));
  auto result = loaded.get_future();
  // Waits at most 10 s so that a load which never delivers fails the test instead of hanging it.
  ASSERT_EQ(result.wait_for(10s), std::future_status::ready);
  EXPECT_TRUE(document.FinishOpen(result.get()));
  EXPECT_EQ(document.Track().Count(), 4);
  EXPECT_EQ(document.Title(), "ride.gpx");
  EXPECT_EQ(List().Count(), 2);
}

TEST_F(AsyncOpenTest, FailedLoadKeepsTheTrackTheDocumentHad) {
  CTessaroDoc& document = *List().Open(dir.Write("ride.gpx", Gpx(GpxTrack("Uno", 41.4, 4))));
  // LoadTrackFile is called directly here. FinishOpen refuses its failed result and leaves both
  // the track and the path as they were.
  EXPECT_FALSE(document.FinishOpen(LoadTrackFile(dir / "missing.gpx", document.Track().settings)));
  EXPECT_EQ(document.Track().Count(), 4);
  EXPECT_EQ(document.PathName(), dir / "ride.gpx");
}

TEST_F(AsyncOpenTest, ClosingTheDocumentCancelsItsLoad) {
  const auto path = WriteLongGpx(dir / "long.gpx", 200000);
  bool delivered = false;
  CTessaroDoc& document = List().New();
  ASSERT_TRUE(document.BeginOpen(path, [&](LoadedFile) { delivered = true; }));
  // Closed right after BeginOpen, the callback must not run, either then or later.
  List().Close(document);
  EXPECT_FALSE(delivered);
  EXPECT_EQ(List().Count(), 0);
}

TEST_F(AsyncOpenTest, NoThreadToBeHadFailsTheOpenAndDeliversNothing) {
  const auto path = dir.Write("ride.gpx", Gpx(GpxTrack("Uno", 41.4, 4)));
  CTessaroDoc& document = List().New();
  bool delivered = false;
  {
    NoThreads noThreads;
    // BeginOpen must return false while NoThreads is in scope.
    EXPECT_FALSE(document.BeginOpen(path, [&](LoadedFile) { delivered = true; }));
  }
  List().Close(document);
  EXPECT_FALSE(delivered);
}

}  // namespace
}  // namespace tessaro::testing
