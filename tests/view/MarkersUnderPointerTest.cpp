/*
 * Tests MarkersUnderPointer: StoreHitBoxes stores one LabelBox per marker, and Update finds the
 * markers whose box contains the pointer. The hits are kept in list order, and their comments are
 * joined with newlines as hover text. Update returns whether that text changed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "view/MarkersUnderPointer.h"

namespace tessaro {
namespace {

CFotos& AddMarker(CTrack& track, const char* comment) {
  track.markers.push_back(std::make_unique<CFotos>());
  track.markers.back()->comment = comment;
  return *track.markers.back();
}

TEST(MarkersUnderPointerTest, HitMarkersInListOrderWithTheirComments) {
  CTrack track{AnalysisSettings{}};
  AddMarker(track, "Coll");
  AddMarker(track, "Font");
  AddMarker(track, "Refugi");
  // Boxes pair with markers by position; the first and third overlap from 14 to 19.
  const std::vector<LabelBox> boxes = {{10, 10, 19, 19}, {50, 50, 59, 59}, {14, 14, 23, 23}};
  StoreHitBoxes(track, boxes);
  MarkersUnderPointer under;

  struct Case {
    int x, y;
    std::vector<const CFotos*> entries;
    const char* text;
  };
  const Case cases[] = {
      {15, 15, {track.markers[0].get(), track.markers[2].get()}, "Coll\nRefugi"},
      {10, 10, {track.markers[0].get()}, "Coll"},
      {19, 19, {track.markers[2].get()}, "Refugi"},  // right and bottom edges are outside
      {23, 23, {}, ""},
  };
  for (const Case& c : cases) {
    under.Update(track, c.x, c.y);
    EXPECT_EQ(std::vector<const CFotos*>(under.Entries().begin(), under.Entries().end()), c.entries)
        << c.x;
    EXPECT_EQ(under.HoverText(), c.text) << c.x;
  }
}

// Moving within one box, or between two points that hit nothing, keeps the text and returns false.
TEST(MarkersUnderPointerTest, TellsWhenTheHoverTextChanges) {
  CTrack track{AnalysisSettings{}};
  AddMarker(track, "Coll");
  StoreHitBoxes(track, std::vector<LabelBox>{{10, 10, 19, 19}});
  MarkersUnderPointer under;
  EXPECT_TRUE(under.Update(track, 12, 12));
  EXPECT_FALSE(under.Update(track, 13, 13));
  EXPECT_TRUE(under.Update(track, 30, 30));
  EXPECT_FALSE(under.Update(track, 31, 31));
}

// Both markers start with a labelBox covering (15, 15), but StoreHitBoxes gets a box only for the
// first, and the second is not hit.
TEST(MarkersUnderPointerTest, MarkersTheDrawingDidNotReachAreNeverHit) {
  CTrack track{AnalysisSettings{}};
  AddMarker(track, "Coll").labelBox = {0, 0, 100, 100};
  AddMarker(track, "Nou").labelBox = {0, 0, 100, 100};
  StoreHitBoxes(track, std::vector<LabelBox>{{10, 10, 19, 19}});
  MarkersUnderPointer under;
  under.Update(track, 15, 15);
  EXPECT_EQ(under.HoverText(), "Coll");
}

}  // namespace
}  // namespace tessaro
