#pragma once
// The preference sheet: four pages over one working copy of the settings, with the import
// and export of settings files. Nothing reaches the store here: the caller saves Values()
// after OK.

#include <QDialog>
#include <array>
#include <filesystem>

#include "settings/PreferenceValues.h"
#include "settings/qt/SheetServices.h"

class QTabWidget;

namespace tessaro {

class PreferencePage;

class CParametres : public QDialog {
  Q_OBJECT

 public:
  CParametres(const PreferenceValues& values, SheetServices services, QWidget* parent = nullptr);

  // The working copy; after OK, every page's fields.
  const PreferenceValues& Values() const { return values_; }

  // OK: takes every page; a refused number keeps the sheet open on its page.
  void accept() override;

  // "Cargar..." and "Guardar..." with the file already chosen.
  void ImportFrom(const std::filesystem::path& file);
  void ExportTo(const std::filesystem::path& file);

 private:
  // Takes every page into the working copy; false, showing the refusing page, when one refuses.
  bool TakePages();
  void ShowPages();
  void OnTabChanged(int index);
  void Import();
  void Export();

  SheetServices services_;
  PreferenceValues values_;
  QTabWidget* tabs_;
  std::array<PreferencePage*, 4> pages_;
  int shownTab_ = 0;
};

}  // namespace tessaro
