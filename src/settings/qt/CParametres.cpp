/*
 * Shows the four preference pages in tabs over one working copy, values_, which changes only
 * through a copy: a page's Take writes into a copy that replaces values_ only when no number is
 * refused. Leaving a tab takes that page, and OK, import and export take every page first, so the
 * working copy holds what is on screen before it is used. Import reads a settings file over the
 * working copy and shows the result on every page; export writes the working copy to a file.
 */
#include "settings/qt/CParametres.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "settings/SettingsFile.h"
#include "settings/qt/CParamColors.h"
#include "settings/qt/CParamEixos.h"
#include "settings/qt/CParamMisc.h"
#include "settings/qt/CParamTxt2.h"
#include "settings/qt/FileChoice.h"
#include "settings/qt/TableText.h"

namespace tessaro {
namespace {

constexpr int kCaptionId = 62519;
constexpr int kImportId = 62517;
constexpr int kExportId = 62518;
constexpr char kSettingsFileExtension[] = "ini";
constexpr char kSettingsFilesProposed[] = "*.ini";

// Joins the refused setting names for the warning, so {"Pes", "Edat"} gives "Pes, Edat". Each view
// is copied by its length because it need not end in a null.
QString Joined(const std::vector<std::string_view>& names) {
  QStringList list;
  for (std::string_view name : names) list << QString::fromUtf8(name.data(), name.size());
  return list.join(QStringLiteral(", "));
}

}  // namespace

CParametres::CParametres(const PreferenceValues& values, SheetServices services, QWidget* parent)
    : QDialog(parent),
      services_(std::move(services)),
      values_(values),
      tabs_(new QTabWidget(this)),
      pages_{new CParamColors(services_, tabs_), new CParamTxt2(services_, tabs_),
             new CParamEixos(services_, tabs_), new CParamMisc(services_, tabs_)} {
  setWindowTitle(TableText(kCaptionId));
  setWindowIcon(QApplication::windowIcon());
  // The tab order matches pages_, because Take and setCurrentIndex use the same index for both.
  tabs_->addTab(pages_[0], tr("Colores / Fuentes"));
  tabs_->addTab(pages_[1], tr("Textos"));
  tabs_->addTab(pages_[2], tr("Ejes \\ Misc"));
  tabs_->addTab(pages_[3], tr("Otros"));
  ShowPages();
  // Connected after the tabs are added, so the currentChanged signal from the first addTab does
  // not reach OnTabChanged.
  connect(tabs_, &QTabWidget::currentChanged, this, &CParametres::OnTabChanged);

  auto* importButton = new QPushButton(TableText(kImportId), this);
  auto* exportButton = new QPushButton(TableText(kExportId), this);
  connect(importButton, &QPushButton::clicked, this, &CParametres::Import);
  connect(exportButton, &QPushButton::clicked, this, &CParametres::Export);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &CParametres::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &CParametres::reject);
  // The file buttons stand left of the standard ones.
  auto* buttonRow = new QHBoxLayout();
  buttonRow->addWidget(importButton);
  buttonRow->addWidget(exportButton);
  buttonRow->addStretch();
  buttonRow->addWidget(buttons);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tabs_);
  layout->addLayout(buttonRow);
}

void CParametres::accept() {
  // Without this override, the inherited accept would close the sheet without taking the shown
  // page's edits.
  if (TakePages()) QDialog::accept();
}

bool CParametres::TakePages() {
  // Takes into a copy, so a refusal partway through leaves values_ as it was.
  PreferenceValues taken = values_;
  // The page being left first, so that a refusal is said where the user was typing.
  for (int index : {shownTab_, 0, 1, 2, 3}) {
    // At the first refusal, which the edit has already warned of, its page becomes current and the
    // loop stops.
    if (!pages_[index]->Take(taken)) {
      tabs_->setCurrentIndex(index);
      return false;
    }
  }
  values_ = taken;
  return true;
}

void CParametres::ShowPages() {
  for (PreferencePage* page : pages_) page->Show(values_);
}

void CParametres::OnTabChanged(int index) {
  // Qt has already switched the tab when this runs.
  if (index == shownTab_) return;
  PreferenceValues taken = values_;
  if (!pages_[shownTab_]->Take(taken)) {
    // Signals are blocked so that switching back does not call this method again.
    const QSignalBlocker quiet(tabs_);
    tabs_->setCurrentIndex(shownTab_);
    return;
  }
  values_ = taken;
  shownTab_ = index;
}

void CParametres::ImportFrom(const std::filesystem::path& file) {
  // Taking the pages first puts the screen's edits into values_, so the file overrides only the
  // settings it holds.
  if (!TakePages()) return;
  PreferenceValues imported = values_;
  const auto refused = ImportSettingsFile(file, imported);
  // No result means the file could not be read, and values_ stays as it was.
  if (!refused) {
    services_.warn(this, TableText(kCannotOpenFileId));
    return;
  }
  values_ = imported;
  ShowPages();
  // The accepted values are shown even when some others were refused.
  if (!refused->empty()) {
    services_.warn(this, tr("Valores no válidos, no cargados: %1").arg(Joined(*refused)));
  }
}

void CParametres::ExportTo(const std::filesystem::path& file) {
  // A refused number cancels the export, so the file never holds values other than those on
  // screen.
  if (!TakePages()) return;
  if (!ExportSettingsFile(file, values_)) services_.warn(this, tr("No puedo escribir el fichero"));
}

void CParametres::Import() {
  if (const auto file = AskOpenFile(this, QString::fromLatin1(kSettingsFilesProposed))) {
    ImportFrom(*file);
  }
}

void CParametres::Export() {
  if (const auto file = AskSaveFile(this, QString::fromLatin1(kSettingsFileExtension))) {
    ExportTo(*file);
  }
}

}  // namespace tessaro
