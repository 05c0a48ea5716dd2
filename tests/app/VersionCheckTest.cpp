/*
 * Tests version comparison and the update check against a loopback HTTP server. Versions are
 * comma-separated numbers compared field by field, and CompareVersions returns a message number.
 * CheckForUpdates fetches versio.txt from the configured server. It returns a "Ver:/Web:" summary
 * followed by the verdict text, or only the unreachable text when no usable answer comes.
 */
#include "app/VersionCheck.h"

#include <gtest/gtest.h>

#include "support/LoopbackServer.h"

namespace tessaro {
namespace {

using testing::LoopbackServer;

// Expected user texts. The newer-version text is followed by the web page address given in
// VersionServer.
constexpr const char* kNewer = "Hay una versión más reciente, por favor visita la web:\n";
constexpr const char* kNotNewer = "No hay ninguna versión más reciente";
constexpr const char* kUnknown = "No puedo determinar la versión del programa";
constexpr const char* kUnreachable =
    "No puedo acceder a la versión en la web.\nO no hay acceso a internet o el servidor de "
    "Tessaro se encuentra caido.";
constexpr const char* kWebPage = "https://web.example/";

// 62505 means newer, 62506 means not newer and 62503 means unknown. The cases show that spaces are
// tolerated and that fields compare as numbers (10 > 2). A lone "1" is unknown while a lone "2" is
// newer. Extra trailing fields on the remote side alone do not make it newer.
TEST(VersionCheckTest, VersionsCompareNumberByNumber) {
  const struct {
    const char* own;
    const char* remote;
    int message;
  } cases[] = {
      {"1,4,2,0", "1,5,0,0", 62505}, {"1,4,2,0", "1,4,2,0", 62506},
      {"1,4,2,0", "1,3,9,9", 62506}, {"1,4,2,0", "1", 62503},
      {"1,4,2,0", "2", 62505},       {"1,4,2,0", " 1, 4,10,0", 62505},
      {"1,4,2", "1,4,2,7", 62506},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.own) + " / " + c.remote);
    EXPECT_EQ(CompareVersions(c.own, c.remote), c.message);
  }
}

TEST(VersionCheckTest, OwnVersionIsTheBuildsInTheCommaForm) {
  const std::string own = OwnVersionText();
  EXPECT_FALSE(own.empty());
  // The build's version is reported with commas, not dots, so it compares in the same form as the
  // server's.
  EXPECT_EQ(own.find('.'), std::string::npos);
  EXPECT_EQ(CompareVersions(own, own), 62506);
}

TEST(VersionCheckTest, TheServersAnswerGivesTheSummaryAndTheVerdict) {
  // A CRLF after the version is trimmed in the summary. A body that is not a version, an empty
  // body or a non-200 status all give only the unreachable text.
  const struct {
    std::string status, body, shown;
  } cases[] = {
      {"200 OK", "1,5,0,0\r\n", std::string("Ver: 1,4,2,0\nWeb: 1,5,0,0\n") + kNewer + kWebPage},
      {"200 OK", "1,4,2,0", std::string("Ver: 1,4,2,0\nWeb: 1,4,2,0\n") + kNotNewer},
      {"200 OK", "1", std::string("Ver: 1,4,2,0\nWeb: 1\n") + kUnknown},
      {"200 OK", "<html>quota exceeded</html>", kUnreachable},
      {"200 OK", "", kUnreachable},
      {"404 Not Found", "1,5,0,0", kUnreachable},
      {"503 Service Unavailable", "", kUnreachable},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.status + " " + c.body);
    LoopbackServer server([&](int socket, const std::string&) {
      LoopbackServer::Send(socket, LoopbackServer::Answer(c.status, c.body));
    });
    const VersionServer where{server.Url(""), kWebPage};
    EXPECT_EQ(CheckForUpdates(HttpClient(), where, "1,4,2,0"), c.shown);
    // The request line is checked exactly, including its doubled slashes.
    EXPECT_TRUE(server.LastRequest().starts_with("GET //tessaro//versio.txt HTTP/1.1\r\n"));
  }
}

TEST(VersionCheckTest, TheServerIsNamedAsTheOtherServicesAre) {
  LoopbackServer server([](int socket, const std::string&) {
    LoopbackServer::Send(socket, LoopbackServer::Answer("200 OK", "1,4,2,0"));
  });
  const std::string withScheme = server.Url("");
  // A trailing slash and a host with no scheme must both lead to the same request.
  for (const std::string& host : {withScheme + "/", withScheme.substr(withScheme.find("//") + 2)}) {
    SCOPED_TRACE(host);
    EXPECT_EQ(CheckForUpdates(HttpClient(), {host, kWebPage}, "1,4,2,0"),
              std::string("Ver: 1,4,2,0\nWeb: 1,4,2,0\n") + kNotNewer);
    EXPECT_TRUE(server.LastRequest().starts_with("GET //tessaro//versio.txt HTTP/1.1\r\n"));
  }
}

TEST(VersionCheckTest, NoServerOrNoOwnVersionIsSaidAlone) {
  HttpLimits quick;
  quick.connectMilliseconds = 500;
  // Nothing is expected to answer on port 1. The 500 ms connect limit keeps the wait short.
  const VersionServer nowhere{"http://127.0.0.1:1", kWebPage};
  EXPECT_EQ(CheckForUpdates(HttpClient(quick), nowhere, "1,4,2,0"), kUnreachable);
  // With no own version the verdict is unknown, and no unreachable text comes before it.
  EXPECT_EQ(CheckForUpdates(HttpClient(quick), nowhere, ""), kUnknown);
}

}  // namespace
}  // namespace tessaro
