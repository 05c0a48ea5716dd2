/*
 * Tests StreamXmlFile, the streaming reader, mainly by comparing it with CXXMLFile's whole-tree
 * parse of the same file. Through Claims, a handler decides for each element whether to take it
 * whole as a CElement, or to be told of its start, its children and its end. RecordingHandler logs
 * these calls as text lines, and ExpectedEvents derives the same lines from the parsed tree. The
 * streamed events, messages and result must match across many inputs, claim rules and reading
 * windows. Other tests cover running without a second thread, a handler that throws, a cancel from
 * another thread, how many passes a file needs, and missing or unreadable files.
 */
#include "formats/xml/XmlStream.h"

#include <gtest/gtest.h>

#include <functional>
#include <future>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/CancelToken.h"
#include "support/NoThreads.h"
#include "support/TempFolder.h"
#include "formats/xml/XmlTestCases.h"

namespace tessaro {
namespace {

using testing::Dump;

// Which elements a handler claims, by their depth.
using ClaimRule = std::function<bool(size_t depth)>;

// Everything a handler is told, as one line per call.
class RecordingHandler final : public XmlStreamHandler {
 public:
  explicit RecordingHandler(ClaimRule claims) : claims_(std::move(claims)) {}

  // The depth is one more than the number of ancestors, so a top-level element has depth 1, as
  // ExpectedEvents counts it.
  bool Claims(std::span<const std::string_view> ancestors, tessaro::XmlPathNote, std::string_view) const override {
    return claims_(ancestors.size() + 1);
  }
  // Each pass clears the event list, so after a reread only the last pass's events remain, while
  // passes keeps counting.
  void Begin() override {
    ++passes;
    events.clear();
  }
  void StartElement(std::string_view name, size_t depth) override {
    events.push_back("start " + std::string(name) + " " + std::to_string(depth));
  }
  void EndElement(size_t depth) override { events.push_back("end " + std::to_string(depth)); }
  // A taken element is dumped whole, and its children produce no start or end events.
  void TakeElement(const CElement& element) override { events.push_back("take " + Dump(element)); }

  int passes = 0;
  std::vector<std::string> events;

 private:
  ClaimRule claims_;
};

// What the handler must be told, read off the whole tree.
void ExpectedEvents(const CElement& parent, size_t depth, const ClaimRule& claims,
                    std::vector<std::string>& events) {
  // Only element children count; text and other parts produce no events.
  for (const CElement child : parent.ChildElements()) {
    // A claimed child is recorded as taken and not entered; any other child gives its start, then
    // its own children one level deeper, then its end.
    if (claims(depth)) {
      events.push_back("take " + Dump(child));
      continue;
    }
    events.push_back("start " + std::string(child.Name()) + " " + std::to_string(depth));
    ExpectedEvents(child, depth + 1, claims, events);
    events.push_back("end " + std::to_string(depth));
  }
}

std::vector<std::string> DifferentialInputs() {
  // The shared parse cases and every prefix of the sample GPX cover the success, failure and
  // truncation results the stream must reproduce.
  std::vector<std::string> inputs;
  for (const testing::ParseCase& c : testing::kParseCases) inputs.emplace_back(c.input);
  for (size_t length = 0; length <= testing::kSmallGpx.size(); ++length) {
    inputs.emplace_back(testing::kSmallGpx.substr(0, length));
  }
  inputs.push_back(testing::Utf16(false, u"<a x=\"é\">ñ\r\n<b/></a>"));
  // The big-endian case adds a character outside the basic plane, which takes a surrogate pair in
  // UTF-16.
  inputs.push_back(testing::Utf16(true, u"<a x=\"é\">ñ\U0001D11E\r\n<b/></a>"));
  inputs.push_back("<?xml version='1.0' encoding='ISO-8859-1'?><a n=\"\xF1\">\xE9</a>");
  // Names no encoding: UTF-8 unless a byte, early or late, shows it is Windows-1252.
  inputs.emplace_back(testing::kWindows1252Gpx);
  // Here the byte that rules out UTF-8 comes after 40 bytes of text and a valid UTF-8 sequence, so
  // with small windows it arrives only after earlier parts have been read.
  inputs.push_back("<a>" + std::string(40, 'x') + "<b>\xC3\xB1</b>" + std::string(40, 'y') + "\xE9</a>");
  inputs.push_back("<a>" + std::string(40, 'x') + "\xE2\x80\x93</a>");
  // A UTF-8 sequence cut off before the end tag here, and after the root's end on the next line.
  inputs.push_back("<a>" + std::string(40, 'x') + "\xE2\x80</a>");
  inputs.push_back("<a>x</a>\xE2\x80");
  // CRLF and lone CR line ends in text and inside an attribute value.
  inputs.push_back("<a>\r\n<b>x\r\ny\rz</b>\r\n<b v=\"&amp;\r\n\">\r\r\n</b></a>\r\n");
  std::mt19937 random(20261212);
  // A fixed seed keeps the random inputs the same from run to run.
  for (int round = 0; round < 100; ++round) inputs.push_back(testing::RandomMarkup(random));
  return inputs;
}

// Windows so small that parts are cut at every byte, so that the window slides through
// elements being built, and the default one.
const XmlStreamWindow kWindows[] = {{1, 1}, {2, 3}, {7, 5}, {16, 16}, {}};

// Depth 1 takes the root element whole; depth 2 takes each of its child elements, while the root
// itself is reported by its start and end.
const std::pair<const char*, ClaimRule> kClaimRules[] = {
    {"nothing claimed", [](size_t) { return false; }},
    {"top element claimed", [](size_t depth) { return depth == 1; }},
    {"its children claimed", [](size_t depth) { return depth == 2; }},
};

void ExpectStreamSeesTheTree(const std::filesystem::path& path, const CXXMLFile& whole,
                             const XmlParseResult& wholeResult, const ClaimRule& claims,
                             const XmlStreamWindow& window) {
  std::vector<std::string> expected;
  // Top-level elements start at depth 1, matching RecordingHandler's count of ancestors plus one.
  ExpectedEvents(whole.Root(), 1, claims, expected);
  RecordingHandler handler(claims);
  std::vector<std::string> messages;
  const XmlParseResult result = StreamXmlFile(path, handler, messages, window);
  EXPECT_EQ(handler.events, expected);
  EXPECT_EQ(messages, whole.Messages());
  // All four parts of the result must agree, including the offset of a failure and the truncation
  // flag.
  EXPECT_EQ(result.succeeded, wholeResult.succeeded);
  EXPECT_EQ(result.offset, wholeResult.offset);
  EXPECT_EQ(result.message, wholeResult.message);
  EXPECT_EQ(result.truncated, wholeResult.truncated);
}

TEST(XmlStreamTest, HandlerSeesWhatTheWholeTreeHolds) {
  testing::TempFolder folder;
  const std::vector<std::string> inputs = DifferentialInputs();
  for (size_t i = 0; i < inputs.size(); ++i) {
    const auto path = folder.Write("input.xml", inputs[i]);
    CXXMLFile whole(path);
    const XmlParseResult wholeResult = whole.Parse();
    // Each input is parsed whole once, then streamed under every claim rule and window.
    for (const auto& [rule, claims] : kClaimRules) {
      for (const XmlStreamWindow& window : kWindows) {
        SCOPED_TRACE("input " + std::to_string(i) + ", " + rule + ", margin " + std::to_string(window.margin));
        ExpectStreamSeesTheTree(path, whole, wholeResult, claims, window);
      }
    }
  }
}

TEST(XmlStreamTest, ParsesOnTheCallersThreadWhenNoThreadStarts) {
  testing::TempFolder folder;
  // With NoThreads in scope, the stream must still give the same events and result as the whole
  // parse; only the depth-2 rule and two windows are tried.
  testing::NoThreads noThreads;
  for (const testing::ParseCase& c : testing::kParseCases) {
    const auto path = folder.Write("input.xml", std::string(c.input));
    CXXMLFile whole(path);
    const XmlParseResult wholeResult = whole.Parse();
    for (const XmlStreamWindow& window : {XmlStreamWindow{7, 5}, XmlStreamWindow{}}) {
      SCOPED_TRACE(std::string(c.what) + ", margin " + std::to_string(window.margin));
      ExpectStreamSeesTheTree(path, whole, wholeResult, kClaimRules[2].second, window);
    }
  }
}

// Enough points for several batches to go from the parsing thread to the handler's.
constexpr int kManyPoints = 60000;

std::filesystem::path WriteManyPoints(const testing::TempFolder& folder) {
  std::string text = "<gpx>\n";
  // Each point is a direct child of gpx, which is what PointHandler claims.
  for (int i = 0; i < kManyPoints; ++i) text += "<trkpt lat=\"41.5\" lon=\"2.1\"><ele>5</ele></trkpt>\n";
  return folder.Write("many.gpx", text + "</gpx>\n");
}

// Takes the points, calling `onPoint` with the number of each (from 1) first.
class PointHandler final : public XmlStreamHandler {
 public:
  explicit PointHandler(std::function<void(int)> onPoint) : onPoint_(std::move(onPoint)) {}

  bool Claims(std::span<const std::string_view> ancestors, XmlPathNote, std::string_view) const override {
    // One ancestor means a direct child of the root element.
    return ancestors.size() == 1;
  }
  // Resetting taken on each pass keeps the count right if the file is read again.
  void Begin() override { taken = 0; }
  void StartElement(std::string_view, size_t) override {}
  void EndElement(size_t) override {}
  // The count rises before onPoint_ runs, so a callback that throws still counts its point.
  void TakeElement(const CElement&) override { onPoint_(++taken); }

  int taken = 0;

 private:
  std::function<void(int)> onPoint_;
};

struct PointFailure : std::runtime_error {
  PointFailure() : std::runtime_error("point refused") {}
};

// Runs `body` with a second thread to be had, then without.
void WithAndWithoutThreads(const std::function<void()>& body) {
  {
    SCOPED_TRACE("with threads");
    body();
  }
  // NoThreads lasts until the end of this function, so it covers only the second run.
  testing::NoThreads noThreads;
  SCOPED_TRACE("on one thread");
  body();
}

TEST(XmlStreamTest, AThrowingHandlerStopsTheReadingAndGetsItsExceptionBack) {
  testing::TempFolder folder;
  const auto path = WriteManyPoints(folder);
  WithAndWithoutThreads([&] {
    // Throwing at the first point and at the last one checks both an early stop and a stop when
    // nearly all the file has been read.
    for (const int throwing : {1, kManyPoints}) {
      SCOPED_TRACE(throwing);
      PointHandler handler([throwing](int point) {
        if (point == throwing) throw PointFailure();
      });
      std::vector<std::string> messages;
      // The handler's own exception type must come out of StreamXmlFile, rather than a failed
      // result.
      EXPECT_THROW(StreamXmlFile(path, handler, messages), PointFailure);
      // A count equal to the throwing point shows that no point was delivered after the exception
      // and no new pass reset the count.
      EXPECT_EQ(handler.taken, throwing);
    }
  });
}

// The handler holds the first point until another thread has cancelled: the reading then
// stops within the batch in hand, however much of the file is left.
TEST(XmlStreamTest, ACancelFromAnotherThreadStopsTheReading) {
  testing::TempFolder folder;
  const auto path = WriteManyPoints(folder);
  WithAndWithoutThreads([&] {
    CancelToken cancel;
    std::promise<void> firstPoint;
    // The canceller waits until the handler reaches point 1, then cancels.
    std::future<void> cancelling = std::async(std::launch::async, [&] {
      firstPoint.get_future().wait();
      cancel.Cancel();
    });
    PointHandler handler([&](int point) {
      if (point != 1) return;
      firstPoint.set_value();
      // Blocking here until the cancel has happened means the token is already set before the
      // second point is handed over.
      cancelling.wait();
    });
    std::vector<std::string> messages;
    const XmlParseResult result = StreamXmlFile(path, handler, messages, {}, &cancel);
    EXPECT_FALSE(result);
    EXPECT_EQ(result.message, kXmlCancelled);
    // The cancel is reported both in the result and as the only message.
    EXPECT_EQ(messages, std::vector<std::string>{std::string(kXmlCancelled)});
    // Fewer than half of the 60000 points shows that the read stopped well short of the end.
    EXPECT_LT(handler.taken, kManyPoints / 2);
  });
}

// Passes over a file streamed through a window of 256 bytes: one unless a part is longer,
// then a few, each through a window twice as wide, never one through the whole file.
TEST(XmlStreamTest, ShortPartsAndErrorsStreamInOnePassALongPartInWiderWindows) {
  testing::TempFolder folder;
  std::string points;
  // Each point line is well under 256 bytes, so none of them needs a wider window.
  for (int i = 0; i < 2000; ++i) points += "<trkpt lat=\"41." + std::to_string(i) + "\"><ele>5</ele></trkpt>\r\n";
  const struct {
    std::string input;
    bool succeeds;
    int minPasses, maxPasses;
    size_t events;
  } cases[] = {
      {"<gpx>\r\n" + points + "</gpx>", true, 1, 1, 2002},
      {"<gpx><desc>" + std::string(5000, 'x') + "</desc>" + points + "</gpx>", true, 2, 6, 2003},
      {"<gpx><trk></gpx>" + points, false, 1, 1, 3},
  };
  // With depth 2 claimed, the plain file gives gpx's start and end plus 2000 taken points, 2002
  // events, and the long description adds one more taken element, 2003; 256 doubled five times is
  // 8192, the first such width above the 5000-byte text, which fits the bound of six passes; the
  // unclosed trk fails after three events.
  const XmlStreamWindow window{256, 1024};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input.substr(0, 20));
    const auto path = folder.Write("input.xml", c.input);
    RecordingHandler handler([](size_t depth) { return depth == 2; });
    std::vector<std::string> messages;
    EXPECT_EQ(StreamXmlFile(path, handler, messages, window).succeeded, c.succeeds);
    EXPECT_GE(handler.passes, c.minPasses);
    EXPECT_LE(handler.passes, c.maxPasses);
    EXPECT_EQ(handler.events.size(), c.events);
  }
}

TEST(XmlStreamTest, MissingFileFails) {
  testing::TempFolder folder;
  RecordingHandler handler([](size_t) { return false; });
  // The old message must be replaced, not added to.
  std::vector<std::string> messages{"old"};
  // A missing file and a folder both report File not found.
  for (const auto& path : {folder / "none.xml", folder.Path()}) {
    const XmlParseResult result = StreamXmlFile(path, handler, messages);
    EXPECT_FALSE(result);
    EXPECT_EQ(messages, std::vector<std::string>{"Error: File not found."});
  }
}

// The kernel's window on our own memory opens as a regular file whose first read fails.
TEST(XmlStreamTest, ReadErrorIsReportedAsOne) {
  const std::filesystem::path unreadable = "/proc/self/mem";
  // Where /proc/self/mem is absent, or is not a regular file, the test is skipped.
  if (!std::filesystem::is_regular_file(unreadable)) GTEST_SKIP() << "no " << unreadable;
  RecordingHandler handler([](size_t) { return false; });
  std::vector<std::string> messages;
  EXPECT_FALSE(StreamXmlFile(unreadable, handler, messages));
  // The read error gets its own message, different from the not-found message in MissingFileFails.
  EXPECT_EQ(messages, std::vector<std::string>{"Error: Read error."});
}

}  // namespace
}  // namespace tessaro
