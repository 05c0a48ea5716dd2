/*
 * Tests the elevation download against an ElevationServer whose reply to each request is scripted
 * by a lambda. The download sends the chosen point indices in requests of at most twenty
 * positions, writes the heights it reads into the track, and asks again for any points that a
 * short answer left out. An answer that is not a list of heights ends the run with an incomplete
 * outcome. DownloadFrom runs one ElevationDownload and counts its batch callbacks. The server
 * records every request path, so the tests can check batch sizes, the first latitude, number
 * formatting and how -9999 answers are filled in metres and feet.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "model/CTrack.h"
#include "model/ElevationDownload.h"
#include "model/NewAltitudes.h"
#include "support/CommaLocale.h"
#include "support/ElevationServer.h"

namespace tessaro::testing {
namespace {

// Sent as the username of every request; the first test checks that each path ends with it.
constexpr const char* kUser = "kelbrin_ops";

// `count` points from 41 N 2 E, a thousandth of a degree apart both ways, without altitudes.
TrackPoints PointsFrom(int count) {
  TrackPoints points;
  for (int i = 0; i < count; ++i) {
    points.latitude.push_back(41.0 + i * 0.001);
    points.longitude.push_back(2.0 + i * 0.001);
  }
  // Both altitude arrays are sized to the points and zeroed, so a point the download never reaches
  // still reads 0, as the incomplete test expects at index 29.
  points.altitude.assign(static_cast<size_t>(count), 0.0);
  points.altitudeFeet.assign(static_cast<size_t>(count), 0.0);
  return points;
}

// Indices 0 to n-1, so the download covers every point; three points give {0, 1, 2}.
std::vector<int> AllOf(const TrackPoints& points) {
  std::vector<int> indices(points.latitude.size());
  std::iota(indices.begin(), indices.end(), 0);
  return indices;
}

// The run's result plus the number of batch callbacks, which the first test expects to equal the
// number of requests sent.
struct Download {
  ElevationResult result;
  int batches = 0;
};

// Runs one download for the server's host and kUser over `points`, with a mutex that lives only
// for this call; the lambda counts each batch.
Download DownloadFrom(const ElevationServer& server, TrackPoints& points, std::vector<int> indices,
                      bool feet = false) {
  std::mutex lock;
  Download download;
  download.result =
      ElevationDownload({server.Host(), kUser}).Run({points, feet, lock}, indices, nullptr, [&] {
        ++download.batches;
      });
  return download;
}

// The first latitude a request asks for, as its path writes it.
std::string FirstLatitude(const std::string& path) {
  // The +5 skips "lats=" and the cut stops at the next comma, so
  // "/astergdem?lats=41.000000,41.001000,..." yields "41.000000".
  const size_t from = path.find("lats=") + 5;
  return path.substr(from, path.find(',', from) - from);
}

TEST(ElevationDownloadTest, PointsGoInRequestsOfTwentyAndShortAnswersAreAskedAgain) {
  struct Case {
    const char* name;
    int points;
    int firstAnswerHeights;  // later answers give every height asked
    std::vector<int> sizes;
    std::vector<std::string> firstLatitudes;
    double lastHeight;
    std::string after = "";  // follows the heights of every answer, unread
  };
  // In "12 of 20 answered", the first answer holds only 12 of 20 heights, so the second request
  // asks for the remaining 8, starting at point 12 (latitude 41.012000); lastHeight is the last
  // height of the final answer.
  const Case cases[] = {
      {"45 points", 45, 20, {20, 20, 5}, {"41.000000", "41.020000", "41.040000"}, 104},
      {"12 of 20 answered", 20, 12, {20, 8}, {"41.000000", "41.012000"}, 107},
      {"more than asked", 25, 20, {20, 5}, {"41.000000", "41.020000"}, 104, "999\r\nOK\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The lambda receives the request's index and the number of positions that request asked for;
    // only request 0 may be short.
    ElevationServer server([&](int request, int positions) {
      return ElevationReply{
          "200 OK",
          ElevationServer::Heights(request == 0 ? c.firstAnswerHeights : positions) + c.after};
    });
    TrackPoints points = PointsFrom(c.points);
    const Download download = DownloadFrom(server, points, AllOf(points));
    EXPECT_EQ(download.result.outcome, ElevationOutcome::kComplete);
    EXPECT_EQ(download.result.pointsGiven, c.points);
    EXPECT_EQ(download.batches, static_cast<int>(c.sizes.size()));
    const std::vector<std::string> paths = server.Paths();
    // Asserted rather than expected, so the loop below never indexes past c.sizes.
    ASSERT_EQ(paths.size(), c.sizes.size());
    for (size_t i = 0; i < paths.size(); ++i) {
      EXPECT_EQ(ElevationServer::Positions(paths[i]), c.sizes[i]) << paths[i];
      EXPECT_EQ(FirstLatitude(paths[i]), c.firstLatitudes[i]) << paths[i];
      // The coordinate lists end with a comma, so the username follows ",&".
      EXPECT_TRUE(paths[i].ends_with(",&username=kelbrin_ops")) << paths[i];
    }
    EXPECT_EQ(points.altitude.back(), c.lastHeight);
  }
}

// The expected path has six decimals written with a point, and a comma after every value, while
// `comma` is alive.
TEST(ElevationDownloadTest, TheRequestWritesItsNumbersTheCWayWhateverTheLocale) {
  const CommaLocale comma;
  ElevationServer server([](int, int positions) {
    return ElevationReply{"200 OK", ElevationServer::Heights(positions)};
  });
  TrackPoints points = PointsFrom(2);
  DownloadFrom(server, points, AllOf(points));
  EXPECT_EQ(server.Paths(),
            std::vector<std::string>{"/astergdem?lats=41.000000,41.001000,&lngs=2.000000,"
                                     "2.001000,&username=kelbrin_ops"});
}

// Thirty points make a first request of 20, which is fully answered, and a second request of 10,
// which gets c.second; the heights from the first request must survive.
TEST(ElevationDownloadTest, AnAnswerThatIsNoListOfHeightsStopsAndKeepsWhatCame) {
  struct Case {
    const char* name;
    ElevationReply second;  // the first request gets its 20 heights
    size_t requests;
  };
  const Case cases[] = {
      {"html page", {"200 OK", "<html><body>busy</body></html>"}, 2},
      {"quota",
       {"200 OK", "the hourly limit of 1000 credits for kelbrin_ops has been exceeded"},
       2},
      {"height then word", {"200 OK", "310\nerror"}, 2},
      {"server error", {"500 Internal Server Error", "1\n2\n"}, 2},
      {"empty forever", {"200 OK", "\r\n"}, 1 + ElevationDownload::kMostEmptyAnswers},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ElevationServer server([&](int request, int positions) {
      return request == 0 ? ElevationReply{"200 OK", ElevationServer::Heights(positions)}
                          : c.second;
    });
    TrackPoints points = PointsFrom(30);
    const Download download = DownloadFrom(server, points, AllOf(points));
    EXPECT_EQ(download.result.outcome, ElevationOutcome::kIncomplete);
    EXPECT_EQ(server.Paths().size(), c.requests);
    // Index 19 is the last point of the answered first batch; index 29 belongs to the failed batch
    // and keeps its zero.
    EXPECT_EQ(points.altitude[19], 119);
    EXPECT_EQ(points.altitude[29], 0);
    // The message counts the points the server did not give, out of the 30 asked for.
    EXPECT_EQ(ElevationIncompleteText(download.result),
              "La descarga de alturas está incompleta: el servidor no ha dado la altura de " +
                  std::to_string(30 - download.result.pointsGiven) + " de 30 puntos");
  }
}

// A -9999 height takes the height of the point before it, with fractions dropped; the first point
// in a request takes the answer's next real height, or 0 when the answer has none.
TEST(ElevationDownloadTest, NoDataTakesThePreviousHeightTruncated) {
  struct Case {
    const char* name;
    std::vector<int> indices;  // of four points; point 0 holds 100.7 m beforehand
    const char* answer;
    std::vector<double> metres;
  };
  const Case cases[] = {
      {"first point: the answer's next height",
       {0, 1, 2, 3},
       "-9999 -9999 312 -9999",
       {312, 312, 312, 312}},
      {"first point: none in the answer", {0, 1}, "-9999\n-9999", {0, 0, 0, 0}},
      {"after a point of before", {1, 2, 3}, "-9999\r\n200\r\n-9999", {100.7, 100, 200, 200}},
  };
  for (const bool feet : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (feet ? ", in feet" : ""));
      ElevationServer server([&](int, int) { return ElevationReply{"200 OK", c.answer}; });
      TrackPoints points = PointsFrom(4);
      // Seeds point 0 with 100.7 m in the unit the run will use.
      WriteAltitude(points, 0, 100.7, feet, kServiceFeetPerMetre);
      DownloadFrom(server, points, c.indices, feet);
      for (size_t i = 0; i < c.metres.size(); ++i) {
        EXPECT_NEAR(AltitudeMetres(points, i, feet, kServiceFeetPerMetre), c.metres[i], 1e-9) << i;
        // Whichever unit the run writes in, the feet array must hold metres divided by 0.3048.
        EXPECT_NEAR(points.altitudeFeet[i], c.metres[i] / 0.3048, 1e-9) << i;
      }
    }
  }
}

}  // namespace
}  // namespace tessaro::testing
