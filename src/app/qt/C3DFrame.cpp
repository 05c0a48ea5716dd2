/*
 * A frame that shows the document's track in a 3D view and maps three curve commands to scene
 * modes. It remembers the track revision it last showed. On update, a new revision redraws the
 * whole track, while the same revision only refreshes the markers.
 */
#include "app/qt/C3DFrame.h"

#include <optional>

#include "document/CTessaroDoc.h"
#include "view3d/qt/C3DView.h"

namespace tessaro {
namespace {

// kCurveGradient has no case here, so it maps to no mode.
std::optional<SceneMode> ModeOf(CommandId id) {
  switch (id) {
    case CommandId::kCurveLine:
      return SceneMode::kLineAndShadow;
    case CommandId::kCurveLineAndPoints:
      return SceneMode::kCurtain;
    case CommandId::kCurveFilled:
      return SceneMode::kFilledCurtain;
    default:
      return std::nullopt;
  }
}

}  // namespace

C3DFrame::C3DFrame(CTessaroDoc& document)
    : document_(document),
      view_(new C3DView(document.Track(), document.Profile())),
      trackRevision_(document.TrackRevision()) {
  // Qt deletes the frame when it is closed.
  setAttribute(Qt::WA_DeleteOnClose);
  // The lambda holds the document by reference, so the document must outlive the view.
  view_->SetReadLock([&document] { return document.LockForDrawing(); });
  setWidget(view_);
  setWindowIcon(QIcon(QStringLiteral(":/tessaro/icon.png")));
  setWindowTitle(QString::fromStdString(document.Title()));
}

void C3DFrame::OnUpdate() {
  // The revision is unchanged, so only the markers are refreshed.
  if (document_.TrackRevision() == trackRevision_) return view_->ShowMarkers();
  trackRevision_ = document_.TrackRevision();
  view_->ShowTrack(document_.Track());
}

bool C3DFrame::Handles(CommandId id) {
  // kCurveGradient counts as handled, yet State reports it disabled and Execute does nothing for
  // it.
  return ModeOf(id).has_value() || id == CommandId::kCurveGradient;
}

CommandState C3DFrame::State(CommandId id) const {
  const std::optional<SceneMode> mode = ModeOf(id);
  // A command is enabled when it has a mode and checked when that mode is the view's current one;
  // an empty optional never compares equal to a mode.
  return {mode.has_value(), mode == view_->Mode()};
}

void C3DFrame::Execute(CommandId id) {
  if (const std::optional<SceneMode> mode = ModeOf(id)) view_->SetMode(*mode);
}

}  // namespace tessaro
