/*
 * Checks HttpClient against a LoopbackServer, whose handler gets the accepted socket and the
 * request head, and then writes, stalls or reads whatever the case needs. Each HttpAnswer is
 * judged by its outcome, status, body and error. The cases cover success, non-2xx status, a
 * refused port, stalls before and after the head, oversized bodies, cancellation from another
 * thread, POST bodies with binary bytes, and the building and percent-encoding of URLs. Elapsed
 * times are measured on the steady clock and checked against bounds well below the limits set, so
 * a failure shows quickly.
 */
#include "base/HttpClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "support/LoopbackServer.h"

namespace tessaro {
namespace {

using testing::LoopbackServer;
using Clock = std::chrono::steady_clock;

// Short limits, so that each failure shows within a few seconds.
HttpLimits QuickLimits() {
  HttpLimits limits;
  // The 64 KiB body cap is above the 50000-byte good answer and below the oversized ones, and the
  // one-second low-speed limit bounds each stall test.
  limits.connectMilliseconds = 2000;
  limits.lowSpeedSeconds = 1;
  limits.maxBodyBytes = 64 * 1024;
  return limits;
}

double SecondsSince(Clock::time_point start) {
  // The steady clock is used so that changes to the wall clock cannot distort the measured times.
  return std::chrono::duration<double>(Clock::now() - start).count();
}

TEST(HttpClientTest, AGoodAnswerGivesItsWholeBody) {
  const std::string body(50000, 'x');
  LoopbackServer server([&](int socket, const std::string&) {
    LoopbackServer::Send(socket, LoopbackServer::Answer("200 OK", body));
  });
  const HttpAnswer answer = HttpClient(QuickLimits()).Get(server.Url("/version?a=1"));
  EXPECT_EQ(answer.outcome, HttpOutcome::kOk);
  EXPECT_EQ(answer.status, 200);
  EXPECT_EQ(answer.body, body);
  // The request line must carry the path and query exactly as given.
  EXPECT_TRUE(server.LastRequest().starts_with("GET /version?a=1 HTTP/1.1\r\n"));
}

TEST(HttpClientTest, AStatusOutsideTwoHundredsIsNoAnswer) {
  for (const char* status : {"404 Not Found", "500 Internal Server Error", "301 Moved"}) {
    SCOPED_TRACE(status);
    LoopbackServer server([&](int socket, const std::string&) {
      LoopbackServer::Send(socket, LoopbackServer::Answer(status, "<html>no</html>"));
    });
    const HttpAnswer answer = HttpClient(QuickLimits()).Get(server.Url());
    EXPECT_EQ(answer.outcome, HttpOutcome::kBadStatus);
    // The status number is taken from the leading digits, e.g. 404 from "404 Not Found". A 301
    // also counts as a bad status, so redirects are not followed.
    EXPECT_EQ(answer.status, std::stol(status));
    EXPECT_FALSE(answer.Ok());
  }
}

TEST(HttpClientTest, ADeadServerIsSaidAtOnce) {
  const testing::RefusingPort dead;
  ASSERT_TRUE(dead.Bound());
  const auto start = Clock::now();
  const HttpAnswer answer = HttpClient(QuickLimits()).Get("http://" + dead.Host() + "/");
  EXPECT_EQ(answer.outcome, HttpOutcome::kCannotConnect);
  EXPECT_FALSE(answer.error.empty());
  // The port refuses at once, so the failure must come well within the 2000 ms connect limit, not
  // at the timeout.
  EXPECT_LT(SecondsSince(start), 1.0);
}

TEST(HttpClientTest, ASilentServerTimesOutAtTheLowSpeedLimit) {
  for (const bool headSent : {false, true}) {
    SCOPED_TRACE(headSent ? "after the head" : "before any byte");
    LoopbackServer server([&](int socket, const std::string&) {
      // In the second case the head announces 100 bytes but only 2 arrive before the stall; the
      // answer must still be a timeout with an empty body.
      if (headSent) LoopbackServer::Send(socket, "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nab");
      server.Stall();
    });
    const auto start = Clock::now();
    const HttpAnswer answer = HttpClient(QuickLimits()).Get(server.Url());
    EXPECT_EQ(answer.outcome, HttpOutcome::kTimedOut);
    EXPECT_TRUE(answer.body.empty());
    // With the one-second low-speed limit, five seconds leaves a wide margin.
    EXPECT_LT(SecondsSince(start), 5.0);
  }
}

TEST(HttpClientTest, AnAnswerPastTheBoundIsRefusedWhetherAnnouncedOrNot) {
  for (const bool announced : {false, true}) {
    SCOPED_TRACE(announced ? "with its length" : "endless");
    LoopbackServer server([&](int socket, const std::string&) {
      // One case announces 100000000 bytes, far above the 64 KiB cap. The other sends no length
      // and streams up to 6400 blocks of 16 KiB (100 MiB) until a send fails because the client
      // has gone.
      const std::string head = announced ? "Content-Length: 100000000\r\n" : "";
      if (!LoopbackServer::Send(socket, "HTTP/1.1 200 OK\r\n" + head + "\r\n")) return;
      const std::string block(16 * 1024, 'y');
      for (int i = 0; i < 6400 && LoopbackServer::Send(socket, block); ++i) {
      }
    });
    const HttpAnswer answer = HttpClient(QuickLimits()).Get(server.Url());
    EXPECT_EQ(answer.outcome, HttpOutcome::kTooLarge);
    // Whatever part of the body arrived before the cap was hit is discarded.
    EXPECT_TRUE(answer.body.empty());
  }
}

TEST(HttpClientTest, AnotherThreadCancelsAStalledTransfer) {
  LoopbackServer server([&](int, const std::string&) { server.Stall(); });
  HttpLimits patient = QuickLimits();
  // A 60 s low-speed limit means only the cancel token can end this transfer within the 3 s bound.
  patient.lowSpeedSeconds = 60;
  CancelToken cancel;
  const auto start = Clock::now();
  std::thread canceller([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    cancel.Cancel();
  });
  const HttpAnswer answer = HttpClient(patient).Get(server.Url(), &cancel);
  // The thread is joined before the checks so that it no longer refers to the token when the test
  // ends.
  canceller.join();
  EXPECT_EQ(answer.outcome, HttpOutcome::kCancelled);
  EXPECT_LT(SecondsSince(start), 3.0);
}

TEST(HttpClientTest, APostSendsItsBodyAndHeadersAsGiven) {
  // The body holds a NUL and a 0xFF byte: 17 bytes from the literal plus "end" makes 20, which is
  // the Content-Length expected below.
  const std::string sent = std::string("--b\r\nname=\"x\"\r\n\0\xff", 17) + "end";
  std::string received;
  LoopbackServer server([&](int socket, const std::string& head) {
    received = LoopbackServer::ReadBody(socket, head);
    LoopbackServer::Send(socket, LoopbackServer::Answer("200 OK", "12,5"));
  });
  const HttpAnswer answer = HttpClient(QuickLimits())
                                .Post(server.Url("/api/"), sent,
                                      {"Content-Type: multipart/form-data; boundary=b"});
  EXPECT_EQ(answer.outcome, HttpOutcome::kOk);
  EXPECT_EQ(answer.body, "12,5");
  EXPECT_EQ(received, sent);
  const std::string head = server.LastRequest();
  EXPECT_TRUE(head.starts_with("POST /api/ HTTP/1.1\r\n"));
  EXPECT_NE(head.find("\r\nContent-Type: multipart/form-data; boundary=b\r\n"), std::string::npos);
  EXPECT_NE(head.find("\r\nContent-Length: 20\r\n"), std::string::npos);
}

TEST(HttpClientTest, AServiceHostWithoutSchemeIsPlainHttp) {
  struct Case {
    const char* host;
    const char* url;
  };
  for (const Case c : {Case{"api.example.org", "http://api.example.org/p?q=1"},
                       Case{"127.0.0.1:8080", "http://127.0.0.1:8080/p?q=1"},
                       Case{"https://api.example.org/", "https://api.example.org/p?q=1"},
                       Case{"http://127.0.0.1:9", "http://127.0.0.1:9/p?q=1"}}) {
    EXPECT_EQ(ServiceUrl(c.host, "/p?q=1"), c.url) << c.host;
  }
}

TEST(HttpClientTest, OnlyHttpAndHttpsAreFetched) {
  // A file URL must give no successful answer and no body.
  const HttpAnswer answer = HttpClient(QuickLimits()).Get("file:///etc/hostname");
  EXPECT_FALSE(answer.Ok());
  EXPECT_TRUE(answer.body.empty());
}

TEST(HttpClientTest, PercentEncodingKeepsOnlyTheUnreservedAsciiCharacters) {
  const std::pair<std::string, std::string> cases[] = {
      {"PNOA-2024_v1.~", "PNOA-2024_v1.~"},
      {"a b&c=d/e", "a%20b%26c%3Dd%2Fe"},
      {"\xC3\xB1", "%C3%B1"},  // UTF-8 for a Spanish n with tilde: no letter in any locale
  };
  // Letters, digits and -_.~ pass through unchanged; every other byte becomes % and two upper-case
  // hex digits, so a two-byte UTF-8 character becomes two escapes whatever the locale.
  for (const auto& [text, encoded] : cases) EXPECT_EQ(PercentEncode(text), encoded) << text;
}

}  // namespace
}  // namespace tessaro
