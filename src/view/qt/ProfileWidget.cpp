/*
 * Draws the model's profile into a cached pixmap and paints the widget from it, redrawing the
 * pixmap only after OnUpdate or a size change. Mouse moves go either to the insertion pointer,
 * which asks for repaints of small areas, or to the markers under the pointer, which drive the
 * cursor, a delayed tooltip and, on a left click, the marker menu. Reads of the model while
 * drawing or proposing a waypoint happen under its drawing lock.
 */
#include "view/qt/ProfileWidget.h"

#include <QAction>
#include <QCursor>
#include <QDesktopServices>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>
#include <QUrl>

#include <memory>

#include "view/ProposedWaypoint.h"
#include "view/qt/QtCanvas.h"
#include "view/qt/WaypointDialog.h"

namespace tessaro {
namespace {

// GDI's rectangles leave out their right and bottom edges; QRect's corners are inside.
QRect ToQRect(const CanvasRect& r) {
  // E.g. a CanvasRect from (0, 0) to (10, 5) becomes the QRect with corners (0, 0) and (9, 4).
  return QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1));
}

// The hover text as one unwrapped block, whatever characters the marker names hold.
QString PlainHoverHtml(const QString& text) {
  // Escaping shows '<' and '&' in names literally; the pre style keeps each line unwrapped.
  QString html = text.toHtmlEscaped();
  html.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
  return QStringLiteral("<p style='white-space:pre'>") + html + QStringLiteral("</p>");
}

// A menu item's text shown as it is: '&' would otherwise mark a shortcut.
QString MenuText(const std::string& text) {
  // E.g. "A&B" becomes "A&&B", which Qt shows as A&B.
  return QString::fromStdString(text).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

}  // namespace

CTessaroView::CTessaroView(ProfileViewModel& model, QWidget* parent)
    : QWidget(parent), model_(model) {
  // Moves arrive without a pressed button, for the pointer and the hover text.
  setMouseTracking(true);
  // Each paint covers its whole rectangle from the pixmap, so Qt need not clear it first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  hoverTimer_.setSingleShot(true);
  hoverTimer_.setInterval(kHoverDelayMs);
  connect(&hoverTimer_, &QTimer::timeout, this, &CTessaroView::ShowHoverText);
}

void CTessaroView::OnUpdate() {
  profileDrawn_ = false;
  update();
}

void CTessaroView::SetInsertionMode(bool on) {
  insertionMode_ = on;
  underPointer_.Clear();
  HideHoverText();
  OnUpdate();
}

QString CTessaroView::HoverText() const {
  return QString::fromStdString(underPointer_.HoverText());
}

QImage CTessaroView::ProfileImage() {
  EnsureProfileDrawn();
  return profile_.toImage();
}

void CTessaroView::DrawProfileOn(Canvas& canvas) {
  const DrawingLock lock = model_.LockForDrawing();
  DrawProfile(canvas, model_.DrawingInputs());
}

bool CTessaroView::RunMarkerCommand(int command) {
  // menu_ exists only from the last opened menu to the next left click.
  const std::optional<MarkerCommand> chosen = menu_ ? menu_->Command(command) : std::nullopt;
  if (!chosen) return false;
  if (chosen->action == MarkerAction::kOpenPhoto) {
    const auto file = PhotoFile(model_.Track(), chosen->marker);
    return file &&
           QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(file->string())));
  }
  const bool deleted = model_.DeleteMarker(chosen->marker);
  OnUpdate();
  return deleted;
}

void CTessaroView::EnsureProfileDrawn() {
  // A resize also forces a redraw, since the pixmap must match the widget's size.
  if (profileDrawn_ && profile_.size() == size()) return;
  profile_ = QPixmap(size());
  // A null pixmap, as at zero size, leaves profileDrawn_ false so the next call tries again.
  if (profile_.isNull()) return;
  const DrawingLock lock = model_.LockForDrawing();
  {
    QtCanvas canvas(profile_);
    const ProfileInputs inputs = model_.DrawingInputs();
    canvas.FillRect({0, 0, width(), height()}, inputs.settings.background.ToColorRef());
    drawn_ = DrawProfile(canvas, inputs);
  }
  // The marker hit boxes come from this drawing, and FollowMarkers tests against them.
  StoreHitBoxes(model_.Track(), drawn_.markerBoxes);
  profileDrawn_ = true;
}

void CTessaroView::paintEvent(QPaintEvent* event) {
  EnsureProfileDrawn();
  {
    QPainter painter(this);
    painter.drawPixmap(event->rect(), profile_, event->rect());
  }
  // The pointer is drawn on the widget over the pixmap, never into it, so ProfileImage stays
  // without it.
  if (insertionMode_ && drawn_.graphDrawn) {
    const DrawingLock lock = model_.LockForDrawing();
    QtCanvas canvas(*this);
    pointer_.Draw(canvas, drawn_.layout, model_.Settings(), model_.Track());
  }
}

void CTessaroView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  OnUpdate();
}

void CTessaroView::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  if (insertionMode_) {
    FollowPointer(at);
  } else {
    FollowMarkers(at);
  }
}

void CTessaroView::FollowPointer(QPoint at) {
  const PointerRepaint repaint = pointer_.MoveTo(at.x(), at.y());
  if (repaint.wholeView) {
    update();
    return;
  }
  for (const CanvasRect& area : repaint.Areas()) {
    if (area.right > area.left && area.bottom > area.top) update(ToQRect(area));
  }
}

void CTessaroView::FollowMarkers(QPoint at) {
  // The hit boxes must belong to the current drawing before they are tested.
  EnsureProfileDrawn();
  const bool changed = model_.Settings().showMarkers
                           ? underPointer_.Update(model_.Track(), at.x(), at.y())
                           : underPointer_.Clear();
  setCursor(underPointer_.Empty() ? Qt::ArrowCursor : Qt::PointingHandCursor);
  hoverAt_ = at;
  // Cursor and position follow every move; the tooltip only restarts when the markers under the
  // pointer change.
  if (!changed) return;
  if (underPointer_.Empty()) {
    HideHoverText();
  } else {
    QToolTip::hideText();
    // ShowHoverText runs once after kHoverDelayMs unless a further change restarts the timer or
    // HideHoverText stops it.
    hoverTimer_.start();
  }
}

void CTessaroView::ShowHoverText() {
  if (underPointer_.Empty()) return;
  QToolTip::showText(mapToGlobal(hoverAt_), PlainHoverHtml(HoverText()), this, QRect(),
                     kHoverShownMs);
}

void CTessaroView::HideHoverText() {
  hoverTimer_.stop();
  QToolTip::hideText();
  setCursor(Qt::ArrowCursor);
}

void CTessaroView::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  menu_.reset();
  if (insertionMode_) {
    // Only a pointer index above 0 inserts a waypoint; -1 means no point.
    if (pointer_.Index() > 0) InsertWaypoint();
    return;
  }
  // Found again where the click is: the list of the last move may name markers the model
  // has deleted since.
  FollowMarkers(event->position().toPoint());
  if (!underPointer_.Empty()) OpenMarkerMenu(event->globalPosition().toPoint());
}

void CTessaroView::InsertWaypoint() {
  std::unique_ptr<CFotos> waypoint;
  {
    // The lock covers only the proposal and is released before the modal dialog runs.
    const DrawingLock lock = model_.LockForDrawing();
    waypoint = ProposeWaypoint(model_.Track(), pointer_.Index(), model_.Settings().usUnits);
  }
  if (!waypoint) return;
  WaypointDialog dialog(QString::fromStdString(waypoint->comment),
                        QString::fromStdString(waypoint->name), this);
  if (dialog.exec() == QDialog::Accepted) {
    waypoint->comment = dialog.Comment().toStdString();
    waypoint->name = dialog.Name().toStdString();
    model_.InsertMarker(std::move(waypoint));
  }
  OnUpdate();
}

void CTessaroView::OpenMarkerMenu(QPoint globalAt) {
  // menu_ keeps this snapshot of entries, so RunMarkerCommand resolves the chosen command against
  // it.
  menu_.emplace(underPointer_.Entries());
  HideHoverText();
  QMenu menu(this);
  for (const MarkerMenuItem& item : menu_->Items()) {
    menu.addAction(MenuText(item.text))->setData(item.command);
  }
  connect(&menu, &QMenu::triggered, this,
          [this](const QAction* chosen) { RunMarkerCommand(chosen->data().toInt()); });
  menu.exec(globalAt);
}

}  // namespace tessaro
