/*
 * Builds the language picker and runs the language command: it lists the built-in language first,
 * then each pack found, and stores the pack file name the user picks in the settings. Each combo
 * entry carries its file name as item data, so the selection maps straight back to a setting
 * value.
 */
#include "app/qt/CIdioma.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QString>
#include <QVBoxLayout>

#include "app/qt/LanguageLoader.h"
#include "settings/SettingKeys.h"
#include "settings/SettingsStore.h"
#include "settings/StringTable.h"

namespace tessaro {
namespace {

// Shown untranslated, so a reader lost in a foreign language can always find it.
constexpr char kBuiltInLanguage[] = "Español (por defecto)";
// String-table ids of the two notices, turned into text by TableText through LoadString.
constexpr int kNoPacksFoundId = 62500;
constexpr int kChangeAtNextStartId = 62499;

QString TableText(int id) { return QString::fromStdString(LoadString(id)); }

}  // namespace

CIdioma::CIdioma(const std::vector<LanguagePack>& packs, const std::string& currentFileName,
                 QWidget* parent)
    : QDialog(parent), languages_(new QComboBox(this)) {
  setWindowTitle(tr("Idioma"));
  // The built-in entry's data is an empty file name, which is what ChosenFileName then returns for
  // it.
  languages_->addItem(QString::fromUtf8(kBuiltInLanguage), QString());
  for (const LanguagePack& pack : packs) {
    languages_->addItem(QString::fromStdString(pack.name), QString::fromStdString(pack.fileName));
  }
  // A stored name that matches no pack gives -1 and falls back to the built-in entry at index 0.
  const int current = languages_->findData(QString::fromStdString(currentFileName));
  languages_->setCurrentIndex(current < 0 ? 0 : current);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(languages_);
  layout->addWidget(buttons);
}

std::string CIdioma::ChosenFileName() const {
  return languages_->currentData().toString().toStdString();
}

void RunLanguageCommand(QWidget* parent, SettingsStore& settings,
                        const std::vector<std::filesystem::path>& packFolders,
                        const ShowNotice& notice) {
  const std::vector<LanguagePack> packs = FindLanguagePacks(packFolders);
  // With no pack found the dialog is never shown; a warning is the only result.
  if (packs.empty()) {
    notice(parent, NoticeKind::Warning, TableText(kNoPacksFoundId));
    return;
  }
  // The dialog opens on the language currently stored under Idioma.
  CIdioma dialog(packs, settings.Get(keys::Idioma), parent);
  if (dialog.exec() != QDialog::Accepted) return;
  // The notice appears only when Set returns true; cancelling the dialog writes nothing.
  if (settings.Set(keys::Idioma, dialog.ChosenFileName())) {
    notice(parent, NoticeKind::Information, TableText(kChangeAtNextStartId));
  }
}

void RunLanguageCommand(QWidget* parent) {
  RunLanguageCommand(parent, SettingsStore::User(), LanguagePackFolders(), ShowNoticeBox);
}

}  // namespace tessaro
