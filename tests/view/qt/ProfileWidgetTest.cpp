/*
 * Drives CTessaroView through real Qt events. A TrackModel owning a four-point track and test
 * settings serves as the view model. The fixture sizes, shows and paints the view so plot columns
 * and marker label boxes exist before any mouse event is sent. A click can open a dialog or menu
 * before the send returns, so WhenShown polls from a timer to act on it, and WaitFor spins the
 * event loop for delayed tooltips and repaints. Printing to PDF and copying to the clipboard are
 * also covered.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QRegion>
#include <QTimer>
#include <QToolTip>
#include <QUrl>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "support/TempFolder.h"
#include "view/MarkerMenu.h"
#include "view/ProfileTestSupport.h"
#include "view/qt/ProfileClipboard.h"
#include "view/qt/ProfilePrinter.h"
#include "view/qt/ProfileWidget.h"
#include "view/qt/WaypointDialog.h"

namespace tessaro {
namespace {

using testing::MakeProfileTrack;
using testing::TestSettings;

// What the document will be to the view: a track, its settings, its marker edits.
class TrackModel : public ProfileViewModel {
 public:
  explicit TrackModel(std::unique_ptr<CTrack> track) : track_(std::move(track)) {}
  CTrack& Track() override { return *track_; }
  const ProfileSettings& Settings() const override { return settings_; }
  ProfileInputs DrawingInputs() override { return {*track_, settings_}; }
  // Markers are appended to the owned track and DeleteMarker removes them by serial, so the tests
  // inspect the result through Track().
  void InsertMarker(std::unique_ptr<CFotos> marker) override {
    track_->markers.push_back(std::move(marker));
  }
  bool DeleteMarker(std::uint64_t serial) override { return RemoveMarker(*track_, serial); }

 private:
  std::unique_ptr<CTrack> track_;
  ProfileSettings settings_ = TestSettings();
};

// 20 km over the 370 plot pixels of a 400 x 300 view; point 2 lies 12.34 km along at
// 856.7 m; the points stand on the columns 20, 131, 248 and 390.
std::unique_ptr<CTrack> RouteTrack() {
  // Columns follow 20 + distance x 370 / 20000: 6000 m lands on 131, 12340 m on 248 and 20000 m on
  // 390.
  auto track = MakeProfileTrack({0, 6000, 12340, 20000}, {500, 700, 856.7, 600});
  TrackPoints& p = track->points;
  p.easting = {400000, 405000, 410000, 415000};
  p.northing = {4600000, 4601000, 4602000, 4603000};
  p.zone.assign(4, UtmZone::FromText("31T"));
  return track;
}

class ProfileWidgetTest : public ::testing::Test {
 protected:
  ProfileWidgetTest() : model_(RouteTrack()), view_(model_) {
    view_.resize(400, 300);
    view_.show();
    // grab paints at once, so the layout the tests rely on exists without waiting for the event
    // loop.
    view_.grab();
  }

  CFotos& AddMarker(double distance, double altitude, const char* comment) {
    auto marker = std::make_unique<CFotos>();
    marker->distance = distance;
    marker->altitude = altitude;
    marker->comment = comment;
    model_.InsertMarker(std::move(marker));
    // Updating and painting again lays out the new marker, so its labelBox is ready when the
    // caller aims at it.
    view_.OnUpdate();
    view_.grab();
    return *model_.Track().markers.back();
  }

  void Send(QEvent::Type type, QPoint at) {
    QMouseEvent event(type, at, view_.mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&view_, &event);
  }

  TrackModel model_;
  CTessaroView view_;
};

QPoint Centre(const LabelBox& box) {
  return {(box.left + box.right) / 2, (box.top + box.bottom) / 2};
}

// Runs the event loop until `done` or two seconds have passed.
bool WaitFor(const std::function<bool()>& done) {
  QElapsedTimer clock;
  clock.start();
  while (!done() && clock.elapsed() < 2000) QApplication::processEvents(QEventLoop::AllEvents, 10);
  return done();
}

// Once a modal window of type W shows, hands it to `act`.
template <typename W>
void WhenShown(std::function<void(W&)> act) {
  // The timer has no parent and is freed through deleteLater once it has acted.
  auto* poll = new QTimer;
  QObject::connect(poll, &QTimer::timeout, [poll, act] {
    QWidget* shown = QApplication::activeModalWidget();
    // A menu is found as the active popup rather than a modal widget, so both are checked.
    if (shown == nullptr) shown = QApplication::activePopupWidget();
    if (auto* window = qobject_cast<W*>(shown)) {
      poll->deleteLater();
      // Stopping before act keeps the timer from firing again while act runs.
      poll->stop();
      act(*window);
    }
  });
  poll->start(5);
}

TEST_F(ProfileWidgetTest, HoveringAMarkerShowsItsNameAfterAShortRest) {
  const CFotos& marker = AddMarker(6000, 700, "Coll de Pal");
  Send(QEvent::MouseMove, Centre(marker.labelBox));
  // The hover text is set on the move itself, while the tooltip shows only after a delay, hence
  // the checks before and after waiting.
  EXPECT_EQ(view_.HoverText(), "Coll de Pal");
  EXPECT_EQ(view_.cursor().shape(), Qt::PointingHandCursor);
  EXPECT_FALSE(QToolTip::isVisible());
  EXPECT_TRUE(WaitFor([] { return QToolTip::isVisible(); }));
  EXPECT_TRUE(QToolTip::text().contains("Coll de Pal"));

  // 20 pixels right of the label is off it, so the hover text and the pointing cursor both clear.
  Send(QEvent::MouseMove, {marker.labelBox.right + 20, marker.labelBox.top});
  EXPECT_EQ(view_.HoverText(), "");
  EXPECT_EQ(view_.cursor().shape(), Qt::ArrowCursor);
}

TEST_F(ProfileWidgetTest, ClickInTheInsertionModeProposesAWaypointAtThePointer) {
  struct Case {
    bool accept;
    size_t markers;
  };
  for (const Case c : {Case{false, 0}, Case{true, 1}}) {
    view_.SetInsertionMode(true);
    // 20 + 12340 x 370 / 20000 = 248.29, truncated to column 248 where point 2 stands.
    const int column = 20 + static_cast<int>(12340 * 370.0 / 20000);
    Send(QEvent::MouseMove, {column, 150});
    view_.grab();
    ASSERT_EQ(view_.PointerIndex(), 2);

    QString shownComment, shownName, title;
    WhenShown<WaypointDialog>([&](WaypointDialog& dialog) {
      title = dialog.windowTitle();
      shownComment = dialog.Comment();
      shownName = dialog.Name();
      // Rejecting on the first pass leaves no marker, and accepting on the second adds the
      // proposed one, so the counts are 0 then 1.
      c.accept ? dialog.accept() : dialog.reject();
    });
    Send(QEvent::MouseButtonPress, {column, 150});
    EXPECT_EQ(title, "Insertar Waypoint");
    EXPECT_EQ(shownComment, "Wpt: 12.3 km - 857 m");
    EXPECT_EQ(shownName, "12.3 km - 857 m");
    ASSERT_EQ(model_.Track().markers.size(), c.markers);
  }
  EXPECT_EQ(model_.Track().markers.back()->name, "12.3 km - 857 m");
  EXPECT_EQ(model_.Track().markers.back()->comment, "Wpt: 12.3 km - 857 m");
}

// Collects the areas the view repaints.
class PaintAreas : public QObject {
 public:
  QRegion painted;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    // Returning false lets the view still handle each paint event; only its region is recorded.
    if (event->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(event)->region();
    return false;
  }
};

TEST_F(ProfileWidgetTest, MovingThePointerRepaintsOnlyAroundItsOldAndNewPlaces) {
  view_.SetInsertionMode(true);
  PaintAreas areas;
  view_.installEventFilter(&areas);
  Send(QEvent::MouseMove, {140, 150});
  ASSERT_TRUE(WaitFor([&] { return !areas.painted.isEmpty(); }));
  ASSERT_GE(view_.PointerIndex(), 0);

  areas.painted = QRegion();
  Send(QEvent::MouseMove, {150, 150});
  ASSERT_TRUE(WaitFor([&] { return !areas.painted.isEmpty(); }));
  const QRect painted = areas.painted.boundingRect();
  // The old and new lines and the values beside them, well inside the plot's width.
  EXPECT_LT(painted.width(), 100);
  EXPECT_TRUE(painted.contains(140, 200));
  EXPECT_TRUE(painted.contains(150, 200));
  // Column 145 lies between the two lines and stays unpainted, so the repaint covers two separate
  // areas, not one span.
  EXPECT_FALSE(areas.painted.contains(QPoint(145, 200)));
}

TEST_F(ProfileWidgetTest, MenuDeletesTheMarkerItShowed) {
  AddMarker(6000, 700, "Coll");
  const CFotos& font = AddMarker(6000, 700, "Font");
  Send(QEvent::MouseMove, Centre(font.labelBox));
  // Both markers sit at 6000 m and 700 m, so the pointer at Font's label is over both, and the
  // hover text joins their comments with a newline.
  ASSERT_EQ(view_.HoverText(), "Coll\nFont");

  const QPoint at = Centre(font.labelBox);
  // Clicks at `at`, lists the menu's items and chooses the last one when asked to.
  const auto click = [&](bool chooseLast) {
    QStringList items;
    WhenShown<QMenu>([&](QMenu& menu) {
      for (QAction* action : menu.actions()) {
        items << QString::number(action->data().toInt()) + " " + action->text();
      }
      if (chooseLast) menu.actions().back()->trigger();
      menu.close();
    });
    Send(QEvent::MouseButtonPress, at);
    return items;
  };
  // Each item carries a number in its data and names the marker it deletes; choosing the last
  // removes Font and keeps Coll.
  EXPECT_EQ(click(true), QStringList({"33500 Eliminar Coll", "33501 Eliminar Font"}));
  ASSERT_EQ(model_.Track().markers.size(), 1u);
  EXPECT_EQ(model_.Track().markers[0]->comment, "Coll");
  // Clicked again without a move in between: the deleted marker is no longer offered.
  EXPECT_EQ(click(false), QStringList({"33500 Eliminar Coll"}));
}

TEST_F(ProfileWidgetTest, PrintsToAPdfFile) {
  testing::TempFolder folder;
  const std::filesystem::path pdf = folder / "profile.pdf";
  ProfilePrinter printer(view_);
  ASSERT_TRUE(printer.PrintToPdf(pdf));
  ASSERT_TRUE(std::filesystem::exists(pdf));
  EXPECT_GT(std::filesystem::file_size(pdf), 1000u);
  std::string head(4, '\0');
  std::ifstream(pdf, std::ios::binary).read(head.data(), 4);
  EXPECT_EQ(head, "%PDF");
  EXPECT_FALSE(std::filesystem::exists(folder / "profile.pdf.part"));

  // An output path inside a folder that does not exist makes PrintToPdf return false.
  EXPECT_FALSE(printer.PrintToPdf(folder / "no such folder" / "profile.pdf"));
}

TEST_F(ProfileWidgetTest, CopiesTheImageAndALinkToTheTrackFile) {
  const std::filesystem::path trackFile = "/tmp/rutes/Montseny.gpx";
  CopyProfileWithLink(view_.ProfileImage(), trackFile);
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  ASSERT_NE(data, nullptr);
  ASSERT_TRUE(data->hasImage());
  // The copied image has the view's 400 x 300 size, and the track path goes on the clipboard as a
  // file URL in a uri-list.
  EXPECT_EQ(qvariant_cast<QImage>(data->imageData()).size(), QSize(400, 300));
  EXPECT_TRUE(data->hasFormat("text/uri-list"));
  EXPECT_EQ(data->urls(), QList<QUrl>({QUrl("file:///tmp/rutes/Montseny.gpx")}));
}

}  // namespace
}  // namespace tessaro
