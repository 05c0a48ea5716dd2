// The Qt tests draw and measure text without a display, on Qt's offscreen platform.

#include <gtest/gtest.h>

#include <QtGlobal>

#include "view/qt/HeadlessGui.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  const tessaro::HeadlessGui gui;
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
