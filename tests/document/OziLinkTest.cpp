// The link to the moving-map program, against a fake automation library of our own that
// records every call.

#include "document/OziLink.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "document/DocumentTestSupport.h"
#include "fake_oziapi/FakeOziApi.h"
#include "model/CFotos.h"
#include "model/Geodesy.h"
#include "settings/SettingKeys.h"

namespace tessaro {
namespace {

using namespace testing;
using ::testing::ElementsAre;

// The fake library built with the tests; it records every call it gets, and its answers follow
// fields such as silentFindOziCalls, mapNorthEdge and offMapAnswer.
const std::filesystem::path kFakeLibrary = TESSARO_FAKE_OZIAPI;
// A library that lacks at least one entry point the link needs, so loading it ends in
// kMissingEntry.
const std::filesystem::path kIncompleteLibrary = TESSARO_INCOMPLETE_OZIAPI;
// A path that never exists, which gives kNotFound.
const std::filesystem::path kNoLibrary = "/nonexistent/liboziapi.so";

// The setting's path comes first, then the library's file name inside the program folder, then the
// bare name left to the system's own search; an empty setting drops the first candidate.
TEST(OziApi, IsLookedForInTheSettingThenTheProgramFolderThenTheSystem) {
  EXPECT_THAT(OziApi::SearchPath("/opt/ozi/liboziapi.so", "/usr/bin"),
              ElementsAre("/opt/ozi/liboziapi.so", "/usr/bin/liboziapi.so", "liboziapi.so"));
  EXPECT_THAT(OziApi::SearchPath("", "/usr/bin"),
              ElementsAre("/usr/bin/liboziapi.so", "liboziapi.so"));
}

// Load tries candidates in order: a missing file is skipped, but the first library found ends the
// search, so an incomplete one ahead of the fake fails with kMissingEntry instead of falling
// through to the fake.
TEST(OziApi, TakesOnlyALibraryWithEveryEntryPoint) {
  struct Case {
    std::vector<std::filesystem::path> candidates;
    bool loads;
    OziApi::LoadFailure failure;
  };
  const Case cases[] = {
      {{kNoLibrary}, false, OziApi::LoadFailure::kNotFound},
      {{kIncompleteLibrary, kFakeLibrary}, false, OziApi::LoadFailure::kMissingEntry},
      {{kNoLibrary, kFakeLibrary}, true, {}},
  };
  for (const Case& c : cases) {
    // The failure only means something when nothing loads, so it is checked just for those cases.
    OziApi::LoadFailure failure{};
    const auto api = OziApi::Load(c.candidates, &failure);
    EXPECT_EQ(api != nullptr, c.loads) << c.candidates.front();
    if (!c.loads) {
      EXPECT_EQ(failure, c.failure) << c.candidates.front();
    }
  }
}

// Each test starts with the fake's recorded calls and answers reset, the library setting pointing
// at the fake, and the fixture's documents talking to this link.
class OziLinkTest : public DocumentFixture {
 protected:
  OziLinkTest() {
    Fake().Reset();
    store.Set(keys::PathOziApi, kFakeLibrary.string());
    DocumentFixture::ozi = &link;
  }
  // Starts nothing: it records the path it was asked to start and reports startSucceeds, which
  // each case sets.
  OziLink::ProgramStarter Starter() {
    return [this](const std::filesystem::path& program) {
      started.push_back(program);
      return startSucceeds;
    };
  }
  // Writes track.gpx with a track named Ruta that begins at 41.0 N and has `points` points, plus
  // any extra GPX in `body`, and opens it without prompts.
  CTessaroDoc& OpenGpx(int points, const std::string& body = {}) {
    const auto file = dir.Write("track.gpx", Gpx(GpxTrack("Ruta", 41.0, points) + body));
    CTessaroDoc* document = List().Open(file, OpenMode::kQuiet);
    EXPECT_NE(document, nullptr);
    return *document;
  }
  // Connecting leaves calls in the fake's record; clearing them lets each test compare only the
  // calls its own command makes.
  void Connect() {
    ASSERT_EQ(link.Connect(), std::nullopt);
    Fake().calls.clear();
  }

  // Paths handed to the starter, in order.
  std::vector<std::filesystem::path> started;
  bool startSucceeds = true;
  // Built with no program folder and a zero duration; it is the link the fixture's documents use.
  OziLink link{store, {}, Starter(), std::chrono::milliseconds(0)};
};

// An empty optional from Connect means connected; otherwise it is the message number to show. Both
// library failures share one number, a silent library with no program or with a program that fails
// to start share a second, and a started program that never answers gets a third. silentCalls -1
// keeps the fake silent throughout, 0 answers at once and 2 answers only after two silent calls.
TEST_F(OziLinkTest, ConnectsStartingTheProgramOnlyWhenItDoesNotAnswer) {
  struct Case {
    const char* what;
    std::filesystem::path library, program;
    int silentCalls;
    bool startSucceeds;
    std::optional<int> message;
    int starts;
  };
  const Case cases[] = {
      {"no library", kNoLibrary, "/opt/oziexp", 0, true, 62446, 0},
      {"library without an entry", kIncompleteLibrary, "/opt/oziexp", 0, true, 62446, 0},
      {"answering at once", kFakeLibrary, "", 0, true, std::nullopt, 0},
      {"no program set", kFakeLibrary, "", -1, true, 62447, 0},
      {"program that fails", kFakeLibrary, "/opt/oziexp", -1, false, 62447, 1},
      {"program never answering", kFakeLibrary, "/opt/oziexp", -1, true, 62448, 1},
      {"program answering late", kFakeLibrary, "/opt/oziexp", 2, true, std::nullopt, 1},
  };
  for (const Case& c : cases) {
    // Each case resets the fake and builds a fresh link, so neither the fixture's link nor an
    // earlier case's loaded library carries over.
    Fake().Reset();
    Fake().silentFindOziCalls = c.silentCalls;
    store.Set(keys::PathOziApi, c.library.string());
    store.Set(keys::PathOzi, c.program.string());
    startSucceeds = c.startSucceeds;
    started.clear();
    OziLink fresh{store, {}, Starter(), std::chrono::milliseconds(0)};
    EXPECT_EQ(fresh.Connect(), c.message) << c.what;
    EXPECT_EQ(fresh.Connected(), !c.message.has_value()) << c.what;
    // The program is started at most once, and only when the library loaded, the fake stayed
    // silent and a program path is set.
    EXPECT_EQ(static_cast<int>(started.size()), c.starts) << c.what;
  }
}

// With the setting empty the library is found in the program folder; after that the loaded library
// is kept, so pointing the setting at a missing file changes nothing and both Connect calls reach
// the same fake.
TEST_F(OziLinkTest, LoadsTheLibraryOnceFromTheProgramFolderWhenNotSet) {
  store.Set(keys::PathOziApi, "");
  OziLink fromFolder{store, kFakeLibrary.parent_path(), Starter(), std::chrono::milliseconds(0)};
  ASSERT_EQ(fromFolder.Connect(), std::nullopt);
  store.Set(keys::PathOziApi, kNoLibrary.string());
  EXPECT_EQ(fromFolder.Connect(), std::nullopt);
  EXPECT_THAT(CallNames(), ElementsAre("oziFindOzi", "oziFindOzi"));
}

// StartDetached runs the program directly: a bare name is looked up in PATH, a missing file fails,
// and a line with a shell separator is taken as one program name that does not exist, so it fails
// and the touch never runs.
TEST_F(OziLinkTest, StartsAProgramWithoutAShell) {
  EXPECT_TRUE(OziLink::StartDetached("/bin/true"));
  EXPECT_TRUE(OziLink::StartDetached("true"));  // found in PATH, as a command line finds it
  EXPECT_FALSE(OziLink::StartDetached(dir / "no program"));
  EXPECT_FALSE(OziLink::StartDetached("true; touch " + (dir / "made").string()));
  EXPECT_FALSE(std::filesystem::exists(dir / "made"));
}

// Before connecting the track commands are disabled and executing one sends nothing; after
// connecting they are enabled, while the marker commands stay disabled because this track has no
// markers.
TEST_F(OziLinkTest, SendCommandsWaitForTheConnectionAndMarkers) {
  CTessaroDoc& document = OpenGpx(5);
  for (CommandId id : {CommandId::kOziWholeTrack, CommandId::kOziTrackPieces}) {
    EXPECT_FALSE(document.State(id).enabled);
  }
  document.Execute(CommandId::kOziTrackPieces);
  EXPECT_TRUE(Fake().calls.empty());
  Connect();
  EXPECT_TRUE(document.State(CommandId::kOziWholeTrack).enabled);
  EXPECT_TRUE(document.State(CommandId::kOziTrackPieces).enabled);
  EXPECT_FALSE(document.State(CommandId::kOziMapFeatures).enabled);
  EXPECT_FALSE(document.State(CommandId::kOziWaypoints).enabled);
}

// A GPX track is written as a .plt beside it, named as the file plus ".plt"; then the link asks
// for the current map, finds the best map for the track's start, loads it, loads the .plt into
// slot 1 and centres the map.
TEST_F(OziLinkTest, WholeTrackOfAnotherFormatIsWrittenAsPltAndShown) {
  CTessaroDoc& document = OpenGpx(5);
  Connect();
  document.Execute(CommandId::kOziWholeTrack);
  const std::filesystem::path plt = (dir / "track.gpx").string() + ".plt";
  EXPECT_TRUE(std::filesystem::exists(plt));
  EXPECT_THAT(CallNames(), ElementsAre("oziGetMapFilePath", "oziFindBestMap", "oziLoadMap",
                                       "oziLoadTrackFile", "oziCenterMapAtPositionWithMark"));
  // The track's first point, then "1" and the current map path as the fake reported it.
  EXPECT_THAT(Fake().calls[1].arguments, ElementsAre("41", "2.1", "1", "actual.map"));
  // The best map the fake named is the one loaded.
  EXPECT_THAT(Fake().calls[2].arguments, ElementsAre("mejor.map"));
  EXPECT_THAT(Fake().calls[3].arguments, ElementsAre("1", plt.string()));
}

// Moving the track's path into a folder that does not exist makes the .plt unwritable: the user is
// told its path and the library gets no call at all.
TEST_F(OziLinkTest, WholeTrackThatCannotBeWrittenIsToldAndNotSent) {
  CTessaroDoc& document = OpenGpx(5);
  Connect();
  document.Track().path = dir / "gone" / "track.gpx";
  document.Execute(CommandId::kOziWholeTrack);
  EXPECT_TRUE(Fake().calls.empty());
  const std::string plt = (dir / "gone" / "track.gpx.plt").string();
  EXPECT_THAT(ui.messages, ElementsAre("No puedo escribir el fichero " + plt));
}

// A send with true loads the best map and centres it before loading the track; a send with false
// only loads the track into its slot.
TEST_F(OziLinkTest, LibraryTracksGoToTheirSlotsWithTheMapOnTheCentreOfTheFirst) {
  CTessaroDoc& document = OpenGpx(101);  // 41.0 to 41.01 north along 2.1 east
  Connect();
  ASSERT_TRUE(link.SendToSlot(document.Track(), 1, true));
  ASSERT_TRUE(link.SendToSlot(document.Track(), 2, false));
  const std::string plt = (dir / "track.gpx").string() + ".plt";
  EXPECT_THAT(CallNames(),
              ElementsAre("oziGetMapFilePath", "oziFindBestMap", "oziLoadMap",
                          "oziCenterMapAtPositionWithMark", "oziLoadTrackFile", "oziLoadTrackFile"));
  // The centre is the middle of the track's box: 41.0 and 41.01 give 41.005.
  const auto& centre = Fake().calls[3].arguments;
  EXPECT_NEAR(std::stod(centre[0]), 41.005, 1e-4);  // whole metres of the UTM box
  EXPECT_NEAR(std::stod(centre[1]), 2.1, 1e-4);
  EXPECT_THAT(Fake().calls[4].arguments, ElementsAre("1", plt));
  EXPECT_THAT(Fake().calls[5].arguments, ElementsAre("2", plt));
}

// The points of each piece sent, by piece number.
std::vector<int> PointsPerPiece() {
  std::vector<int> counts;
  for (const FakeOziCall& call : Fake().CallsNamed("oziCreateTrackPoint")) {
    const size_t piece = std::stoul(call.arguments[0]);
    counts.resize(std::max(counts.size(), piece));
    ++counts[piece - 1];
  }
  return counts;
}

// Each piece after the first starts again at the last point of the one before, so 10 points by 4
// go 0-3, 3-6 and 6-9, giving {4, 4, 4}, and 1000 by 250 needs a fifth piece of 4 points, 996-999.
// Piece sizes 0 and 1 leave the track whole.
TEST_F(OziLinkTest, PiecesShareTheirEndsAndAreAnnouncedWithTheirCount) {
  struct Case {
    int points, pieceSize;
    std::vector<int> perPiece;
  };
  const Case cases[] = {
      {1000, 250, {250, 250, 250, 250, 4}},
      {10, 4, {4, 4, 4}},
      {10, 1, {10}},
      {10, 0, {10}},
      {3, 250, {3}},
  };
  // Each case opens its own document and closes it at the end, so every case sends a single open
  // track.
  for (const Case& c : cases) {
    store.Set(keys::PuntsPerTrack, c.pieceSize);
    CTessaroDoc& document = OpenGpx(c.points);
    Connect();
    document.Execute(CommandId::kOziTrackPieces);
    EXPECT_EQ(PointsPerPiece(), c.perPiece) << c.points << " by " << c.pieceSize;
    // One description per piece, the last carrying the piece count and "(n/n)-" before the track
    // name; all tracks are cleared first and the map is centred last.
    const auto descriptions = Fake().CallsNamed("oziSetTrackDescription");
    ASSERT_EQ(descriptions.size(), c.perPiece.size());
    const std::string count = std::to_string(c.perPiece.size());
    EXPECT_THAT(descriptions.back().arguments,
                ElementsAre(count, "(" + count + "/" + count + ")-Ruta"));
    EXPECT_EQ(Fake().calls.front().name, "oziClearAllTracks");
    EXPECT_EQ(Fake().calls.back().name, "oziCenterMapAtPositionWithMark");
    List().Close(document);
  }
}

// With US units the altitudes held in feet go out in metres, times go out as days with the time of
// day as the fraction (10 h of 24 is .4166667), and latitudes stay in degrees.
TEST_F(OziLinkTest, PiecesGoInMetresDayNumbersAndWgs84) {
  store.Set(keys::MetricaUS, true);
  store.Set(keys::PuntsPerTrack, 250);
  CTessaroDoc& document = OpenGpx(3);
  Connect();
  document.Execute(CommandId::kOziTrackPieces);
  const auto points = Fake().CallsNamed("oziCreateTrackPoint");
  ASSERT_EQ(points.size(), 3u);
  EXPECT_NEAR(std::stod(points[1].arguments[4]), 101.0, 1e-6);  // feet inside, metres out
  EXPECT_NEAR(std::stod(points[0].arguments[5]), 43952.4166667, 1e-6);  // 2020-05-01 10:00
  EXPECT_EQ(points[0].arguments[2], "41");

  // A datum other than WGS84 makes each point go through ConvertDatum before it is sent; the
  // EXPECT_NE shows the conversion really moves the point, so the equality checks prove something.
  document.Track().datum = "European 1950";
  Fake().calls.clear();
  document.Execute(CommandId::kOziTrackPieces);
  const LatLon wgs84 = ConvertDatum(41.0, 2.1, "European 1950", kWgs84DatumName);
  const auto converted = Fake().CallsNamed("oziCreateTrackPoint");
  EXPECT_DOUBLE_EQ(std::stod(converted[0].arguments[2]), wgs84.lat);
  EXPECT_DOUBLE_EQ(std::stod(converted[0].arguments[3]), wgs84.lon);
  EXPECT_NE(wgs84.lat, 41.0);
}

class OziMarkers : public OziLinkTest {
 protected:
  // Markers at 41.0, 41.2 (off the map), 41.05 (a placed source) and 41.08.
  CTessaroDoc& WithMarkers() {
    // Each marker's comment is its short name and its name a photo path built from it, so sent
    // calls can be matched by comment.
    CTessaroDoc& document = OpenGpx(5);
    auto& markers = document.Track().markers;
    markers.clear();
    for (const auto& [comment, latitude] : {std::pair{"A", 41.0}, {"Lejos", 41.2},
                                           {"Origen", 41.05}, {"B", 41.08}}) {
      auto marker = std::make_unique<CFotos>();
      marker->comment = comment;
      marker->name = std::string("/fotos/") + comment + ".jpg";
      marker->latitude = latitude;
      marker->longitude = 2.1;
      markers.push_back(std::move(marker));
    }
    // placedCopyMade on the third marker is what keeps it out of every send below.
    markers[2]->placedCopyMade = true;
    // The fake answers that positions north of this latitude are off its map.
    Fake().mapNorthEdge = 41.1;
    Connect();
    return document;
  }
  // The first argument of every call of `entry`, which is the marker's comment.
  std::vector<std::string> SentComments(const std::string& entry) const {
    std::vector<std::string> comments;
    for (const FakeOziCall& call : Fake().CallsNamed(entry)) comments.push_back(call.arguments[0]);
    return comments;
  }
};

// The first marker is sent, then only the others on the map: the one north of the edge and the one
// with placedCopyMade are left out. Both commands send the same markers; a map feature carries the
// comment, position, photo name twice, icon, "0" and "FOTO".
TEST_F(OziMarkers, OnlyMarkersOnTheMapFollowTheFirst) {
  CTessaroDoc& document = WithMarkers();
  EXPECT_TRUE(document.State(CommandId::kOziMapFeatures).enabled);
  const std::string first = "A", last = "B";
  document.Execute(CommandId::kOziMapFeatures);
  EXPECT_THAT(SentComments("oziCreateMF"), ElementsAre(first, last));
  const auto feature = Fake().CallsNamed("oziCreateMF").front();
  const std::string& name = document.Track().markers[0]->name;
  EXPECT_THAT(feature.arguments, ElementsAre(first, "41", "2.1", name, name,
                                             "Photo_machine.bmp", "0", "FOTO"));
  Fake().calls.clear();
  document.Execute(CommandId::kOziWaypoints);
  EXPECT_THAT(SentComments("oziCreateWP"), ElementsAre(first, last));
  const auto waypoint = Fake().CallsNamed("oziCreateWP").front().arguments;
  EXPECT_THAT(std::vector(waypoint.begin() + 6, waypoint.end()),
              ElementsAre("4", "-1", "-1", "65535", "0", "0", name, "-1", "-1", "-1"));
  EXPECT_EQ(waypoint[1], "51");
}

// When the first marker lies off the map, the link asks about it, loads its best map, loads the
// original GPX rather than a .plt into slot 1, centres, and still sends that marker first.
TEST_F(OziMarkers, AFirstMarkerOffTheMapBringsItsMapAndTheTrack) {
  CTessaroDoc& document = WithMarkers();
  std::swap(document.Track().markers[0], document.Track().markers[1]);
  document.Execute(CommandId::kOziWaypoints);
  const std::vector<std::string> names = CallNames();
  EXPECT_THAT(std::vector(names.begin(), names.begin() + 6),
              ElementsAre("oziIsPositionOnMap", "oziGetMapFilePath", "oziFindBestMap",
                          "oziLoadMap", "oziLoadTrackFile", "oziCenterMapAtPositionWithMark"));
  EXPECT_THAT(Fake().CallsNamed("oziLoadTrackFile").front().arguments,
              ElementsAre("1", (dir / "track.gpx").string()));
  EXPECT_EQ(SentComments("oziCreateWP").size(), 3u);  // the first, then the two on the map
}

// An error answer (-1) to the on-map question counts as neither off the map nor on it: no map is
// loaded for the first marker, which is still sent first, and B, also answered with the error, is
// dropped.
TEST_F(OziMarkers, AnErrorFromTheMapQuestionNeitherMovesTheMapNorPassesAMarker) {
  CTessaroDoc& document = WithMarkers();
  auto& markers = document.Track().markers;
  std::swap(markers[0], markers[1]);  // "Lejos" first, off the map
  markers[3]->latitude = 41.3;        // "B" off the map too
  Fake().offMapAnswer = -1;
  document.Execute(CommandId::kOziMapFeatures);
  EXPECT_TRUE(Fake().CallsNamed("oziLoadMap").empty());
  EXPECT_THAT(SentComments("oziCreateMF"), ElementsAre("Lejos", "A"));
}

}  // namespace
}  // namespace tessaro
