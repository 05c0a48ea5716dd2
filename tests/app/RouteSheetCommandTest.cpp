/*
 * Runs the built program through a shell with `--route-sheet` on the sample track, and reads back
 * what it says and how it exits. Each case writes a settings file whose WMS server is a loopback
 * server owned by the test. The program is pointed at that file through `TESSARO_CONFIG`. The test
 * then checks the exit status, the stderr text, the HTML page and the images written beside the
 * page. A second test checks that too few arguments end with status 2.
 */
#include "app/RouteSheetCommand.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "settings/SettingKeys.h"
#include "settings/SettingsStore.h"
#include "support/LoopbackServer.h"
#include "support/TempFolder.h"

namespace tessaro {
namespace {

using testing::LoopbackServer;

// `TESSARO_TEST_DATA` is fixed when the test is compiled, so this path does not depend on the
// working directory.
const std::string kSample = std::string(TESSARO_TEST_DATA) + "/sample.plt";

// The built program on the sample track and the waypoints beside it, with a WMS server of
// the test's own: what it says and its exit status, as a shell sees them.
TEST(RouteSheetCommandTest, TheSheetOfATrackWaitsForItsImagesAndSaysWhatFailed) {
  struct Case {
    const char* what;
    std::string answer;
    int status;
    const char* said;  // about orto_000.jpg; empty: nothing said
  };
  // An answer that starts like a JPEG gives status 0 and nothing on stderr. An XML error body
  // gives status 1 and a line naming the first orthophoto file.
  const Case cases[] = {
      {"images", "\xFF\xD8\xFF\xE0 an orthophoto", 0, ""},
      {"an error text", "<ServiceException/>", 1, "El servidor WMS no ha devuelto una imagen"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::TempFolder dir;
    LoopbackServer server([&](int socket, const std::string&) {
      LoopbackServer::Send(socket, LoopbackServer::Answer("200 OK", c.answer));
    });
    // The program reads its settings from the file named in `TESSARO_CONFIG`, so the WMS key must
    // be stored here before the command runs.
    SettingsStore(dir / "Tessaro.conf").Set(keys::ServidorWMS, server.Url("/wms"));
    const auto page = dir / "ruta.html";
    const std::string command = "TESSARO_CONFIG=" + (dir / "Tessaro.conf").string() + " " +
                                TESSARO_EXECUTABLE + " --route-sheet " + kSample + " " +
                                page.string() + " 2>" + (dir / "err.txt").string();
    // std::system returns a wait status. WIFEXITED rules out death by a signal before WEXITSTATUS
    // reads the code.
    const int raw = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(raw));
    EXPECT_EQ(WEXITSTATUS(raw), c.status);
    const std::string said = testing::ReadFile(dir / "err.txt");
    // An empty `said` means stderr must be completely empty.
    if (*c.said == '\0') {
      EXPECT_EQ(said, "");
    } else {
      EXPECT_NE(said.find("tessaro: " + (dir / "imatges" / "orto_000.jpg").string() + ": " +
                          c.said + "\n"),
                std::string::npos)
          << said;
    }
    // The page and the local images are checked in both cases: a failed orthophoto still leaves a
    // complete sheet.
    const std::string html = testing::ReadFile(page);
    EXPECT_NE(html.find("<b>FUENTE</b>"), std::string::npos);
    EXPECT_NE(html.find("<b>Agua fresca</b>"), std::string::npos);
    for (const char* image : {"Perfil.png", "track_000.png", "track_001.png"}) {
      EXPECT_GT(std::filesystem::file_size(dir / "imatges" / image), 0u) << image;
    }
  }
}

TEST(RouteSheetCommandTest, ItTakesATrackAndAPage) {
  // Once with no track and once with a track but no page. Both must end with status 2.
  for (const std::string& arguments : {std::string("--route-sheet"), "--route-sheet " + kSample}) {
    const std::string command =
        std::string(TESSARO_EXECUTABLE) + " " + arguments + " >/dev/null 2>&1";
    const int raw = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(raw));
    EXPECT_EQ(WEXITSTATUS(raw), 2) << arguments;
  }
}

}  // namespace
}  // namespace tessaro
