#pragma once
// Reads an XML file front to back without keeping it: the handler is told of every element
// as it opens and closes, and the elements it claims are built whole, handed over as small
// trees of their own and forgotten. A track reader claims its points, so a file of millions
// of them is read in a few megabytes besides the track itself.
//
// The parts are those of CXXMLFile (same forgiving rules, same messages, same elements in
// the same order), so a handler sees what a walk over CXXMLFile's tree would see.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "formats/CXXMLFile.h"
#include "formats/XmlParseResult.h"

namespace tessaro {

class XmlStreamHandler {
 public:
  // A pass over the file begins. A file is passed over twice when a part of it (a text, a
  // tag, a comment) is too long for the window: everything said before is to be forgotten.
  virtual void Begin() = 0;
  // An element opens outside any claimed one; `depth` is 1 for the document's top element.
  // True claims it: it is built with everything in it and handed to TakeElement when it
  // closes, and nothing inside it is told to StartElement or EndElement.
  virtual bool StartElement(std::string_view name, size_t depth) = 0;
  // The element of that depth that StartElement did not claim closes.
  virtual void EndElement(size_t depth) = 0;
  // A claimed element, complete; it and every view it gives are valid only during the call.
  virtual void TakeElement(const CElement& element) = 0;

 protected:
  ~XmlStreamHandler() = default;
};

// How the file is read: the window keeps at least `margin` bytes ahead of the parser and reads
// in blocks of `block` bytes. A part longer than the margin, or an error before the window has
// reached the file's end, makes a second pass that reads the whole file at once (and a file
// in an encoding that needs converting is read that way from the start).
struct XmlStreamWindow {
  size_t margin = size_t{1} << 20;
  size_t block = size_t{4} << 20;
};

// Streams the file at `path` to `handler`, collecting the warnings and errors in `messages`
// (replaced). The result is CXXMLFile::Parse's for the same file; elements still open at the
// end are closed (and claimed ones handed over) as CXXMLFile closes them, also after an error.
XmlParseResult StreamXmlFile(const std::filesystem::path& path, XmlStreamHandler& handler,
                             std::vector<std::string>& messages, XmlStreamWindow window = {});

}  // namespace tessaro
