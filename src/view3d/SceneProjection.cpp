/*
 * Derives how fine a detail the view can show at its size and zoom, which sets how far the line is
 * thinned.
 */
#include "view3d/SceneProjection.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "view3d/SceneCamera.h"
#include "view3d/SceneGeometry.h"

namespace tessaro {
namespace {

constexpr double kHalf = 0.5;

double Radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

}  // namespace

double SceneProjection::Aspect(int width, int height) {
  return static_cast<double>(width) / std::max(height, 1);
}

double SceneProjection::PixelSpan(int height, const SceneCamera& camera) {
  // The pan moves the model within its own, zoomed, frame.
  const double reach = SceneGeometry::kModelReach + std::hypot(camera.PanX(), camera.PanY());
  // At zoom 0.5 without pan, the model comes to 4 - 1.97 = 2.03 units away. There, 40 degrees show
  // 1.48 units, so each of 800 pixels spans 1.48 / 400, about 0.0037.
  const double nearest = std::max(kNearestDetail, kEyeDistance - reach * camera.Zoom());
  const double visibleHeight = 2 * nearest * std::tan(Radians(kFieldOfViewDegrees) * kHalf);
  return visibleHeight / (std::max(height, 1) * camera.Zoom());
}

double SceneProjection::Tolerance(int height, const SceneCamera& camera) {
  return PixelSpan(height, camera) * kHalf;
}

}  // namespace tessaro
