/*
 * Accumulates turn, pan and zoom from mouse input. BeginDrag records the start, and each MoveTo
 * applies the change since the last position.
 */
#include "view3d/SceneCamera.h"

#include <algorithm>

namespace tessaro {

void SceneCamera::BeginDrag(Drag drag, int x, int y) {
  drag_ = drag;
  lastX_ = x;
  lastY_ = y;
}

bool SceneCamera::MoveTo(int x, int y) {
  const int dx = x - lastX_, dy = y - lastY_;
  lastX_ = x;
  lastY_ = y;
  switch (drag_) {
    case Drag::kRotate:
      // For example, 36 pixels turn the model by 10 degrees.
      rotationX_ += dy / kPixelsPerDegree;
      rotationZ_ += dx / kPixelsPerDegree;
      return true;
    case Drag::kPan:
      // The vertical movement moves along x: the model lies turned under the default view.
      panX_ += dy / kPixelsPerPanUnit;
      panY_ += dx / kPixelsPerPanUnit;
      return true;
    case Drag::kNone:
      return false;
  }
  return false;
}

bool SceneCamera::Wheel(int delta) {
  const double before = zoom_;
  zoom_ = std::clamp(zoom_ + delta / kWheelUnitsPerZoom, kMinZoom, kMaxZoom);
  // At a limit the clamp leaves the zoom as it was, so no repaint is asked for.
  return zoom_ != before;
}

}  // namespace tessaro
