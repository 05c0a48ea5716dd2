/*
 * Builds the batch conversion dialog and runs a conversion off the dialog's thread. The
 * constructor lays out the folder row, two groups of tick boxes (source types in kListingOrder,
 * target types in kWritableOrder, with the PNG box added to the target group) and the file list.
 * "Actualizar lista" fills the list from the folder. "Convertir" copies the list and the ticks
 * into a worker started by StartThread, and that worker posts progress and its final BatchOutcome
 * back through queued calls, so widgets are touched only on the dialog's thread. A CancelToken
 * owned by the dialog lets StopConversion end a run, and both done() and the destructor call it,
 * so the worker is joined before the dialog goes.
 */
#include "app/qt/CBatchDlg.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <system_error>

#include "app/qt/ProfilePng.h"
#include "base/ThreadStarter.h"
#include "explorer/ExplorerTexts.h"
#include "settings/SettingsStore.h"
#include "settings/StringTable.h"

namespace tessaro {
namespace {

// Position of `type` within `order`, found by a linear search. It indexes the box array that was
// built from the same order; for example, the third type of kWritableOrder gives 2.
template <size_t N>
size_t Slot(const std::array<TrackFileType, N>& order, TrackFileType type) {
  return static_cast<size_t>(std::find(order.begin(), order.end(), type) - order.begin());
}

// Caption of each type's tick box. kUnknown, and any value the switch does not list, falls through
// to an empty string.
QString FormatLabel(TrackFileType type) {
  switch (type) {
    case TrackFileType::kPlt: return CBatchDlg::tr("PLT Oziexplorer");
    case TrackFileType::kTrk: return CBatchDlg::tr("TRK CompeGPS");
    case TrackFileType::kGpx: return CBatchDlg::tr("GPX");
    case TrackFileType::kKml: return CBatchDlg::tr("KML Google Earth");
    case TrackFileType::kTcx: return CBatchDlg::tr("Training Center TCX");
    case TrackFileType::kFit: return CBatchDlg::tr("FIT");
    case TrackFileType::kUnknown: break;
  }
  return {};
}

// A tick box for each type of `order`, added to `group`.
template <size_t N>
void AddTypeBoxes(const std::array<TrackFileType, N>& order, QGroupBox* group,
                  std::array<QCheckBox*, N>& boxes) {
  // The layout is installed on `group` and every box is parented to it, so Qt deletes them
  // together with the group.
  auto* layout = new QVBoxLayout(group);
  for (size_t i = 0; i < N; ++i) {
    boxes[i] = new QCheckBox(FormatLabel(order[i]), group);
    layout->addWidget(boxes[i]);
  }
}

// Reads the boxes back into a set, where box i stands for order[i]. Every type of `order` is
// written, ticked or not.
template <size_t N>
TrackTypeSet Ticked(const std::array<TrackFileType, N>& order,
                    const std::array<QCheckBox*, N>& boxes) {
  TrackTypeSet set;
  for (size_t i = 0; i < N; ++i) set.Set(order[i], boxes[i]->isChecked());
  return set;
}

}  // namespace

// Every widget is created with the dialog as its parent, so Qt owns and deletes them. convert_ is
// assigned later, from the button box.
CBatchDlg::CBatchDlg(QWidget* parent)
    : QDialog(parent),
      folder_(new QLineEdit(this)),
      subfolders_(new QCheckBox(tr("Incluir subdirectorios"), this)),
      png_(new QCheckBox(tr("Imagen PNG"), this)),
      list_(new QListWidget(this)),
      progress_(new QProgressBar(this)),
      report_(new QLabel(this)) {
  setWindowTitle(tr("Conversión batch"));
  auto* choose = new QPushButton(tr("Elegir"), this);
  connect(choose, &QPushButton::clicked, this, &CBatchDlg::ChooseFolder);
  auto* folderRow = new QHBoxLayout;
  folderRow->addWidget(new QLabel(tr("Directorio"), this));
  folderRow->addWidget(folder_, 1);
  folderRow->addWidget(choose);

  auto* sourceBox = new QGroupBox(tr("Formatos origen"), this);
  auto* targetBox = new QGroupBox(tr("Convertir a"), this);
  AddTypeBoxes(kListingOrder, sourceBox, sources_);
  AddTypeBoxes(kWritableOrder, targetBox, targets_);
  targetBox->layout()->addWidget(png_);
  auto* formats = new QHBoxLayout;
  formats->addWidget(sourceBox);
  formats->addWidget(targetBox);

  auto* update = new QPushButton(tr("Actualizar lista"), this);
  auto* remove = new QPushButton(tr("Borrar seleccionado"), this);
  connect(update, &QPushButton::clicked, this, &CBatchDlg::UpdateList);
  connect(remove, &QPushButton::clicked, this, &CBatchDlg::RemoveSelected);
  auto* listButtons = new QHBoxLayout;
  listButtons->addWidget(update);
  listButtons->addWidget(remove);

  auto* buttons = new QDialogButtonBox(this);
  convert_ = buttons->addButton(tr("Convertir"), QDialogButtonBox::AcceptRole);
  buttons->addButton(tr("Salir"), QDialogButtonBox::RejectRole);
  // One accept button serves two roles: during a run it cancels (SetRunning has renamed it
  // "Cancela"), and otherwise it starts a run. accepted is not connected to accept(), so the
  // dialog stays open after a run.
  connect(buttons, &QDialogButtonBox::accepted, this, [this] {
    if (Running()) {
      StopConversion();
    } else {
      Convert();
    }
  });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  report_->setWordWrap(true);
  // form_ is what SetRunning disables during a run. The PNG box goes with targetBox, and the
  // button box is left out, so the renamed accept button stays clickable.
  form_ = {folder_, choose, subfolders_, sourceBox, targetBox, update, remove, list_};
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(folderRow);
  layout->addWidget(subfolders_);
  layout->addLayout(formats);
  layout->addLayout(listButtons);
  layout->addWidget(list_, 1);
  layout->addWidget(progress_);
  layout->addWidget(report_);
  layout->addWidget(buttons);
}

QCheckBox* CBatchDlg::Source(TrackFileType type) const {
  return sources_[Slot(kListingOrder, type)];
}
QCheckBox* CBatchDlg::Target(TrackFileType type) const {
  return targets_[Slot(kWritableOrder, type)];
}
QString CBatchDlg::Report() const { return report_->text(); }

// A typed folder gets the separator "Elegir" would have given it.
std::filesystem::path CBatchDlg::FolderWithSeparator() {
  QString text = folder_->text();
  // An empty field stays empty, and UpdateList takes that as nothing to list. A path without a
  // trailing separator gets the native one, and the field is updated to match.
  if (!text.isEmpty() && !text.endsWith(QDir::separator())) {
    text += QDir::separator();
    folder_->setText(text);
  }
  return text.toStdString();
}

// The picker opens at the field's current text. Cancelling returns an empty string and leaves the
// field as it was.
void CBatchDlg::ChooseFolder() {
  const QString chosen = QFileDialog::getExistingDirectory(
      this, QString::fromStdString(LoadString(kChooseFolderMessage)), folder_->text());
  if (chosen.isEmpty()) return;
  folder_->setText(chosen);
  // Only the side effect is wanted here, the trailing separator on the chosen path; the returned
  // path is dropped.
  FolderWithSeparator();
}

// The list is cleared first, so an empty folder field leaves the list empty. Otherwise it lists
// files of the ticked source types, going into subfolders only when that box is ticked.
void CBatchDlg::UpdateList() {
  list_->clear();
  const std::filesystem::path folder = FolderWithSeparator();
  if (folder.empty()) return;
  for (const auto& file : ListBatchFiles(folder, Ticked(kListingOrder, sources_), subfolders_->isChecked())) {
    list_->addItem(QString::fromStdString(file.string()));
  }
}

// Deleting a QListWidgetItem removes it from its list, so the selected entries vanish and Convert
// will not see them.
void CBatchDlg::RemoveSelected() { qDeleteAll(list_->selectedItems()); }

// The worker captures `this`, so a running worker is cancelled and joined here, before the members
// it uses are destroyed.
CBatchDlg::~CBatchDlg() { StopConversion(); }

// Salir, Esc and the window's close button all end in done(), so a run is cancelled and waited for
// before the dialog closes.
void CBatchDlg::done(int result) {
  StopConversion();
  QDialog::done(result);
}

// A run counts from StartThread until OnConverted or StopConversion joins the thread; a worker
// that has finished but is not yet joined still counts.
bool CBatchDlg::Running() const { return conversion_.joinable(); }

void CBatchDlg::SetRunning(bool running) {
  for (QWidget* widget : form_) widget->setEnabled(!running);
  convert_->setText(running ? tr("Cancela") : tr("Convertir"));
}

// The list's current entries are what gets converted, not the folder, so entries removed by hand
// are skipped. The worker gets copies of the files, the targets and the settings, so later edits
// to the form cannot reach it. The progress range is the file count: for example, 5 files give
// 0..5.
void CBatchDlg::Convert() {
  if (Running()) return;
  std::vector<std::filesystem::path> files;
  for (int i = 0; i < list_->count(); ++i) files.emplace_back(list_->item(i)->text().toStdString());
  progress_->setRange(0, static_cast<int>(files.size()));
  progress_->setValue(0);
  report_->clear();
  BatchTargets targets;
  targets.types = Ticked(kWritableOrder, targets_);
  targets.png = png_->isChecked();
  targets.renderPng = [](CTrack& track, const std::filesystem::path& png) {
    // No explicit size is passed for the profile image of a converted track.
    return RenderProfilePng(track, png, std::nullopt);
  };
  const AnalysisSettings settings = AnalysisSettings::Read(SettingsStore::User());
  // A fresh token for each run. The raw pointer handed to the worker refers to it, and only the
  // next Convert replaces cancel_, which cannot happen while Running() is true.
  cancel_ = std::make_unique<CancelToken>();
  const CancelToken* cancel = cancel_.get();
  SetRunning(true);
  // If the thread cannot be started, the form is unlocked again and the report says so.
  try {
    conversion_ = StartThread([this, files, targets, settings, cancel] {
      BatchOutcome outcome = ConvertBatch(
          files, targets, settings,
          [this](int done) {
            // This callback runs on the worker thread; the queued call moves the progress update
            // onto the dialog's thread.
            QMetaObject::invokeMethod(
                this, [this, done] { progress_->setValue(done); }, Qt::QueuedConnection);
          },
          cancel);
      // The outcome is moved into the queued call, so the report is built on the dialog's thread,
      // and that call also joins the worker.
      QMetaObject::invokeMethod(
          this, [this, o = std::move(outcome)] { OnConverted(o); }, Qt::QueuedConnection);
    });
  } catch (const std::system_error&) {
    SetRunning(false);
    report_->setText(tr("No se puede convertir ahora"));
  }
}

void CBatchDlg::StopConversion() {
  // Cancel asks the worker to stop after the file it is on, and join then blocks until it has.
  // With no run, both steps do nothing.
  if (cancel_) cancel_->Cancel();
  if (conversion_.joinable()) conversion_.join();
}

void CBatchDlg::WaitForConversion() {
  if (conversion_.joinable()) conversion_.join();
  // After the join, the events posted to this dialog (the last progress update and the OnConverted
  // call) are delivered at once. A caller therefore sees the report without running an event loop.
  QCoreApplication::sendPostedEvents(this);
}

void CBatchDlg::OnConverted(const BatchOutcome& outcome) {
  // The worker posts the outcome as its last step, so this join waits at most for the thread to
  // return. After StopConversion or WaitForConversion has already joined, it is skipped.
  if (conversion_.joinable()) conversion_.join();
  SetRunning(false);
  // The dialog speaks the program's language; the command line keeps its English summary.
  QString report = tr("Convertidos: %1. Con errores: %2.")
                       .arg(outcome.converted)
                       .arg(static_cast<int>(outcome.failures.size()));
  // For example, 3 converted and 1 failure give the summary line, this note when cancelled, and
  // one "file: message" line.
  if (outcome.cancelled) report += " " + tr("Conversión cancelada.");
  for (const BatchFailure& failure : outcome.failures) {
    report += "\n" + QString::fromStdString(failure.file.string() + ": " + failure.message);
  }
  report_->setText(report);
}

void RunBatchDialog(QWidget* parent) {
  // The dialog lives on the stack, so nothing survives between openings. When exec returns, the
  // destructor runs StopConversion once more.
  CBatchDlg dialog(parent);
  dialog.exec();
}

}  // namespace tessaro
