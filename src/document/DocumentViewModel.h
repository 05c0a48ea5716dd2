#pragma once
// One view's window onto a document: the document's track and drawing settings with the
// view's own flags over them (markers and their labels shown, the statistics text mode,
// "Escala 1:10"), the view commands that change those flags, and the marker edits made in
// the view, which redraw every view of the document.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "document/CommandId.h"
#include "view/ProfileViewModel.h"

namespace tessaro {

class CTessaroDoc;
class DocumentUi;
class SettingsStore;

// The commands whose state belongs to one view rather than to its document.
enum class ViewCommand {
  kShowMarkers,       // "Fotos y Wpts"
  kShowMarkerLabels,  // "Texto Fotos y Wpts"
  kTextHidden,        // "No mostrar"
  kTextOverGraph,     // "Solapado"
  kTextAboveGraph,    // "Sin solapar"
  kScale1to10,        // "Escala 1:10"
};

class DocumentViewModel : public ProfileViewModel {
 public:
  // Reads `VeureTexte` and `Escala1_10` from `store`; the marker flags start on.
  DocumentViewModel(CTessaroDoc& document, DocumentUi& ui, SettingsStore& store);
  // Writes `Escala1_10` back.
  ~DocumentViewModel() override;
  DocumentViewModel(const DocumentViewModel&) = delete;
  DocumentViewModel& operator=(const DocumentViewModel&) = delete;

  CTessaroDoc& Document() const { return document_; }

  CTrack& Track() override;
  const ProfileSettings& Settings() const override;
  DrawingLock LockForDrawing() const override;
  ProfileInputs DrawingInputs() override;
  void InsertMarker(std::unique_ptr<CFotos> marker) override;
  bool DeleteMarker(std::uint64_t serial) override;

  CommandState State(ViewCommand command) const;
  // Changes the view's flag and redraws the document's views; a text mode is stored at once.
  void Execute(ViewCommand command);

 private:
  struct Flags {
    bool showMarkers = true;
    bool showMarkerLabels = true;
    TextMode textMode = TextMode::kAboveGraph;
    bool scale1to10 = false;
  };
  void SetTextMode(TextMode mode);

  CTessaroDoc& document_;
  DocumentUi& ui_;
  SettingsStore& store_;
  Flags flags_;
  // What Settings() and DrawingInputs() hand out, rebuilt on each call.
  mutable ProfileSettings settings_;
  std::vector<std::string> textLines_;
};

}  // namespace tessaro
