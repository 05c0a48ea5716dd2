// "Vista 3D" in the main window: the model of the active document in a window of its own,
// the curve-style items as its display modes, and "Generar PNG" saving what it shows.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QSurfaceFormat>

#include "app/qt/C3DFrame.h"
#include "app/qt/CChildFrame.h"
#include "app/qt/CMainFrame.h"
#include "app/qt/CMdiClient.h"
#include "document/CTessaroDoc.h"
#include "settings/SettingKeys.h"
#include "settings/SettingsStore.h"
#include "support/TempFolder.h"
#include "view3d/qt/C3DView.h"

namespace tessaro {
namespace {

// Track and settings data live in the test data folder; each test copies what it writes into its
// own temporary folder.
const std::filesystem::path kData = TESSARO_TEST_DATA;
// Upper bound for waiting on asynchronous loads.
constexpr qint64 kLongestLoadMs = 10000;

// How many pixels of `image` have each colour the scene draws flat: `Fons`, `Grafic`, `Eixos`.
std::vector<int> SceneColourCounts(const QImage& image, const SettingsStore& store) {
  // Converting to RGB32 makes each pixel opaque 0xffRRGGBB, so it compares exactly with qRgb,
  // which also sets full alpha.
  std::vector<int> counts;
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  for (const ColorKey& key : {keys::Fons, keys::Grafic, keys::Eixos}) {
    const Rgb colour = store.Get(key);
    const QRgb wanted = qRgb(colour.r, colour.g, colour.b);
    int count = 0;
    for (int y = 0; y < rgb.height(); ++y) {
      for (int x = 0; x < rgb.width(); ++x) count += rgb.pixel(x, y) == wanted;
    }
    counts.push_back(count);
  }
  return counts;
}

class Vista3DTest : public ::testing::Test {
 protected:
  // Members are built in declaration order: folder_, track_, store_, said_, then frame_. The store
  // therefore exists in the folder before the frame reads it, and every notice text lands in
  // said_.
  Vista3DTest()
      : store_(folder_ / "Tessaro.conf"),
        frame_(store_, [this](QWidget*, NoticeKind, const QString& text) { said_ << text; }) {}

  void SetUp() override {
    // Tests are skipped, with the reason printed, where the 3D view cannot run.
    if (const auto why = C3DView::Unavailable()) GTEST_SKIP() << why->toStdString();
    store_.Set(keys::Transparent, false);
    frame_.show();
    // The track is copied so that the PNG written beside it lands in the temporary folder.
    std::filesystem::copy_file(kData / "sample.gpx", track_);
    frame_.OpenFile(track_);
    QElapsedTimer waited;
    waited.start();
    // Loads finish on other threads and report through events, so the loop pumps them for at most
    // kLongestLoadMs.
    while (frame_.PendingLoads() > 0 && waited.elapsed() < kLongestLoadMs) {
      QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    ASSERT_EQ(frame_.PendingLoads(), 0);
  }

  // The item of the shown menu `menu` named `text`, its state refreshed as on opening it.
  QAction* Item(const QString& menu, const QString& text) {
    for (QAction* entry : frame_.menuBar()->actions()) {
      if (!entry->isVisible() || entry->text() != menu) continue;
      // Emitting aboutToShow lets the menu refresh enabled and checked states, as a real opening
      // would.
      emit entry->menu()->aboutToShow();
      for (QAction* item : entry->menu()->actions()) {
        if (item->text() == text) return item;
      }
    }
    return nullptr;
  }

  C3DFrame* OpenScene() {
    Item("&Ver", "Vista 3D")->trigger();
    QApplication::processEvents();
    const auto scenes = frame_.SceneFrames();
    // Null unless exactly one scene window exists.
    return scenes.size() == 1 ? scenes.front() : nullptr;
  }

  // OpenScene on the document opened anew, so that it reads the image size `Ample` x `Alt`.
  C3DFrame* OpenSceneSized(QSize image) {
    // Ample and Alt are read when a document opens, hence ReopenDocuments after storing them.
    store_.Set(keys::Ample, image.width());
    store_.Set(keys::Alt, image.height());
    frame_.ReopenDocuments();
    while (frame_.PendingLoads() > 0) QApplication::processEvents(QEventLoop::AllEvents, 20);
    return OpenScene();
  }

  testing::TempFolder folder_;
  const std::filesystem::path track_ = folder_ / "track.gpx";
  SettingsStore store_;
  QStringList said_;
  CMainFrame frame_;
};

TEST_F(Vista3DTest, OpensTheActiveDocumentsModelWhoseDisplayModesTheCurveItemsChoose) {
  // One scene window opens for the active document, with nothing said to the user.
  C3DFrame* scene = OpenScene();
  ASSERT_NE(scene, nullptr);
  EXPECT_TRUE(said_.isEmpty());
  EXPECT_EQ(frame_.ActiveSceneFrame(), scene);
  EXPECT_EQ(&scene->Document(), &frame_.ChildFrames().front()->Document());
  EXPECT_TRUE(Item("&Ver", "Linea")->isChecked());

  Item("&Ver", "Lineas y puntos")->trigger();
  // "Lineas y puntos" becomes the scene's curtain mode.
  EXPECT_EQ(scene->View().Mode(), SceneMode::kCurtain);
  EXPECT_TRUE(Item("&Ver", "Lineas y puntos")->isChecked());
  EXPECT_FALSE(Item("&Ver", "Linea")->isChecked());
  // "Pendientes" is disabled while the scene is in front, and the profile keeps its own choice.
  EXPECT_FALSE(Item("&Ver", "Pendientes")->isEnabled());
  // The profile keeps its own curve style.
  EXPECT_TRUE(scene->Document().State(CommandId::kCurveLine).checked);

  frame_.ChildFrames().front()->close();  // the document goes, and its model with it
  // Closing schedules deleteLater. Sending DeferredDelete events now runs those deletions before
  // the check.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(frame_.SceneFrames().empty());
}

TEST_F(Vista3DTest, TheProfilesOwnCommandsWaitWhileTheModelIsInFrontAndRedimensionaSizesIt) {
  C3DFrame* scene = OpenSceneSized(QSize(320, 240));
  ASSERT_NE(scene, nullptr);
  // Items that act on the profile are disabled while the scene is the active window.
  const std::pair<QString, QString> profileItems[] = {
      {"&Ver", "Texto Fotos y Wpts"}, {"&Ver", "Escala 1:10"},
      {"&Ver", "Insertar Wpts"},     {"&Ver", "Crear Bitmap"},
      {"&Archivo", "&Imprimir..."},  {"&Archivo", "&Presentación preliminar"},
  };
  for (const auto& [menu, item] : profileItems) {
    EXPECT_FALSE(Item(menu, item)->isEnabled()) << item.toStdString();
  }
  Item("&Ver", "Redimensiona")->trigger();
  // "Redimensiona" sizes the view to Ample × Alt, here 320 × 240.
  EXPECT_EQ(scene->View().size(), QSize(320, 240));

  CChildFrame* profile = frame_.ChildFrames().front();
  // Once the profile window is active again, its items come back.
  frame_.Workspace().setActiveSubWindow(profile);
  EXPECT_TRUE(Item("&Ver", "Escala 1:10")->isEnabled());
  EXPECT_TRUE(Item("&Archivo", "&Imprimir...")->isEnabled());
}

TEST_F(Vista3DTest, AContextWithoutTheFixedFunctionsIsRefusedAndSaidSo) {
  // The default surface format is switched to a 3.3 core profile only around the trigger, then
  // restored, so later tests get the requested one.
  const QSurfaceFormat requested = QSurfaceFormat::defaultFormat();
  QSurfaceFormat core = requested;
  core.setVersion(3, 3);
  core.setProfile(QSurfaceFormat::CoreProfile);
  QSurfaceFormat::setDefaultFormat(core);
  Item("&Ver", "Vista 3D")->trigger();
  QSurfaceFormat::setDefaultFormat(requested);
  EXPECT_EQ(said_, QStringList{"ChoosePixelFormat failed"});
  EXPECT_TRUE(frame_.SceneFrames().empty());
}

TEST_F(Vista3DTest, GenerarPngSavesWhatTheModelShowsAtTheFixedSizeOrTheViews) {
  // TamanyFixe is stored before OpenSceneSized reopens the document, so each round reads its own
  // setting.
  for (const bool fixedSize : {false, true}) {
    SCOPED_TRACE(fixedSize);
    store_.Set(keys::TamanyFixe, fixedSize);
    C3DFrame* scene = OpenSceneSized(QSize(320, 240));
    ASSERT_NE(scene, nullptr);
    Item("&Archivo", "Generar PNG")->trigger();

    // The PNG is written beside the track, named after it with ".png" appended.
    const QImage png(QString::fromStdString(track_.string() + ".png"));
    ASSERT_FALSE(png.isNull());
    EXPECT_EQ(png.size(), fixedSize ? QSize(320, 240) : scene->View().size());
    const QImage shown = scene->View().grabFramebuffer();
    const std::vector<int> counts = SceneColourCounts(png, store_);
    // The saved image and a grab of the view must hold as many pixels of each flat scene colour,
    // and every colour must appear.
    EXPECT_EQ(counts, SceneColourCounts(shown, store_));
    for (const int count : counts) EXPECT_GT(count, 0);
    // Closed each round so that the next OpenScene finds exactly one scene.
    scene->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

}  // namespace
}  // namespace tessaro
