/*
 * Stores each drawn symbol's hit box in its marker, then finds the markers whose box holds the
 * pointer and joins their comments.
 */
#include "view/MarkersUnderPointer.h"

namespace tessaro {
namespace {

// GDI's convention: the right and bottom edges are outside the box.
bool Contains(const LabelBox& box, int x, int y) {
  return box.left <= x && x < box.right && box.top <= y && y < box.bottom;
}

}  // namespace

void StoreHitBoxes(CTrack& track, std::span<const LabelBox> boxes) {
  for (size_t k = 0; k < track.markers.size(); ++k) {
    track.markers[k]->labelBox = k < boxes.size() ? boxes[k] : LabelBox{};
  }
}

bool MarkersUnderPointer::Update(const CTrack& track, int x, int y) {
  const bool wasEmpty = entries_.empty();
  entries_.clear();
  // Swapping keeps both buffers' capacity, so repeated updates reuse them.
  previousText_.swap(text_);
  text_.clear();
  for (const auto& marker : track.markers) {
    if (!Contains(marker->labelBox, x, y)) continue;
    if (!entries_.empty()) text_ += '\n';
    text_ += marker->comment;
    entries_.push_back(marker.get());
  }
  // The emptiness test catches a change that the text misses, such as one marker with an empty
  // comment appearing or vanishing.
  return text_ != previousText_ || entries_.empty() != wasEmpty;
}

bool MarkersUnderPointer::Clear() {
  const bool changed = !entries_.empty();
  entries_.clear();
  text_.clear();
  return changed;
}

}  // namespace tessaro
