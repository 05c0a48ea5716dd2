/*
 * Tests of the CTrackExplorer dialog over a library with b.trk at the top and a.gpx in a
 * subfolder, with settings kept in a store file in the same temporary folder. Each test builds the
 * dialog, waits for its scan, then drives it through the tree header, its buttons and its model.
 * Tests that open tracks load the recording library at TESSARO_FAKE_OZIAPI and read its calls back
 * through testing::Fake.
 */
#include "explorer/qt/CTrackExplorer.h"

#include <gtest/gtest.h>

#include <gmock/gmock.h>

#include <QApplication>
#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QTreeView>

#include "document/OziLink.h"
#include "fake_oziapi/FakeOziApi.h"

#include "explorer/ExplorerSettings.h"
#include "explorer/qt/ExplorerModel.h"
#include "settings/SettingsStore.h"
#include "support/TempFolder.h"

namespace tessaro {
namespace {

namespace fs = std::filesystem;
const fs::path kData = TESSARO_TEST_DATA;

class CTrackExplorerTest : public ::testing::Test {
 protected:
  CTrackExplorerTest() {
    fs::create_directories(folder_ / "sub");
    fs::copy_file(kData / "sample.gpx", folder_ / "sub" / "a.gpx");
    fs::copy_file(kData / "sample.trk", folder_ / "b.trk");
    store_.Set(keys::TracksExplorer_Dir, folder_.Path().string());
    store_.Set(keys::Cache, 0b011);  // cache, TRK files
  }

  testing::TempFolder folder_;
  SettingsStore store_{folder_ / "t.conf"};
};

TEST_F(CTrackExplorerTest, ListsTheLibraryAndSortsByHeaderClicks) {
  CTrackExplorer explorer(store_, {});
  explorer.WaitForScan();
  ExplorerModel& model = explorer.Model();
  ASSERT_EQ(model.rowCount(), 2);
  EXPECT_EQ(model.index(0, kColumnTrack).data().toString(), "b.trk");
  EXPECT_EQ(model.index(1, kColumnSubfolder).data().toString(), "sub");
  EXPECT_EQ(model.index(0, kColumnTrack).data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
  EXPECT_FALSE(model.index(0, kColumnTrack).data(Qt::DecorationRole).value<QPixmap>().isNull());
  auto* header = explorer.findChild<QTreeView*>()->header();
  // Each click on the subfolder header flips the sort order. The first click puts "." (the top
  // folder) before "sub", and the second reverses it so a.gpx comes first.
  emit header->sectionClicked(kColumnSubfolder);
  EXPECT_EQ(model.index(0, kColumnTrack).data().toString(), "b.trk");  // "." before "sub"
  emit header->sectionClicked(kColumnSubfolder);
  EXPECT_EQ(model.index(0, kColumnTrack).data().toString(), "a.gpx");
  EXPECT_TRUE(fs::exists(folder_ / "sub" / "TrackExplorer.cache"));
}

TEST_F(CTrackExplorerTest, ClosingKeepsTheOptionsAndColumns) {
  {
    CTrackExplorer explorer(store_, {});
    explorer.WaitForScan();
    explorer.findChild<QTreeView*>()->header()->resizeSection(kColumnKm, 123);
    emit explorer.findChild<QTreeView*>()->header()->sectionClicked(kColumnKm);
    // Rejecting the dialog and then leaving this scope must write the column width, the sort
    // column and the options back to store_, which is read again below.
    explorer.reject();
  }
  const ExplorerSettings saved = ExplorerSettings::Read(store_);
  EXPECT_EQ(saved.columns.columns[kColumnKm].width, 123);
  EXPECT_EQ(saved.columns.sortColumn, kColumnKm);
  EXPECT_TRUE(saved.useCache && saved.types.Has(TrackFileType::kTrk));
}

TEST_F(CTrackExplorerTest, OpensTheCheckedTracksInTheMapProgramSlotBySlot) {
  testing::Fake().Reset();
  store_.Set(keys::PathOziApi, std::string(TESSARO_FAKE_OZIAPI));
  OziLink ozi(store_, {});
  ASSERT_EQ(ozi.Connect(), std::nullopt);
  // Calls made while connecting are cleared, so only those caused by the button click are counted.
  testing::Fake().calls.clear();
  ExplorerServices services;
  services.ozi = &ozi;
  CTrackExplorer explorer(store_, services);
  explorer.WaitForScan();
  for (ExplorerEntry& e : explorer.Model().Entries()) e.checked = true;
  for (QPushButton* button : explorer.findChildren<QPushButton*>()) {
    if (button->text() == "Abre Ozi") button->click();
  }
  const auto loads = testing::Fake().CallsNamed("oziLoadTrackFile");
  ASSERT_EQ(loads.size(), 2u);
  // Slots are numbered from 1 in the model's order. Each track is passed as a file beside it,
  // named after it with ".plt" appended.
  EXPECT_THAT(loads[0].arguments, ::testing::ElementsAre("1", (folder_ / "b.trk.plt").string()));
  EXPECT_THAT(loads[1].arguments,
              ::testing::ElementsAre("2", (folder_ / "sub" / "a.gpx.plt").string()));
  // The map is loaded once for both tracks.
  EXPECT_EQ(testing::Fake().CallsNamed("oziLoadMap").size(), 1u);
}

TEST_F(CTrackExplorerTest, AbreOziAsksToConnectEvenWithNothingChecked) {
  testing::Fake().Reset();
  store_.Set(keys::PathOziApi, std::string(TESSARO_FAKE_OZIAPI));
  OziLink ozi(store_, {});
  ExplorerServices services;
  services.ozi = &ozi;
  services.connectOzi = [&ozi] { ozi.Connect(); };
  CTrackExplorer explorer(store_, services);
  explorer.WaitForScan();
  QString asked;
  // The question box is modal, so the button click below blocks until the box closes. The
  // zero-delay timer runs inside the box's own event loop, records its text and answers Yes.
  QTimer::singleShot(0, [&asked] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      asked = box->text();
      box->button(QMessageBox::Yes)->click();
    }
  });
  for (QPushButton* button : explorer.findChildren<QPushButton*>()) {
    if (button->text() == "Abre Ozi") button->click();
  }
  EXPECT_EQ(asked, "Conecto con el OziEplorer?");
  EXPECT_TRUE(ozi.Connected());
  // Answering Yes runs connectOzi, but with nothing checked no track file is loaded.
  EXPECT_TRUE(testing::Fake().CallsNamed("oziLoadTrackFile").empty());
}

}  // namespace
}  // namespace tessaro
