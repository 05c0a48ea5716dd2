/*
 * Hosts the 3D scene in an OpenGL widget. RequestDefaultFormat and Unavailable prepare and check
 * for a fitting context. Mouse events go to SceneCamera, which says when to repaint. ShowTrack and
 * ShowMarkers only mark parts stale, and each paint rebuilds the stale parts under the read lock
 * before drawing.
 */
#include "view3d/qt/C3DView.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QSurfaceFormat>
#include <QWheelEvent>

#include "model/CTrack.h"
#include "view/qt/QtFont.h"
#include "view3d/SceneBox.h"
#include "view3d/SceneLabelFont.h"
#include "view3d/SceneProjection.h"

namespace tessaro {
namespace {

constexpr int kMajorVersion = 2;
constexpr int kMinorVersion = 1;
constexpr int kDepthBits = 24;
// Platforms that draw without any OpenGL: a widget that needs it brings them down.
constexpr const char* kPlatformsWithoutGl[] = {"offscreen", "minimal"};

// A context can be created yet still be ES, core or older than 2.1, and then it cannot draw this
// scene.
bool HasFixedFunctions(const QSurfaceFormat& format) {
  return format.renderableType() != QSurfaceFormat::OpenGLES &&
         format.profile() != QSurfaceFormat::CoreProfile &&
         format.version() >= qMakePair(kMajorVersion, kMinorVersion);
}

// The left button turns the model, the right one pans it.
std::optional<SceneCamera::Drag> DragOf(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton:
      return SceneCamera::Drag::kRotate;
    case Qt::RightButton:
      return SceneCamera::Drag::kPan;
    default:
      return std::nullopt;
  }
}

}  // namespace

void C3DView::RequestDefaultFormat() {
  QSurfaceFormat format;
  format.setRenderableType(QSurfaceFormat::OpenGL);
  format.setVersion(kMajorVersion, kMinorVersion);
  format.setProfile(QSurfaceFormat::CompatibilityProfile);
  format.setDepthBufferSize(kDepthBits);
  format.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
  QSurfaceFormat::setDefaultFormat(format);
}

std::optional<QString> C3DView::Unavailable() {
  const QString platform = QGuiApplication::platformName();
  for (const char* withoutGl : kPlatformsWithoutGl) {
    if (platform == QLatin1String(withoutGl)) {
      return tr("La vista 3D no está disponible: esta pantalla no ofrece OpenGL");
    }
  }
  QOffscreenSurface surface;
  surface.create();
  QOpenGLContext context;
  if (!surface.isValid() || !context.create()) {
    return QStringLiteral("SetPixelFormat failed (no OpenGL compatible video mode)");
  }
  if (!HasFixedFunctions(context.format())) return QStringLiteral("ChoosePixelFormat failed");
  return std::nullopt;
}

C3DView::C3DView(const CTrack& track, const ProfileSettings& settings, QWidget* parent)
    : QOpenGLWidget(parent),
      track_(&track),
      colours_{SceneColour::From(settings.background), SceneColour::From(settings.curve),
               SceneColour::From(settings.axes)},
      labelFont_(ToQFont(SceneLabelFont(settings.waypointFont))) {}

C3DView::~C3DView() {
  // Without a context the renderer never initialised; otherwise its resources are freed with the
  // context current.
  if (!isValid()) return;
  makeCurrent();
  renderer_.Release();
  doneCurrent();
}

void C3DView::ShowTrack(const CTrack& track) {
  track_ = &track;
  sceneStale_ = true;
  // A new track brings its own markers, so both parts go stale and one update repaints.
  ShowMarkers();
}

void C3DView::ShowMarkers() {
  markersStale_ = true;
  update();
}

void C3DView::SetMode(SceneMode mode) {
  mode_ = mode;
  update();
}

void C3DView::initializeGL() {
  renderer_.Initialise();
  // A new context holds none of the compiled parts, so the scene is built again on the next paint.
  sceneStale_ = true;
}

void C3DView::paintGL() {
  const qreal ratio = devicePixelRatioF();
  // Device pixels, so a high-density screen gets the detail it can show.
  const int pixelsHigh = static_cast<int>(height() * ratio);
  BuildStaleParts(pixelsHigh);
  SceneRenderer::SetupProjection(static_cast<int>(width() * ratio), pixelsHigh);
  renderer_.DrawFrame(camera_, mode_);
}

void C3DView::BuildStaleParts(int pixelsHigh) {
  // A line thinned for a smaller or farther model would show its corners once they span
  // more than a pixel: the zoom or the size now asks for more detail.
  if (SceneProjection::PixelSpan(pixelsHigh, camera_) < renderer_.Tolerance()) sceneStale_ = true;
  if (!sceneStale_ && !markersStale_) return;
  // One lock covers both builds; without a lock function, a default DrawingLock is held.
  const DrawingLock held = readLock_ ? readLock_() : DrawingLock{};
  if (sceneStale_) {
    renderer_.BuildScene(*track_, colours_, SceneProjection::Tolerance(pixelsHigh, camera_));
  }
  if (markersStale_) renderer_.SetMarkers(PlacedMarkers());
  sceneStale_ = markersStale_ = false;
}

std::vector<SceneMarker> C3DView::PlacedMarkers() const {
  // Positions follow the order of the track's markers, so index i pairs each one with its comment.
  const std::vector<ScenePoint> positions = SceneGeometry::Markers(*track_, SceneBox(*track_));
  std::vector<SceneMarker> markers;
  markers.reserve(positions.size());
  for (size_t i = 0; i < positions.size(); ++i) {
    const QString comment = QString::fromStdString(track_->markers[i]->comment);
    markers.push_back({positions[i], LabelBitmap::Render(comment, labelFont_)});
  }
  return markers;
}

void C3DView::mousePressEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  // Only the left and right buttons begin a drag, counted from the press position.
  if (const auto drag = DragOf(event->button())) camera_.BeginDrag(*drag, at.x(), at.y());
}

void C3DView::mouseReleaseEvent(QMouseEvent* event) {
  // The other buttons have no part in dragging: releasing one leaves a drag going.
  if (DragOf(event->button())) camera_.EndDrag();
}

void C3DView::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  // Without a drag, MoveTo returns false, so hovering causes no repaint.
  if (camera_.MoveTo(at.x(), at.y())) update();
}

void C3DView::wheelEvent(QWheelEvent* event) {
  if (camera_.Wheel(event->angleDelta().y())) update();
}

}  // namespace tessaro
