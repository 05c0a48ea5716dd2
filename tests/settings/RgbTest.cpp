/*
 * Checks that Rgb packs red into the low byte of a ColorRef, then green, then blue: 0xFFFF64 is
 * {100, 255, 255}, and FromColorRef ignores the top byte.
 */
#include "settings/Rgb.h"

#include <gtest/gtest.h>

namespace tessaro {
namespace {

TEST(RgbTest, ColorRefHoldsRedInTheLowByte) {
  struct Case {
    ColorRef value;
    Rgb colour;
  };
  const Case cases[] = {{0xFFFF64, {100, 255, 255}}, {0x0000FF, {255, 0, 0}},
                        {0xFF0000, {0, 0, 255}},     {0x123456, {0x56, 0x34, 0x12}}};
  for (const Case& c : cases) {
    EXPECT_EQ(Rgb::FromColorRef(c.value), c.colour) << c.value;
    EXPECT_EQ(c.colour.ToColorRef(), c.value);
  }
  EXPECT_EQ(Rgb::FromColorRef(0xAB123456), (Rgb{0x56, 0x34, 0x12}));
}

}  // namespace
}  // namespace tessaro
