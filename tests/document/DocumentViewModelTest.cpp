/*
 * Checks how a DocumentViewModel, built over an opened document, the fake interface and the
 * fixture's settings store, combines view flags with the document's own profile settings. It also
 * checks when each view choice reaches the settings file, and that the marker toggle is enabled
 * only once the track has markers. Each test opens a small GPX track through the fixture's
 * document list.
 */
#include "document/DocumentViewModel.h"

#include <gtest/gtest.h>

#include "document/CTessaroDoc.h"
#include "document/DocumentTestSupport.h"

namespace tessaro {
namespace {

class DocumentViewModelTest : public testing::DocumentFixture {
 protected:
  // Writes `body`, wrapped as a GPX file, to track.gpx in the scratch folder and opens it through
  // the list, which is built on this first call; each call overwrites the same file.
  CTessaroDoc& Open(const std::string& body) {
    CTessaroDoc* document = List().Open(dir.Write("track.gpx", testing::Gpx(body)));
    EXPECT_NE(document, nullptr);
    return *document;
  }
};

// VeureTexte is set before the document opens, so the model reads text mode kOverGraph. The curve
// style chosen on the document shows through the model, while the two view commands change only
// their own flags. The document's own curve commands still report filled as checked and line as
// unchecked.
TEST_F(DocumentViewModelTest, TheViewsFlagsGoOverTheDocumentsSettings) {
  store.Set(keys::VeureTexte, 1);
  CTessaroDoc& document = Open(testing::GpxTrack("A", 41.4, 5));
  document.Execute(CommandId::kCurveFilled);
  DocumentViewModel model(document, ui, store);
  model.Execute(ViewCommand::kShowMarkerLabels);
  model.Execute(ViewCommand::kScale1to10);

  const ProfileSettings& settings = model.DrawingInputs().settings;
  EXPECT_EQ(settings.curveStyle, CurveStyle::kFilled);
  EXPECT_EQ(settings.textMode, TextMode::kOverGraph);
  EXPECT_FALSE(settings.showMarkerLabels);
  EXPECT_TRUE(settings.scale1to10);
  EXPECT_EQ(document.State(CommandId::kCurveFilled), (CommandState{true, true}));
  EXPECT_EQ(document.State(CommandId::kCurveLine), (CommandState{true, false}));
}

// The block ends the model's life at its closing brace. Rereading the file shows text mode written
// as soon as it is chosen, but the 1:10 scale appears only after the model is destroyed.
TEST_F(DocumentViewModelTest, TextModeIsStoredAtOnceAndTheScaleWhenTheViewGoes) {
  CTessaroDoc& document = Open(testing::GpxTrack("A", 41.4, 5));
  {
    DocumentViewModel model(document, ui, store);
    model.Execute(ViewCommand::kTextHidden);
    EXPECT_EQ(Reread().Get(keys::VeureTexte), 0);
    EXPECT_EQ(model.State(ViewCommand::kTextHidden), (CommandState{true, true}));
    EXPECT_EQ(model.State(ViewCommand::kTextAboveGraph), (CommandState{true, false}));
    model.Execute(ViewCommand::kScale1to10);
    EXPECT_FALSE(Reread().Get(keys::Escala1_10));
  }
  EXPECT_TRUE(Reread().Get(keys::Escala1_10));
}

// With no markers the toggle reads disabled but checked, and executing it leaves showMarkers true.
// InsertMarker redraws once and enables the toggle, so the next Execute turns markers off.
TEST_F(DocumentViewModelTest, MarkersCanBeHiddenOnlyWhenThereAreAny) {
  CTessaroDoc& bare = Open(testing::GpxTrack("A", 41.4, 5));
  DocumentViewModel model(bare, ui, store);
  EXPECT_EQ(model.State(ViewCommand::kShowMarkers), (CommandState{false, true}));
  model.Execute(ViewCommand::kShowMarkers);
  EXPECT_TRUE(model.Settings().showMarkers);

  const int redraws = ui.redraws;
  auto marker = std::make_unique<CFotos>();
  model.InsertMarker(std::move(marker));
  EXPECT_EQ(ui.redraws, redraws + 1);
  EXPECT_EQ(model.State(ViewCommand::kShowMarkers), (CommandState{true, true}));
  model.Execute(ViewCommand::kShowMarkers);
  EXPECT_FALSE(model.Settings().showMarkers);
}

}  // namespace
}  // namespace tessaro
