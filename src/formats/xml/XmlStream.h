#pragma once
// Reads an XML file front to back without keeping it: the handler is told of every element
// as it opens and closes, and the elements it claims are built whole, handed over as small
// trees of their own and forgotten. A track reader claims its points, so a file of millions
// of them is read in a few megabytes besides the track itself. The file is parsed on a
// second thread while the handler takes what came before.
//
// The parts are those of CXXMLFile (same forgiving rules, same messages, same elements in
// the same order), so a handler sees what a walk over CXXMLFile's tree would see.

#include <cstddef>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "formats/xml/CXXMLFile.h"
#include "formats/xml/XmlParseResult.h"
#include "formats/xml/XmlPathNote.h"

namespace tessaro {

class CancelToken;

class XmlStreamHandler {
 public:
  // Whether the element `name` is claimed: built with everything in it and handed to
  // TakeElement when it closes, nothing inside it told to StartElement or EndElement.
  // `ancestors` are the names of the elements it lies in, the document's top element first
  // (empty for the top element itself), `parentNote` the note (see Note) of the last of them.
  // Asked on the thread that reads the file, while the other calls come in order on the
  // caller's: it must depend on its arguments alone. A rule that looks along all of
  // `ancestors` costs time in the square of the nesting: keep what it needs in the notes.
  virtual bool Claims(std::span<const std::string_view> ancestors, XmlPathNote parentNote,
                      std::string_view name) const = 0;
  // The note of an unclaimed element `name` whose parent's note is `parentNote`; asked like
  // Claims, and like it depending on its arguments alone.
  virtual XmlPathNote Note(XmlPathNote /*parentNote*/, std::string_view /*name*/) const { return 0; }
  // A pass over the file begins. A file is passed over again, through a wider window, when
  // a part of it (a text, a tag, a comment) is too long for the window, or may run on past
  // the window's end, and whole when it turns out not to be UTF-8: everything said before
  // is to be forgotten.
  virtual void Begin() = 0;
  // An element that is not claimed opens; `depth` is 1 for the document's top element.
  virtual void StartElement(std::string_view name, size_t depth) = 0;
  // The unclaimed element of that depth closes.
  virtual void EndElement(size_t depth) = 0;
  // A claimed element, complete; it and every view it gives are valid only during the call.
  virtual void TakeElement(const CElement& element) = 0;
  // The file ends inside the elements still open (its end was lost): they are closed after
  // this call, a claimed one among them handed over incomplete.
  virtual void CutShort() {}

 protected:
  ~XmlStreamHandler() = default;
};

// How the file is read: the window keeps at least `margin` bytes ahead of the parser and reads
// in blocks of `block` bytes. A part longer than the margin makes another pass with a margin
// of twice what that part was seen to take, so the window holds a few times the longest part
// at most (a part whose end never comes, such as a comment left open, runs to the file's
// end). A file in an encoding that needs converting is read whole from the start, as is one
// that names no encoding once a byte shows that it is not UTF-8.
struct XmlStreamWindow {
  size_t margin = size_t{1} << 20;
  size_t block = size_t{4} << 20;
};

// Streams the file at `path` to `handler`, collecting the warnings and errors in `messages`
// (replaced). The result is CXXMLFile::Parse's for the same file; elements still open at the
// end are closed (and claimed ones handed over) as CXXMLFile closes them, also after an error.
// Once `cancel` is set, the reading stops within a batch of parts and fails with
// kXmlCancelled alone in `messages`. When no second thread can start, the file is parsed on
// the caller's. An exception thrown by the handler leaves this function (after the parsing
// thread has stopped); running out of memory fails with kXmlOutOfMemory.
XmlParseResult StreamXmlFile(const std::filesystem::path& path, XmlStreamHandler& handler,
                             std::vector<std::string>& messages, XmlStreamWindow window = {},
                             const CancelToken* cancel = nullptr);

}  // namespace tessaro
