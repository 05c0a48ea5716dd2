// The document's photo, waypoint and timing commands, through fake dialogs.

#include <gtest/gtest.h>

#include <deque>

#include "document/AddTimeForm.h"
#include "document/DocumentDialogs.h"
#include "document/DocumentTestSupport.h"
#include "base/DateTimeText.h"
#include "document/MarkerTrackFixture.h"
#include "model/CFotos.h"
#include "settings/SettingKeys.h"
#include "view/ProposedWaypoint.h"

namespace tessaro {
namespace {

using namespace testing;

// Records what the document asks of its dialogs and answers with whatever the test put in
// openPath, folder, fills and step.
class FakeDialogs : public DocumentDialogs {
 public:
  std::optional<std::filesystem::path> AskOpenPath(const std::filesystem::path& suggested,
                                                   std::string_view) override {
    openSuggestions.push_back(suggested);
    return openPath;
  }
  std::optional<std::filesystem::path> AskFolder(std::string_view title,
                                                 const std::filesystem::path& start) override {
    folderTitle = title;
    folderStart = start;
    return folder;
  }
  // Keeps only the rows of the most recent call.
  void ShowInformation(const std::vector<std::string>& shown) override { rows = shown; }
  // Presses "Añadir" once per entry of `fills`, each filling the form first, until the
  // dialog closes; then "Salir".
  bool EditTimes(AddTimeForm& form, const std::function<bool(const AddTimeForm&)>& apply) override {
    // Counts openings, so a test can tell whether the document ever reached the form. Returning
    // false when the fills run out acts as leaving the dialog.
    ++timeDialogs;
    for (const auto& fill : fills) {
      fill(form);
      if (apply(form)) return true;
    }
    return false;
  }
  std::optional<MarkerStep> AskMarkerStep() override { return step; }

  std::optional<std::filesystem::path> openPath, folder;
  std::vector<std::filesystem::path> openSuggestions;
  std::string folderTitle;
  std::filesystem::path folderStart;
  std::vector<std::string> rows;
  std::vector<std::function<void(AddTimeForm&)>> fills;
  int timeDialogs = 0;
  std::optional<MarkerStep> step;
};

// Documents built on a straight generated track, with the fake dialogs wired in and an empty
// photos folder ready for WritePhoto and exported files.
class MarkerCommands : public DocumentFixture {
 protected:
  MarkerCommands() {
    // Must be set before the first List() call, because the list copies this pointer into its
    // services only when it is built.
    DocumentFixture::dialogs = &fake;
    std::filesystem::create_directory(photos);
  }

  // The new document takes the track quietly, and the messages from loading are cleared so each
  // test compares only what its command shows.
  CTessaroDoc& Document(int points, int stepSeconds) {
    CTessaroDoc& document = List().New();
    document.TakeTrack(StraightTrack(points, TrackStart(), stepSeconds), "straight", OpenMode::kQuiet);
    ui.messages.clear();
    return document;
  }

  FakeDialogs fake;
  const std::filesystem::path photos = dir / "photos";
};

TEST_F(MarkerCommands, AnalysisAsksForTheFolderAndReportsWhatItPlaced) {
  // With a one-hour correction, in.jpg (dated an hour before start, plus 90 s) lands at start+90
  // s, inside the 0–300 s span of 6 points 60 s apart. out.jpg lands at start+3690 s, outside it,
  // so only in.jpg is placed, by its time.
  store.Set(keys::CorreccioTemps, 3600);
  // The previous folder becomes the folder dialog's starting point, and after analysis the chosen
  // folder replaces it.
  store.Set(keys::Dir_Fotos, std::string("/previous/photos"));
  CTessaroDoc& document = Document(6, 60);
  WritePhoto(photos, "in.jpg", TrackStart() - 3600 + 90);
  WritePhoto(photos, "out.jpg", TrackStart() + 90);
  fake.folder = photos;
  document.Execute(CommandId::kAnalysePhotos);
  EXPECT_EQ(fake.folderTitle, "Seleccionar directorio de fotos");
  EXPECT_EQ(fake.folderStart, "/previous/photos");
  EXPECT_EQ(ui.messages, std::vector<std::string>{
                             "2 Ficheros analizadas, 1 incluidos\n0 por su posición GPS, 1 por su hora"});
  ASSERT_EQ(document.Track().markers.size(), 1u);
  EXPECT_EQ(document.Track().markers[0]->comment, "in.jpg");
  EXPECT_EQ(document.Settings().photoFolder, photos.string());
  EXPECT_GT(ui.redraws, 0);
}

// An untimed track is refused outright. On the timed one, 398 markers are already present, so the
// first photo brings the count to 399 and analysis stops before the second photo. The summary
// counts the markers already present among those included.
TEST_F(MarkerCommands, AnalysisNeedsTimesAndStopsAtTheLimit) {
  CTessaroDoc& untimed = Document(6, 0);
  untimed.Execute(CommandId::kAnalysePhotos);
  EXPECT_EQ(ui.messages, std::vector<std::string>{"Es necesario que el track tenga información temporal"});
  CTessaroDoc& timed = Document(6, 60);
  // Track() is const, so the test reaches the marker list directly to set up the case.
  const_cast<CTrack&>(timed.Track()).markers.clear();
  for (int i = 0; i < 398; ++i) const_cast<CTrack&>(timed.Track()).markers.push_back(std::make_unique<CFotos>());
  for (const char* name : {"a.jpg", "b.jpg"}) WritePhoto(photos, name, TrackStart() + 90);
  fake.folder = photos;
  timed.Execute(CommandId::kAnalysePhotos);
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(ui.messages[0], "Maximo número de fotos alcanzado");
  EXPECT_TRUE(ui.messages[1].starts_with("1 Ficheros analizadas, 399 incluidos")) << ui.messages[1];
}

// A dated photo lists its tags in order, and the open dialog suggests a *.jpg pattern. A JPEG with
// no EXIF block gives a message instead of rows.
TEST_F(MarkerCommands, ShowExifListsEveryTagOrSaysThereIsNone) {
  CTessaroDoc& document = Document(3, 60);
  fake.openPath = WritePhoto(photos, "dated.jpg", TrackStart());
  document.Execute(CommandId::kShowExif);
  EXPECT_EQ(fake.rows, (std::vector<std::string>{"ExifOffset=26", "DateTimeOriginal=2024:05:06 10:00:00"}));
  EXPECT_TRUE(fake.openSuggestions.back().string().ends_with("*.jpg"));
  fake.openPath = dir.Write("photos/plain.jpg", "\xFF\xD8\xFF\xD9");
  document.Execute(CommandId::kShowExif);
  EXPECT_EQ(ui.messages, std::vector<std::string>{"No puedo encontrar información EXIF en la imagen"});
}

// Each case starts a fresh document: with no markers the command is disabled. Markers alternate
// waypoint and photo, marked by a leading 'w', and the remaining names, each followed by a space,
// must keep their original order.
TEST_F(MarkerCommands, DeleteCommandsRemoveTheirKindAndKeepTheOrder) {
  struct Case {
    CommandId command;
    std::string left;
  };
  for (const Case& c : {Case{CommandId::kDeleteAllMarkers, ""}, Case{CommandId::kDeletePhotos, "wpt1 wpt2 "},
                        Case{CommandId::kDeleteWaypoints, "photo1 photo2 "}}) {
    CTessaroDoc& document = Document(3, 60);
    auto& markers = const_cast<CTrack&>(document.Track()).markers;
    markers.clear();
    EXPECT_FALSE(document.State(c.command).enabled);
    for (const char* name : {"wpt1", "photo1", "wpt2", "photo2"}) {
      auto marker = std::make_unique<CFotos>();
      marker->comment = name;
      marker->isWaypoint = name[0] == 'w';
      markers.push_back(std::move(marker));
    }
    EXPECT_TRUE(document.State(c.command).enabled);
    document.Execute(c.command);
    std::string left;
    for (const auto& marker : document.Track().markers) left += marker->comment + " ";
    EXPECT_EQ(left, c.left) << static_cast<int>(c.command);
  }
}

// The waypoint proposed at point 3 is appended after the existing markers, keeps that point's
// distance, and triggers exactly one redraw.
TEST_F(MarkerCommands, AWaypointInsertedFromTheViewJoinsTheEndOfTheList) {
  CTessaroDoc& document = Document(6, 60);
  const std::size_t before = document.Track().markers.size();
  const int redraws = ui.redraws;
  auto waypoint = ProposeWaypoint(document.Track(), 3, false);
  ASSERT_TRUE(waypoint);
  waypoint->comment = "Fuente";
  document.InsertMarker(std::move(waypoint));
  ASSERT_EQ(document.Track().markers.size(), before + 1);
  EXPECT_EQ(document.Track().markers.back()->comment, "Fuente");
  EXPECT_TRUE(document.Track().markers.back()->isWaypoint);
  EXPECT_EQ(document.Track().markers.back()->distance, document.Track().points.distance[3]);
  EXPECT_EQ(ui.redraws, redraws + 1);
}

// Step markers every 0.2 km on the roughly 500 m track are written to the path the save dialog
// returns. Importing that file into a fresh document adds exactly that many markers, shows marker
// labels, and offers a *.wpt;*.gpx pattern.
TEST_F(MarkerCommands, WrittenWaypointsAreImportedIntoAnotherDocument) {
  CTessaroDoc& source = Document(6, 60);
  ASSERT_TRUE(AddStepMarkers(const_cast<CTrack&>(source.Track()), 0.2, MarkerStepUnit::kKilometres));
  const std::size_t written = source.Track().markers.size();
  ui.savePath = photos / "out.wpt";
  source.Execute(CommandId::kWriteWaypoints);
  ASSERT_TRUE(std::filesystem::exists(photos / "out.wpt"));
  CTessaroDoc& target = Document(6, 60);
  const std::size_t before = target.Track().markers.size();
  fake.openPath = photos / "out.wpt";
  target.Execute(CommandId::kImportWaypoints);
  EXPECT_TRUE(fake.openSuggestions.back().string().ends_with("*.wpt;*.gpx"));
  EXPECT_EQ(target.Track().markers.size(), before + written);
  EXPECT_TRUE(target.Profile().showMarkerLabels);
}

// Each rejected fill shows its message and the dialog stays open for the next fill. The third fill
// is accepted, and its first time is the track start, local 10:00 on 6 May 2024, which also
// enables the time axis.
TEST_F(MarkerCommands, AddTimeRefusesWhatCannotBeUsedAndThenAddsTheTimes) {
  CTessaroDoc& document = Document(11, 0);
  fake.fills = {[](AddTimeForm& form) { form.SetSpeed(0); },
                [](AddTimeForm& form) { form.SetStartDate(1969, 12, 31); },
                [](AddTimeForm& form) {
                  form.SetStartDate(2024, 5, 6);
                  form.SetStartTime(10, 0, 0);
                  form.SetSpeed(10);
                }};
  document.Execute(CommandId::kAddTime);
  EXPECT_EQ(ui.messages,
            (std::vector<std::string>{
                "La velocidad media ha de ser mayor que 0",
                "La fecha y la hora iniciales no son válidas: han de ser posteriores a 1970",
                "Añadido tiempo al track.\nPara que se mantengan, debe exportar el track."}));
  EXPECT_TRUE(document.Track().HasTime());
  EXPECT_TRUE(document.State(CommandId::kAxisTime).enabled);
  EXPECT_EQ(*UnixSecondsFromDay(document.Track().points.time[0]), TrackStart());
}

// Answering no to the replacement question stops the command before the form opens, leaving the
// existing times unchanged.
TEST_F(MarkerCommands, AddTimeAsksBeforeReplacingTimes) {
  CTessaroDoc& document = Document(11, 60);
  const double firstTime = document.Track().points.time[0];
  ui.answerYes = false;
  document.Execute(CommandId::kAddTime);
  EXPECT_EQ(ui.questions.size(), 1u);
  EXPECT_TRUE(ui.questions[0].starts_with("Este track ya contiene datos temporales."));
  EXPECT_EQ(fake.timeDialogs, 0);
  EXPECT_EQ(document.Track().points.time[0], firstTime);
}

// On an untimed 36-point track, a step in minutes is refused for lack of times and a zero step is
// refused as out of range. A 1 km step still works by distance and adds four markers.
TEST_F(MarkerCommands, StepMarkersNeedAStepAndTimesForMinutes) {
  CTessaroDoc& untimed = Document(36, 0);
  fake.step = MarkerStep{45, MarkerStepUnit::kMinutes};
  untimed.Execute(CommandId::kStepMarkers);
  fake.step = MarkerStep{0, MarkerStepUnit::kKilometres};
  untimed.Execute(CommandId::kStepMarkers);
  EXPECT_EQ(ui.messages, (std::vector<std::string>{
                             "Es necesario que el track tenga información temporal",
                             "El intervalo ha de ser mayor que 0 y dar como mucho 10000 puntos"}));
  const std::size_t before = untimed.Track().markers.size();
  fake.step = MarkerStep{1, MarkerStepUnit::kKilometres};
  untimed.Execute(CommandId::kStepMarkers);
  EXPECT_EQ(untimed.Track().markers.size(), before + 4);
}

}  // namespace
}  // namespace tessaro
