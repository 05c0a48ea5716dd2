/*
 * Tests the main window end to end: files opened from the command line, by drops and by reopening;
 * window titles; menus; PNG output; and web services answered by loopback servers. Menu item
 * states follow the active document and are refreshed when a menu opens, so helpers emit
 * aboutToShow before reading them. The fixture owns a temporary folder, a settings store in it and
 * the frame, whose notices are collected into said_. Loads and web answers arrive through the
 * event loop, so helpers pump events under a time limit. A subclass exposes the drag and drop
 * handlers so tests can call them directly.
 */
#include "app/qt/CMainFrame.h"

#include <gtest/gtest.h>

#include <functional>
#include <thread>

#include <QApplication>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

#include "app/qt/CChildFrame.h"
#include "app/qt/CMdiClient.h"
#include "app/qt/CProgressDlg.h"
#include "document/CTessaroDoc.h"
#include "model/UserMessages.h"
#include "settings/SettingKeys.h"
#include "settings/SettingsStore.h"
#include "support/ElevationServer.h"
#include "support/LoopbackServer.h"
#include "support/TempFolder.h"
#include "view/qt/ProfileWidget.h"

namespace tessaro {
namespace {

// Sample tracks live in the test data folder; any file a test writes goes into its own temporary
// folder.
const std::filesystem::path kData = TESSARO_TEST_DATA;
// A track without times: its speeds, time axis and TCX course cannot be had.
constexpr char kUntimedGpx[] =
    "<?xml version=\"1.0\"?><gpx version=\"1.1\" xmlns=\"http://www.topografix.com/GPX/1/1\">"
    "<trk><name>Sin horas</name><trkseg>"
    "<trkpt lat=\"41.40\" lon=\"2.10\"><ele>100</ele></trkpt>"
    "<trkpt lat=\"41.41\" lon=\"2.11\"><ele>150</ele></trkpt>"
    "</trkseg></trk></gpx>";

// The window as the system's drag and drop reaches it.
class DropTargetFrame : public CMainFrame {
 public:
  using CMainFrame::CMainFrame;
  using CMainFrame::dragEnterEvent;
  using CMainFrame::dropEvent;
};

class CMainFrameTest : public ::testing::Test {
 protected:
  // Built in declaration order: folder_, store_, said_, then frame_. The frame gets a store
  // already placed in the folder, and each notice text is appended to said_.
  CMainFrameTest()
      : store_(folder_ / "Tessaro.conf"),
        frame_(store_, [this](QWidget*, NoticeKind, const QString& text) { said_ << text; }) {
    // The frame is shown so that sub-window activation and menu visibility behave as on screen.
    frame_.show();
  }

  // Opens `files` as the command line does and waits for their loads.
  void Open(std::initializer_list<std::filesystem::path> files) {
    // OpenFile only starts each load; WaitForLoads lets them finish.
    for (const auto& file : files) frame_.OpenFile(file);
    WaitForLoads();
  }

  void WaitForLoads() {
    QElapsedTimer waited;
    waited.start();
    // The wait is bounded, and the ASSERT fails the test if loads are still pending.
    while (frame_.PendingLoads() > 0 && waited.elapsed() < kLongestLoadMs) {
      QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    ASSERT_EQ(frame_.PendingLoads(), 0);
    // One more pass handles events posted as the last load completed.
    QApplication::processEvents();
  }

  QStringList WindowTitles() const {
    QStringList titles;
    for (CChildFrame* child : frame_.ChildFrames()) titles << child->windowTitle();
    return titles;
  }

  QStringList VisibleMenuTitles() {
    QStringList titles;
    for (QAction* menu : frame_.menuBar()->actions()) {
      if (menu->isVisible()) titles << menu->text();
    }
    return titles;
  }

  // The top-level menu shown under `title`, its items refreshed as on opening it.
  QMenu* ShownMenu(const QString& title) {
    for (QAction* entry : frame_.menuBar()->actions()) {
      // Only visible menus count: menus that need a document stay hidden when none is open.
      if (entry->isVisible() && entry->text() == title) return Opened(entry->menu());
    }
    return nullptr;
  }

  static QMenu* Opened(QMenu* menu) {
    if (menu != nullptr) emit menu->aboutToShow();
    return menu;
  }

  static QMenu* Submenu(QMenu* menu, qsizetype position) {
    // Positions count separators as actions.
    return Opened(menu->actions().at(position)->menu());
  }

  // The window's item with this text; null when there is none.
  QAction* ActionNamed(const QString& text) {
    QAction* found = nullptr;
    for (QAction* action : frame_.findChildren<QAction*>()) {
      // The last match wins, searched across every QAction owned by the window.
      if (action->text() == text) found = action;
    }
    return found;
  }

  // Runs the window's events until `done` holds, at most kLongestLoadMs.
  static void ProcessEventsUntil(const std::function<bool()>& done) {
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < kLongestLoadMs) {
      QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
  }

  static QStringList Texts(const QMenu* menu) {
    QStringList texts;
    // Separators appear as "-" so that whole menus compare as lists.
    for (QAction* entry : menu->actions()) texts << (entry->isSeparator() ? "-" : entry->text());
    return texts;
  }

  static constexpr qint64 kLongestLoadMs = 10000;
  testing::TempFolder folder_;
  SettingsStore store_;
  QStringList said_;
  DropTargetFrame frame_;
};

TEST_F(CMainFrameTest, StartsWithoutDocumentsUnderTheFourMenusOfAnEmptyWorkspace) {
  EXPECT_TRUE(frame_.ChildFrames().empty());
  // With no document only four menus are visible.
  EXPECT_EQ(VisibleMenuTitles(),
            (QStringList{"&Archivo", "&Ver", "&Herramientas", "Ay&uda"}));
  EXPECT_EQ(frame_.windowTitle(), "Tessaro");
  EXPECT_EQ(frame_.Workspace().background().color(), CMdiClient::kBackground);
}

TEST_F(CMainFrameTest, AFileOfTheCommandLineOpensInAWindowNamedAfterFileAndTrack) {
  Open({kData / "sample.gpx"});
  // A window is titled "file - track name", and the main title adds it in brackets.
  EXPECT_EQ(WindowTitles(), QStringList{"sample.gpx - Ruta & Vuelta"});
  EXPECT_EQ(frame_.windowTitle(), "Tessaro - [sample.gpx - Ruta & Vuelta]");
  EXPECT_GT(VisibleMenuTitles().size(), 4);
  EXPECT_TRUE(said_.isEmpty()) << said_.join('\n').toStdString();
}

TEST_F(CMainFrameTest, ReopeningShowsTheSameFilesInTheirOrder) {
  Open({kData / "sample.gpx", kData / "sample.plt"});
  const QStringList before = WindowTitles();
  ASSERT_EQ(before.size(), 2);
  // Reopening keeps both the count of documents and their order.
  frame_.ReopenDocuments();
  WaitForLoads();
  EXPECT_EQ(WindowTitles(), before);
  EXPECT_EQ(frame_.Documents().Count(), 2);
  EXPECT_TRUE(said_.isEmpty()) << said_.join('\n').toStdString();
}

TEST_F(CMainFrameTest, EachFurtherTrackOfAFileOpensInAWindowOfItsOwn) {
  const auto twoTracks = folder_.Write(
      "two.gpx",
      "<?xml version=\"1.0\"?><gpx version=\"1.1\" xmlns=\"http://www.topografix.com/GPX/1/1\">"
      "<trk><name>Ida</name><trkseg>"
      "<trkpt lat=\"41.40\" lon=\"2.10\"><ele>100</ele><time>2020-05-01T10:00:00Z</time></trkpt>"
      "<trkpt lat=\"41.41\" lon=\"2.10\"><ele>110</ele><time>2020-05-01T10:05:00Z</time></trkpt>"
      "</trkseg></trk><trk><name>Vuelta</name><trkseg>"
      "<trkpt lat=\"42.40\" lon=\"3.10\"><ele>200</ele><time>2020-05-02T10:00:00Z</time></trkpt>"
      "<trkpt lat=\"42.41\" lon=\"3.10\"><ele>210</ele><time>2020-05-02T10:05:00Z</time></trkpt>"
      "</trkseg></trk></gpx>");
  Open({twoTracks});
  // A file's further tracks open in windows titled by the track name and a counter, without the
  // file name.
  EXPECT_EQ(WindowTitles(), (QStringList{"two.gpx - Ida", "Vuelta (1)"}));
}

TEST_F(CMainFrameTest, AFileThatDoesNotLoadSaysSoAndLeavesNoWindow) {
  Open({folder_.Write("broken.gpx", "not a track")});
  // A single notice, and no window or document is left behind.
  EXPECT_EQ(said_, QStringList{"No puedo abrir el fichero"});
  EXPECT_TRUE(frame_.ChildFrames().empty());
  EXPECT_EQ(frame_.Documents().Count(), 0);
}

TEST_F(CMainFrameTest, ClosingAWindowWhileItsFileLoadsCancelsTheLoad) {
  frame_.OpenFile(kData / "sample.gpx");
  ASSERT_EQ(frame_.ChildFrames().size(), 1u);
  // Deleting the window mid-load cancels the load at once: nothing stays pending or registered.
  delete frame_.ChildFrames().front();
  EXPECT_EQ(frame_.PendingLoads(), 0);
  EXPECT_EQ(frame_.Documents().Count(), 0);
  QApplication::processEvents();
  EXPECT_TRUE(frame_.ChildFrames().empty());
}

TEST_F(CMainFrameTest, DroppedFilesOpen) {
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(QString::fromStdString((kData / "sample.plt").string())),
                QUrl::fromLocalFile(QString::fromStdString((kData / "sample.gpx").string()))});
  // The drag must be accepted on entry before the drop is handled. Windows then open in the order
  // of the dropped URLs.
  QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  frame_.dragEnterEvent(&enter);
  EXPECT_TRUE(enter.isAccepted());
  QDropEvent drop(QPointF(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  frame_.dropEvent(&drop);
  EXPECT_TRUE(drop.isAccepted());
  WaitForLoads();
  ASSERT_EQ(frame_.ChildFrames().size(), 2u);
  EXPECT_TRUE(WindowTitles().at(0).startsWith("sample.plt")) << WindowTitles().at(0).toStdString();
  EXPECT_EQ(WindowTitles().at(1), "sample.gpx - Ruta & Vuelta");
}

TEST_F(CMainFrameTest, JoinAndOverlayMenusListTheOpenDocuments) {
  Open({kData / "sample.gpx", kData / "sample.plt"});
  // "Ruta & Vuelta" is listed as it reads: its ampersand doubled, no accelerator mark.
  QStringList titles = WindowTitles();
  // Menu texts double each '&' so it shows literally instead of marking an accelerator.
  for (QString& title : titles) title.replace('&', "&&");
  ASSERT_TRUE(titles.contains("sample.gpx - Ruta && Vuelta"));
  frame_.Workspace().setActiveSubWindow(frame_.ChildFrames().front());

  // Position 8 of "&Editar", counting separators, is the "Unir Track" submenu.
  QMenu* join = Submenu(ShownMenu("&Editar"), 8);
  ASSERT_EQ(join->title(), "Unir Track");
  EXPECT_EQ(Texts(join), titles);
  // A document cannot be joined to itself, so its own entry is disabled.
  EXPECT_FALSE(join->actions().at(0)->isEnabled());  // the active document itself
  EXPECT_TRUE(join->actions().at(1)->isEnabled());

  QMenu* overlay = Submenu(ShownMenu("&Ver"), 7);
  ASSERT_EQ(overlay->title(), "Superponer");
  const QStringList fixed{"Nada", "Porcentajes", "Velocidad", "Temperatura", "Latidos Corazón",
                          "Cadencia", "-"};
  // Six fixed choices and a separator come first, then one entry per open document.
  EXPECT_EQ(Texts(overlay), fixed + titles);
  // Opening the menu again rebuilds it, so the documents are not appended a second time.
  Opened(overlay);  // rebuilt, not grown
  EXPECT_EQ(Texts(overlay), fixed + titles);

  // Position 8 is the second document, the one that is not active. Choosing it unticks "Nada",
  // which stays enabled.
  overlay->actions().at(8)->trigger();
  Opened(overlay);
  EXPECT_TRUE(overlay->actions().at(8)->isChecked());
  EXPECT_TRUE(overlay->actions().at(0)->isEnabled());
  EXPECT_FALSE(overlay->actions().at(0)->isChecked());
}

TEST_F(CMainFrameTest, ItemsFollowTheActiveDocumentsCommandStates) {
  const auto untimed = folder_.Write("untimed.gpx", kUntimedGpx);
  // Each round opens one more file and makes its window, the last one, active.
  for (const auto& [file, timed] : {std::pair{kData / "sample.gpx", true}, {untimed, false}}) {
    SCOPED_TRACE(file.string());
    Open({file});
    frame_.Workspace().setActiveSubWindow(frame_.ChildFrames().back());
    QMenu* exports = nullptr;
    for (QAction* entry : ShownMenu("&Archivo")->actions()) {
      if (entry->menu() != nullptr && entry->text() == "Exportar") exports = entry->menu();
    }
    ASSERT_NE(exports, nullptr);
    // The wrong state is set on purpose, so that the check shows opening the menu refreshes it.
    exports->actions().at(4)->setEnabled(!timed);  // stale until the menu opens
    Opened(exports);
    EXPECT_EQ(Texts(exports), (QStringList{"Track Ozi...", "Track Compe...", "Track GE (kml)...",
                                           "Track GPX...", "Course TCX..."}));
    // "Course TCX..." is enabled only for a track with times.
    EXPECT_EQ(exports->actions().at(4)->isEnabled(), timed);
    EXPECT_TRUE(exports->actions().at(0)->isEnabled());
  }
}

TEST_F(CMainFrameTest, TheRouteSheetItemWantsMarkers) {
  const auto untimed = folder_.Write("untimed.gpx", kUntimedGpx);
  for (const auto& [file, markers] : {std::pair{kData / "sample.gpx", true}, {untimed, false}}) {
    SCOPED_TRACE(file.string());
    Open({file});
    frame_.Workspace().setActiveSubWindow(frame_.ChildFrames().back());
    // The route sheet item is the last in "&Waypoints" and is enabled only when the document has
    // markers.
    QAction* sheet = ShownMenu("&Waypoints")->actions().back();
    EXPECT_EQ(sheet->text(), "Genera Rutometro...");
    EXPECT_EQ(sheet->isEnabled(), markers);
  }
}

TEST_F(CMainFrameTest, TheRouteSheetShowsItsProgressUntilItsDocumentCloses) {
  // The server never answers, so images stay pending while the progress dialog is up. The handler
  // reaches `server` by reference.
  testing::LoopbackServer server([&](int, const std::string&) { server.Stall(); });
  store_.Set(keys::ServidorWMS, server.Url("/wms"));
  Open({kData / "sample.gpx"});
  const auto page = folder_ / "ruta.html";
  // The save dialog, modal, is answered from within its own event loop.
  QTimer::singleShot(0, [&] {
    if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
      dialog->selectFile(QString::fromStdString(page.string()));
      // The cast calls the public QDialog::accept, which dispatches to the file dialog's own
      // accept.
      static_cast<QDialog*>(dialog)->accept();
    }
  });
  ShownMenu("&Waypoints")->actions().back()->trigger();
  // The page exists as soon as the command returns, while images are still being fetched.
  EXPECT_TRUE(std::filesystem::exists(page));
  EXPECT_TRUE(said_.first().startsWith("Esta opción esta en fase de pruebas"));
  CChildFrame* child = frame_.ChildFrames().front();
  // A QPointer becomes null when the dialog is destroyed, so it shows that the dialog went with
  // its window.
  const QPointer<CProgressDlg> progress = child->findChild<CProgressDlg*>();
  ASSERT_FALSE(progress.isNull());
  EXPECT_TRUE(progress->isVisible());

  QElapsedTimer closing;
  closing.start();
  delete child;
  // Deleting the window must not wait on the stalled download for long.
  EXPECT_LT(closing.elapsed(), 2500);
  EXPECT_TRUE(progress.isNull());
}

TEST_F(CMainFrameTest, ViewItemsTickTheActiveWindowsChoices) {
  Open({kData / "sample.gpx"});
  QMenu* view = ShownMenu("&Ver");
  // Position 2 is "Relleno". Position 0 holds the default curve style, ticked at first.
  QAction* filled = view->actions().at(2);
  ASSERT_EQ(filled->text(), "Relleno");
  EXPECT_EQ(view->actions().at(3)->text(), "Pendientes");
  EXPECT_TRUE(view->actions().at(0)->isChecked());
  filled->trigger();
  Opened(view);
  EXPECT_TRUE(filled->isChecked());
  EXPECT_FALSE(view->actions().at(0)->isChecked());

  // Position 9 is the text placement submenu, which starts on "Sin solapar".
  QMenu* text = Submenu(view, 9);
  ASSERT_EQ(Texts(text), (QStringList{"No mostrar", "Solapado", "Sin solapar"}));
  EXPECT_TRUE(text->actions().at(2)->isChecked());
  text->actions().at(1)->trigger();
  Opened(text);
  EXPECT_TRUE(text->actions().at(1)->isChecked());
  // The chosen placement is stored as its index, 1, as soon as it is picked.
  EXPECT_EQ(store_.Get(keys::VeureTexte), 1);  // stored at once
}

TEST_F(CMainFrameTest, GeneratePngWritesTheWindowsProfileAtTheFixedSizeOrTheViewsSize) {
  for (const bool fixedSize : {true, false}) {
    SCOPED_TRACE(fixedSize);
    store_.Set(keys::TamanyFixe, fixedSize);
    store_.Set(keys::Ample, 321);
    store_.Set(keys::Alt, 123);
    const auto track = folder_ / "track.gpx";
    // Overwrite, because the second round copies to the same path.
    std::filesystem::copy_file(kData / "sample.gpx", track,
                               std::filesystem::copy_options::overwrite_existing);
    Open({track});
    CChildFrame* window = frame_.ChildFrames().back();
    frame_.Workspace().setActiveSubWindow(window);
    // The command runs on the document directly, without going through the menu.
    window->Document().Execute(CommandId::kGeneratePng);

    const QImage png(QString::fromStdString((folder_ / "track.gpx.png").string()));
    ASSERT_FALSE(png.isNull());
    EXPECT_EQ(png.size(), fixedSize ? QSize(321, 123) : window->View().size());
    // In both rounds the view ends up the PNG's size: with a fixed size, the window is resized to
    // it.
    EXPECT_EQ(window->View().size(), png.size());  // a fixed size resizes the window to it
    window->close();
    QApplication::processEvents();
  }
}

TEST_F(CMainFrameTest, ConectarSaysWhyAndTheOziExplorerItemsWaitForTheConnection) {
  // No library exists at this path, so Conectar must fail and say why.
  store_.Set(keys::PathOziApi, (folder_ / "liboziapi.so").string());
  Open({kData / "sample.gpx"});
  QMenu* ozi = ShownMenu("&OziExplorer");
  ASSERT_NE(ozi, nullptr);
  // Both submenus have two items, each disabled while there is no connection.
  for (qsizetype position : {0, 1}) {
    QMenu* submenu = Submenu(ozi, position);
    ASSERT_EQ(submenu->actions().size(), 2);
    for (QAction* item : submenu->actions()) {
      EXPECT_FALSE(item->isEnabled()) << item->text().toStdString();
    }
  }
  QAction* connect = nullptr;
  for (QAction* item : ShownMenu("&Herramientas")->actions()) {
    if (item->text() == "Conectar") connect = item;
  }
  ASSERT_NE(connect, nullptr);
  EXPECT_TRUE(connect->isEnabled());
  connect->trigger();
  EXPECT_EQ(said_, QStringList{"No puedo cargar la libreria OziApi.dll"});
  // After the failed attempt, Conectar is not ticked.
  EXPECT_FALSE(connect->isChecked());
}

TEST_F(CMainFrameTest, LaterFeaturesStandDisabledInTheMenus) {
  Open({kData / "sample.gpx"});
  // States here are refreshed by hand, not by opening a menu.
  for (const QString title : {"Abrir Track Web..."}) {
    SCOPED_TRACE(title.toStdString());
    QAction* found = ActionNamed(title);
    ASSERT_NE(found, nullptr);
    frame_.RefreshCommandStates();
    EXPECT_FALSE(found->isEnabled());
  }
}

// This test expects a platform without OpenGL: the item stays enabled, says why, and opens no
// sub-window.
TEST_F(CMainFrameTest, Vista3DSaysWhyWhereThePlatformDrawsWithoutOpenGL) {
  Open({kData / "sample.gpx"});
  QAction* view3d = nullptr;
  for (QAction* item : ShownMenu("&Ver")->actions()) {
    if (item->text() == "Vista 3D") view3d = item;
  }
  ASSERT_NE(view3d, nullptr);
  EXPECT_TRUE(view3d->isEnabled());
  const int windows = static_cast<int>(frame_.Workspace().subWindowList().size());
  view3d->trigger();
  EXPECT_EQ(said_,
            QStringList{"La vista 3D no está disponible: esta pantalla no ofrece OpenGL"});
  EXPECT_EQ(frame_.Workspace().subWindowList().size(), windows);
}

TEST_F(CMainFrameTest, TheWebServicesAnswerOnTheWindowsThread) {
  // For two points, the expected heights below are 800 and 801.
  testing::ElevationServer elevation([](int, int positions) {
    return testing::ElevationReply{"200 OK", testing::ElevationServer::Heights(positions, 800)};
  });
  // The body is read before answering. The answer uses a decimal comma and is expected to be read
  // as 12.5.
  testing::LoopbackServer difficulty([](int socket, const std::string& head) {
    testing::LoopbackServer::ReadBody(socket, head);
    testing::LoopbackServer::Send(socket, testing::LoopbackServer::Answer("200 OK", "12,5"));
  });
  ASSERT_TRUE(store_.Set(keys::Servidor_Alturas, elevation.Host()));
  ASSERT_TRUE(store_.Set(keys::Servidor_IBP, difficulty.Url("")));
  // The "[IB]" in this text line is expected to be replaced by the difficulty value, giving "IBP
  // 12.5".
  ASSERT_TRUE(store_.Set(keys::Textes, std::vector<std::string>{"IBP [IB]"}));
  // Says Yes to the question after the load.
  QTimer yes;
  QObject::connect(&yes, &QTimer::timeout, [] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      box->button(QMessageBox::Yes)->click();
    }
  });
  yes.start(10);
  // The track's points have no elevation, so the heights come from the server.
  Open({folder_.Write("flat.gpx", "<?xml version=\"1.0\"?><gpx version=\"1.1\"><trk><trkseg>"
                                  "<trkpt lat=\"41.4\" lon=\"2.1\"/><trkpt lat=\"41.401\" "
                                  "lon=\"2.1\"/></trkseg></trk></gpx>")});
  ASSERT_EQ(frame_.ChildFrames().size(), 1u);
  CChildFrame& child = *frame_.ChildFrames()[0];
  const CTessaroDoc& document = child.Document();
  const auto answered = [&] {
    const double index = document.RouteDifficultyValue();
    // These two sentinel values mean the difficulty was never asked for or is still being fetched.
    return index != kDifficultyNeverAsked && index != kDifficultyRunning;
  };
  ProcessEventsUntil([&] { return !document.DownloadingAltitudes() && answered(); });
  EXPECT_EQ(document.Track().points.altitude, (std::vector<double>{800, 801}));
  EXPECT_FALSE(document.Track().noAltitude);
  EXPECT_EQ(document.RouteDifficultyValue(), 12.5);
  EXPECT_EQ(child.Model().DrawingInputs().textLines[0], "IBP 12.5");
  QAction* add = ActionNamed("Añadir alturas...");
  ASSERT_NE(add, nullptr);
  frame_.RefreshCommandStates();
  // "Añadir alturas..." stays available after the download.
  EXPECT_TRUE(add->isEnabled());
}

TEST_F(CMainFrameTest, TheUpdateCheckAnswersLaterWithoutBlockingTheWindow) {
  testing::LoopbackServer server([](int socket, const std::string&) {
    // A version this high is certain to be newer than the build's.
    testing::LoopbackServer::Send(socket, testing::LoopbackServer::Answer("200 OK", "9999,0,0"));
  });
  ASSERT_TRUE(store_.Set(keys::Servidor_Versio, server.Url("")));
  QAction* check = ActionNamed("Busca actualizaciones");
  ASSERT_NE(check, nullptr);
  frame_.RefreshCommandStates();
  ASSERT_TRUE(check->isEnabled());
  check->trigger();
  // The item is disabled while a check runs and enabled again once the answer is shown.
  EXPECT_FALSE(check->isEnabled());  // one check at a time
  // The answer arrives through the event loop, so the window stays responsive meanwhile.
  ProcessEventsUntil([this] { return !said_.isEmpty(); });
  ASSERT_EQ(said_.size(), 1);
  EXPECT_TRUE(said_[0].startsWith("Ver: ")) << said_[0].toStdString();
  EXPECT_TRUE(said_[0].contains("\nWeb: 9999,0,0\nHay una versión más reciente"));
  EXPECT_TRUE(check->isEnabled());
}

TEST_F(CMainFrameTest, WhatTheCoreReportsOnAnyThreadIsShownToTheUser) {
  // A message reported on another thread reaches said_ through the event loop, in the order of
  // reporting.
  std::thread worker([] { ReportMessage("Tipo de fichero no reconocido"); });
  worker.join();
  ReportMessage("Datum no encontrado");
  ProcessEventsUntil([this] { return said_.size() >= 2; });
  EXPECT_EQ(said_, (QStringList{"Tipo de fichero no reconocido", "Datum no encontrado"}));
}

}  // namespace
}  // namespace tessaro
