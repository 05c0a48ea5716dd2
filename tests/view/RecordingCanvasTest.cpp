/*
 * Tests RecordingCanvas, which measures text from the selected font's height and records each
 * drawing call with the canvas state in force at the time.
 */
#include <gtest/gtest.h>

#include "view/RecordingCanvas.h"

namespace tessaro {
namespace {

TEST(RecordingCanvasTest, MeasuresTextByFontHeight) {
  RecordingCanvas canvas({100, 50});
  LogFontW font;
  font.height = -14;
  canvas.SelectFont(font);
  // A character is half the height wide and the negative height counts as 14. So 8 characters give
  // 56 and the 13 characters of the next line give 91, counted in characters rather than bytes.
  EXPECT_EQ(canvas.TextExtent("45300.00"), (CanvasSize{56, 14}));
  EXPECT_EQ(canvas.TextExtent("Altura máxima"), (CanvasSize{91, 14}));  // 13 characters
  font.height = 11;
  canvas.SelectFont(font);
  // 3 characters at 5.5 give 16.5, which comes out as 16.
  EXPECT_EQ(canvas.TextExtent("abc"), (CanvasSize{16, 11}));
  EXPECT_EQ(canvas.TextExtent(""), (CanvasSize{0, 11}));
}

TEST(RecordingCanvasTest, RecordsPrimitivesWithTheirState) {
  RecordingCanvas canvas({100, 50});
  const Pen dotted{PenStyle::kDot, 1, 0xFF0000};
  canvas.SelectPen(dotted);
  canvas.MoveTo(1, 2);
  canvas.LineTo(3, 4);
  canvas.LineTo(5, 6);
  canvas.SetTextAlign(kAlignRight | kAlignBaseline);
  canvas.TextOut(7, 8, "m ");
  ASSERT_EQ(canvas.Primitives().size(), 3u);
  EXPECT_EQ(canvas.Primitives()[1].points, (std::vector<CanvasPoint>{{3, 4}, {5, 6}}));
  EXPECT_EQ(canvas.StateOf(canvas.Primitives()[0]).pen, dotted);
  EXPECT_EQ(canvas.StateOf(canvas.Primitives()[2]).textAlign, kAlignRight | kAlignBaseline);
  // Each LineTo records its own segment from the current position, and only the text alignment
  // change adds a second state.
  EXPECT_EQ(canvas.States().size(), 2u);  // the lines share one state
}

}  // namespace
}  // namespace tessaro
