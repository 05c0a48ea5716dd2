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

  bool Step(size_t& position);
  Construct Classify(size_t tagStart) const;
  bool TakeText(size_t begin, size_t end, Construct next, bool& leadingSpace);
  bool TakeComment(size_t tagStart, bool leadingSpace, size_t& position);
  bool TakeSection(size_t tagStart, bool leadingSpace, size_t& position);
  bool SkipInstruction(size_t tagStart, size_t& position);
  bool TakeEndTag(size_t tagStart, size_t& position);
  bool TakeStartTag(size_t tagStart, bool leadingSpace, size_t& position);
  bool ReadAttributes(size_t afterName, std::string_view name, size_t& position);
  bool FailAfterSpace(size_t tagStart, bool leadingSpace, std::string_view text);
  bool HasRoom(size_t offset);
  void CloseCurrent();
  void CloseAll();
  uint32_t Offset(std::string_view part) const;

  void Warn(size_t offset, std::string_view text);
  bool Fail(size_t offset, std::string_view text);
  std::string Located(std::string_view prefix, size_t offset, std::string_view text);
  size_t LineAt(size_t offset);

  XmlTree& tree_;
  std::vector<std::string>& messages_;
  std::string_view text_;
  struct OpenElement {
    uint32_t node;
    std::string_view name;
  };

  std::vector<OpenElement> open_;  // the current element last; empty once the root has closed
  XmlParseResult result_;
  size_t countedOffset_ = 0;  // line numbers are counted forward from here
  size_t countedLine_ = 1;
};

}  // namespace tessaro
