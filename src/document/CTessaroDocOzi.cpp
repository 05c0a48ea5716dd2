// The document's commands that send its track and markers to the moving-map program.

#include "document/CTessaroDoc.h"
#include "document/DocumentList.h"
#include "document/DocumentTexts.h"
#include "document/MessageText.h"
#include "document/OziLink.h"

namespace tessaro {

std::optional<CommandState> CTessaroDoc::OziCommandState(CommandId id) const {
  const OziLink* ozi = list_.Services().ozi;
  // Sending needs a present, connected link and a non-empty track; the marker forms also need
  // markers.
  const bool connected = ozi != nullptr && ozi->Connected() && track_->Count() > 0;
  switch (id) {
    case CommandId::kOziWholeTrack:
    case CommandId::kOziTrackPieces:
      return CommandState{connected, false};
    case CommandId::kOziMapFeatures:
    case CommandId::kOziWaypoints:
      return CommandState{connected && !track_->markers.empty(), false};
    default:
      return std::nullopt;
  }
}

void CTessaroDoc::SendToOzi(CommandId id) {
  // Re-checks the state, so the link is dereferenced below only when it exists and is connected;
  // ids not handled here come back as nullopt and count as disabled.
  if (!OziCommandState(id).value_or(CommandState{false, false}).enabled) return;
  const OziLink& ozi = *list_.Services().ozi;
  switch (id) {
    case CommandId::kOziWholeTrack:
      // Only the whole-track send reports a failure, naming the file it was writing.
      if (!ozi.SendWhole(*track_)) {
        Tell(FillMessage(kCannotWriteMessage, {OziLink::FileToSend(*track_).string()}));
      }
      return;
    case CommandId::kOziTrackPieces:
      // The track goes in pieces of the configured points per track.
      return ozi.SendPieces(*track_, settings_.pointsPerTrack);
    case CommandId::kOziMapFeatures:
      return ozi.SendMarkers(*track_, pathName_, OziLink::MarkerForm::kMapFeatures);
    case CommandId::kOziWaypoints:
      return ozi.SendMarkers(*track_, pathName_, OziLink::MarkerForm::kWaypoints);
    default:
      return;
  }
}

}  // namespace tessaro
