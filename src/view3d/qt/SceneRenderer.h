#pragma once
// Draws the 3D scene with the fixed-function graphics library: the plate and its frame, the
// track as a line with its shadow or as a curtain, and the markers, seen through the
// camera. Every call needs a compatibility context (2.1 or later) current on this thread;
// the track's parts are compiled into display lists once per scene, so that a frame costs
// no more than replaying them, whatever the track's length.

#include <vector>

#include "model/CTrack.h"
#include "view3d/SceneCamera.h"
#include "view3d/SceneGeometry.h"
#include "view3d/SceneMode.h"
#include "view3d/qt/LabelBitmap.h"

namespace tessaro {

// The plate and frame in `Fons`, the line and the curtain in `Grafic`, the shadow and the
// markers in `Eixos`.
struct SceneColours {
  SceneColour plate, track, marks;
};

struct SceneMarker {
  ScenePoint position;
  LabelBitmap label;
};

class SceneRenderer {
 public:
  SceneRenderer() = default;
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  // Depth test, the black background and the lists' names; once per context, each new one
  // included (the scene must then be built again).
  void Initialise();
  // Compiles the plate, the line with its shadow and the curtain of `track`, placed by
  // SceneBox and thinned to `tolerance` scene units (SceneProjection::Tolerance; the curtain
  // to SceneGeometry::kCurtainCoarseness times that), replacing those of an earlier scene.
  // The track itself is left as it is.
  void BuildScene(const CTrack& track, const SceneColours& colours, double tolerance);
  // The tolerance of the scene compiled last.
  double Tolerance() const { return tolerance_; }
  // The markers drawn over the scene, in the colour of the marks.
  void SetMarkers(std::vector<SceneMarker> markers) { markers_ = std::move(markers); }
  // The viewport over `width` x `height` pixels and the perspective onto the scene.
  static void SetupProjection(int width, int height);
  // Clears the frame and draws the scene as `camera` sees it.
  void DrawFrame(const SceneCamera& camera, SceneMode mode) const;
  // Frees the lists; the context that made them must be current.
  void Release();

 private:
  enum List { kPlate, kLineAndShadow, kCurtain, kMarkerStaff, kListCount };

  void CompileMarkerStaff() const;
  void DrawMarkers() const;
  unsigned ListName(List list) const { return firstList_ + static_cast<unsigned>(list); }

  unsigned firstList_ = 0;  // 0: no lists yet
  double tolerance_ = 0;
  SceneColour marks_;
  std::vector<SceneMarker> markers_;
};

}  // namespace tessaro
