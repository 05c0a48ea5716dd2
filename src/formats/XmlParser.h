#pragma once
// Builds an XmlTree from its source text by the forgiving rules of our XML dialect, without
// recursion (an explicit stack of open elements), so no depth of nesting can exhaust the stack.
// Warnings and errors go to a message list as "Warning at line N: ..." and "Error at line N: ...".

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "formats/XmlParseResult.h"
#include "formats/XmlTree.h"

namespace tessaro {

class XmlParser {
 public:
  XmlParser(XmlTree& tree, std::vector<std::string>& messages);

  // Parses the tree's whole source. On an error the tree keeps the parts built so far.
  XmlParseResult Run();

 private:
  enum class Construct { TagAtEnd, Comment, Section, Instruction, EndTag, StartTag };
  // The text from a position up to the next "<" (end: npos when there is none).
  struct TextRun {
    size_t end;
    bool spaceOnly;
    bool mayNeedDecoding;  // holds an ampersand
  };
  struct OpenElement {
    uint32_t node;
    std::string_view name;
  };

  static TextRun ScanTextRun(std::string_view text, size_t from);

  bool Step(size_t& position);
  Construct Classify(size_t tagStart) const;
  bool TakeText(size_t begin, const TextRun& text, Construct next, bool& leadingSpace);
  bool TakeComment(size_t tagStart, bool leadingSpace, size_t& position);
  bool TakeSection(size_t tagStart, bool leadingSpace, size_t& position);
  bool SkipInstruction(size_t tagStart, size_t& position);
  bool TakeEndTag(size_t tagStart, size_t& position);
  bool TakeStartTag(size_t tagStart, bool leadingSpace, size_t& position);
  bool ReadAttributes(size_t afterName, std::string_view name, size_t& position);
  // Messages are rare: kept out of line so that the hot paths stay small.
  [[gnu::cold]] bool FailAfterSpace(size_t tagStart, bool leadingSpace, std::string_view text);
  bool HasRoom(size_t offset);
  void CloseCurrent();
  void CloseAll();
  uint32_t Offset(std::string_view part) const;

  [[gnu::cold]] void Warn(size_t offset, std::string_view text);
  [[gnu::cold]] bool Fail(size_t offset, std::string_view text);
  std::string Located(std::string_view prefix, size_t offset, std::string_view text);
  size_t LineAt(size_t offset);

  XmlTree& tree_;
  std::vector<std::string>& messages_;
  std::string_view text_;
  std::vector<OpenElement> open_;  // the current element last; empty once the root has closed
  XmlParseResult result_;
  size_t countedOffset_ = 0;  // line numbers are counted forward from here
  size_t countedLine_ = 1;
};

}  // namespace tessaro
