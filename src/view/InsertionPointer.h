#pragma once
// The pointer of the insertion mode: a vertical line that follows the mouse over the
// profile, the track point it stands on and that point's altitude and distance beside it.
// It remembers what it drew so that a mouse move repaints only what changes.

#include <array>
#include <cstddef>
#include <span>

#include "model/CTrack.h"
#include "view/Canvas.h"
#include "view/ProfileLayout.h"
#include "view/ProfileSettings.h"

namespace tessaro {

// The track point under the pixel column `x`: the first i from 1 to n - 2 whose column
// x(i) <= x < x(i + 1), then the nearer of i and i + 1 (i when equally near); -1 when no i
// qualifies. Columns are those of `layout` for `xValues`, which must not decrease (the
// cumulative distance). A binary search: O(log n), no allocation.
int FindPointerIndex(const ProfileLayout& layout, std::span<const double> xValues, int x);

// What a move of the pointer asks to repaint, in view pixels.
struct PointerRepaint {
  // Nothing was drawn before: the whole view.
  bool wholeView = false;
  // The old line, the old two values, the new line, the values moved with the pointer.
  static constexpr std::size_t kMaxAreas = 6;
  std::array<CanvasRect, kMaxAreas> areas{};
  std::size_t count = 0;

  std::span<const CanvasRect> Areas() const { return {areas.data(), count}; }
  void Add(const CanvasRect& area) { areas[count++] = area; }
};

class InsertionPointer {
 public:
  // The mouse moved to (x, y): the pointer follows, and the areas to repaint are those the
  // pointer left and those it is about to cover. The value areas are refilled by Draw.
  PointerRepaint MoveTo(int x, int y);

  // The last step of the profile drawing, in distance mode only and when the pointer is
  // strictly between left and right: the line with the axes pen, then, on a track point,
  // a circle on the curve and the altitude " %.0f" to the right of the line, the distance
  // "%.1f " (kilometres, or miles with US units) to its left, both at the plot's top in
  // the scale font. Elsewhere nothing is drawn and the index stays as it was.
  void Draw(Canvas& canvas, const ProfileLayout& layout, const ProfileSettings& settings,
            const CTrack& track);

  // The track point the line stands on; -1 when none.
  int Index() const { return index_; }
  CanvasPoint Position() const { return position_; }

 private:
  void DrawValues(Canvas& canvas, const ProfileLayout& layout, const ProfileSettings& settings,
                  const CTrack& track);
  void AddValueText(Canvas& canvas, unsigned align, int top, const std::string& text);

  CanvasPoint position_;
  int index_ = -1;
  CanvasRect line_;
  std::array<CanvasRect, 2> values_{};
  std::size_t valueCount_ = 0;
};

}  // namespace tessaro
