// What the built program says when the desktop program cannot start.

#include <string>

#include <gtest/gtest.h>

#include "support/ProgramRun.h"

namespace tessaro {
namespace {

// Runs the program without any display or platform in its environment.
testing::ProgramOutcome RunWithoutDisplay(const std::string& arguments) {
  return testing::RunProgram("env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM", arguments);
}

TEST(DesktopStartTest, SaysWhyItCannotStartAndExitsWithOne) {
  const struct {
    std::string arguments;
    std::string said;
  } cases[] = {
      {"", "tessaro: the interactive program needs a display"},
      {std::string(TESSARO_TEST_DATA) + "/sample.gpx", "needs a display"},
      {"-TN", "needs a display"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments);
    const testing::ProgramOutcome outcome = RunWithoutDisplay(c.arguments);
    EXPECT_EQ(outcome.status, 1);
    EXPECT_NE(outcome.errorText.find(c.said), std::string::npos) << outcome.errorText;
  }
}

}  // namespace
}  // namespace tessaro
