#pragma once
// How the user turns, pans and zooms the 3D scene with the mouse: the arithmetic only, so
// that the view widget just forwards its events.

namespace tessaro {

class SceneCamera {
 public:
  enum class Drag { kNone, kRotate, kPan };  // left button turns, right button pans

  static constexpr double kPixelsPerDegree = 3.6;
  static constexpr double kPixelsPerPanUnit = 100.0;
  static constexpr double kWheelUnitsPerZoom = 6000.0;  // one notch of 120 adds 0.02
  // Beyond these the model vanishes into a dot or swallows the near plane.
  static constexpr double kMinZoom = 0.02;
  static constexpr double kMaxZoom = 10.0;

  void BeginDrag(Drag drag, int x, int y);
  void EndDrag() { drag_ = Drag::kNone; }
  // The pointer moved to (x, y) pixels, y downwards; true when the view must repaint.
  bool MoveTo(int x, int y);
  // `delta` in wheel units (120 a notch, positive forwards); true when the zoom changed.
  bool Wheel(int delta);

  // Degrees about the x and z axes.
  double RotationX() const { return rotationX_; }
  double RotationZ() const { return rotationZ_; }
  double Zoom() const { return zoom_; }
  // Scene units.
  double PanX() const { return panX_; }
  double PanY() const { return panY_; }

 private:
  Drag drag_ = Drag::kNone;
  int lastX_ = 0, lastY_ = 0;
  double rotationX_ = -60;
  double rotationZ_ = -110;
  double zoom_ = 0.5;
  double panX_ = 0, panY_ = 0;
};

}  // namespace tessaro
