// What the built program says when the desktop program cannot start.

#include <sys/wait.h>

#include <cstdio>
#include <string>

#include <gtest/gtest.h>

namespace tessaro {
namespace {

struct Outcome {
  int status = -1;
  std::string errorText;
};

// Runs the program without any display or platform in its environment.
Outcome RunWithoutDisplay(const std::string& arguments) {
  const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM " +
                              std::string(TESSARO_EXECUTABLE) + " " + arguments +
                              " 2>&1 >/dev/null";
  Outcome outcome;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return outcome;
  char buffer[256];
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) outcome.errorText += buffer;
  const int raw = ::pclose(pipe);
  if (WIFEXITED(raw)) outcome.status = WEXITSTATUS(raw);
  return outcome;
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
    const Outcome outcome = RunWithoutDisplay(c.arguments);
    EXPECT_EQ(outcome.status, 1);
    EXPECT_NE(outcome.errorText.find(c.said), std::string::npos) << outcome.errorText;
  }
}

}  // namespace
}  // namespace tessaro
