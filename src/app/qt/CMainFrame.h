#pragma once
// The main window: the workspace of document windows, the menus, the toolbar and the
// status bar. Its widgets only turn the user's actions into document, view and program
// commands; each menu item mirrors its command's state whenever its menu opens, and the
// toolbar whenever the active window or a command changes it.

#include <QMainWindow>

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "app/RecentFiles.h"
#include "app/qt/CoreMessages.h"
#include "app/qt/QtDocumentUi.h"
#include "document/qt/QtDocumentDialogs.h"
#include "app/qt/UserNotice.h"
#include "document/CommandId.h"
#include "document/DocumentList.h"
#include "document/DocumentViewModel.h"
#include "document/OziLink.h"

class QLabel;
class QMdiSubWindow;
class QMenu;
class QProgressBar;

namespace tessaro {

class C3DFrame;
class CChildFrame;
class CMdiClient;
class UpdateCheck;
class SettingsStore;

class CMainFrame : public QMainWindow {
  Q_OBJECT

 public:
  explicit CMainFrame(SettingsStore& store, ShowNotice notice = ShowNoticeBox);
  ~CMainFrame() override;

  // Opens `file` in a new document window, loading it on the document's worker while the
  // window stays responsive; a file that does not load closes its window after saying so.
  void OpenFile(const std::filesystem::path& file, OpenMode mode = OpenMode::kInteractive);
  // Closes every document window and opens again, quietly, the files they showed: the
  // documents read the settings anew.
  void ReopenDocuments();
  // Loads still running.
  int PendingLoads() const { return static_cast<int>(loading_.size()); }

  DocumentList& Documents() { return documents_; }
  CMdiClient& Workspace() const { return *workspace_; }
  std::vector<CChildFrame*> ChildFrames() const;
  // The active document's profile window, also while its 3D window is the active one.
  CChildFrame* ActiveChild() const;
  // The active profile window; none while a 3D window is active, as the profile's own
  // commands do not reach past the view in front.
  CChildFrame* ActiveProfile() const;
  // The 3D windows, all or those of `document`; the active one, if a 3D window is active.
  std::vector<C3DFrame*> SceneFrames(const CTessaroDoc* document = nullptr) const;
  C3DFrame* ActiveSceneFrame() const;

  // What the documents ask of their windows.
  void RedrawViews(const CTessaroDoc& document);
  void ResizeView(const CTessaroDoc& document, QSize viewSize);
  bool RenderPng(const CTessaroDoc& document, const std::filesystem::path& png);
  // Shows the progress of the route sheet the document has just started.
  void FollowRouteSheet(CTessaroDoc& document);

  // Every command's enabled and ticked state, and which menus the bar shows.
  void RefreshCommandStates();

 protected:
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  using StateOf = std::function<CommandState()>;

  // Menus.
  void CreateActions();
  void CreateMenus();
  QMenu* CreateFileMenu(bool withDocument);
  QMenu* CreateEditMenu();
  QMenu* CreateViewMenu(bool withDocument);
  QMenu* CreateWaypointMenu();
  QMenu* CreateToolsMenu();
  QMenu* CreateOziMenu();
  QMenu* CreateWindowMenu();
  QMenu* CreateHelpMenu();
  QMenu* AddMenu(const QString& title, bool withDocument);
  void CreateToolBar();
  void CreateStatusBar();
  void RebuildOverlayEntries();
  void RebuildJoinEntries();
  void RefreshRecentFiles();

  // Items and their states.
  QAction* Action(const QString& text, std::function<void()> run, StateOf state = {});
  QAction* DocumentAction(const QString& text, CommandId id, bool checkable = false);
  QAction* ViewAction(const QString& text, ViewCommand command, bool checkable = false);
  using FrameOf = CChildFrame* (CMainFrame::*)() const;
  // Runs `run` on the window `which` names, enabled while there is one.
  QAction* FrameAction(const QString& text, std::function<void(CChildFrame&)> run,
                       FrameOf which = &CMainFrame::ActiveChild);
  QAction* LaterAction(const QString& text);
  void ApplyState(QAction* action, const StateOf& state) const;
  CTessaroDoc* ActiveDocument() const;

  // Program commands.
  void AskAndOpen();
  void NewDocument();
  CChildFrame& AddFrame(CTessaroDoc& document);
  // Puts a new window in the workspace, a step down and right from the one before.
  void PlaceWindow(QMdiSubWindow* window);
  // "Vista 3D": a 3D window for the active document, or why there can be none.
  void Open3DView();
  bool RenderScenePng(C3DFrame& scene, const std::filesystem::path& png);
  void FinishLoad(CChildFrame* frame, const std::filesystem::path& file, LoadedFile loaded,
                  OpenMode mode);
  void AddFramesFrom(int position);
  void OnFrameClosed(CTessaroDoc& document);
  void ShowBusy();
  // "Conectar": says why when the moving-map program cannot be reached.
  void ConnectOzi();

  SettingsStore& store_;
  QtDocumentUi ui_;
  CoreMessages coreMessages_;
  QtDocumentDialogs dialogs_;
  OziLink ozi_;
  DocumentList documents_;
  RecentFiles recent_;
  CMdiClient* workspace_;
  std::set<const CTessaroDoc*> loading_;
  bool closing_ = false;
  bool busyCursor_ = false;
  UpdateCheck* updateCheck_ = nullptr;  // a child: cancelled and joined with the window

  std::vector<std::pair<QAction*, StateOf>> states_;
  std::vector<QMenu*> documentMenus_, noDocumentMenus_;
  QMenu* overlayMenu_ = nullptr;
  QMenu* joinMenu_ = nullptr;
  std::vector<QAction*> recentActions_;
  QLabel* busyText_ = nullptr;
  QProgressBar* busyBar_ = nullptr;

  struct Actions;
  std::unique_ptr<Actions> actions_;
};

}  // namespace tessaro
