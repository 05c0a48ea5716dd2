#pragma once
// Builds an XmlTree from its source text by the forgiving rules of our XML dialect, without
// recursion (an explicit stack of open elements), so no depth of nesting can exhaust the stack.
// Warnings and errors go to a message list as "Warning at line N: ..." and "Error at line N: ...".
//
// Streaming, the same rules build only the elements a handler claims, one at a time, and tell
// it of the others; the text may then come through a window that drops what lies behind.

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "base/CancelPoll.h"
#include "formats/xml/XmlParseResult.h"
#include "formats/xml/XmlPathNote.h"
#include "formats/xml/XmlTree.h"

namespace tessaro {

class XmlStreamHandler;
class XmlTextWindow;
struct XmlStreamWindow;

// Where a streaming parser sends what it finds, in document order.
class XmlStreamEvents {
 public:
  virtual void Start(std::string_view name, size_t depth) = 0;
  virtual void End(size_t depth) = 0;
  // A claimed element, complete in `tree`, its text from its "<" up to offset `end` of the
  // tree's source; the tree is cleared for the next one afterwards.
  virtual void Take(const XmlTree& tree, uint32_t element, size_t end) = 0;
  // The text ends inside elements still open: they close now, incomplete.
  virtual void CutShort() = 0;

 protected:
  ~XmlStreamEvents() = default;
};

class XmlParser {
 public:
  // Builds the whole tree of the tree's source.
  XmlParser(XmlTree& tree, std::vector<std::string>& messages);
  // Streams: `claims` says which elements to build, `events` hears of everything. The text is
  // the tree's source, or comes through `window` (whose current text the tree's source must
  // be) as `sizes` say.
  XmlParser(XmlTree& tree, std::vector<std::string>& messages, const XmlStreamHandler& claims,
            XmlStreamEvents& events, XmlTextWindow* window, const XmlStreamWindow* sizes);

  // Makes Run stop soon after `cancel` is set, failing with kXmlCancelled and closing
  // nothing.
  void StopWhen(const CancelToken* cancel) { cancel_ = CancelPoll(cancel); }

  // Parses from offset `start` to the end. On an error the tree keeps the parts built so far.
  XmlParseResult Run(size_t start);
  // True when a streamed run stopped at a part that the window's end may have cut short
  // (one longer than the margin, or one whose end the rest of the file may still bring).
  // Nothing was closed then, and the run has to be made again with a margin above CutReach;
  // or, when the window found the file not to be UTF-8, over the whole text converted.
  bool Cut() const { return cut_; }
  // After a cut: the bytes from the start of the part cut short to the window's end.
  size_t CutReach() const { return cutReach_; }

 private:
  enum class Construct { TagAtEnd, Comment, Section, Doctype, Instruction, EndTag, StartTag };
  // The text from a position up to the next "<" (end: npos when there is none).
  struct TextRun {
    size_t end;
    bool spaceOnly;
    bool mayNeedDecoding;  // holds an ampersand
  };
  struct OpenElement {
    uint32_t node;          // kUnbuilt for an element streamed past the handler
    std::string_view name;  // into the text, or into outerNames_ when unbuilt
  };
  static constexpr uint32_t kUnbuilt = UINT32_MAX;
  static constexpr size_t kNoClaim = SIZE_MAX;

  static TextRun ScanTextRun(std::string_view text, size_t from);

  bool HasTextAt(size_t& position);
  bool Slide(size_t& position);
  bool Building() const { return claims_ == nullptr || claim_ != kNoClaim; }
  OpenElement Open(size_t tagStart, bool leadingSpace, std::string_view name);
  bool Step(size_t& position);
  Construct Classify(size_t tagStart) const;
  bool TakeText(size_t begin, const TextRun& text, Construct next, bool& leadingSpace);
  bool TakeComment(size_t tagStart, bool leadingSpace, size_t& position);
  bool TakeSection(size_t tagStart, bool leadingSpace, size_t& position);
  bool SkipInstruction(size_t tagStart, size_t& position);
  bool SkipDoctype(size_t tagStart, size_t& position);
  bool TakeEndTag(size_t tagStart, size_t& position);
  bool TakeStartTag(size_t tagStart, bool leadingSpace, size_t& position);
  bool ReadAttributes(size_t afterName, std::string_view name, size_t& position);
  // Messages are rare: kept out of line so that the hot paths stay small.
  [[gnu::cold]] bool FailAfterSpace(size_t tagStart, bool leadingSpace, std::string_view text);
  // An error because the text ends inside a part.
  [[gnu::cold]] bool FailCut(size_t offset, std::string_view text);
  bool HasRoom(size_t offset);
  // `end`: the offset just after what closes it.
  void CloseCurrent(size_t end);
  void CloseAll();
  uint32_t Offset(std::string_view part) const;

  [[gnu::cold]] void Warn(size_t offset, std::string_view text);
  [[gnu::cold]] bool Fail(size_t offset, std::string_view text);
  [[gnu::cold]] void MarkCut();
  std::string Located(std::string_view prefix, size_t offset, std::string_view text);
  size_t LineAt(size_t offset);

  XmlTree& tree_;
  std::vector<std::string>& messages_;
  const XmlStreamHandler* claims_ = nullptr;
  XmlStreamEvents* events_ = nullptr;
  XmlTextWindow* window_ = nullptr;
  const XmlStreamWindow* sizes_ = nullptr;
  std::string_view text_;
  std::vector<OpenElement> open_;  // the current element last; empty once the root has closed
  std::deque<std::string> outerNames_;  // of the unbuilt open elements, in order
  std::vector<std::string_view> outerPath_;  // views of outerNames_
  std::vector<XmlPathNote> outerNotes_;      // the handler's notes on them
  size_t claim_ = kNoClaim;             // index in open_ of the element being built to hand over
  size_t claimStart_ = 0;               // its "<"
  CancelPoll cancel_{nullptr};
  XmlParseResult result_;
  size_t stepStart_ = 0;  // where the current step began in the text
  bool cut_ = false;
  size_t cutReach_ = 0;
  size_t windowLine_ = 1;     // the line the text starts on
  size_t countedOffset_ = 0;  // line numbers are counted forward from here
  size_t countedLine_ = 1;
};

}  // namespace tessaro
