/*
 * Drives the preferences command with a document list holding an unexported change. A zero-delay
 * timer accepts the modal CParametres sheet once it is active. A stubbed question counts how often
 * the user is asked whether to reopen. Answering no keeps the joined track and still stores the
 * settings. Answering yes reopens both documents from their files, discarding the join.
 */
#include "app/qt/PreferencesCommand.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

#include "document/DocumentReopen.h"
#include "document/DocumentTestSupport.h"
#include "settings/SettingKeys.h"
#include "settings/qt/CParametres.h"

namespace tessaro::testing {
namespace {

class PreferencesCommandTest : public DocumentFixture {
 protected:
  // Opens two tracks and joins the second onto the first: a change not exported.
  void OpenJoinedTracks() {
    ASSERT_NE(List().Open(dir.Write("a.gpx", Gpx(GpxTrack("A", 41.40, 4)))), nullptr);
    ASSERT_NE(List().Open(dir.Write("b.gpx", Gpx(GpxTrack("B", 41.4004, 4)))), nullptr);
    // Each file holds a 4-point track; joining leaves the first document with 8 points in memory
    // but not on disk, the change that reopening discards.
    List().At(0)->Execute(JoinCommand(1));
  }

  // Runs the command, pressing OK on the sheet, and answers `reopen` when asked.
  void RunAndAccept(bool reopen) {
    // Queued with zero delay so it runs inside the sheet's modal loop, when the sheet is the
    // active modal widget.
    QTimer::singleShot(0, [] {
      auto* sheet = qobject_cast<CParametres*>(QApplication::activeModalWidget());
      ASSERT_NE(sheet, nullptr);
      sheet->accept();
    });
    // Services that do nothing, with the font chooser returning no font.
    SheetServices services{[](QWidget*, const QString&) {}, [](QWidget*, const QString&) {},
                           [](QWidget*, const LogFontW&) { return std::optional<LogFontW>(); }};
    RunPreferencesCommand(
        nullptr, List(), [this] { ReopenAll(List()); }, services,
        [this, reopen](QWidget*, const QString&) {
          ++questions;
          return reopen;
        });
  }

  int questions = 0;
};

TEST_F(PreferencesCommandTest, NoKeepsChangedDocumentsButStoresTheSettings) {
  OpenJoinedTracks();
  RunAndAccept(false);
  EXPECT_EQ(questions, 1);
  EXPECT_EQ(List().At(0)->Track().Count(), 8);
  // Read back from storage through Reread, so the settings were saved even though no document was
  // reopened.
  EXPECT_EQ(Reread().GetProfileInt(kSection, keys::PuntsPerTrack.name, 0), 250);
}

TEST_F(PreferencesCommandTest, YesReopensEveryDocumentFromItsFile) {
  OpenJoinedTracks();
  RunAndAccept(true);
  EXPECT_EQ(questions, 1);
  ASSERT_EQ(List().Count(), 2);
  EXPECT_EQ(List().At(0)->Track().Count(), 4);
  // After reopening, every document matches its file, so nothing would be lost by reopening again.
  EXPECT_FALSE(ReopenLosesWork(List()));
}

}  // namespace
}  // namespace tessaro::testing
