#include "formats/xml/XmlStream.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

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

  bool Claims(std::span<const std::string_view> ancestors, tessaro::XmlPathNote, std::string_view) const override {
    return claims_(ancestors.size() + 1);
  }
  void Begin() override {
    ++passes;
    events.clear();
  }
  void StartElement(std::string_view name, size_t depth) override {
    events.push_back("start " + std::string(name) + " " + std::to_string(depth));
  }
  void EndElement(size_t depth) override { events.push_back("end " + std::to_string(depth)); }
  void TakeElement(const CElement& element) override { events.push_back("take " + Dump(element)); }

  int passes = 0;
  std::vector<std::string> events;

 private:
  ClaimRule claims_;
};

// What the handler must be told, read off the whole tree.
void ExpectedEvents(const CElement& parent, size_t depth, const ClaimRule& claims,
                    std::vector<std::string>& events) {
  for (const CElement child : parent.ChildElements()) {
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
  std::vector<std::string> inputs;
  for (const testing::ParseCase& c : testing::kParseCases) inputs.emplace_back(c.input);
  for (size_t length = 0; length <= testing::kSmallGpx.size(); ++length) {
    inputs.emplace_back(testing::kSmallGpx.substr(0, length));
  }
  inputs.push_back(testing::Utf16(false, u"<a x=\"é\">ñ\r\n<b/></a>"));
  inputs.push_back(testing::Utf16(true, u"<a x=\"é\">ñ\U0001D11E\r\n<b/></a>"));
  inputs.push_back("<?xml version='1.0' encoding='ISO-8859-1'?><a n=\"\xF1\">\xE9</a>");
  // Names no encoding: UTF-8 unless a byte, early or late, shows it is Windows-1252.
  inputs.emplace_back(testing::kWindows1252Gpx);
  inputs.push_back("<a>" + std::string(40, 'x') + "<b>\xC3\xB1</b>" + std::string(40, 'y') + "\xE9</a>");
  inputs.push_back("<a>" + std::string(40, 'x') + "\xE2\x80\x93</a>");
  inputs.push_back("<a>" + std::string(40, 'x') + "\xE2\x80</a>");
  inputs.push_back("<a>x</a>\xE2\x80");
  inputs.push_back("<a>\r\n<b>x\r\ny\rz</b>\r\n<b v=\"&amp;\r\n\">\r\r\n</b></a>\r\n");
  std::mt19937 random(20261212);
  for (int round = 0; round < 100; ++round) inputs.push_back(testing::RandomMarkup(random));
  return inputs;
}

// Windows so small that parts are cut at every byte, so that the window slides through
// elements being built, and the default one.
const XmlStreamWindow kWindows[] = {{1, 1}, {2, 3}, {7, 5}, {16, 16}, {}};

const std::pair<const char*, ClaimRule> kClaimRules[] = {
    {"nothing claimed", [](size_t) { return false; }},
    {"top element claimed", [](size_t depth) { return depth == 1; }},
    {"its children claimed", [](size_t depth) { return depth == 2; }},
};

TEST(XmlStreamTest, HandlerSeesWhatTheWholeTreeHolds) {
  testing::TempFolder folder;
  const std::vector<std::string> inputs = DifferentialInputs();
  for (size_t i = 0; i < inputs.size(); ++i) {
    const auto path = folder.Write("input.xml", inputs[i]);
    CXXMLFile whole(path);
    const XmlParseResult wholeResult = whole.Parse();
    for (const auto& [rule, claims] : kClaimRules) {
      std::vector<std::string> expected;
      ExpectedEvents(whole.Root(), 1, claims, expected);
      for (const XmlStreamWindow& window : kWindows) {
        SCOPED_TRACE("input " + std::to_string(i) + ", " + rule + ", margin " + std::to_string(window.margin));
        RecordingHandler handler(claims);
        std::vector<std::string> messages;
        const XmlParseResult result = StreamXmlFile(path, handler, messages, window);
        EXPECT_EQ(handler.events, expected);
        EXPECT_EQ(messages, whole.Messages());
        EXPECT_EQ(result.succeeded, wholeResult.succeeded);
        EXPECT_EQ(result.offset, wholeResult.offset);
        EXPECT_EQ(result.message, wholeResult.message);
        EXPECT_EQ(result.truncated, wholeResult.truncated);
      }
    }
  }
}

TEST(XmlStreamTest, ShortPartsStreamInOnePassAndALongOneReadsTheWholeFile) {
  testing::TempFolder folder;
  std::string points = "<gpx>\r\n";
  for (int i = 0; i < 2000; ++i) points += "<trkpt lat=\"41." + std::to_string(i) + "\"><ele>5</ele></trkpt>\r\n";
  const std::string longText = "<gpx><desc>" + std::string(5000, 'x') + "</desc></gpx>";
  const struct {
    std::string input;
    int passes;
  } cases[] = {{points + "</gpx>", 1}, {longText, 2}};
  const XmlStreamWindow window{256, 1024};
  for (const auto& c : cases) {
    const auto path = folder.Write("input.xml", c.input);
    RecordingHandler handler([](size_t depth) { return depth == 2; });
    std::vector<std::string> messages;
    EXPECT_TRUE(StreamXmlFile(path, handler, messages, window));
    EXPECT_EQ(handler.passes, c.passes);
    EXPECT_EQ(handler.events.size(), c.passes == 1 ? 2002u : 3u);
  }
}

TEST(XmlStreamTest, MissingFileFails) {
  testing::TempFolder folder;
  RecordingHandler handler([](size_t) { return false; });
  std::vector<std::string> messages{"old"};
  for (const auto& path : {folder / "none.xml", folder.Path()}) {
    const XmlParseResult result = StreamXmlFile(path, handler, messages);
    EXPECT_FALSE(result);
    EXPECT_EQ(messages, std::vector<std::string>{"Error: File not found."});
  }
}

// The kernel's window on our own memory opens as a regular file whose first read fails.
TEST(XmlStreamTest, ReadErrorIsReportedAsOne) {
  const std::filesystem::path unreadable = "/proc/self/mem";
  if (!std::filesystem::is_regular_file(unreadable)) GTEST_SKIP() << "no " << unreadable;
  RecordingHandler handler([](size_t) { return false; });
  std::vector<std::string> messages;
  EXPECT_FALSE(StreamXmlFile(unreadable, handler, messages));
  EXPECT_EQ(messages, std::vector<std::string>{"Error: Read error."});
}

}  // namespace
}  // namespace tessaro
