#pragma once
// The 3D view of a document's track: the scene of SceneRenderer in a widget that the user
// turns (left drag), pans (right drag) and zooms (wheel). The track's parts are compiled once
// per scene, thinned to what the view can show, and compiled again only when the track
// changes or a zoom asks for finer detail than they hold.

#include <QOpenGLWidget>
#include <QString>

#include <functional>
#include <optional>

#include "view/ProfileSettings.h"
#include "view/ProfileViewModel.h"
#include "view3d/SceneCamera.h"
#include "view3d/SceneMode.h"
#include "view3d/qt/SceneRenderer.h"

namespace tessaro {

class CTrack;

class C3DView : public QOpenGLWidget {
  Q_OBJECT

 public:
  // Asks every context of the program for what the scene needs: a 2.1 compatibility profile
  // with a 24-bit depth buffer. Must run before the application object exists.
  static void RequestDefaultFormat();
  // Why no 3D view can be shown here (a platform without OpenGL, no context to be had, or
  // one that lacks the fixed-function pipeline); none when one can. Needs the application
  // object.
  static std::optional<QString> Unavailable();

  // Shows `track` in the colours and label font of `settings`; the track must outlive the
  // view or be replaced through ShowTrack first.
  C3DView(const CTrack& track, const ProfileSettings& settings, QWidget* parent = nullptr);
  ~C3DView() override;

  // The track changed (or is another): its scene is compiled anew before the next frame.
  void ShowTrack(const CTrack& track);
  // The markers changed: they are placed and labelled anew before the next frame.
  void ShowMarkers();
  // Held while the track's points are read to build the scene: another thread (a download
  // of altitudes) may be writing them.
  void SetReadLock(std::function<DrawingLock()> lock) { readLock_ = std::move(lock); }

  SceneMode Mode() const { return mode_; }
  void SetMode(SceneMode mode);
  const SceneCamera& Camera() const { return camera_; }

 protected:
  void initializeGL() override;
  void paintGL() override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  // `pixelsHigh`: the height of the frame drawn, in device pixels.
  void BuildStaleParts(int pixelsHigh);
  std::vector<SceneMarker> PlacedMarkers() const;

  const CTrack* track_;
  std::function<DrawingLock()> readLock_;
  SceneColours colours_;
  QFont labelFont_;
  SceneCamera camera_;
  SceneMode mode_ = SceneMode::kLineAndShadow;
  SceneRenderer renderer_;
  bool sceneStale_ = true;
  bool markersStale_ = true;
};

}  // namespace tessaro
