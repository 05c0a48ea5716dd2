/*
 * Drives the CParametres preference sheet on Qt's offscreen platform. Warnings and informations go
 * into lists instead of being shown, and the font chooser returns no font. Pages are found by
 * type, and their controls by text or by child order. The tests cover the round trip through OK,
 * the range check that keeps both focus and tab, the line editor page, import and export on a
 * scratch folder, and the notice for US units.
 */
#include "settings/qt/CParametres.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

#include "settings/SettingsTestSupport.h"
#include "settings/qt/CParamMisc.h"
#include "settings/qt/CParamTxt2.h"
#include "settings/qt/NumberEdit.h"

namespace tessaro {
namespace {

using testing::SamplePreferences;
using testing::ScratchFolder;
using testing::WriteWholeFile;

// Tab indices follow the order of the sheet's pages: the texts page is second and the others page
// is fourth.
constexpr int kTextsTab = 1;
constexpr int kOthersTab = 3;

class CParametresTest : public ::testing::Test {
 protected:
  // The three callbacks follow the SheetServices order: warning, information and font choice. The
  // first two only record their text.
  SheetServices Recorder() {
    return {[this](QWidget*, const QString& text) { warnings.push_back(text); },
            [this](QWidget*, const QString& text) { informations.push_back(text); },
            [](QWidget*, const LogFontW&) { return std::optional<LogFontW>(); }};
  }

  template <typename Page>
  Page* PageOf(CParametres& sheet) {
    // Takes the first child of the page type, so it assumes the sheet holds one page of each type.
    return sheet.findChild<Page*>();
  }

  // Returns the first push button whose text matches exactly, or nullptr when none does.
  static QPushButton* Button(QWidget* page, const QString& text) {
    for (auto* button : page->findChildren<QPushButton*>()) {
      if (button->text() == text) return button;
    }
    return nullptr;
  }

  QStringList warnings, informations;
};

TEST_F(CParametresTest, OkWithoutChangesGivesBackEveryValue) {
  PreferenceValues values = SamplePreferences();
  values.campWaypoints = "";  // neither entry of the list: kept as it was
  CParametres sheet(values, Recorder());
  sheet.accept();
  EXPECT_EQ(sheet.result(), QDialog::Accepted);
  // Equality with the input shows that every value survives a trip through the widgets and back.
  EXPECT_EQ(sheet.Values(), values);
  EXPECT_TRUE(warnings.isEmpty());
}

TEST_F(CParametresTest, AnAgeOutOfRangeIsRefusedAndKeepsTheFocus) {
  CParametres sheet(SamplePreferences(), Recorder());
  sheet.findChild<QTabWidget*>()->setCurrentIndex(kTextsTab);
  // The age field is taken by position: it is the first NumberEdit of the texts page.
  auto* age = PageOf<CParamTxt2>(sheet)->findChildren<NumberEdit*>().at(0);
  age->setText("151");
  sheet.accept();
  EXPECT_NE(sheet.result(), QDialog::Accepted);
  // 151 is one above the range named in the warning, so accept is refused.
  EXPECT_EQ(warnings, QStringList{"Introduzca un número entero entre 0 y 150."});
  EXPECT_EQ(sheet.focusWidget(), age);
  // A refused value is never stored in the sheet's values.
  EXPECT_EQ(sheet.Values().edat, SamplePreferences().edat);

  // Leaving the page is refused the same way.
  sheet.findChild<QTabWidget*>()->setCurrentIndex(kOthersTab);
  // The tab change is undone, and its refusal adds a second copy of the same warning.
  EXPECT_EQ(sheet.findChild<QTabWidget*>()->currentIndex(), kTextsTab);
  EXPECT_EQ(warnings.size(), 2);
}

TEST_F(CParametresTest, LineEditorRules) {
  CParametres sheet(SamplePreferences(), Recorder());
  auto* page = PageOf<CParamTxt2>(sheet);
  auto* lines = page->findChild<QListWidget*>();
  auto* editor = page->findChild<QLineEdit*>();
  // A row of -1 clears the selection, so ModifyLine appends instead of replacing.
  lines->setCurrentRow(-1);
  const int count = lines->count();

  editor->setText("nueva");
  page->ModifyLine();  // no selection: appended
  ASSERT_EQ(lines->count(), count + 1);
  EXPECT_EQ(lines->item(count)->text(), "nueva");

  lines->setCurrentRow(0);
  editor->setText("antes");
  page->InsertLine();  // before the selected line, editor emptied
  EXPECT_EQ(lines->item(0)->text(), "antes");
  EXPECT_EQ(editor->text(), "");

  auto* tags = page->findChild<QComboBox*>();
  tags->setCurrentIndex(-1);
  page->InsertTag();  // nothing without a tag chosen
  EXPECT_EQ(editor->text(), "");
  tags->setCurrentIndex(0);
  page->InsertTag();
  // Tag 0 is written into the editor, which InsertLine had emptied.
  EXPECT_EQ(editor->text(), "[A+] m");

  lines->setCurrentRow(-1);
  page->DeleteLine();  // nothing without a selection
  // The count is two more than at the start, one appended and one inserted, so DeleteLine removed
  // nothing.
  EXPECT_EQ(lines->count(), count + 2);
  page->DeleteAllLines();
  EXPECT_EQ(lines->count(), 0);
}

TEST_F(CParametresTest, CancelAfterAnImportStoresNothing) {
  ScratchFolder folder;
  SettingsStore store(folder / "Tessaro.conf");
  ASSERT_TRUE(SavePreferences(store, SamplePreferences()));
  const std::string stored = testing::ReadWholeFile(folder / "Tessaro.conf");
  // This file is written with CR LF line ends and two sections; only its Edat differs from the
  // sample.
  WriteWholeFile(folder / "other.ini", "[Tessaro]\r\nEdat=40\r\n[Grafica]\r\nEixY=50\r\n");

  CParametres sheet(LoadPreferences(store), Recorder());
  // The import changes the sheet's values and the age widget, but not the store.
  sheet.ImportFrom(folder / "other.ini");
  EXPECT_EQ(sheet.Values().edat, 40);
  EXPECT_EQ(PageOf<CParamTxt2>(sheet)->findChildren<NumberEdit*>().at(0)->text(), "40");
  sheet.reject();

  // After reject, the stored file is byte for byte what SavePreferences wrote.
  EXPECT_EQ(testing::ReadWholeFile(folder / "Tessaro.conf"), stored);
  EXPECT_EQ(LoadPreferences(SettingsStore(folder / "Tessaro.conf")), SamplePreferences());
}

TEST_F(CParametresTest, ImportAndExportFailuresAreSaid) {
  ScratchFolder folder;
  // 151 is out of range, so the whole import is refused and the warning names the key.
  WriteWholeFile(folder / "bad.ini", "[Tessaro]\r\nEdat=151\r\n");
  CParametres sheet(SamplePreferences(), Recorder());
  sheet.ImportFrom(folder / "bad.ini");
  sheet.ImportFrom(folder / "missing.ini");
  // Two missing folders make the export path impossible to write.
  sheet.ExportTo(folder / "no" / "such" / "prefs.ini");
  EXPECT_EQ(warnings, (QStringList{"Valores no válidos, no cargados: Edat",
                                   "No puedo abrir el fichero", "No puedo escribir el fichero"}));
  // None of the three failures changed any value.
  EXPECT_EQ(sheet.Values(), SamplePreferences());
}

TEST_F(CParametresTest, UsUnitsWarnWhenSwitchedOnAndImageSizeFollowsItsCheck) {
  PreferenceValues values = SamplePreferences();
  // Both checks start off, so the first click on the US box switches it on.
  values.metricaUS = false;
  values.tamanyFixe = false;
  CParametres sheet(values, Recorder());
  auto* page = PageOf<CParamMisc>(sheet);
  QCheckBox* usUnits = nullptr;
  QCheckBox* fixedSize = nullptr;
  for (auto* check : page->findChildren<QCheckBox*>()) {
    if (check->text() == "Utiliza metrica US (ft/mi)") usUnits = check;
    if (check->text() == "Imagen de tamaño fijo") fixedSize = check;
  }
  ASSERT_TRUE(usUnits && fixedSize);
  usUnits->click();
  // Clicking twice switches it on and then off again, and only switching on gives the information.
  usUnits->click();
  ASSERT_EQ(informations.size(), 1);
  EXPECT_TRUE(informations[0].startsWith("Si eliges Metrica US"));

  auto* width = page->findChildren<NumberEdit*>().at(2);  // offset, points, then X
  // The width field stays disabled while the fixed-size check is off, and is enabled once that
  // check is clicked.
  EXPECT_FALSE(width->isEnabled());
  fixedSize->click();
  EXPECT_TRUE(width->isEnabled());
}

}  // namespace
}  // namespace tessaro
