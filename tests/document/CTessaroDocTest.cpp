/*
 * Checks CTessaroDoc and DocumentList through DocumentFixture, whose recording ui captures
 * messages, questions, save paths, redraws and resizes. Tracks come either from GPX files written
 * into a temporary folder or are built point by point in UTM, to control distances exactly. The
 * cases cover multi-track opens and their titles, quiet and interactive opens, joins, export
 * guards, settings written when documents are destroyed, overlays that follow their document as
 * others close, drawing, PNG generation and resizing.
 */
#include <gtest/gtest.h>

#include "document/CTessaroDoc.h"
#include "document/DocumentTestSupport.h"
#include "model/Geodesy.h"
#include "model/Statistics.h"
#include "settings/StringTable.h"
#include "support/ElevationServer.h"
#include "view/RecordingCanvas.h"

namespace tessaro::testing {
namespace {

using DocumentTest = DocumentFixture;

// A measured track heading north along 2.1 E from `start`, one point every 10 m (on the
// plane of its zone), climbing 1 m per point from `altitude`.
std::unique_ptr<CTrack> NorthboundTrack(const SettingsStore& store, const UtmPosition& start,
                                        int points, double altitude) {
  // The load steps run in order, BeginLoad, AddPoint, FinishLoad, Prepare, then statistics, so the
  // track is ready for joins and profiles like a loaded one.
  auto track = std::make_unique<CTrack>(AnalysisSettings::Read(store));
  track->BeginLoad("", 0);
  const int ellipsoid = DatumEllipsoid(track->datum);
  for (int i = 0; i < points; ++i) {
    // Each point is placed 10 m further north on the UTM plane and converted back to latitude and
    // longitude with the ellipsoid of the track's datum.
    const auto at = UtmToLatLon(ellipsoid, start.northing + 10.0 * i, start.easting, start.zone);
    track->AddPoint(at->lat, at->lon, altitude + i, kMissingValue, 0, 0, 0);
  }
  track->FinishLoad();
  track->Prepare();
  ComputeStatistics(*track);
  return track;
}

const UtmPosition kStart{4584000.0, 425000.0, UtmZone("31T")};

// Two documents: the second track starts `gap` metres north of where the first ends, 200 m
// higher.
void OpenTracksApart(DocumentList& list, const SettingsStore& store, double gap) {
  list.Add(NorthboundTrack(store, kStart, 5, 100), "A", OpenMode::kInteractive);
  // The first track's five points end 40 m north of kStart, so `gap` is the distance from its last
  // point to the second track's first point.
  const UtmPosition second{kStart.northing + 40.0 + gap, kStart.easting, kStart.zone};
  list.Add(NorthboundTrack(store, second, 4, 300), "B", OpenMode::kInteractive);
}

TEST_F(DocumentTest, MultiTrackGpxOpensOneDocumentPerTrackTitledByNumber) {
  const auto path = dir.Write(
      "three.gpx",
      Gpx(GpxTrack("Uno", 41.40, 4) + GpxTrack("Dos", 41.50, 4) + GpxTrack("Tres", 41.60, 4)));
  ASSERT_NE(List().Open(path), nullptr);
  ASSERT_EQ(List().Count(), 3);
  // The first track keeps the file's name and path; each further track is titled by its name and
  // index and has no path.
  EXPECT_EQ(List().At(0)->Title(), "three.gpx");
  EXPECT_EQ(List().At(1)->Title(), "Dos (1)");
  EXPECT_EQ(List().At(2)->Title(), "Tres (2)");
  EXPECT_EQ(List().At(0)->PathName(), path);
  EXPECT_TRUE(List().At(2)->PathName().empty());
  EXPECT_EQ(List().At(2)->Track().Count(), 4);
}

TEST_F(DocumentTest, UnreadableFileKeepsNoDocumentAndSaysSo) {
  EXPECT_EQ(List().Open(dir.Write("bad.gpx", "nothing")), nullptr);
  EXPECT_EQ(List().Count(), 0);
  // An unreadable file leaves the list empty and gives exactly one message.
  EXPECT_EQ(ui.messages, std::vector<std::string>{LoadString(62461)});
}

TEST_F(DocumentTest, QuietOpenTellsNothing) {
  const auto untimed = dir.Write("untimed.gpx", Gpx(GpxTrack("T", 41.4, 4, false)));
  // A quiet open reports neither the notice about the untimed track nor the failure; opening the
  // same file interactively gives the notice once.
  EXPECT_NE(List().Open(untimed, OpenMode::kQuiet), nullptr);
  EXPECT_EQ(List().Open(dir.Write("bad.gpx", "x"), OpenMode::kQuiet), nullptr);
  EXPECT_TRUE(ui.messages.empty());
  ASSERT_NE(List().Open(untimed), nullptr);
  EXPECT_EQ(ui.messages, std::vector<std::string>{LoadString(62455)});
}

TEST_F(DocumentTest, WhatTheLoadMendedIsToldWhenInteractive) {
  std::string cut = Gpx(GpxTrack("T", 41.4, 4));
  // The file is cut at its last "<trkpt", so of the 4 points only 3 can be read.
  cut.resize(cut.rfind("<trkpt"));
  const auto path = dir.Write("cut.gpx", cut);
  ASSERT_NE(List().Open(path, OpenMode::kQuiet), nullptr);
  EXPECT_TRUE(ui.messages.empty());
  ASSERT_NE(List().Open(path), nullptr);
  EXPECT_EQ(ui.messages,
            std::vector<std::string>{"El fichero está incompleto: se han leído 3 puntos"});
}

TEST_F(DocumentTest, TrackWithoutAltitudesOffersTheDownloadOnlyWhenInteractive) {
  ElevationServer server([](int, int positions) {
    return ElevationReply{"200 OK", ElevationServer::Heights(positions, 500)};
  });
  store.Set(keys::Servidor_Alturas, server.Host());
  const auto flat = dir.Write(
      "flat.gpx", Gpx("<trk><trkseg><trkpt lat=\"41.4\" lon=\"2.1\"/><trkpt lat=\"41.401\" "
                      "lon=\"2.1\"/></trkseg></trk>"));
  ASSERT_NE(List().Open(flat, OpenMode::kQuiet), nullptr);
  EXPECT_TRUE(ui.questions.empty());
  ui.answerYes = true;
  const CTessaroDoc* document = List().Open(flat);
  ASSERT_NE(document, nullptr);
  ASSERT_EQ(ui.questions.size(), 1u);
  EXPECT_TRUE(ui.questions[0].starts_with(LoadString(62454) + "\r\n"));
  EXPECT_NE(ui.questions[0].find("servidor " + server.Host() + "."), std::string::npos);
  ASSERT_TRUE(RunPostedUntil([&] { return !document->DownloadingAltitudes(); }));
  EXPECT_EQ(server.Paths().size(), 1u);
  // Two points fit in one request, which fills them with 500 and 501 and clears noAltitude.
  EXPECT_EQ(document->Track().points.altitude, (std::vector<double>{500, 501}));
  EXPECT_FALSE(document->Track().noAltitude);
}

TEST_F(DocumentTest, AutomaticWaypointsOnlyForTracksWithAtMostTwo) {
  store.Set(keys::AutoWaypoints, true);
  store.Set(keys::WaypointsAutoFile,
            dir.Write("auto.gpx", Gpx(GpxWaypoint("Auto", 41.4002))).string());
  struct Case {
    int waypoints;
    size_t markers;
  };
  // The waypoint from keys::WaypointsAutoFile is added only when the track has at most two of its
  // own: 2 own plus 1 added gives 3 markers, while 3 own stay 3.
  for (const Case c : {Case{2, 3}, Case{3, 3}}) {
    std::string waypoints;
    for (int i = 0; i < c.waypoints; ++i) waypoints += GpxWaypoint("W", 41.4001 + i * 1e-4);
    const auto path = dir.Write("w.gpx", Gpx(waypoints + GpxTrack("T", 41.4, 5)));
    const CTessaroDoc* document = List().Open(path);
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->Track().markers.size(), c.markers) << c.waypoints << " waypoints";
  }
}

TEST_F(DocumentTest, JoinAsksOnlyBeyondTheJoinDistance) {
  struct Case {
    double gap;
    bool answer;
    size_t questions;
    int points;
  };
  // The join distance is 50 m: a 50.0 m gap joins without asking (5 + 4 = 9 points), while at 50.1
  // m the answer decides. A fresh list per case keeps joins from carrying over.
  for (const Case c : {Case{50.0, false, 0, 9}, Case{50.1, false, 1, 5}, Case{50.1, true, 1, 9}}) {
    DocumentList list(store, ui);
    ui.questions.clear();
    ui.answerYes = c.answer;
    OpenTracksApart(list, store, c.gap);
    list.At(0)->Execute(JoinCommand(1));
    EXPECT_EQ(ui.questions.size(), c.questions) << c.gap;
    EXPECT_EQ(list.At(0)->Track().Count(), c.points) << c.gap;
    EXPECT_EQ(list.At(1)->Track().Count(), 4);
  }
  // The 50.1 m gap is shown in kilometres with three decimals, as 0.050.
  EXPECT_NE(ui.questions.back().find("es de 0.050 km."), std::string::npos);
}

TEST_F(DocumentTest, JoinWithItselfIsDisabledAndDoesNothing) {
  OpenTracksApart(List(), store, 0);
  CTessaroDoc& first = *List().At(0);
  // Join entry 0 is the document itself and stays disabled; entry 2 has no document behind it.
  EXPECT_EQ(first.State(JoinCommand(0)), (CommandState{false, false}));
  EXPECT_EQ(first.State(JoinCommand(1)), (CommandState{true, false}));
  EXPECT_FALSE(first.State(JoinCommand(2)).enabled);
  const int revision = first.TrackRevision();
  first.Execute(JoinCommand(0));
  EXPECT_EQ(first.Track().Count(), 5);
  EXPECT_EQ(ui.redraws, 0);
  // Executing the disabled entry changes nothing: no redraw and the same revision.
  EXPECT_EQ(first.TrackRevision(), revision);
}

TEST_F(DocumentTest, JoinRebuildsTheActiveSeriesAndTheAltitudeRange) {
  OpenTracksApart(List(), store, 0);
  CTessaroDoc& first = *List().At(0);
  first.Execute(CommandId::kOverlaySlope);
  const AltitudeRange before = first.Profile().altitudeRange;
  const int revision = first.TrackRevision();
  first.Execute(JoinCommand(1));
  ASSERT_EQ(first.Track().Count(), 9);
  EXPECT_GT(first.TrackRevision(), revision);  // views derived from the points rebuild
  EXPECT_EQ(first.Slope().values.size(), 9u);
  // The joined points are 200 m higher, so the altitude range must change, and the slope series
  // must be rebuilt to 9 values.
  EXPECT_NE(first.Profile().altitudeRange, before);
}

TEST_F(DocumentTest, ExportGuardsTellWhyNothingWasWritten) {
  const auto untimed = dir.Write("untimed.gpx", Gpx(GpxTrack("T", 41.4, 4, false)));
  CTessaroDoc& empty = List().New();
  CTessaroDoc& document = *List().Open(untimed, OpenMode::kQuiet);
  ui.savePath = dir / "out.tcx";
  empty.ExportTrack(TrackFileType::kGpx);
  EXPECT_FALSE(document.State(CommandId::kExportTcx).enabled);
  document.ExportTrack(TrackFileType::kTcx);
  EXPECT_EQ(ui.messages, (std::vector<std::string>{"El track no tiene puntos", LoadString(62457)}));
  // Neither guard opens a save dialog or writes a file.
  EXPECT_TRUE(ui.suggestedPaths.empty());
  EXPECT_FALSE(std::filesystem::exists(dir / "out.tcx"));
}

TEST_F(DocumentTest, GpxExportSaysSavedOnlyWhenWritten) {
  CTessaroDoc& document = *List().Open(dir.Write("ride.gpx", Gpx(GpxTrack("T", 41.4, 4))));
  ui.savePath = dir / "missing" / "out.gpx";
  document.Execute(CommandId::kExportGpx);
  ui.savePath = dir / "out.gpx";
  document.Execute(CommandId::kExportGpx);
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(ui.messages[0],
            "No puedo escribir el fichero " + (dir / "missing" / "out.gpx").string());
  // The failed write to a missing folder is reported; only the second export reports the saved
  // path.
  EXPECT_TRUE(ui.messages[1].starts_with((dir / "out.gpx").string() + "\nGuardat: "));
  EXPECT_TRUE(ui.messages[1].ends_with(" seg"));
  // The suggested save path is the source file's own path.
  EXPECT_EQ(ui.suggestedPaths.front(), dir / "ride.gpx");
}

TEST_F(DocumentTest, WritingAllTogetherAddsTheOtherDocumentsTracks) {
  const auto path =
      dir.Write("two.gpx", Gpx(GpxTrack("Uno", 41.40, 4) + GpxTrack("Dos", 41.50, 4)));
  CTessaroDoc& document = *List().Open(path);
  ui.savePath = dir / "all.kml";
  document.Execute(CommandId::kExportKml);
  const std::string alone = ReadFile(dir / "all.kml");
  document.Execute(CommandId::kWriteAllTogether);
  EXPECT_TRUE(document.State(CommandId::kWriteAllTogether).checked);
  document.Execute(CommandId::kExportKml);
  const std::string together = ReadFile(dir / "all.kml");
  EXPECT_EQ(alone.find("Dos"), std::string::npos);
  // Only after kWriteAllTogether does the KML contain the other document's track.
  EXPECT_NE(together.find("Dos"), std::string::npos);
}

TEST_F(DocumentTest, SixKeysWrittenAtDestructionLastDestroyedWins) {
  CTessaroDoc& first = *List().Open(dir.Write("ride.gpx", Gpx(GpxTrack("T", 41.4, 4))));
  CTessaroDoc& second = List().New();
  first.Execute(CommandId::kSplitTracks);
  first.Execute(CommandId::kAxisTime);
  // Closing the second document first writes its own values for the keys.
  List().Close(second);
  EXPECT_FALSE(Reread().Get(keys::TrocearTracks));
  List().Close(first);
  SettingsStore after = Reread();
  // Closing the first document afterwards overwrites those keys with its values, including EixX 1
  // from kAxisTime and the folder of its opened file.
  EXPECT_TRUE(after.Get(keys::TrocearTracks));
  EXPECT_FALSE(after.Get(keys::TodoJunto));
  EXPECT_EQ(after.Get(keys::EixX), 1);
  EXPECT_EQ(after.Get(keys::TipusDisplay), 0);
  EXPECT_EQ(after.Get(keys::Dir_Tracks), dir.Path().string());
}

TEST_F(DocumentTest, CurveByGradientIsTickedAndStored) {
  CTessaroDoc& document = *List().Open(dir.Write("ride.gpx", Gpx(GpxTrack("T", 41.4, 4))));
  document.Execute(CommandId::kCurveGradient);
  EXPECT_EQ(document.State(CommandId::kCurveGradient), (CommandState{true, true}));
  EXPECT_EQ(document.State(CommandId::kCurveFilled), (CommandState{true, false}));
  List().Close(document);
  // The gradient curve is stored as TipusDisplay 3 when the document closes.
  EXPECT_EQ(Reread().Get(keys::TipusDisplay), 3);
}

TEST_F(DocumentTest, OverlayFollowsItsDocumentUntilItCloses) {
  for (const char* name : {"a.gpx", "b.gpx", "c.gpx"}) {
    List().Open(dir.Write(name, Gpx(GpxTrack(name, 41.4, 4))));
  }
  CTessaroDoc& first = *List().At(0);
  CTessaroDoc& third = *List().At(2);
  first.SetOverlayDocument(2);
  // The overlay mode for document index 2 reads as 3.
  EXPECT_EQ(first.OverlayMode(), 3);
  List().Close(*List().At(1));
  // Closing the document in between shifts the third one to index 1, so the mode follows it to 2
  // and still points at the same track.
  EXPECT_EQ(first.OverlayMode(), 2);
  EXPECT_EQ(first.OverlayTrack(), &third.Track());
  List().Close(third);
  // Closing the followed document resets the overlay to none.
  EXPECT_EQ(first.OverlayMode(), kOverlayNone);
  EXPECT_EQ(first.OverlayTrack(), nullptr);
  EXPECT_TRUE(first.State(CommandId::kOverlayNone).checked);
}

TEST_F(DocumentTest, DrawingShowsTheFollowedDocumentsProfile) {
  CTessaroDoc& first = *List().Open(dir.Write("a.gpx", Gpx(GpxTrack("A", 41.4, 6))));
  List().Open(dir.Write("b.gpx", Gpx(GpxTrack("B", 41.5, 6))));
  const auto polylines = [&] {
    RecordingCanvas canvas({400, 300});
    first.Draw(canvas);
    return canvas.OfKind(PrimitiveKind::kPolyline).size();
  };
  const size_t alone = polylines();
  ASSERT_GT(alone, 0u);
  first.SetOverlayDocument(1);
  // The followed profile adds exactly one polyline, and the drawing loses it again once that
  // document closes.
  EXPECT_EQ(polylines(), alone + 1);
  List().Close(*List().At(1));
  EXPECT_EQ(polylines(), alone);
}

TEST_F(DocumentTest, OverlayAndAxisCommandsFollowTheTrack) {
  CTessaroDoc& document = *List().Open(dir.Write("u.gpx", Gpx(GpxTrack("T", 41.4, 4, false))));
  document.Execute(CommandId::kOverlaySpeed);
  EXPECT_TRUE(document.State(CommandId::kOverlaySpeed).checked);
  // Speed can be chosen for an untimed track, though its series is empty.
  EXPECT_TRUE(document.Speed().values.empty());
  document.Execute(CommandId::kOverlayTemperature);
  EXPECT_FALSE(document.State(CommandId::kOverlayTemperature).enabled);
  // The disabled temperature command leaves the mode at speed.
  EXPECT_EQ(document.OverlayMode(), kOverlaySpeed);
  document.Execute(CommandId::kAxisTime);
  EXPECT_FALSE(document.State(CommandId::kAxisTime).enabled);
  // Without times the time axis is disabled and distance stays ticked.
  EXPECT_TRUE(document.State(CommandId::kAxisDistance).checked);
}

TEST_F(DocumentTest, GeneratePngWithoutAFileOfItsOwnAsksWhere) {
  const auto path =
      dir.Write("two.gpx", Gpx(GpxTrack("Uno", 41.40, 4) + GpxTrack("Dos", 41.50, 4)));
  CTessaroDoc& document = *List().Open(path);
  document.Execute(CommandId::kGeneratePng);
  // A document with its own file writes its PNG beside it, named path plus ".png", without asking
  // where.
  EXPECT_TRUE(ui.suggestedPaths.empty());
  ui.savePath = dir / "dos.png";
  List().At(1)->Execute(CommandId::kGeneratePng);
  ASSERT_EQ(ui.suggestedPaths.size(), 1u);
  // The document without a path asks, suggesting *.png in the folder of the opened file.
  EXPECT_EQ(ui.suggestedPaths[0], dir / "*.png");
  std::filesystem::path own = path;
  own += ".png";
  EXPECT_EQ(renderedPngs, (std::vector<std::filesystem::path>{own, dir / "dos.png"}));
}

TEST_F(DocumentTest, ResizeAsksForTheConfiguredImageSize) {
  store.Set(keys::Ample, 640);
  store.Set(keys::Alt, 480);
  List().New().Execute(CommandId::kResize);
  // The size asked for comes from keys::Ample and keys::Alt.
  EXPECT_EQ(ui.resizes, (std::vector<std::pair<int, int>>{{640, 480}}));
}

}  // namespace
}  // namespace tessaro::testing
