/*
 * Checks the kAddAltitudes command on documents opened quietly from generated flat GPX tracks.
 * Heights come from an ElevationServer, whose handler gets the request index and the number of
 * positions, and from SRTM tiles in a configured folder. The download runs in the background:
 * RunPostedUntil pumps posted work until it ends, and in the meantime commands that read or write
 * the points stay disabled. Partial answers, tiles used before the service, and cancellation on
 * close are covered.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <thread>

#include "document/CTessaroDoc.h"
#include "document/DocumentTestSupport.h"
#include "model/ElevationDownload.h"
#include "settings/StringTable.h"
#include "support/ElevationServer.h"
#include "support/NoThreads.h"
#include "support/SrtmTiles.h"

namespace tessaro::testing {
namespace {

using Clock = std::chrono::steady_clock;

// A GPX track of `points` points without altitudes along 41.5 N, eastward from `lon` a
// thousandth of a degree apart.
std::string FlatGpx(int points, double lon = 2.5) {
  std::string text = "<trk><trkseg>";
  for (int i = 0; i < points; ++i) {
    // std::to_string writes six decimals, so each point's longitude is exact to the thousandth
    // step.
    text += "<trkpt lat=\"41.500000\" lon=\"" + std::to_string(lon + i * 0.001) + "\"/>";
  }
  return Gpx(text + "</trkseg></trk>");
}

// Every height asked for, from 500 up.
ElevationReply AllHeights(int, int positions) {
  // The request index is ignored, so every batch gets heights 500, 501, and so on in order.
  return {"200 OK", ElevationServer::Heights(positions, 500)};
}

class AltitudeCommandsTest : public DocumentFixture {
 protected:
  CTessaroDoc& OpenFlat(int points, double lon = 2.5) {
    CTessaroDoc* document =
        List().Open(dir.Write("flat.gpx", FlatGpx(points, lon)), OpenMode::kQuiet);
    EXPECT_NE(document, nullptr);
    return *document;
  }
  void UseService(const ElevationServer& server) {
    // The host is stored under keys::Servidor_Alturas, the setting the command reads the service
    // from.
    store.Set(keys::Servidor_Alturas, server.Host());
  }
  bool Finished(const CTessaroDoc& document) {
    // The result is whatever RunPostedUntil reports about the download having ended.
    return RunPostedUntil([&] { return !document.DownloadingAltitudes(); });
  }
};

TEST_F(AltitudeCommandsTest, TheDownloadFillsTheProfileBatchByBatchWithCommandsHeldMeanwhile) {
  std::atomic<bool> released{false};
  ElevationServer server([&](int request, int positions) {
    // The first request is held for up to about 5000 ms, until released, so the download is still
    // in progress while the command states are checked.
    for (int waited = 0; request == 0 && !released && waited < 5000; ++waited) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return AllHeights(request, positions);
  });
  UseService(server);
  CTessaroDoc& document = OpenFlat(45);
  CTessaroDoc& other = OpenFlat(3);
  ui.answerYes = true;
  document.Execute(CommandId::kAddAltitudes);
  ASSERT_EQ(ui.questions.size(), 1u);
  EXPECT_NE(ui.questions[0].find("servidor " + server.Host() + "."), std::string::npos);
  ASSERT_TRUE(document.DownloadingAltitudes());
  for (const CommandId held : {CommandId::kAddAltitudes, CommandId::kExportGpx, CommandId::kAddTime,
                               CommandId::kOverlaySlope, JoinCommand(1)}) {
    EXPECT_FALSE(document.State(held).enabled) << static_cast<int>(held);
  }
  // The join entries of another document are disabled too while this document's points are being
  // written.
  EXPECT_FALSE(other.State(JoinCommand(0)).enabled);
  // Writing all tracks together would read the points the download writes.
  other.Execute(CommandId::kWriteAllTogether);
  EXPECT_FALSE(other.State(CommandId::kExportGpx).enabled);
  EXPECT_TRUE(other.State(CommandId::kExportPlt).enabled);
  EXPECT_TRUE(document.State(CommandId::kCurveFilled).enabled);
  released = true;
  ASSERT_TRUE(Finished(document));
  // The answers show batches of 20: 45 points take three requests, the last with 5 positions, so
  // point 44 gets 500 + 4 = 504 and the maximum is 500 + 19 = 519 from a full batch.
  EXPECT_EQ(server.Paths().size(), 3u);
  EXPECT_GE(ui.redraws, 4);  // one per answer, one at the end
  const CTrack& track = document.Track();
  EXPECT_FALSE(track.noAltitude);
  EXPECT_EQ(track.points.altitude[44], 504);
  EXPECT_EQ(track.stats.maxAlt, 519);
  EXPECT_TRUE(document.HasUnexportedChanges());
  EXPECT_TRUE(document.State(CommandId::kExportGpx).enabled);
  EXPECT_TRUE(other.State(CommandId::kExportGpx).enabled);
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(AltitudeCommandsTest, AnIncompleteDownloadIsSaidAndTheTrackKeepsItsFlag) {
  ElevationServer server([](int request, int positions) {
    // The second batch answers with HTML instead of heights, so 10 of the 30 points stay without
    // altitude while the first 20 keep theirs (point 19 has 519).
    return request == 0 ? AllHeights(request, positions)
                        : ElevationReply{"200 OK", "<html>limit exceeded</html>"};
  });
  UseService(server);
  CTessaroDoc& document = OpenFlat(30);
  ui.answerYes = true;
  document.Execute(CommandId::kAddAltitudes);
  ASSERT_TRUE(Finished(document));
  EXPECT_EQ(ui.messages, std::vector<std::string>{"La descarga de alturas está incompleta: el "
                                                  "servidor no ha dado la altura de 10 de 30 "
                                                  "puntos"});
  EXPECT_TRUE(document.Track().noAltitude);
  EXPECT_EQ(document.Track().points.altitude[19], 519);

  // With NoThreads in scope the command finishes without a background download, and every one of
  // the 30 points is reported as missing.
  const NoThreads none;
  ui.messages.clear();
  document.Execute(CommandId::kAddAltitudes);
  EXPECT_FALSE(document.DownloadingAltitudes());
  EXPECT_EQ(ui.messages, std::vector<std::string>{"La descarga de alturas está incompleta: el "
                                                  "servidor no ha dado la altura de 30 de 30 "
                                                  "puntos"});
}

TEST_F(AltitudeCommandsTest, WithATileFolderTheTilesComeFirstAndTheServiceFillsWhatTheyLack) {
  const auto tiles = dir / "tiles";
  std::filesystem::create_directory(tiles);
  // The tile holds 1200 at every sample, so any point inside it must get 1200.
  std::ofstream(tiles / "N41E002.hgt", std::ios::binary)
      << SrtmTileBytes(kThreeSecondSide, [](int, int) { return std::int16_t{1200}; });
  store.Set(keys::Carpeta_Alturas, tiles.string());
  ElevationServer server(AllHeights);
  struct Case {
    const char* name;
    // From 2.9905 in steps of 0.001, points 10 to 20 lie at 3.0005 and beyond. The service gets
    // exactly these 11, and point 20 receives 500 + 10 = 510.
    double lon;  // 21 points eastward: from 2.9905 the last 11 are in the missing N41E003
    bool service;
    double first, last;  // of points 0 and 20
    size_t requests;
    std::vector<std::string> messages;
  };
  const Case cases[] = {
      {"all in the tiles", 2.5, true, 1200, 1200, 0, {}},
      {"the rest from the service", 2.9905, true, 1200, 510, 1, {}},
      {"no service", 2.9905, false, 0, 0, 0,
       {"Sin altura en la carpeta de teselas para 11 puntos; el primero necesita N41E003.hgt"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // An empty host means no service, and then the track keeps no altitudes at all, not even those
    // the tile holds.
    store.Set(keys::Servidor_Alturas, c.service ? server.Host() : "");
    ui.messages.clear();
    CTessaroDoc& document = OpenFlat(21, c.lon);
    const size_t requestsBefore = server.Paths().size();
    ui.answerYes = true;
    document.Execute(CommandId::kAddAltitudes);
    EXPECT_NE(ui.questions.back().find(tiles.string()), std::string::npos);
    ASSERT_TRUE(Finished(document));
    EXPECT_EQ(server.Paths().size() - requestsBefore, c.requests);
    EXPECT_EQ(document.Track().points.altitude.front(), c.first);
    EXPECT_EQ(document.Track().points.altitude.back(), c.last);
    EXPECT_EQ(document.Track().noAltitude, !c.messages.empty());
    EXPECT_EQ(ui.messages, c.messages);
  }
  EXPECT_EQ(ElevationServer::Positions(server.Paths().back()), 11);
}

TEST_F(AltitudeCommandsTest, ClosingTheDocumentCancelsTheDownloadAtOnce) {
  ElevationServer server([&](int, int) {
    server.Stall();
    return ElevationReply{};
  });
  UseService(server);
  CTessaroDoc& document = OpenFlat(5);
  ui.answerYes = true;
  document.Execute(CommandId::kAddAltitudes);
  ASSERT_TRUE(document.DownloadingAltitudes());
  // The pause lets the request reach the stalled server before the close, so the close has to
  // cancel a transfer already under way.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  const auto start = Clock::now();
  List().Close(document);
  EXPECT_LT(std::chrono::duration<double>(Clock::now() - start).count(), 2.0);
  // Work still posted after the close must run without producing any message.
  EXPECT_TRUE(RunPostedUntil([] { return true; }));
  EXPECT_TRUE(ui.messages.empty());
}

}  // namespace
}  // namespace tessaro::testing
