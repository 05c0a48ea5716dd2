/*
 * Checks that a document whose statistics text holds the [IB] token sends its GPX file to a
 * route-difficulty service when a view asks for the lines, shows "IBP ...." until the answer is
 * posted back, then the value or "Err.", keeping the value for RouteDifficultyValue. A loopback
 * server records the bodies; the cases cover bad answers, missing token, service or view, failed
 * threads and cancelling on close.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <mutex>

#include "document/CTessaroDoc.h"
#include "document/DocumentTestSupport.h"
#include "document/RouteDifficulty.h"
#include "support/LoopbackServer.h"
#include "support/NoThreads.h"

namespace tessaro::testing {
namespace {

using Clock = std::chrono::steady_clock;

// A route-difficulty service on the loopback: it keeps the bodies it was sent and answers
// each with `status` and `answer`, or never when `stall`.
class DifficultyServer {
 public:
  // The handler may run while the test reads Bodies, so bodies_ is guarded by mutex_; server_ is
  // declared last so it is built after, and torn down before, the members its handler uses.
  DifficultyServer(std::string status, std::string answer, bool stall = false)
      : server_([this, status, answer, stall](int socket, const std::string& head) {
          Keep(LoopbackServer::ReadBody(socket, head));
          // A stalled request never gets an answer, which lets a test catch an upload still
          // running.
          if (stall) return server_.Stall();
          LoopbackServer::Send(socket, LoopbackServer::Answer(status, answer));
        }) {}

  // The part of the server's URL after "//", as the service setting is given it.
  std::string Host() const {
    const std::string url = server_.Url("");
    return url.substr(url.find("//") + 2);
  }
  // Returns a copy taken under the lock.
  std::vector<std::string> Bodies() const {
    const std::lock_guard lock(mutex_);
    return bodies_;
  }
  std::string LastHead() const { return server_.LastRequest(); }

 private:
  void Keep(std::string body) {
    const std::lock_guard lock(mutex_);
    bodies_.push_back(std::move(body));
  }

  mutable std::mutex mutex_;
  std::vector<std::string> bodies_;
  LoopbackServer server_;
};

class RouteDifficultyTest : public DocumentFixture {
 protected:
  // A document on "ruta.gpx" whose statistics text is `line`, the service at `host`.
  CTessaroDoc& Open(const std::string& host, const std::string& line = "IBP [IB]") {
    store.Set(keys::Servidor_IBP, host);
    store.Set(keys::Textes, std::vector<std::string>{line});
    CTessaroDoc* document = List().Open(dir.Write("ruta.gpx", kFile), OpenMode::kQuiet);
    EXPECT_NE(document, nullptr);
    return *document;
  }
  // The text a view shows once the answer has come.
  std::string AnsweredText(CTessaroDoc& document) {
    const int redraws = ui.redraws;
    EXPECT_EQ(document.ViewStatisticsLines(), std::vector<std::string>{"IBP ...."});
    EXPECT_TRUE(RunPostedUntil([&] { return ui.redraws > redraws; }));
    return document.ViewStatisticsLines().at(0);
  }

  const std::string kFile = Gpx(GpxTrack("Ruta", 41.4, 3));
};

// "12,5" with a decimal comma becomes 12.5. The file goes as a multipart body under its base name
// with its lines ended by CR LF, and the POST head names the same boundary as the body.
TEST_F(RouteDifficultyTest, TheFileGoesUpAsTheServicesFormUnderItsBaseName) {
  DifficultyServer server("200 OK", "12,5");
  CTessaroDoc& document = Open(server.Host());
  EXPECT_EQ(AnsweredText(document), "IBP 12.5");
  EXPECT_EQ(document.RouteDifficultyValue(), 12.5);
  std::string lines;  // the file's lines, each ended by CR LF
  // Splits at each '\n' and rejoins with CR LF; text after the last '\n' is not added.
  for (size_t at = 0, end; (end = kFile.find('\n', at)) != std::string::npos; at = end + 1) {
    lines += kFile.substr(at, end - at) + "\r\n";
  }
  ASSERT_EQ(server.Bodies().size(), 1u);
  EXPECT_EQ(server.Bodies()[0],
            "--0fe97856313029\r\n"
            "Content-Disposition: form-data; name=\"UDO\"\r\n\r\n"
            "ka7730192845zvenq\r\n"
            "--0fe97856313029\r\n"
            "Content-Disposition: form-data; key=\"key\"; key=\"q7m2vtr9kx4bwz1hs8dn\"\r\n\r\n"
            "Content-Disposition: form-data; type=\"file\"; name=\"ruta.gpx\"\r\n"
            "Content-Type: text/plain\r\n\r\n" +
                lines +
                "\r\n--0fe97856313029\r\n"
                "Content-Disposition: form-data; name=\"MOD\"\r\n\r\nAUT\r\n"
                "--0fe97856313029--\r\n");
  const std::string head = server.LastHead();
  EXPECT_TRUE(head.starts_with("POST /api/ HTTP/1.1\r\n"));
  EXPECT_NE(head.find("\r\nContent-Type: multipart/form-data; boundary=0fe97856313029\r\n"),
            std::string::npos);
}

// A bare number with trailing CR LF is read; a page of markup reads as 0 yet still shows "Err.";
// an empty answer, an error status and a refused connection all leave kDifficultyFailed.
TEST_F(RouteDifficultyTest, AnAnswerThatIsNoIndexShowsAnError) {
  const RefusingPort dead;
  struct Case {
    const char* name;
    std::string status, answer;
    double value;
    std::string text;
  };
  const Case cases[] = {
      {"index", "200 OK", "7\r\n", 7, "IBP 7"},
      {"page", "200 OK", "<html><body>Error</body></html>", 0, "IBP Err."},
      {"empty", "200 OK", "", kDifficultyFailed, "IBP Err."},
      {"server error", "500 Internal Server Error", "12,5", kDifficultyFailed, "IBP Err."},
      {"dead server", "", "", kDifficultyFailed, "IBP Err."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DifficultyServer server(c.status, c.answer);
    // Cases without a status use the refusing port instead of the server.
    CTessaroDoc& document = Open(c.status.empty() ? dead.Host() : server.Host());
    EXPECT_EQ(AnsweredText(document), c.text);
    EXPECT_EQ(document.RouteDifficultyValue(), c.value);
  }
}

// Nothing is sent without the [IB] token, through StatisticsLines rather than a view, for a new
// empty document, or with an empty service setting, which shows "Err." at once; the server sees no
// body at all.
TEST_F(RouteDifficultyTest, NothingIsAskedWithoutTokenTrackServiceOrScreen) {
  DifficultyServer server("200 OK", "12,5");
  CTessaroDoc& withoutToken = Open(server.Host(), "Distancia [DI] km");
  withoutToken.ViewStatisticsLines();
  EXPECT_EQ(withoutToken.RouteDifficultyValue(), kDifficultyNeverAsked);
  CTessaroDoc& offScreen = Open(server.Host());
  EXPECT_EQ(offScreen.StatisticsLines(), std::vector<std::string>{"IBP ...."});
  EXPECT_EQ(offScreen.RouteDifficultyValue(), kDifficultyNeverAsked);
  CTessaroDoc& empty = List().New();
  EXPECT_EQ(empty.ViewStatisticsLines(), std::vector<std::string>{"IBP ...."});
  EXPECT_EQ(empty.RouteDifficultyValue(), kDifficultyNeverAsked);
  CTessaroDoc& withoutService = Open("");
  EXPECT_EQ(withoutService.ViewStatisticsLines(), std::vector<std::string>{"IBP Err."});
  EXPECT_TRUE(server.Bodies().empty());
}

// With thread creation failing the upload cannot start, so the first view call already shows
// "Err." and records the failure.
TEST_F(RouteDifficultyTest, AnUploadThatCannotStartFails) {
  DifficultyServer server("200 OK", "12,5");
  CTessaroDoc& document = Open(server.Host());
  const NoThreads none;
  EXPECT_EQ(document.ViewStatisticsLines(), std::vector<std::string>{"IBP Err."});
  EXPECT_EQ(document.RouteDifficultyValue(), kDifficultyFailed);
}

// The stalled server keeps the upload running; the short sleep lets the request reach it, and
// closing must cancel within 2 s instead of waiting on the socket.
TEST_F(RouteDifficultyTest, ClosingTheDocumentCancelsTheUploadAtOnce) {
  DifficultyServer server("", "", true);
  CTessaroDoc& document = Open(server.Host());
  document.ViewStatisticsLines();
  EXPECT_EQ(document.RouteDifficultyValue(), kDifficultyRunning);
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  const auto start = Clock::now();
  List().Close(document);
  EXPECT_LT(std::chrono::duration<double>(Clock::now() - start).count(), 2.0);
}

}  // namespace
}  // namespace tessaro::testing
