// The 3D view drawn by a real context and read back pixel by pixel: the scene's flat colours
// come out exact, so counting them tells what was drawn.

#include "view3d/qt/C3DView.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QWheelEvent>

#include <memory>

#include "model/CFotos.h"
#include "view3d/gl/SpiralTrack.h"

namespace tessaro {
namespace {

// Distinct flat colours for the plate (the background setting), the line, and everything drawn in
// the axes colour, so that exact counts tell them apart.
constexpr Rgb kPlate{100, 255, 255};
constexpr Rgb kLine{255, 0, 0};
constexpr Rgb kMarks{0, 0, 255};
constexpr Rgb kBlack{0, 0, 0};
constexpr QSize kViewSize{400, 300};
constexpr int kSpiralPoints = 2000;

// Compares RGB only, ignoring alpha, and needs an exact match, so blended edge pixels count
// towards no colour.
int CountOf(const QImage& image, Rgb colour) {
  const QRgb wanted = qRgb(colour.r, colour.g, colour.b);
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  int count = 0;
  for (int y = 0; y < rgb.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    for (int x = 0; x < rgb.width(); ++x) count += (row[x] & RGB_MASK) == (wanted & RGB_MASK);
  }
  return count;
}

// Pixels of the curtain's shading: the line's red darkened, neither black nor full.
int ShadedRed(const QImage& image) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      // The strict bounds leave out both the full red of the line and black.
      count += c.red() > 0 && c.red() < kLine.r && c.green() == 0 && c.blue() == 0;
    }
  }
  return count;
}

class C3DViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // GTEST_SKIP in SetUp skips the test body too, so no view is built when Unavailable gives a
    // reason.
    if (const auto why = C3DView::Unavailable()) GTEST_SKIP() << why->toStdString();
    settings_.background = kPlate;
    settings_.curve = kLine;
    settings_.axes = kMarks;
    testing::MakeSpiral(track_, kSpiralPoints);
  }

  std::unique_ptr<C3DView> ShownView() {
    auto view = std::make_unique<C3DView>(track_, settings_);
    view->resize(kViewSize);
    view->show();
    // Lets the shown widget handle its pending events before any frame is grabbed.
    QApplication::processEvents();
    return view;
  }

  void AddMarker(const char* comment) {
    auto marker = std::make_unique<CFotos>();
    // The marker stands on the track's last point, so it lies inside the box.
    marker->easting = track_.points.easting.back();
    marker->northing = track_.points.northing.back();
    marker->altitude = track_.points.altitude.back();
    marker->distance = 1;
    marker->comment = comment;
    track_.markers.push_back(std::move(marker));
  }

  ProfileSettings settings_;
  CTrack track_{AnalysisSettings{}};
};

TEST_F(C3DViewTest, TheLineWithItsShadowOrTheCurtainStandOnThePlate) {
  const auto view = ShownView();
  const QImage line = view->grabFramebuffer();
  ASSERT_EQ(line.size(), kViewSize);
  const int pixels = kViewSize.width() * kViewSize.height();
  // In line mode the plate and the black around it each fill over a tenth of the frame, and the
  // line and its shadow each cover over 300 pixels.
  EXPECT_GT(CountOf(line, kPlate), pixels / 10);
  EXPECT_GT(CountOf(line, kBlack), pixels / 10);
  EXPECT_GT(CountOf(line, kLine), 300);
  EXPECT_GT(CountOf(line, kMarks), 300);  // the shadow

  for (const SceneMode mode : {SceneMode::kCurtain, SceneMode::kFilledCurtain}) {
    view->SetMode(mode);
    const QImage curtain = view->grabFramebuffer();
    EXPECT_EQ(CountOf(curtain, kMarks), 0);  // no shadow, and no marker to draw
    // Curtain modes draw no shadow, and their shading outnumbers line mode's shaded red more than
    // tenfold; the plate still shows over a twentieth of the frame.
    EXPECT_GT(ShadedRed(curtain), 10 * ShadedRed(line));
    EXPECT_GT(CountOf(curtain, kPlate), pixels / 20);
  }
}

TEST_F(C3DViewTest, AMarkerStandsOnItsStaffWithItsLabel) {
  const auto view = ShownView();
  view->SetMode(SceneMode::kCurtain);
  // With no marker, curtain mode shows nothing in the axes colour.
  EXPECT_EQ(CountOf(view->grabFramebuffer(), kMarks), 0);
  AddMarker("");
  view->ShowMarkers();
  const int ringAndStaff = CountOf(view->grabFramebuffer(), kMarks);
  EXPECT_GT(ringAndStaff, 10);
  // The comment adds a label, and ShowMarkers is called again so the view picks up the changed
  // text, adding over 50 pixels to the ring and staff.
  track_.markers.back()->comment = "Cima del Montseny";
  view->ShowMarkers();
  EXPECT_GT(CountOf(view->grabFramebuffer(), kMarks), ringAndStaff + 50);
}

TEST_F(C3DViewTest, TheSceneIsCompiledOnceAndAgainOnlyWhenTheTrackChanges) {
  const auto view = ShownView();
  const int drawn = CountOf(view->grabFramebuffer(), kLine);
  ASSERT_GT(drawn, 0);
  // Emptying the track alone changes nothing that is drawn: the compiled line stays through
  // ShowMarkers and SetMode, and only ShowTrack recompiles, leaving no line pixels.
  testing::MakeSpiral(track_, 0);
  view->ShowMarkers();  // a repaint that keeps the compiled line
  EXPECT_EQ(CountOf(view->grabFramebuffer(), kLine), drawn);
  view->SetMode(SceneMode::kCurtain);  // and so does a change of display mode
  EXPECT_GT(ShadedRed(view->grabFramebuffer()), 0);
  view->SetMode(SceneMode::kLineAndShadow);
  view->ShowTrack(track_);
  EXPECT_EQ(CountOf(view->grabFramebuffer(), kLine), 0);
}

TEST_F(C3DViewTest, ATrackWithoutExtentStandsInTheMiddleOfThePlate) {
  for (const int points : {1, 2}) {
    SCOPED_TRACE(points);
    testing::MakeSpiral(track_, points);
    // A zero UTM box and equal altitude extremes give the scene no extent in any direction, yet
    // the plate must still fill over a tenth of the frame.
    track_.utmBox = {};
    track_.stats.minAlt = track_.stats.maxAlt = 500;
    const auto view = ShownView();
    const QImage image = view->grabFramebuffer();
    EXPECT_GT(CountOf(image, kPlate), kViewSize.width() * kViewSize.height() / 10);
  }
}

TEST_F(C3DViewTest, TheWheelZoomsTheView) {
  const auto view = ShownView();
  const QImage before = view->grabFramebuffer();
  constexpr int kNotch = 120;
  for (int i = 0; i < 3; ++i) {
    // An angleDelta of (0, 120) is one notch, matching SceneCamera's Wheel(120); three of them
    // give the same 0.56.
    QWheelEvent wheel(QPointF(200, 150), QPointF(200, 150), QPoint(), QPoint(0, kNotch),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view.get(), &wheel);
  }
  EXPECT_NEAR(view->Camera().Zoom(), 0.56, 1e-12);
  // A nearer plate covers more pixels.
  EXPECT_GT(CountOf(view->grabFramebuffer(), kPlate), CountOf(before, kPlate));
}

TEST_F(C3DViewTest, OnlyTheDraggingButtonsEndADrag) {
  const auto view = ShownView();
  const auto send = [&view](QEvent::Type type, QPoint at, Qt::MouseButton button,
                            Qt::MouseButtons held) {
    QMouseEvent event(type, at, view->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(view.get(), &event);
  };
  send(QEvent::MouseButtonPress, {100, 100}, Qt::LeftButton, Qt::LeftButton);
  // A middle-button release while the left button drags leaves the drag running, so the following
  // move still rotates by ten degrees to -100.
  send(QEvent::MouseButtonRelease, {100, 100}, Qt::MiddleButton, Qt::LeftButton);
  send(QEvent::MouseMove, {136, 100}, Qt::NoButton, Qt::LeftButton);
  EXPECT_DOUBLE_EQ(view->Camera().RotationZ(), -100);
  send(QEvent::MouseButtonRelease, {136, 100}, Qt::LeftButton, Qt::NoButton);
  // After the left button's release, a move turns nothing.
  send(QEvent::MouseMove, {172, 100}, Qt::NoButton, Qt::NoButton);
  EXPECT_DOUBLE_EQ(view->Camera().RotationZ(), -100);
}

}  // namespace
}  // namespace tessaro
