/*
 * Streams an XML file to a handler, first through a sliding window over the file and, when that
 * pass cannot finish, again with the whole text loaded. Both passes share one tree, which each
 * resets onto its own text. Each pass starts with the handler's Begin, so what the first pass
 * reported can be dropped. An allocation failure in either pass becomes the out-of-memory result,
 * with the messages from before the failure.
 */
#include "formats/XmlStream.h"

#include <new>

#include "formats/XmlParser.h"
#include "formats/XmlSourceText.h"
#include "formats/XmlTextWindow.h"
#include "formats/XmlTree.h"

namespace tessaro {
namespace {

// Through the window; nullopt when the text must be read whole instead.
std::optional<XmlParseResult> StreamThroughWindow(const std::filesystem::path& path,
                                                  XmlStreamHandler& handler,
                                                  std::vector<std::string>& messages,
                                                  const XmlStreamWindow& sizes, XmlTree& tree) {
  XmlTextWindow window(path);
  // When the window cannot open or fill, no whole-text pass is tried: the result is file not
  // found.
  if (!window.IsOpen()) return FailXmlParse(messages, kXmlFileNotFound);
  if (!window.Advance(0, sizes.margin, sizes.block)) return FailXmlParse(messages, kXmlFileNotFound);
  // Only the head, where a declaration can name the encoding, decides whether the text needs
  // converting; such a file is read whole.
  const std::string_view head = window.Text().substr(0, XmlSourceText::kDeclarationReach);
  if (XmlSourceText::NeedsConversion(head)) return std::nullopt;
  handler.Begin();
  tree.Reset(window.Text());
  XmlParser parser(tree, messages, handler, &window, &sizes);
  const XmlParseResult result = parser.Run(XmlSourceText::StartOf(head));
  // A cut pass is thrown away along with its messages, so the whole-text pass reports its own
  // warnings and errors from the start.
  if (!parser.Cut()) return result;
  messages.clear();
  return std::nullopt;
}

XmlParseResult StreamWholeText(const std::filesystem::path& path, XmlStreamHandler& handler,
                               std::vector<std::string>& messages, XmlTree& tree) {
  XmlSourceText source;
  const XmlSourceStatus status = source.Load(path);
  if (status != XmlSourceStatus::Loaded) {
    return FailXmlParse(messages, status == XmlSourceStatus::TooLarge ? kXmlFileTooLarge : kXmlFileNotFound);
  }
  handler.Begin();
  tree.Reset(source.Text());
  // Without a window or sizes the parser has the whole text, and its result is returned as it is.
  return XmlParser(tree, messages, handler, nullptr, nullptr).Run(source.Start());
}

}  // namespace

XmlParseResult StreamXmlFile(const std::filesystem::path& path, XmlStreamHandler& handler,
                             std::vector<std::string>& messages, XmlStreamWindow window) {
  messages.clear();
  try {
    XmlTree tree;
    if (auto streamed = StreamThroughWindow(path, handler, messages, window, tree)) return *streamed;
    return StreamWholeText(path, handler, messages, tree);
  } catch (const std::bad_alloc&) {
    return FailXmlParse(messages, kXmlOutOfMemory);
  }
}

}  // namespace tessaro
