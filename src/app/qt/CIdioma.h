#pragma once
// The language dialog: built-in Spanish or one of the translation packs found.

#include <QDialog>
#include <filesystem>
#include <string>
#include <vector>

#include "app/LanguagePack.h"
#include "app/qt/UserNotice.h"

class QComboBox;

namespace tessaro {

class SettingsStore;

class CIdioma : public QDialog {
  Q_OBJECT

 public:
  // Lists built-in Spanish first, then `packs` by their names, and selects the entry of
  // `currentFileName` (built-in Spanish when none matches).
  CIdioma(const std::vector<LanguagePack>& packs, const std::string& currentFileName,
          QWidget* parent = nullptr);

  // The pack file name of the selected entry; empty for built-in Spanish.
  std::string ChosenFileName() const;

 private:
  QComboBox* languages_;
};

// The "Idioma" command. No pack in `packFolders`: says 62500 (warning) and ends. Otherwise
// shows CIdioma; on OK writes the chosen file name to `Idioma` and says 62499, as the
// change takes effect at the next start.
void RunLanguageCommand(QWidget* parent, SettingsStore& settings,
                        const std::vector<std::filesystem::path>& packFolders,
                        const ShowNotice& notice);

// The same on the user's settings, the usual pack folders and message boxes.
void RunLanguageCommand(QWidget* parent);

}  // namespace tessaro
