/*
 * Drives the batch conversion dialog as a user would. The test types a folder, ticks GPX as source
 * and KML as target, refreshes the file list and starts a conversion. The conversion runs on a
 * worker, and the dialog is only usable again once its report arrives. The report starts with a
 * count of converted files and failures, and lists each failing file with its reason.
 */
#include "app/qt/CBatchDlg.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include "support/TempFolder.h"

namespace tessaro {
namespace {

namespace fs = std::filesystem;
const fs::path kData = TESSARO_TEST_DATA;

TEST(CBatchDlgTest, TypedFolderGetsASeparatorAndARunEndsWithItsSummary) {
  testing::TempFolder folder;
  fs::create_directories(folder / "trips");
  fs::copy_file(kData / "sample.gpx", folder / "trips" / "a.gpx");
  folder.Write("trips/b.gpx", "<gpx>");
  // This file's name begins with the folder's name, yet it is not inside it and must stay off the
  // list.
  fs::copy_file(kData / "sample.gpx", folder / "trips-old.gpx");  // shares the folder's name
  CBatchDlg dialog;
  dialog.Folder()->setText(QString::fromStdString((folder / "trips").string()));
  dialog.Source(TrackFileType::kGpx)->setChecked(true);
  dialog.Target(TrackFileType::kKml)->setChecked(true);
  dialog.UpdateList();
  // UpdateList appends the separator to the typed folder.
  EXPECT_TRUE(dialog.Folder()->text().endsWith('/'));
  // Only the two files inside trips/ are listed, not trips-old.gpx.
  ASSERT_EQ(dialog.List()->count(), 2);
  EXPECT_TRUE(dialog.List()->item(0)->text().endsWith("trips/a.gpx"));
  // Convert returns at once, leaving the list disabled while the worker runs.
  dialog.Convert();
  EXPECT_FALSE(dialog.List()->isEnabled());  // until the worker's report arrives
  dialog.WaitForConversion();
  EXPECT_TRUE(dialog.List()->isEnabled());
  // b.gpx holds only "<gpx>", so one file converts and one fails.
  EXPECT_TRUE(dialog.Report().startsWith("Convertidos: 1. Con errores: 1.\n"));
  EXPECT_TRUE(dialog.Report().contains("b.gpx: No puedo abrir el fichero"));
  // The output is named after the input with ".kml" appended, in the same folder.
  EXPECT_TRUE(fs::exists(folder / "trips" / "a.gpx.kml"));
  EXPECT_EQ(dialog.List()->count(), 2);  // the list stays for another run
}

}  // namespace
}  // namespace tessaro
