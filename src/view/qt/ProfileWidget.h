#pragma once
// The profile view of a document window: draws the model's profile, names the markers under
// the mouse after a short rest, opens their menu on a click, and in the insertion mode
// follows the mouse with a pointer line and inserts a waypoint where the user clicks.
//
// The drawn profile is kept in a pixmap; a mouse move repaints only the few areas the
// pointer leaves and enters, over that pixmap, so long tracks stay smooth.

#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <optional>

#include "view/InsertionPointer.h"
#include "view/MarkerMenu.h"
#include "view/MarkersUnderPointer.h"
#include "view/ProfileDrawing.h"
#include "view/ProfileViewModel.h"

namespace tessaro {

class CTessaroView : public QWidget {
  Q_OBJECT

 public:
  // The hover text shows after the mouse rests this long over markers, and stays this long.
  static constexpr int kHoverDelayMs = 100;
  static constexpr int kHoverShownMs = 32767;

  explicit CTessaroView(ProfileViewModel& model, QWidget* parent = nullptr);

  // The model changed (points, markers, settings): the profile is drawn again.
  void OnUpdate();

  // "Insertar Wpts": each change redraws.
  bool InsertionMode() const { return insertionMode_; }
  void SetInsertionMode(bool on);

  // The names of the markers under the mouse, one per line; empty when there are none.
  QString HoverText() const;
  // The track point the insertion pointer stands on; -1 when none.
  int PointerIndex() const { return pointer_.Index(); }

  // The profile at the view's size on the background colour, without the pointer.
  QImage ProfileImage();
  // The profile on any surface (a page, an image) at that surface's logical size.
  void DrawProfileOn(Canvas& canvas);

  // Runs a command of the last marker menu (open a photo, delete a marker) on the marker it
  // showed; false when the command names no entry or its marker has gone.
  bool RunMarkerCommand(int command);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void EnsureProfileDrawn();
  void FollowPointer(QPoint at);
  void FollowMarkers(QPoint at);
  void ShowHoverText();
  void HideHoverText();
  void InsertWaypoint();
  void OpenMarkerMenu(QPoint globalAt);

  ProfileViewModel& model_;
  QPixmap profile_;
  bool profileDrawn_ = false;
  DrawnProfile drawn_;
  bool insertionMode_ = false;
  InsertionPointer pointer_;
  MarkersUnderPointer underPointer_;
  std::optional<MarkerMenu> menu_;
  QTimer hoverTimer_;
  QPoint hoverAt_;
};

}  // namespace tessaro
