/*
 * Lays one view's flags over its document's drawing settings, and turns the view's commands into
 * flag changes followed by a redraw of every view of the document. The constructor takes the text
 * mode and the 1:10 scale from the store. The text mode goes back to the store each time it
 * changes, but the scale goes back only when the view is destroyed. Settings() and DrawingInputs()
 * rebuild their results into members on each call, so what they return reflects the document as it
 * is at that call.
 */
#include "document/DocumentViewModel.h"

#include <algorithm>

#include "document/CTessaroDoc.h"
#include "document/DocumentUi.h"
#include "settings/SettingsStore.h"

namespace tessaro {

DocumentViewModel::DocumentViewModel(CTessaroDoc& document, DocumentUi& ui, SettingsStore& store)
    : document_(document), ui_(ui), store_(store) {
  // A stored value below kHidden's becomes kHidden, and one above kAboveGraph's becomes
  // kAboveGraph, so the cast always yields one of the three modes.
  flags_.textMode = static_cast<TextMode>(
      std::clamp(store.Get(keys::VeureTexte), static_cast<int>(TextMode::kHidden),
                 static_cast<int>(TextMode::kAboveGraph)));
  flags_.scale1to10 = store.Get(keys::Escala1_10);
}

DocumentViewModel::~DocumentViewModel() { store_.Set(keys::Escala1_10, flags_.scale1to10); }

CTrack& DocumentViewModel::Track() { return document_.Track(); }

const ProfileSettings& DocumentViewModel::Settings() const {
  // Copies the document's profile afresh each call, then overwrites the view's own fields. This
  // writes into a mutable member although the method is const.
  settings_ = document_.Profile();
  settings_.overlayMode = document_.OverlayMode();
  settings_.showMarkers = flags_.showMarkers;
  settings_.showMarkerLabels = flags_.showMarkerLabels;
  settings_.textMode = flags_.textMode;
  settings_.scale1to10 = flags_.scale1to10;
  return settings_;
}

DrawingLock DocumentViewModel::LockForDrawing() const { return document_.LockForDrawing(); }

ProfileInputs DocumentViewModel::DrawingInputs() {
  // The statistics lines are refreshed into textLines_ on every call, and the inputs are built
  // from that member.
  textLines_ = document_.ViewStatisticsLines();
  return {document_.Track(),          Settings(),          textLines_, &document_.Slope(),
          &document_.Speed(), document_.OverlayTrack()};
}

void DocumentViewModel::InsertMarker(std::unique_ptr<CFotos> marker) {
  document_.InsertMarker(std::move(marker));
}

bool DocumentViewModel::DeleteMarker(std::uint64_t serial) {
  return document_.DeleteMarker(serial);
}

CommandState DocumentViewModel::State(ViewCommand command) const {
  switch (command) {
    case ViewCommand::kShowMarkers:
      // Showing markers can only be turned on or off while the track has at least one marker; the
      // checked state is the view's flag.
      return {!document_.Track().markers.empty(), flags_.showMarkers};
    case ViewCommand::kShowMarkerLabels:
      return {true, flags_.showMarkerLabels};
    case ViewCommand::kTextHidden:
      return {true, flags_.textMode == TextMode::kHidden};
    case ViewCommand::kTextOverGraph:
      return {true, flags_.textMode == TextMode::kOverGraph};
    case ViewCommand::kTextAboveGraph:
      return {true, flags_.textMode == TextMode::kAboveGraph};
    case ViewCommand::kScale1to10:
      return {true, flags_.scale1to10};
  }
  // Reached only for a value outside the enumerators; gives a default-built state.
  return {};
}

void DocumentViewModel::Execute(ViewCommand command) {
  switch (command) {
    case ViewCommand::kShowMarkers:
      // With no markers the toggle is refused outright, so neither the flag nor the views change.
      if (!State(command).enabled) return;
      flags_.showMarkers = !flags_.showMarkers;
      break;
    case ViewCommand::kShowMarkerLabels:
      flags_.showMarkerLabels = !flags_.showMarkerLabels;
      break;
    case ViewCommand::kTextHidden:
      // The text modes return through SetTextMode, which stores and redraws by itself, so they
      // skip the redraw at the end.
      return SetTextMode(TextMode::kHidden);
    case ViewCommand::kTextOverGraph:
      return SetTextMode(TextMode::kOverGraph);
    case ViewCommand::kTextAboveGraph:
      return SetTextMode(TextMode::kAboveGraph);
    case ViewCommand::kScale1to10:
      flags_.scale1to10 = !flags_.scale1to10;
      break;
  }
  ui_.Redraw(document_);
}

void DocumentViewModel::SetTextMode(TextMode mode) {
  flags_.textMode = mode;
  // Stored at once, unlike Escala1_10, which waits for the destructor.
  store_.Set(keys::VeureTexte, static_cast<int>(mode));
  ui_.Redraw(document_);
}

}  // namespace tessaro
