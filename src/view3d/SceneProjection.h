#pragma once
// The perspective the 3D scene is seen through: the model, at most a few units across, sits
// in front of the eye at kEyeDistance, well inside the near and far planes at any zoom.

namespace tessaro {

class SceneCamera;

struct SceneProjection {
  static constexpr double kFieldOfViewDegrees = 40.0;  // vertical
  static constexpr double kNearPlane = 0.1;            // scene units from the eye
  static constexpr double kFarPlane = 10.0;
  static constexpr double kEyeDistance = 4.0;
  // Nearer than this to the eye a zoomed model shows so little of itself, so magnified,
  // that its detail is not worth compiling a million points for: there a thinned line may
  // stray by more than a pixel.
  static constexpr double kNearestDetail = 1.0;

  // Width over height of a view of `width` x `height` pixels; a view squeezed to no height
  // counts as one pixel high rather than dividing by zero.
  static double Aspect(int width, int height);

  // Scene units that one pixel of a view `height` pixels high spans where the model can come
  // nearest to the eye as `camera` sees it (but no nearer than kNearestDetail): nothing the
  // model shows is finer than this.
  static double PixelSpan(int height, const SceneCamera& camera);
  // The detail a line compiled for this view needs: points closer than this to the last one
  // kept may go, for the line to stray by at most half a pixel.
  static double Tolerance(int height, const SceneCamera& camera);
};

}  // namespace tessaro
