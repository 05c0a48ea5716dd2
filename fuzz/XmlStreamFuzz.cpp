/*
 * Checks that streamed XML reading agrees with parsing the whole tree. The input is parsed once as
 * a full tree, giving the expected result, messages and event count. It is then streamed twice,
 * through a handler that claims the top element's children and counts what it is told. Any
 * difference calls abort, so the fuzzer reports the input.
 */
#include <cstdlib>
#include <string>
#include <vector>

#include "FuzzInput.h"
#include "formats/xml/CXXMLFile.h"
#include "formats/xml/XmlStream.h"

namespace {

using tessaro::CElement;
using tessaro::CXXMLFile;

// Claims the children of the top element and reads every part of them back.
class TouchingHandler final : public tessaro::XmlStreamHandler {
 public:
  bool Claims(std::span<const std::string_view> ancestors, tessaro::XmlPathNote, std::string_view) const override {
    // Exactly one ancestor, the top element, so only its direct children are claimed.
    return ancestors.size() == 1;
  }
  void Begin() override { events = 0; }
  // Two per started element, matching the two per top element counted from the whole tree.
  void StartElement(std::string_view, size_t) override { events += 2; }
  void EndElement(size_t) override {}
  void TakeElement(const CElement& element) override {
    // One per claimed child, matching the one per grandchild of the root counted below.
    ++events;
    // An explicit stack walks the claimed subtree, so nesting depth does not grow the call stack.
    std::vector<CElement> pending{element};
    while (!pending.empty()) {
      const CElement next = pending.back();
      pending.pop_back();
      (void)next.Attributes();
      (void)CXXMLFile::GetElementText(next);
      for (const auto& part : next.Children()) {
        (void)part.Text();
        if (auto child = part.AsElement()) pending.push_back(*child);
      }
    }
  }
  size_t events = 0;
};

}  // namespace

// The streamed reading must agree with the whole tree: same messages, same result (whether
// cut short included), and as many elements told of.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto path = tessaro::fuzz::WriteInput(data, size, "xml");
  CXXMLFile whole(path);
  const tessaro::XmlParseResult expected = whole.Parse();
  size_t expectedEvents = 0;
  for (const CElement top : whole.Root().ChildElements()) {
    expectedEvents += 2;
    for (const CElement child : top.ChildElements()) {
      (void)child;
      ++expectedEvents;
    }
  }
  // A small explicit window and the default one are both run, so the outcome must not depend on
  // the window.
  for (const tessaro::XmlStreamWindow window : {tessaro::XmlStreamWindow{7, 5}, tessaro::XmlStreamWindow{}}) {
    TouchingHandler handler;
    std::vector<std::string> messages;
    const tessaro::XmlParseResult result = tessaro::StreamXmlFile(path, handler, messages, window);
    // Every field of the result is compared, as well as the messages and the event count.
    if (messages != whole.Messages() || result.succeeded != expected.succeeded ||
        result.offset != expected.offset || result.truncated != expected.truncated ||
        handler.events != expectedEvents) {
      std::abort();
    }
  }
  return 0;
}
