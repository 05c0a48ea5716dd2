/*
 * A Qt dialog that lists the track files of a library folder and runs commands on the checked
 * ones. The constructor reads ExplorerSettings and AnalysisSettings from the store, builds the
 * widgets, applies the settings and starts a background scan. Each scan runs ScanLibrary on scan_
 * with its own CancelToken, and posts progress text and the finished entries back to the GUI
 * thread with queued invokeMethod calls. StopScan cancels and joins the worker before a new scan
 * starts and before the dialog closes, so the worker never outlives `this`. Settings are written
 * back once, in done(), or else in the destructor.
 */
#include "explorer/qt/CTrackExplorer.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTreeView>
#include <QVBoxLayout>
#include <fstream>
#include <iterator>

#include "base/AtomicFile.h"
#include "base/ThreadStarter.h"
#include "document/OziLink.h"
#include "explorer/ExplorerFilter.h"
#include "explorer/ExplorerTexts.h"
#include "explorer/LibraryScan.h"
#include "explorer/qt/ExplorerModel.h"
#include "formats/TrackLoader.h"
#include "formats/TrkFile.h"
#include "formats/WptFile.h"
#include "settings/SettingsStore.h"
#include "settings/StringTable.h"

namespace tessaro {
namespace {

constexpr const char* kWrongLineEndsText =
    "El fichero debe estar en formato Unix o Mac\nNo implementada la lectura";
constexpr const char* kRebuildQuestion =
    "Esto forzará una actualización de la caché.\nSe recomienda cuando se obtienen valores "
    "extraños,\ntras una actualización por ejemplo.\nSigo?";
constexpr std::string_view kOziWaypointTitle = "OziExplorer Waypoint File";
constexpr std::string_view kCompeGpsDatum = "European 1950";
// Icons the size of a thumbnail. The 1 x 1 size hides them without changing the model's icon role.
constexpr QSize kThumbnailSize{100, 50};
constexpr QSize kNoThumbnailSize{1, 1};

QString TableText(int id) { return QString::fromStdString(LoadString(id)); }

std::filesystem::path PathOf(const QString& text) { return text.toStdString(); }

}  // namespace

CTrackExplorer::CTrackExplorer(SettingsStore& store, ExplorerServices services, QWidget* parent)
    : QDialog(parent),
      store_(store),
      services_(std::move(services)),
      settings_(ExplorerSettings::Read(store)),
      analysis_(AnalysisSettings::Read(store)),
      waypoints_(analysis_),
      model_(new ExplorerModel(this)) {
  // ApplySettings must come after BuildControls, since it sets the widgets. StartScan must come
  // after ApplySettings, since it reads the folder and types back from the widgets.
  setWindowTitle(tr("Explorador de Tracks"));
  BuildControls();
  ApplySettings();
  StartScan(false);
}

CTrackExplorer::~CTrackExplorer() {
  // Joined before any member is destroyed, because the worker captures `this`.
  StopScan();
  // Skipped when done() has already saved, so the settings are not written twice.
  if (!settingsSaved_) TakeDialogValues().Write(store_);
}

void CTrackExplorer::BuildControls() {
  folder_ = new QLineEdit(this);
  auto* choose = new QPushButton(tr("Elegir..."), this);
  connect(choose, &QPushButton::clicked, this, &CTrackExplorer::ChooseFolder);
  auto* folderRow = new QHBoxLayout;
  folderRow->addWidget(new QLabel(tr("Directorio:"), this));
  folderRow->addWidget(folder_, 1);
  folderRow->addWidget(choose);

  const auto check = [this](const QString& text) { return new QCheckBox(text, this); };
  subfolders_ = check(tr("Incluye subdirectorios"));
  thumbnails_ = check(tr("Miniaturas"));
  cache_ = check(tr("Caché de tracks"));
  trk_ = check(tr("Tracks CompeGPS"));
  plt_ = check(tr("Tracks Oziexplorer"));
  gpx_ = check(tr("Tracks GPX"));
  kml_ = check(tr("Tracks KML"));
  tcx_ = check(tr("Tracks TCX"));
  fit_ = check(tr("Tracks FIT"));
  // Only the thumbnail box acts at once. The other boxes are read when the next scan starts.
  connect(thumbnails_, &QCheckBox::toggled, this, &CTrackExplorer::SetThumbnails);
  auto* options = new QHBoxLayout;
  for (QCheckBox* box : {subfolders_, thumbnails_, cache_, trk_, plt_, gpx_, kml_, tcx_, fit_}) {
    options->addWidget(box);
  }

  byWaypoints_ = check(tr("El track pasa por"));
  atLeast_ = new QSpinBox(this);
  atLeast_->setRange(0, 100000);
  byName_ = check(tr("Nombre:"));
  name_ = new QLineEdit(this);
  auto* filters = new QHBoxLayout;
  filters->addWidget(byWaypoints_);
  filters->addWidget(new QLabel(tr("al menos"), this));
  filters->addWidget(atLeast_);
  filters->addWidget(byName_);
  filters->addWidget(name_, 1);

  auto* commands = new QHBoxLayout;
  // Takes a member pointer or a lambda, connected with the dialog as context, and adds the button
  // to the command row.
  const auto button = [this, commands](const QString& text, auto slot) {
    auto* b = new QPushButton(text, this);
    connect(b, &QPushButton::clicked, this, slot);
    commands->addWidget(b);
    return b;
  };
  button(tr("Cargar wpts"), &CTrackExplorer::LoadWaypoints);
  button(tr("Filtra"), &CTrackExplorer::Filter);
  button(tr("Sel. Todo"), [this] { CheckAll(true); });
  button(tr("Sel. Nada"), [this] { CheckAll(false); });
  button(tr("Actualiza"), [this] { StartScan(false); });
  button(tr("Act. Caché"), &CTrackExplorer::AskRebuildCaches);
  button(tr("Abre Tessaro"), &CTrackExplorer::OpenChecked);
  // Enabled only when a services_.ozi object was supplied; ConnectOzi updates it later.
  openOzi_ = button(tr("Abre Ozi"), [this] { OpenInOzi(CheckedPaths()); });
  openOzi_->setEnabled(services_.ozi != nullptr);
  button(tr("Genera PNGs"), &CTrackExplorer::GeneratePngs);
  button(tr("Exportar datos"), &CTrackExplorer::ExportData);

  list_ = new QTreeView(this);
  list_->setModel(model_);
  list_->setRootIsDecorated(false);
  list_->setUniformRowHeights(true);
  list_->setSelectionBehavior(QAbstractItemView::SelectRows);
  list_->setContextMenuPolicy(Qt::CustomContextMenu);
  list_->header()->setSectionsMovable(true);
  list_->header()->setSectionsClickable(true);
  list_->header()->setSortIndicatorShown(true);
  // A click sorts the model first, then the header's indicator is set to match the direction the
  // model chose.
  connect(list_->header(), &QHeaderView::sectionClicked, this, [this](int column) {
    model_->SortByClick(column);
    list_->header()->setSortIndicator(
        column, model_->Sort().Ascending() ? Qt::AscendingOrder : Qt::DescendingOrder);
  });
  connect(list_, &QWidget::customContextMenuRequested, this, &CTrackExplorer::ShowContextMenu);

  progress_ = new QLabel(this);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(folderRow);
  layout->addLayout(options);
  layout->addLayout(filters);
  layout->addLayout(commands);
  layout->addWidget(list_, 1);
  layout->addWidget(progress_);
}

// Pairs each type checkbox with its type. Both ApplySettings and TakeDialogValues go through it,
// so boxes and settings always map the same way.
std::array<std::pair<QCheckBox*, TrackFileType>, kListingOrder.size()> CTrackExplorer::TypeBoxes()
    const {
  return {{{trk_, TrackFileType::kTrk},
           {plt_, TrackFileType::kPlt},
           {gpx_, TrackFileType::kGpx},
           {kml_, TrackFileType::kKml},
           {tcx_, TrackFileType::kTcx},
           {fit_, TrackFileType::kFit}}};
}

void CTrackExplorer::ApplySettings() {
  folder_->setText(QString::fromStdString(settings_.directory));
  subfolders_->setChecked(settings_.subfolders);
  cache_->setChecked(settings_.useCache);
  for (const auto& [box, type] : TypeBoxes()) box->setChecked(settings_.types.Has(type));
  QHeaderView* header = list_->header();
  for (int c = 0; c < kExplorerColumnCount; ++c) {
    const ColumnState::Column& column = settings_.columns.columns[static_cast<size_t>(c)];
    header->resizeSection(c, column.width);
    header->setSectionHidden(c, !column.shown);
  }
  // Sections are placed in increasing target position, so a later move never disturbs one already
  // placed. With saved positions {2, 0, 1}, column 1 is moved to 0, then column 2 to 1, then
  // column 0 to 2.
  for (int position = 0; position < kExplorerColumnCount; ++position) {
    for (int c = 0; c < kExplorerColumnCount; ++c) {
      if (settings_.columns.columns[static_cast<size_t>(c)].position == position) {
        header->moveSection(header->visualIndex(c), position);
      }
    }
  }
  {
    // Blocks SetThumbnails, which would widen the track column a second time.
    const QSignalBlocker quiet(thumbnails_);  // the saved width already holds the thumbnails
    thumbnails_->setChecked(settings_.thumbnails);
  }
  list_->setIconSize(settings_.thumbnails ? kThumbnailSize : kNoThumbnailSize);
  model_->SetThumbnails(settings_.thumbnails);
  // An out-of-range sort column, such as -1, leaves the model's default order.
  if (settings_.columns.sortColumn >= 0 && settings_.columns.sortColumn < kExplorerColumnCount) {
    model_->SortByClick(settings_.columns.sortColumn);
  }
  const ExplorerSettings::Rect& r = settings_.window;
  const QSize own = sizeHint();
  // The saved rectangle is used only if it is larger than the size hint in some dimension;
  // otherwise the dialog keeps its default size and place.
  if (r.right - r.left > own.width() || r.bottom - r.top > own.height()) {
    setGeometry(r.left, r.top, r.right - r.left, r.bottom - r.top);
  }
}

ExplorerSettings CTrackExplorer::TakeDialogValues() const {
  // Starting from a copy keeps any settings the dialog has no widget for.
  ExplorerSettings s = settings_;
  s.directory = folder_->text().toStdString();
  s.subfolders = subfolders_->isChecked();
  s.thumbnails = thumbnails_->isChecked();
  s.useCache = cache_->isChecked();
  for (const auto& [box, type] : TypeBoxes()) s.types.Set(type, box->isChecked());
  const QRect g = geometry();
  // Stored as left, top, right, bottom, the form ApplySettings reads back.
  s.window = {g.left(), g.top(), g.left() + g.width(), g.top() + g.height()};
  const QHeaderView* header = list_->header();
  s.columns.sortColumn = model_->Sort().Column();
  for (int c = 0; c < kExplorerColumnCount; ++c) {
    // Each column's shown state, width and visual position are stored, which round-trips with
    // ApplySettings.
    s.columns.columns[static_cast<size_t>(c)] = {!header->isSectionHidden(c),
                                                 header->sectionSize(c), header->visualIndex(c)};
  }
  return s;
}

void CTrackExplorer::done(int result) {
  // The scan is stopped before saving. settingsSaved_ then keeps the destructor from saving again.
  StopScan();
  TakeDialogValues().Write(store_);
  settingsSaved_ = true;
  QDialog::done(result);
}

void CTrackExplorer::StopScan() {
  // Cancelling first lets the join return without waiting for a whole scan.
  if (cancel_) cancel_->Cancel();
  if (scan_.joinable()) scan_.join();
}

void CTrackExplorer::StartScan(bool rebuildCaches) {
  StopScan();
  // The widget values become settings_, so the scan uses the current folder and types, and later
  // saves start from them.
  settings_ = TakeDialogValues();
  LibraryScanOptions options;
  options.library = settings_.directory;
  options.subfolders = settings_.subfolders;
  // A rebuild ignores existing caches and writes new ones below.
  options.useCache = settings_.useCache && !rebuildCaches;
  options.types = settings_.types;
  // With no folder nothing is scanned and the list keeps its old entries.
  if (options.library.empty()) return;
  cancel_ = std::make_unique<CancelToken>();
  // The worker holds a raw pointer. cancel_ keeps the token alive, and it is only replaced after
  // StopScan has joined the worker.
  const CancelToken* cancel = cancel_.get();
  try {
    // StartThread may throw std::system_error when no thread can be started; the user is then
    // told, and the list stays as it was.
    scan_ = StartThread([this, options, rebuildCaches, cancel] {
      std::vector<ExplorerEntry> entries = ScanLibrary(
          options, analysis_,
          [this](std::string_view text) {
            // The text is copied into a QString before queuing, because the string_view may not
            // outlive this call.
            QMetaObject::invokeMethod(
                this, [this, t = QString::fromStdString(std::string(text))] { ShowProgress(t); },
                Qt::QueuedConnection);
          },
          cancel);
      // Caches are written on the worker thread, and only when rebuilding an uncancelled,
      // non-empty scan.
      if (rebuildCaches && !IsCancelled(cancel) && !entries.empty()) WriteCaches(entries);
      // A cancelled scan posts no result, so a stale list never replaces a newer one.
      if (IsCancelled(cancel)) return;
      QMetaObject::invokeMethod(
          this,
          [this, e = std::move(entries), l = options.library]() mutable {
            // Runs on the GUI thread and takes ownership of the entries and the library path.
            OnScanFinished(std::move(e), std::move(l));
          },
          Qt::QueuedConnection);
    });
  } catch (const std::system_error&) {
    Tell(tr("No se puede examinar la biblioteca ahora"));
  }
}

void CTrackExplorer::WaitForScan() {
  if (scan_.joinable()) scan_.join();
  // After the join, the progress and result events the worker posted are delivered at once. This
  // must run on the dialog's thread.
  QCoreApplication::sendPostedEvents(this);
}

void CTrackExplorer::ShowProgress(const QString& text) { progress_->setText(text); }

void CTrackExplorer::OnScanFinished(std::vector<ExplorerEntry> entries,
                                    std::filesystem::path library) {
  // %n picks the plural form from the count.
  progress_->setText(tr("%n tracks", nullptr, static_cast<int>(entries.size())));
  model_->SetEntries(std::move(entries), std::move(library));
}

void CTrackExplorer::AskRebuildCaches() {
  const auto answer =
      QMessageBox::question(this, windowTitle(), QString::fromUtf8(kRebuildQuestion));
  // Any answer other than Yes does nothing.
  if (answer == QMessageBox::Yes) StartScan(true);
}

void CTrackExplorer::ChooseFolder() {
  const QString chosen =
      QFileDialog::getExistingDirectory(this, TableText(kChooseFolderMessage), folder_->text());
  if (!chosen.isEmpty()) folder_->setText(chosen);
}

void CTrackExplorer::LoadWaypoints() {
  const QString file =
      QFileDialog::getOpenFileName(this, tr("Cargar wpts"), folder_->text(), "*.wpt");
  if (file.isEmpty()) return;
  std::ifstream in(PathOf(file), std::ios::binary);
  if (!in) {
    Tell(TableText(kCannotOpenFileId));
    return;
  }
  // The whole file is read so its first line and line endings can be inspected.
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const size_t cr = bytes.find('\r');
  // The first CR must be followed by LF. Files with only LF or lone CR line ends are refused with
  // kWrongLineEndsText.
  if (cr == std::string::npos || cr + 1 >= bytes.size() || bytes[cr + 1] != '\n') {
    Tell(QString::fromUtf8(kWrongLineEndsText));
    return;
  }
  const std::string firstLine = bytes.substr(0, cr);
  CTrack loaded(analysis_);
  bool read = false;
  // kOziWaypointTitle anywhere in the first line selects ReadWaypointFile. A first line starting
  // with 'G' or 'U' selects ReadCompeGpsWaypointFile, with kCompeGpsDatum set before reading.
  if (firstLine.find(kOziWaypointTitle) != std::string::npos) {
    read = ReadWaypointFile(loaded, PathOf(file));
  } else if (firstLine.starts_with('G') || firstLine.starts_with('U')) {
    loaded.datum = kCompeGpsDatum;
    read = ReadCompeGpsWaypointFile(loaded, PathOf(file));
  } else {
    Tell(TableText(kUnknownTypeMessage));
    return;
  }
  if (!read) return;  // the reader said why
  // The loaded waypoints replace the previous ones rather than adding to them.
  waypoints_.markers.clear();
  waypoints_.datum = loaded.datum;
  waypoints_.TakeMarkers(loaded.markers);
  // By default a track must pass by every loaded waypoint.
  atLeast_->setValue(static_cast<int>(waypoints_.markers.size()));
}

void CTrackExplorer::Filter() {
  ExplorerFilter filter;
  filter.byWaypoints = byWaypoints_->isChecked();
  filter.atLeast = atLeast_->value();
  filter.byName = byName_->isChecked();
  filter.text = name_->text().toStdString();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // ApplyFilter changes the entries in place. RowsChanged afterwards lets the view redraw them.
  ApplyFilter(model_->Entries(), filter, waypoints_, analysis_);
  QApplication::restoreOverrideCursor();
  model_->RowsChanged();
}

void CTrackExplorer::CheckAll(bool checked) {
  // Changes every entry, including rows the filter may hide, then refreshes the view once.
  for (ExplorerEntry& e : model_->Entries()) e.checked = checked;
  model_->RowsChanged();
}

std::vector<std::filesystem::path> CTrackExplorer::CheckedPaths() const {
  std::vector<std::filesystem::path> paths;
  for (const ExplorerEntry& e : model_->Entries()) {
    if (e.checked) paths.push_back(e.path);
  }
  return paths;
}

void CTrackExplorer::OpenChecked() {
  if (!services_.openTrack) return;
  // Each checked path is handed to the service in list order.
  for (const std::filesystem::path& path : CheckedPaths()) services_.openTrack(path);
}

bool CTrackExplorer::ConnectOzi() {
  // The caller must ensure services_.ozi is not null; OpenInOzi checks that first.
  if (services_.ozi->Connected()) return true;
  const auto answer =
      QMessageBox::question(this, windowTitle(), tr("Conecto con el OziEplorer?"));
  if (answer != QMessageBox::Yes) return false;
  if (services_.connectOzi) services_.connectOzi();
  // The button follows the outcome of the attempt.
  openOzi_->setEnabled(services_.ozi->Connected());
  return services_.ozi->Connected();
}

void CTrackExplorer::OpenInOzi(const std::vector<std::filesystem::path>& tracks) {
  // Asked first: with nothing checked the button still connects.
  if (services_.ozi == nullptr || !ConnectOzi() || tracks.empty()) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  QStringList failed;
  for (size_t i = 0; i < tracks.size(); ++i) {
    CTrack track(analysis_);
    // Slots are numbered from 1. slot == 1 is passed as the third argument, so it is true only for
    // the first track sent.
    const int slot = static_cast<int>(i) + 1;
    if (!LoadTrack(track, tracks[i]) || !services_.ozi->SendToSlot(track, slot, slot == 1)) {
      // A track that fails to load or to send is listed, and the rest are still tried.
      failed << QString::fromStdString(tracks[i].string());
    }
  }
  QApplication::restoreOverrideCursor();
  if (!failed.isEmpty()) Tell(TableText(kCannotOpenFileId) + "\n" + failed.join('\n'));
}

void CTrackExplorer::GeneratePngs() {
  if (!services_.renderPng) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  int failed = 0;
  for (const ExplorerEntry& e : model_->Entries()) {
    if (!e.checked) continue;
    CTrack track(analysis_);  // the image's own: no open document is touched
    std::filesystem::path png = e.path;
    // The suffix is appended, so "a.plt" gives "a.plt.png" next to the track.
    png += ".png";
    // Failures are only counted; the loop carries on with the next entry.
    if (!LoadTrack(track, e.path) || !services_.renderPng(track, png)) ++failed;
  }
  QApplication::restoreOverrideCursor();
  if (failed > 0) Tell(tr("%n imágenes no se han podido generar", nullptr, failed));
}

void CTrackExplorer::ExportData() {
  QString file = QFileDialog::getSaveFileName(this, tr("Exportar datos"), folder_->text(), "*.txt");
  if (file.isEmpty()) return;
  // ".txt" is added only when the chosen name has no suffix.
  if (QFileInfo(file).suffix().isEmpty()) file += ".txt";
  // The text is built from all entries and written through WriteFileAtomically; a failed write is
  // reported.
  if (!WriteFileAtomically(PathOf(file), ExportText(model_->Entries(), model_->Library()))) {
    Tell(QString::fromUtf8(kCannotWriteText));
  }
}

void CTrackExplorer::ShowContextMenu(const QPoint& at) {
  const QModelIndex index = list_->indexAt(at);
  if (!index.isValid()) return;
  const ExplorerEntry& e = model_->Entries()[static_cast<size_t>(index.row())];
  QMenu menu(this);
  // The path is copied, so the menu's lambdas do not hold a reference into entries that a later
  // scan may replace.
  const std::filesystem::path path = e.path;
  menu.addAction(tr("Abrir con Tessaro"), this, [this, path] {
    if (services_.openTrack) services_.openTrack(path);
  });
  menu.addAction(tr("Abrir con OziExplorer"), this, [this, path] { OpenInOzi({path}); })
      ->setEnabled(services_.ozi != nullptr);
  menu.addSeparator();
  for (int c = 0; c < kExplorerColumnCount; ++c) {
    // Disabled actions show the row's column texts as read-only lines.
    menu.addAction(QString::fromStdString(ColumnText(e, c, model_->Library())))->setEnabled(false);
  }
  menu.exec(list_->viewport()->mapToGlobal(at));
}

void CTrackExplorer::SetThumbnails(bool shown) {
  // The icon size serves as the current state. A toggle to the state already shown does nothing,
  // so the widening is never applied twice.
  if (shown == (list_->iconSize() == kThumbnailSize)) return;
  list_->setIconSize(shown ? kThumbnailSize : kNoThumbnailSize);
  model_->SetThumbnails(shown);
  QHeaderView* header = list_->header();
  // Adds kThumbnailColumnWidening to the track column when thumbnails are shown and takes it off
  // when they are hidden, so the saved width stays consistent with the check box.
  header->resizeSection(kColumnTrack,
                        header->sectionSize(kColumnTrack) +
                            (shown ? kThumbnailColumnWidening : -kThumbnailColumnWidening));
}

void CTrackExplorer::Tell(const QString& text) {
  // Messages carry the program name as their title.
  QMessageBox::information(this, TableText(kProgramNameId), text);
}

}  // namespace tessaro
