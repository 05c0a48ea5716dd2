/*
 * Runs the main window: it owns the document list and the workspace of profile and 3D windows, and
 * routes every menu and toolbar command to the right window or document. Actions come from
 * Action(), which can pair each with a state function kept in states_. RefreshCommandStates
 * replays those functions after every command, on window activation, when a menu opens and after
 * each worker report. Opening a file creates the document and its window at once, loads on a
 * worker and finishes through a queued FinishLoad, while loading_ drives the busy cursor and
 * status text. Closing a profile window calls OnFrameClosed, which removes the document's 3D
 * windows before the document list closes it.
 */
#include "app/qt/CMainFrame.h"

#include <QAction>
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QKeySequence>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QProgressBar>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QUrl>

#include <algorithm>
#include <memory>

#include "app/OpenFilter.h"
#include "app/qt/AboutBox.h"
#include "app/qt/C3DFrame.h"
#include "app/qt/CChildFrame.h"
#include "app/qt/CIdioma.h"
#include "app/qt/CMdiClient.h"
#include "app/qt/CBatchDlg.h"
#include "app/qt/CProgressDlg.h"
#include "app/qt/DocumentPng.h"
#include "app/qt/LockIndicators.h"
#include "app/qt/ExplorerWindow.h"
#include "app/qt/PreferencesCommand.h"
#include "app/qt/ToolbarIcons.h"
#include "app/qt/UpdateCheck.h"
#include "document/CTessaroDoc.h"
#include "document/DocumentReopen.h"
#include "settings/SettingsStore.h"
#include "settings/StringTable.h"
#include "view/qt/ImageRenderer.h"
#include "view/qt/ProfileClipboard.h"
#include "view/qt/ProfilePrinter.h"
#include "view/qt/ProfileWidget.h"
#include "view/qt/ReducedPhoto.h"
#include "view3d/qt/C3DView.h"

namespace tessaro {
namespace {

// String-table id of the text that OpenDialogFilters turns into the open dialog's filters.
constexpr int kOpenFilterId = 62502;
// "Superponer" keeps its fixed entries, then a separator, then one entry per document.
constexpr int kFixedOverlayEntries = 6;
// The overlay and join menus list at most this many documents, taken from the front of the list.
constexpr int kMostListedDocuments = 10;
// Sizes in pixels: the main window at start, and the largest size a new document window gets.
constexpr QSize kFirstWindowSize{1000, 680};
constexpr QSize kFirstDocumentWindowSize{760, 480};
// New document windows step down and right from the top left, as a cascade does, so that
// each shows its title; after this many steps they start again at the top left.
constexpr int kCascadeStep = 26;
constexpr int kCascadeSteps = 8;

// QString::fromStdString reads the bytes as UTF-8.
QString FromUtf8(const std::string& text) { return QString::fromStdString(text); }

// A title or path as a menu item shows it: an ampersand in it is no accelerator mark.
QString MenuText(const std::string& text) {
  // For example, "A&B" becomes "A&&B", which the menu shows as A&B.
  return FromUtf8(text).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

// "<file name> - <track name>", as the window and the document menus name an opened file.
std::string OpenedTitle(const CTessaroDoc& document) {
  // For example, file "ride.gpx" with track name "Loop" gives "ride.gpx - Loop", and an unnamed
  // track gives "ride.gpx" alone.
  const std::string& name = document.Track().name;
  const std::string file = document.PathName().filename().string();
  return name.empty() ? file : file + " - " + name;
}

// Resizes `frame` so that `view`, inside it, becomes `viewSize` pixels.
void FitFrameTo(QMdiSubWindow& frame, const QWidget& view, QSize viewSize) {
  // The border is measured as the current difference between the frame and the view. For example,
  // a 780x510 frame around a 760x480 view asked for 800x600 becomes 820x630.
  frame.resize(viewSize + (frame.size() - view.size()));
}

// Only local file URLs count. Missing mime data or a drag of links alone gives an empty list,
// which makes the window refuse the drag.
std::vector<std::filesystem::path> LocalFiles(const QMimeData* data) {
  std::vector<std::filesystem::path> files;
  if (data == nullptr) return files;
  for (const QUrl& url : data->urls()) {
    if (url.isLocalFile()) files.emplace_back(url.toLocalFile().toStdString());
  }
  return files;
}

}  // namespace

// The actions that stand in more than one place: both file menus, a menu and the toolbar.
struct CMainFrame::Actions {
  QAction* open = nullptr;
  QAction* newDocument = nullptr;
  QAction* openWeb = nullptr;
  QAction* exit = nullptr;
  QAction* toolBar = nullptr;
  QAction* statusBar = nullptr;
  QAction* png = nullptr;
  QAction* print = nullptr;
  QAction* curveLine = nullptr;
  QAction* curveLineAndPoints = nullptr;
  QAction* curveFilled = nullptr;
  QAction* curveGradient = nullptr;
  QAction* overlaySpeed = nullptr;
  QAction* overlaySlope = nullptr;
};

// documents_ receives callbacks into this frame: PNG rendering, posting worker reports to this
// thread, the dialogs, ozi_, the route-sheet tools, and FollowRouteSheet to show a route sheet's
// progress.
CMainFrame::CMainFrame(SettingsStore& store, ShowNotice notice)
    : store_(store),
      ui_(*this, std::move(notice)),
      coreMessages_([this](const std::string& text) { ui_.ShowMessage(text); }),
      dialogs_(this),
      ozi_(store, QCoreApplication::applicationDirPath().toStdString()),
      documents_(
          store, ui_,
          DocumentServices{[this](const CTessaroDoc& document, const std::filesystem::path& png) {
                             return RenderPng(document, png);
                           },
                           // A worker's report may change what the menus and the
                           // toolbar allow.
                           [this](std::function<void()> task) {
                             // The worker's task is queued onto the window's thread and run there,
                             // and the command states are refreshed after it.
                             QMetaObject::invokeMethod(
                                 this,
                                 [this, task = std::move(task)] {
                                   task();
                                   RefreshCommandStates();
                                 },
                                 Qt::QueuedConnection);
                           },
                           &dialogs_,
                           &ozi_,
                           RouteSheetTools{RenderToRgbImage, WriteReducedPhoto},
                           [this](CTessaroDoc& document) { FollowRouteSheet(document); }}),
      recent_(store),
      workspace_(new CMdiClient(this)),
      actions_(std::make_unique<Actions>()) {
  setWindowTitle(FromUtf8(LoadString(kProgramNameId)));
  setWindowIcon(QIcon(QStringLiteral(":/tessaro/icon.png")));
  setCentralWidget(workspace_);
  setAcceptDrops(true);
  resize(kFirstWindowSize);
  // Update-check notices go to the frame's message display rather than to a box. Finished
  // refreshes the states, so the check command is enabled again.
  updateCheck_ = new UpdateCheck(this, [this](QWidget*, NoticeKind, const QString& text) {
    ui_.ShowMessage(text.toStdString());
  });
  connect(updateCheck_, &UpdateCheck::Finished, this, &CMainFrame::RefreshCommandStates);
  // The order matters: CreateActions makes the shared actions, CreateToolBar sets
  // actions_->toolBar, which CreateViewMenu then places, and CreateStatusBar connects
  // actions_->statusBar.
  CreateActions();
  CreateToolBar();
  CreateStatusBar();
  CreateMenus();
  connect(workspace_, &QMdiArea::subWindowActivated, this, &CMainFrame::RefreshCommandStates);
  RefreshCommandStates();
}

CMainFrame::~CMainFrame() {
  // The explorer opens tracks in this frame: it goes first.
  CloseExplorer();
  // The windows close their documents, which live in this frame's list.
  closing_ = true;
  // 3D windows go first, as they read the documents that deleting the profile windows will close.
  for (C3DFrame* scene : SceneFrames()) delete scene;
  // Each profile window's destructor calls OnFrameClosed. With closing_ set, that call only closes
  // the document and skips the redraws and refreshes.
  for (QMdiSubWindow* window : workspace_->subWindowList()) delete window;
  // By now every document has left loading_, so ShowBusy restores an override cursor that a load
  // still running had set.
  ShowBusy();
}

// --- Document windows ---

std::vector<CChildFrame*> CMainFrame::ChildFrames() const {
  // Skips 3D windows and profile windows already in their destructor (IsOpen false), so no caller
  // reaches a document that is being closed.
  std::vector<CChildFrame*> frames;
  for (QMdiSubWindow* window : workspace_->subWindowList()) {
    auto* frame = qobject_cast<CChildFrame*>(window);
    if (frame != nullptr && frame->IsOpen()) frames.push_back(frame);
  }
  return frames;
}

// Resolution order: the active profile window; else, with a 3D window active, the profile window
// of that window's document; else the last profile window in the workspace list.
CChildFrame* CMainFrame::ActiveChild() const {
  auto* active = qobject_cast<CChildFrame*>(workspace_->activeSubWindow());
  if (active != nullptr && active->IsOpen()) return active;
  const std::vector<CChildFrame*> frames = ChildFrames();
  if (const C3DFrame* scene = ActiveSceneFrame()) {
    for (CChildFrame* frame : frames) {
      if (&frame->Document() == &scene->Document()) return frame;
    }
  }
  // Without focus (another program in front) the workspace names no active window.
  return frames.empty() ? nullptr : frames.back();
}

CChildFrame* CMainFrame::ActiveProfile() const {
  // Null while a 3D window is in front, so profile-only commands such as printing do not act on a
  // window hidden behind it.
  return ActiveSceneFrame() != nullptr ? nullptr : ActiveChild();
}

std::vector<C3DFrame*> CMainFrame::SceneFrames(const CTessaroDoc* document) const {
  std::vector<C3DFrame*> scenes;
  for (QMdiSubWindow* window : workspace_->subWindowList()) {
    auto* scene = qobject_cast<C3DFrame*>(window);
    // A null `document` selects every 3D window; otherwise only those showing that document.
    if (scene != nullptr && (document == nullptr || &scene->Document() == document)) {
      scenes.push_back(scene);
    }
  }
  return scenes;
}

C3DFrame* CMainFrame::ActiveSceneFrame() const {
  return qobject_cast<C3DFrame*>(workspace_->activeSubWindow());
}

CTessaroDoc* CMainFrame::ActiveDocument() const {
  CChildFrame* frame = ActiveChild();
  return frame != nullptr ? &frame->Document() : nullptr;
}

CChildFrame& CMainFrame::AddFrame(CTessaroDoc& document) {
  // The closed callback lets the window report back once its view has gone.
  auto* frame = new CChildFrame(document, ui_, store_,
                                [this](CTessaroDoc& closed) { OnFrameClosed(closed); });
  PlaceWindow(frame);
  RefreshCommandStates();
  return *frame;
}

void CMainFrame::PlaceWindow(QMdiSubWindow* window) {
  workspace_->addSubWindow(window);
  QSize size = kFirstDocumentWindowSize;
  // The size is clipped to the workspace viewport only once the workspace is visible.
  if (workspace_->isVisible()) size = size.boundedTo(workspace_->viewport()->size());
  window->resize(size);
  // The cascade step comes from the window count. For example, the 10th window has step (10-1)%8 =
  // 1 and lands at 26,26.
  const int step = static_cast<int>(workspace_->subWindowList().size() - 1) % kCascadeSteps;
  window->move(step * kCascadeStep, step * kCascadeStep);
  window->show();
}

void CMainFrame::Open3DView() {
  CTessaroDoc* document = ActiveDocument();
  if (document == nullptr) return;
  // With no active document nothing opens. When C3DView reports a reason it is unavailable, that
  // text is shown instead.
  if (const auto why = C3DView::Unavailable()) return ui_.ShowMessage(why->toStdString());
  auto* scene = new C3DFrame(*document);
  PlaceWindow(scene);
  workspace_->setActiveSubWindow(scene);
}

void CMainFrame::OnFrameClosed(CTessaroDoc& document) {
  // Closing the document cancels its load: no result will come.
  loading_.erase(&document);
  // The document's 3D windows read it: they go before it does.
  for (C3DFrame* scene : SceneFrames(&document)) delete scene;
  documents_.Close(document);
  // While the main window is being destroyed the other windows are going too, so nothing is
  // redrawn.
  if (closing_) return;
  ShowBusy();
  // Every remaining profile view redraws after the document list has changed.
  for (CChildFrame* frame : ChildFrames()) frame->View().OnUpdate();
  RefreshCommandStates();
}

// Redraws every window showing `document`, profile and 3D alike.
void CMainFrame::RedrawViews(const CTessaroDoc& document) {
  for (CChildFrame* frame : ChildFrames()) {
    if (&frame->Document() == &document) frame->View().OnUpdate();
  }
  for (C3DFrame* scene : SceneFrames(&document)) scene->OnUpdate();
}

void CMainFrame::ResizeView(const CTessaroDoc& document, QSize viewSize) {
  // The active view's window: the 3D one when it is in front.
  C3DFrame* scene = ActiveSceneFrame();
  if (scene != nullptr && &scene->Document() == &document) {
    return FitFrameTo(*scene, scene->View(), viewSize);
  }
  CChildFrame* frame = ActiveChild();
  if (frame != nullptr && &frame->Document() == &document) {
    FitFrameTo(*frame, frame->View(), viewSize);
  }
}

// A 3D window of this document in front renders the scene instead. Otherwise the size is chosen in
// this order: the document's fixed image size, which also resizes its window; else the shown
// view's size; with no view of this document, kDefaultPictureSize.
bool CMainFrame::RenderPng(const CTessaroDoc& document, const std::filesystem::path& png) {
  C3DFrame* scene = ActiveSceneFrame();
  if (scene != nullptr && &scene->Document() == &document) return RenderScenePng(*scene, png);
  CChildFrame* frame = ActiveChild();
  CTessaroView* view =
      frame != nullptr && &frame->Document() == &document ? &frame->View() : nullptr;
  QSize size = view != nullptr ? view->size() : QSize();
  if (const auto fixed = document.FixedImageSize()) {
    size = QSize(fixed->width, fixed->height);
    ResizeView(document, size);
  } else if (view == nullptr) {
    size = QSize(kDefaultPictureSize.width, kDefaultPictureSize.height);
  }
  return WriteDocumentPng(document, view, size, store_, png);
}

void CMainFrame::FollowRouteSheet(CTessaroDoc& document) {
  // A child of the document's window, so that it goes with the document.
  QWidget* parent = this;
  // The last matching window wins; with none, the progress dialog becomes a child of the main
  // window.
  for (CChildFrame* frame : ChildFrames()) {
    if (&frame->Document() == &document) parent = frame;
  }
  // Shown without blocking; as a child widget it is deleted together with its parent.
  auto* progress =
      new CProgressDlg(parent, document.RouteSheetJob(), document.RouteSheetPage(), ui_);
  progress->show();
}

bool CMainFrame::RenderScenePng(C3DFrame& scene, const std::filesystem::path& png) {
  const CTessaroDoc& document = scene.Document();
  // A fixed image size resizes the 3D window, so the scene is captured at that size.
  if (const auto fixed = document.FixedImageSize()) {
    FitFrameTo(scene, scene.View(), QSize(fixed->width, fixed->height));
  }
  return WriteScenePng(document, scene.View(), store_, png);
}

// --- Opening ---

void CMainFrame::OpenFile(const std::filesystem::path& file, OpenMode mode) {
  // The window appears before the load starts, titled with the file name, so the user can close it
  // during the load.
  CTessaroDoc& document = documents_.New();
  document.SetTitle(file.filename().string());
  CChildFrame& frame = AddFrame(document);
  frame.ShowLoading(true);
  loading_.insert(&document);
  ShowBusy();
  CChildFrame* target = &frame;
  // The worker hands the result over to this thread; closing the window first cancels the
  // load, and no result outlives its window.
  const bool started = document.BeginOpen(file, [this, target, file, mode](LoadedFile loaded) {
    // The shared_ptr keeps the lambda copyable. Queuing to `target` makes Qt drop the call if the
    // window has been deleted first.
    auto result = std::make_shared<LoadedFile>(std::move(loaded));
    QMetaObject::invokeMethod(
        target,
        [this, target, file, result, mode] { FinishLoad(target, file, std::move(*result), mode); },
        Qt::QueuedConnection);
  });
  // When the load cannot start, FinishLoad runs at once with an empty LoadedFile.
  if (!started) FinishLoad(target, file, LoadedFile{}, mode);
}

void CMainFrame::FinishLoad(CChildFrame* frame, const std::filesystem::path& file,
                            LoadedFile loaded, OpenMode mode) {
  // On failure, the file leaves the recent list and the window closes, which closes the document.
  // On success, the window gets the OpenedTitle, the path joins the recent list, and any documents
  // FinishOpen added get windows of their own.
  CTessaroDoc& document = frame->Document();
  loading_.erase(&document);
  ShowBusy();
  // For example, if FinishOpen adds two documents, Count goes from 3 to 5 and AddFramesFrom(3)
  // opens windows for documents 3 and 4.
  const int firstFurther = documents_.Count();
  if (!document.FinishOpen(std::move(loaded), mode)) {
    recent_.Remove(file);
    frame->close();
    return;
  }
  document.SetTitle(OpenedTitle(document));
  recent_.Add(document.PathName());
  frame->ShowLoading(false);
  frame->UpdateTitle();
  frame->View().OnUpdate();
  AddFramesFrom(firstFurther);
  RefreshCommandStates();
}

void CMainFrame::ReopenDocuments() {
  // The paths are collected while the documents still exist, because deleting their windows closes
  // them.
  const std::vector<std::filesystem::path> paths = PathsToReopen(documents_);
  // Deleted at once, not closed later: each document writes its settings back as it goes,
  // and the reopened ones must read what the sheet and the closed ones left.
  for (CChildFrame* frame : ChildFrames()) delete frame;
  // Reopened quietly, each in a new window of its own.
  for (const std::filesystem::path& path : paths) OpenFile(path, OpenMode::kQuiet);
}

void CMainFrame::AddFramesFrom(int position) {
  for (int i = position; i < documents_.Count(); ++i) AddFrame(*documents_.At(i));
}

void CMainFrame::ShowBusy() {
  // busyCursor_ records whether this frame has pushed an override cursor, so each set and restore
  // stays paired however often this runs.
  const bool busy = !loading_.empty();
  busyBar_->setVisible(busy);
  busyText_->setText(busy ? tr("Abriendo...") : tr("Listo"));
  if (busy == busyCursor_) return;
  busyCursor_ = busy;
  if (busy) {
    QApplication::setOverrideCursor(Qt::BusyCursor);
  } else {
    QApplication::restoreOverrideCursor();
  }
}

void CMainFrame::ConnectOzi() {
  // Connect returns a string id only when there is something to tell the user.
  if (const auto message = ozi_.Connect()) ui_.ShowMessage(LoadString(*message));
}

void CMainFrame::AskAndOpen() {
  QStringList filters;
  // The filter list comes from the string table and is joined with ";;". A cancelled dialog
  // returns an empty name and nothing opens.
  for (const std::string& filter : OpenDialogFilters(LoadString(kOpenFilterId))) {
    filters << FromUtf8(filter);
  }
  const QString file =
      QFileDialog::getOpenFileName(this, QString(), QString(), filters.join(QStringLiteral(";;")));
  if (!file.isEmpty()) OpenFile(file.toStdString());
}

void CMainFrame::NewDocument() {
  CTessaroDoc& document = documents_.New();
  // The default title is numbered by document count; for example, with this one the third, it is
  // "Track3".
  document.SetTitle(tr("Track%1").arg(documents_.Count()).toStdString());
  AddFrame(document).UpdateTitle();
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event) {
  // Only drags that carry local files are accepted.
  if (!LocalFiles(event->mimeData()).empty()) event->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* event) {
  const std::vector<std::filesystem::path> files = LocalFiles(event->mimeData());
  if (files.empty()) return;
  event->acceptProposedAction();
  // Each file opens in its own window and loads on its own.
  for (const auto& file : files) OpenFile(file);
}

// --- Command states ---

void CMainFrame::ApplyState(QAction* action, const StateOf& state) const {
  const CommandState now = state();
  action->setEnabled(now.enabled);
  // The checked state is written only to checkable actions.
  if (action->isCheckable()) action->setChecked(now.checked);
}

// It also shows the document menus or the no-document menus, depending on whether any profile
// window is open. The main title becomes "<program> - [<active title>]", or the bare program name
// with no document.
void CMainFrame::RefreshCommandStates() {
  for (const auto& [action, state] : states_) ApplyState(action, state);
  const bool withDocument = !ChildFrames().empty();
  for (QMenu* menu : documentMenus_) menu->menuAction()->setVisible(withDocument);
  for (QMenu* menu : noDocumentMenus_) menu->menuAction()->setVisible(!withDocument);
  CTessaroDoc* document = ActiveDocument();
  const QString program = FromUtf8(LoadString(kProgramNameId));
  setWindowTitle(document == nullptr
                     ? program
                     : program + QStringLiteral(" - [") + FromUtf8(document->Title()) + ']');
}

// Every action refreshes all command states after running, so enabling follows each command's
// effect. Actions given no state function are never disabled by RefreshCommandStates.
QAction* CMainFrame::Action(const QString& text, std::function<void()> run, StateOf state) {
  auto* action = new QAction(text, this);
  connect(action, &QAction::triggered, this, [this, run = std::move(run)] {
    run();
    RefreshCommandStates();
  });
  if (state) states_.emplace_back(action, std::move(state));
  return action;
}

QAction* CMainFrame::DocumentAction(const QString& text, CommandId id, bool checkable) {
  QAction* action = Action(
      text,
      [this, id] {
        // The active 3D window answers its own commands first, as a view comes before its
        // document.
        C3DFrame* scene = ActiveSceneFrame();
        if (scene != nullptr && C3DFrame::Handles(id)) return scene->Execute(id);
        if (CTessaroDoc* document = ActiveDocument()) document->Execute(id);
      },
      [this, id] {
        const C3DFrame* scene = ActiveSceneFrame();
        if (scene != nullptr && C3DFrame::Handles(id)) return scene->State(id);
        const CTessaroDoc* document = ActiveDocument();
        // With no active document, the command is disabled and unchecked.
        return document != nullptr ? document->State(id) : CommandState{false, false};
      });
  action->setCheckable(checkable);
  return action;
}

QAction* CMainFrame::ViewAction(const QString& text, ViewCommand command, bool checkable) {
  // View commands reach only the active profile's view model; while a 3D window is in front they
  // are disabled.
  QAction* action = Action(
      text,
      [this, command] {
        if (CChildFrame* frame = ActiveProfile()) frame->Model().Execute(command);
      },
      [this, command] {
        const CChildFrame* frame = ActiveProfile();
        return frame != nullptr ? frame->Model().State(command) : CommandState{false, false};
      });
  action->setCheckable(checkable);
  return action;
}

QAction* CMainFrame::FrameAction(const QString& text, std::function<void(CChildFrame&)> run,
                                 FrameOf which) {
  // `which` picks the window the command acts on; the action is enabled whenever it finds one.
  return Action(
      text,
      [this, run = std::move(run), which] {
        if (CChildFrame* frame = (this->*which)()) run(*frame);
      },
      [this, which] { return CommandState{(this->*which)() != nullptr, false}; });
}

QAction* CMainFrame::LaterAction(const QString& text) {
  // A menu entry that does nothing and stays disabled.
  const auto disabled = [] { return CommandState{false, false}; };
  return Action(text, [] {}, disabled);
}

// --- Menus ---

void CMainFrame::CreateActions() {
  Actions& a = *actions_;
  a.open = Action(tr("&Abrir..."), [this] { AskAndOpen(); });
  a.open->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
  a.open->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
  a.newDocument = Action(tr("&Nuevo"), [this] { NewDocument(); });
  a.newDocument->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
  a.openWeb = LaterAction(tr("Abrir Track Web..."));
  a.exit = Action(tr("&Salir"), [this] { close(); });
  a.exit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
  // A plain checkable action, ticked at start; CreateStatusBar ties it to the bar's visibility.
  a.statusBar = new QAction(tr("Barra de &estado"), this);
  a.statusBar->setCheckable(true);
  a.statusBar->setChecked(true);
  a.png = DocumentAction(tr("Generar PNG"), CommandId::kGeneratePng);
  a.png->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
  a.print = FrameAction(
      tr("&Imprimir..."), [](CChildFrame& frame) { frame.Printer().Print(); },
      &CMainFrame::ActiveProfile);
  a.print->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
  a.print->setIcon(PrinterIcon());
  a.curveLine = DocumentAction(tr("Linea"), CommandId::kCurveLine, true);
  a.curveLine->setIcon(CurveStyleIcon(CurveStyle::kLine));
  a.curveLineAndPoints =
      DocumentAction(tr("Lineas y puntos"), CommandId::kCurveLineAndPoints, true);
  a.curveLineAndPoints->setIcon(CurveStyleIcon(CurveStyle::kLineAndPoints));
  a.curveFilled = DocumentAction(tr("Relleno"), CommandId::kCurveFilled, true);
  a.curveFilled->setIcon(CurveStyleIcon(CurveStyle::kFilled));
  a.curveGradient = DocumentAction(tr("Pendientes"), CommandId::kCurveGradient, true);
  a.curveGradient->setIcon(CurveStyleIcon(CurveStyle::kGradient));
  a.overlaySpeed = DocumentAction(tr("Velocidad"), CommandId::kOverlaySpeed, true);
  a.overlaySpeed->setIcon(OverlayIcon(kOverlaySpeed));
  a.overlaySlope = DocumentAction(tr("Porcentajes"), CommandId::kOverlaySlope, true);
  a.overlaySlope->setIcon(OverlayIcon(kOverlaySlope));
  // One action per recent-files slot. Each reads the list when triggered, so a slot past the
  // list's end does nothing.
  for (int i = 0; i < RecentFiles::kMostFiles; ++i) {
    recentActions_.push_back(Action(QString(), [this, i] {
      if (i < static_cast<int>(recent_.Files().size())) OpenFile(recent_.Files()[i]);
    }));
  }
}

QMenu* CMainFrame::AddMenu(const QString& title, bool withDocument) {
  // The menu is recorded in the list whose visibility RefreshCommandStates switches. Menus added
  // straight to the menu bar are never hidden by it.
  QMenu* menu = menuBar()->addMenu(title);
  (withDocument ? documentMenus_ : noDocumentMenus_).push_back(menu);
  return menu;
}

void CMainFrame::CreateMenus() {
  // File and View each exist twice, once for the no-document bar and once for the document bar;
  // the shared actions sit in both.
  CreateFileMenu(false);
  CreateFileMenu(true);
  CreateEditMenu();
  CreateViewMenu(false);
  CreateViewMenu(true);
  CreateWaypointMenu();
  CreateToolsMenu();
  CreateOziMenu();
  CreateWindowMenu();
  CreateHelpMenu();
  // Every item shows its command's state as its menu opens.
  for (QMenu* menu : menuBar()->findChildren<QMenu*>()) {
    connect(menu, &QMenu::aboutToShow, this, &CMainFrame::RefreshCommandStates);
  }
}

QMenu* CMainFrame::CreateFileMenu(bool withDocument) {
  const Actions& a = *actions_;
  QMenu* menu = AddMenu(tr("&Archivo"), withDocument);
  menu->addActions({a.open, a.newDocument, a.openWeb});
  if (withDocument) {
    QAction* close = FrameAction(tr("&Cerrar"), [](CChildFrame& frame) { frame.close(); });
    close->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));
    menu->addAction(close);
    menu->addSeparator();
    menu->addAction(a.png);
    menu->addAction(DocumentAction(tr("Generar PNG como..."), CommandId::kGeneratePngAs));
    QMenu* exports = menu->addMenu(tr("Exportar"));
    exports->addAction(DocumentAction(tr("Track Ozi..."), CommandId::kExportPlt));
    exports->addAction(DocumentAction(tr("Track Compe..."), CommandId::kExportTrk));
    exports->addAction(DocumentAction(tr("Track GE (kml)..."), CommandId::kExportKml));
    exports->addAction(DocumentAction(tr("Track GPX..."), CommandId::kExportGpx));
    exports->addAction(DocumentAction(tr("Course TCX..."), CommandId::kExportTcx));
    menu->addAction(DocumentAction(tr("Parte Tracks"), CommandId::kSplitTracks, true));
    menu->addAction(DocumentAction(tr("Grabar todo junto"), CommandId::kWriteAllTogether, true));
    menu->addSeparator();
    menu->addAction(a.print);
    menu->addAction(FrameAction(tr("&Presentación preliminar"),
                                [](CChildFrame& frame) { frame.Printer().Preview(); },
                                &CMainFrame::ActiveProfile));
    menu->addAction(FrameAction(tr("Con&figurar impresión..."),
                                [](CChildFrame& frame) { frame.Printer().PageSetup(); }));
  }
  menu->addSeparator();
  // The recent-file slots sit in both file menus; RefreshRecentFiles sets their text and
  // visibility each time a menu opens.
  menu->addActions(QList<QAction*>(recentActions_.begin(), recentActions_.end()));
  menu->addSeparator();
  menu->addAction(a.exit);
  connect(menu, &QMenu::aboutToShow, this, &CMainFrame::RefreshRecentFiles);
  return menu;
}

void CMainFrame::RefreshRecentFiles() {
  // For example, with two recent files, slots 1 and 2 read "&1 path" and "&2 path" and the rest
  // are hidden. MenuText keeps any ampersand in a path visible.
  const auto& files = recent_.Files();
  for (int i = 0; i < static_cast<int>(recentActions_.size()); ++i) {
    const bool listed = i < static_cast<int>(files.size());
    recentActions_[i]->setVisible(listed);
    if (listed) {
      recentActions_[i]->setText(
          QStringLiteral("&%1 %2").arg(i + 1).arg(MenuText(files[i].string())));
    }
  }
}

QMenu* CMainFrame::CreateEditMenu() {
  QMenu* menu = AddMenu(tr("&Editar"), true);
  menu->addAction(FrameAction(tr("Copia Link OLE"), [](CChildFrame& frame) {
    CopyProfileWithLink(frame.View().ProfileImage(), frame.Document().PathName());
  }));
  menu->addSeparator();
  menu->addAction(DocumentAction(tr("Borrar Todo"), CommandId::kDeleteAllMarkers));
  menu->addAction(DocumentAction(tr("Borrar Fotos"), CommandId::kDeletePhotos));
  menu->addAction(DocumentAction(tr("Borrar Waypoints"), CommandId::kDeleteWaypoints));
  menu->addSeparator();
  menu->addAction(DocumentAction(tr("Añadir Tiempo"), CommandId::kAddTime));
  menu->addAction(DocumentAction(tr("Añadir alturas..."), CommandId::kAddAltitudes));
  joinMenu_ = menu->addMenu(tr("Unir Track"));  // position 8
  // The entries are rebuilt on each opening, since documents come and go.
  connect(joinMenu_, &QMenu::aboutToShow, this, &CMainFrame::RebuildJoinEntries);
  menu->addAction(DocumentAction(tr("Crear Puntos Km..."), CommandId::kStepMarkers));
  return menu;
}

QMenu* CMainFrame::CreateViewMenu(bool withDocument) {
  const Actions& a = *actions_;
  QMenu* menu = AddMenu(tr("&Ver"), withDocument);
  if (withDocument) {
    menu->addActions({a.curveLine, a.curveLineAndPoints, a.curveFilled, a.curveGradient});
    menu->addSeparator();
    menu->addAction(ViewAction(tr("Fotos y Wpts"), ViewCommand::kShowMarkers, true));
    menu->addAction(ViewAction(tr("Texto Fotos y Wpts"), ViewCommand::kShowMarkerLabels, true));
    overlayMenu_ = menu->addMenu(tr("Superponer"));  // position 6
    overlayMenu_->addActions({DocumentAction(tr("Nada"), CommandId::kOverlayNone, true),
                              a.overlaySlope, a.overlaySpeed});
    overlayMenu_->addAction(
        DocumentAction(tr("Temperatura"), CommandId::kOverlayTemperature, true));
    overlayMenu_->addAction(
        DocumentAction(tr("Latidos Corazón"), CommandId::kOverlayHeartRate, true));
    overlayMenu_->addAction(DocumentAction(tr("Cadencia"), CommandId::kOverlayCadence, true));
    connect(overlayMenu_, &QMenu::aboutToShow, this, &CMainFrame::RebuildOverlayEntries);
    QMenu* axis = menu->addMenu(tr("Eje X"));
    axis->addAction(DocumentAction(tr("Distancia"), CommandId::kAxisDistance, true));
    axis->addAction(DocumentAction(tr("Tiempo"), CommandId::kAxisTime, true));
    QMenu* text = menu->addMenu(tr("Texto"));
    text->addAction(ViewAction(tr("No mostrar"), ViewCommand::kTextHidden, true));
    text->addAction(ViewAction(tr("Solapado"), ViewCommand::kTextOverGraph, true));
    text->addAction(ViewAction(tr("Sin solapar"), ViewCommand::kTextAboveGraph, true));
    menu->addAction(ViewAction(tr("Escala 1:10"), ViewCommand::kScale1to10, true));
    menu->addSeparator();
    QAction* insert = FrameAction(
        tr("Insertar Wpts"),
        [](CChildFrame& frame) { frame.View().SetInsertionMode(!frame.View().InsertionMode()); },
        &CMainFrame::ActiveProfile);
    insert->setCheckable(true);
    // The insertion toggle gets its own state function, added straight to states_, which mirrors
    // the view's insertion mode as its tick.
    states_.emplace_back(insert, [this] {
      const CChildFrame* frame = ActiveProfile();
      return frame != nullptr ? CommandState{true, frame->View().InsertionMode()}
                              : CommandState{false, false};
    });
    menu->addAction(insert);
    menu->addAction(FrameAction(tr("Crear Bitmap"),
                                [](CChildFrame& frame) { frame.Document().UseViewImageSize(); },
                                &CMainFrame::ActiveProfile));
    menu->addAction(DocumentAction(tr("Redimensiona"), CommandId::kResize));
    // Enabled only for an active document that has finished loading.
    menu->addAction(Action(tr("Vista 3D"), [this] { Open3DView(); }, [this] {
      const CTessaroDoc* document = ActiveDocument();
      return CommandState{document != nullptr && !document->IsLoading(), false};
    }));
    menu->addSeparator();
  }
  menu->addActions({a.toolBar, a.statusBar});
  return menu;
}

void CMainFrame::RebuildOverlayEntries() {
  // The fixed overlays stay. Every later action is removed, and those owned by the menu (the
  // separator and the document entries made below) are also deleted.
  const QList<QAction*> entries = overlayMenu_->actions();
  for (qsizetype i = kFixedOverlayEntries; i < entries.size(); ++i) {
    overlayMenu_->removeAction(entries[i]);
    if (entries[i]->parent() == overlayMenu_) delete entries[i];
  }
  overlayMenu_->addSeparator();
  CTessaroDoc* active = ActiveDocument();
  for (int i = 0; i < std::min(documents_.Count(), kMostListedDocuments); ++i) {
    const CTessaroDoc* listed = documents_.At(i);
    QAction* entry = overlayMenu_->addAction(MenuText(listed->Title()));
    entry->setCheckable(true);
    entry->setEnabled(ActiveProfile() != nullptr && active != listed);
    // Checked when the active document's OverlayMode equals the index plus one; for example,
    // overlaying the first listed document gives mode 1. The active document's own entry, and
    // every entry while a 3D window is in front, is disabled.
    entry->setChecked(active != nullptr && active->OverlayMode() == i + 1);
    connect(entry, &QAction::triggered, this, [this, i] {
      if (CTessaroDoc* document = ActiveDocument()) document->SetOverlayDocument(i);
    });
  }
}

void CMainFrame::RebuildJoinEntries() {
  // clear() deletes the menu's own actions, which are all made here. Each entry is enabled by the
  // active document's state for JoinCommand(i).
  joinMenu_->clear();
  for (int i = 0; i < std::min(documents_.Count(), kMostListedDocuments); ++i) {
    const CommandId id = JoinCommand(i);
    QAction* entry = joinMenu_->addAction(MenuText(documents_.At(i)->Title()));
    const CTessaroDoc* active = ActiveDocument();
    entry->setEnabled(active != nullptr && active->State(id).enabled);
    connect(entry, &QAction::triggered, this, [this, id] {
      if (CTessaroDoc* document = ActiveDocument()) document->Execute(id);
      RefreshCommandStates();
    });
  }
}

QMenu* CMainFrame::CreateWaypointMenu() {
  QMenu* menu = AddMenu(tr("&Waypoints"), true);
  menu->addAction(DocumentAction(tr("Importar Waypoints..."), CommandId::kImportWaypoints));
  menu->addAction(DocumentAction(tr("Analiza Ficheros..."), CommandId::kAnalysePhotos));
  menu->addAction(DocumentAction(tr("Genera Waypoints..."), CommandId::kWriteWaypoints));
  menu->addAction(DocumentAction(tr("Ver EXIF..."), CommandId::kShowExif));
  menu->addSeparator();
  menu->addAction(DocumentAction(tr("Genera Rutometro..."), CommandId::kRouteSheet));
  return menu;
}

QMenu* CMainFrame::CreateToolsMenu() {
  // Not registered through AddMenu, so it shows with or without documents.
  QMenu* menu = menuBar()->addMenu(tr("&Herramientas"));
  menu->addAction(Action(tr("Preferencias..."), [this] {
    // The preferences command gets a callback that reopens every document through ReopenDocuments.
    RunPreferencesCommand(this, documents_, [this] { ReopenDocuments(); });
  }));
  menu->addAction(Action(tr("Idioma"), [this] { RunLanguageCommand(this); }));
  menu->addSeparator();
  menu->addAction(Action(tr("Explorador"), [this] {
    // The explorer can ask for a connection and opens tracks through OpenFile.
    ToggleExplorer(this, ozi_, [this] { ConnectOzi(); },
                   [this](const std::filesystem::path& track) { OpenFile(track); });
  }));
  menu->addAction(Action(tr("Conversiones Batch..."), [this] { RunBatchDialog(this); }));
  // Always enabled; ticked while connected.
  QAction* connect = Action(tr("Conectar"), [this] { ConnectOzi(); },
                            [this] { return CommandState{true, ozi_.Connected()}; });
  connect->setCheckable(true);
  menu->addAction(connect);
  menu->addSeparator();
  menu->addAction(Action(
      tr("Busca actualizaciones"),
      [this] {
        updateCheck_->Start(store_);
        RefreshCommandStates();
      },
      [this] { return CommandState{!updateCheck_->Running(), false}; }));
  return menu;
}

QMenu* CMainFrame::CreateOziMenu() {
  QMenu* menu = AddMenu(tr("&OziExplorer"), true);
  QMenu* track = menu->addMenu(tr("Enviar Track"));
  track->addAction(DocumentAction(tr("Completo"), CommandId::kOziWholeTrack));
  track->addAction(DocumentAction(tr("Fraccionado"), CommandId::kOziTrackPieces));
  QMenu* waypoints = menu->addMenu(tr("Enviar Fotos y Wpts"));
  waypoints->addAction(DocumentAction(tr("Como Map Features"), CommandId::kOziMapFeatures));
  waypoints->addAction(DocumentAction(tr("Como Waypoints"), CommandId::kOziWaypoints));
  return menu;
}

QMenu* CMainFrame::CreateWindowMenu() {
  QMenu* menu = AddMenu(tr("Ve&ntana"), true);
  menu->addAction(Action(tr("&Cascada"), [this] { workspace_->cascadeSubWindows(); }));
  menu->addAction(Action(tr("&Mosaico"), [this] { workspace_->tileSubWindows(); }));
  QAction* next = Action(tr("&Siguiente"), [this] { workspace_->activateNextSubWindow(); });
  next->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F6));
  menu->addAction(next);
  return menu;
}

QMenu* CMainFrame::CreateHelpMenu() {
  QMenu* menu = menuBar()->addMenu(tr("Ay&uda"));
  menu->addAction(Action(tr("&Acerca de Tessaro..."), [this] { ShowAboutBox(this); }));
  menu->addAction(Action(tr("Donaciones con Paypal"), [] { OpenDonationsPage(); }));
  return menu;
}

// --- Bars ---

void CMainFrame::CreateToolBar() {
  const Actions& a = *actions_;
  QToolBar* bar = addToolBar(tr("Barra de herramientas"));
  bar->setObjectName(QStringLiteral("toolBar"));
  // The open, PNG and print actions are the same objects as in the menus, so their enabled state
  // matches.
  bar->addActions({a.open, a.png, a.print});
  bar->addSeparator();
  bar->addActions({a.curveLine, a.curveLineAndPoints, a.curveFilled, a.curveGradient});
  bar->addSeparator();
  bar->addActions({a.overlaySpeed, a.overlaySlope});
  // The bar's own action stays ticked as the bar is shown, hidden or closed by its handle.
  actions_->toolBar = bar->toggleViewAction();
  actions_->toolBar->setText(tr("Barra de &herramientas"));
}

void CMainFrame::CreateStatusBar() {
  busyText_ = new QLabel(tr("Listo"));
  busyBar_ = new QProgressBar;
  busyBar_->setRange(0, 0);  // a moving bar: a load tells no progress
  busyBar_->setMaximumWidth(120);
  busyBar_->hide();
  statusBar()->addWidget(busyText_, 1);
  statusBar()->addPermanentWidget(busyBar_);
  // Parented to the status bar, which owns it.
  new LockIndicators(statusBar());
  // Unticking the action hides the status bar, and ticking it shows the bar again.
  connect(actions_->statusBar, &QAction::toggled, statusBar(), &QStatusBar::setVisible);
}

}  // namespace tessaro
