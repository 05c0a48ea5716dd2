// The 3D view's tests draw with a real OpenGL context, on an X display (a virtual one under
// CTest); without a display every test skips.

#include <gtest/gtest.h>

#include <QApplication>
#include <QtGlobal>

#include "view3d/qt/C3DView.h"

int main(int argc, char** argv) {
  tessaro::C3DView::RequestDefaultFormat();
  if (qEnvironmentVariableIsEmpty("DISPLAY")) qputenv("QT_QPA_PLATFORM", "offscreen");
  const QApplication application(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
