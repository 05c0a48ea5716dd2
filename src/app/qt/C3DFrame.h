#pragma once
// A 3D window: the turnable model of one document's track beside its profile window. It
// shows the document without owning it: the document's profile window closes it when the
// document goes.

#include <QMdiSubWindow>

#include "document/CommandId.h"

namespace tessaro {

class C3DView;
class CTessaroDoc;

class C3DFrame : public QMdiSubWindow {
  Q_OBJECT

 public:
  explicit C3DFrame(CTessaroDoc& document);

  CTessaroDoc& Document() const { return document_; }
  C3DView& View() const { return *view_; }

  // The document changed: the model follows its track (compiled anew only when the track
  // itself changed) and its markers.
  void OnUpdate();

  // The curve-style commands are the display modes here: "Linea" the line with its shadow,
  // "Lineas y puntos" and "Relleno" the curtain; the model has no gradient shading.
  static bool Handles(CommandId id);
  CommandState State(CommandId id) const;
  void Execute(CommandId id);

 private:
  CTessaroDoc& document_;
  C3DView* view_;
  int trackRevision_;
};

}  // namespace tessaro
