#pragma once
// The markers under the mouse, outside the insertion mode: those whose symbol's hit box
// (kept in each marker by the last drawing) holds the pointer, in marker-list order, and
// the hover text that names them.

#include <span>
#include <string>
#include <vector>

#include "model/CTrack.h"

namespace tessaro {

// Keeps in each marker the hit box the drawing gave its symbol (boxes in list order); the
// markers the drawing did not reach get an empty box, which nothing hits.
void StoreHitBoxes(CTrack& track, std::span<const LabelBox> boxes);

class MarkersUnderPointer {
 public:
  // Rebuilds the list for the pointer at (x, y), view pixels; true when the hover text
  // changed. Allocates only while the list grows beyond any earlier size: a mouse move
  // over the same markers costs one pass over the marker list.
  bool Update(const CTrack& track, int x, int y);
  // Forgets the markers, as when they are hidden.
  bool Clear();

  // The markers found by the last Update; valid only while the track's marker list stays
  // as it was then.
  std::span<const CFotos* const> Entries() const { return entries_; }
  bool Empty() const { return entries_.empty(); }
  // The markers' comments, one per line (joined by line feeds); empty without markers.
  const std::string& HoverText() const { return text_; }

 private:
  std::vector<const CFotos*> entries_;
  std::string text_;
  std::string previousText_;
};

}  // namespace tessaro
