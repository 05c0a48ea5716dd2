#pragma once
// CXXMLFile reads a whole XML file into a tree of parts (elements, texts, comments) for the
// GPX, KML and TCX readers. It is a small, forgiving parser of our own: it does not validate,
// does not know namespaces (a prefixed name such as "gpxtpx:hr" is simply a name; LocalName
// gives "hr"), keeps whitespace-only text between elements as text parts, and collects its
// warnings and errors as texts in a message list instead of stopping the program.
//
// Built for tracks of millions of points: the file is read once into one buffer, the tree
// keeps 8 bytes per part and hands out views into that buffer; nothing walks it recursively.
//
// Parts are handles (CElementPart, CElement): they and every string_view they return stay
// valid as long as their CXXMLFile lives and is not parsed again.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "formats/xml/XmlParseResult.h"
#include "formats/xml/XmlSourceText.h"
#include "formats/xml/XmlTree.h"

namespace tessaro {

class CancelToken;

enum class XmlPartKind { Element, Text, Comment };

struct XmlAttribute {
  std::string_view name;
  std::string_view value;  // entities decoded
};

class CElement;

// One part of the tree: an element, a text or a comment.
class CElementPart {
 public:
  XmlPartKind Kind() const;
  bool IsElement() const { return !leadingSpace_ && tree_->Kind(node_) == XmlNodeKind::Element; }
  // Element: its name. Text: its characters, entities decoded; a CDATA section gives its
  // characters as written ("a<b" for "<![CDATA[a<b]]>"), any other "<![...]>" section
  // everything between "<![" and "]>". Comment: from "!--" up to "-->".
  std::string_view Text() const;
  std::optional<CElement> AsElement() const;

 protected:
  CElementPart(const XmlTree* tree, uint32_t node, bool leadingSpace)
      : tree_(tree), node_(node), leadingSpace_(leadingSpace) {}

  const XmlTree* tree_;
  uint32_t node_;
  // This part is the whitespace text that the tree folded into node_, right before it.
  bool leadingSpace_;

  friend class XmlChildIterator;
};

// The parts of an element in order, whitespace texts included.
class XmlChildIterator {
 public:
  using value_type = CElementPart;
  using difference_type = std::ptrdiff_t;

  XmlChildIterator() = default;
  XmlChildIterator(const XmlTree* tree, uint32_t node, uint32_t end)
      : tree_(tree), node_(node), end_(end), leadingSpace_(node < end && tree->HasLeadingSpace(node)) {}

  CElementPart operator*() const { return {tree_, node_, leadingSpace_}; }
  XmlChildIterator& operator++() {
    if (leadingSpace_) {
      leadingSpace_ = false;
    } else {
      node_ = tree_->SubtreeEnd(node_);
      leadingSpace_ = node_ < end_ && tree_->HasLeadingSpace(node_);
    }
    return *this;
  }
  XmlChildIterator operator++(int) {
    XmlChildIterator before = *this;
    ++*this;
    return before;
  }
  bool operator==(const XmlChildIterator& other) const {
    return node_ == other.node_ && leadingSpace_ == other.leadingSpace_;
  }

 private:
  const XmlTree* tree_ = nullptr;
  uint32_t node_ = 0;
  uint32_t end_ = 0;
  bool leadingSpace_ = false;
};

// The child elements of an element in order, other parts skipped.
class XmlChildElementIterator {
 public:
  using value_type = CElement;
  using difference_type = std::ptrdiff_t;

  XmlChildElementIterator() = default;
  XmlChildElementIterator(const XmlTree* tree, uint32_t node, uint32_t end)
      : tree_(tree), node_(node), end_(end) {
    SkipOtherParts();
  }

  CElement operator*() const;
  XmlChildElementIterator& operator++() {
    node_ = tree_->SubtreeEnd(node_);
    SkipOtherParts();
    return *this;
  }
  XmlChildElementIterator operator++(int) {
    XmlChildElementIterator before = *this;
    ++*this;
    return before;
  }
  bool operator==(const XmlChildElementIterator& other) const { return node_ == other.node_; }

 private:
  void SkipOtherParts() {
    while (node_ < end_ && tree_->Kind(node_) != XmlNodeKind::Element) ++node_;
  }

  const XmlTree* tree_ = nullptr;
  uint32_t node_ = 0;
  uint32_t end_ = 0;
};

template <typename Iterator>
class XmlRange {
 public:
  XmlRange(Iterator first, Iterator last) : first_(first), last_(last) {}
  Iterator begin() const { return first_; }
  Iterator end() const { return last_; }

 private:
  Iterator first_;
  Iterator last_;
};

class CElement : public CElementPart {
 public:
  std::string_view Name() const { return tree_->PartText(node_); }
  // The name after its namespace prefix: "hr" for "gpxtpx:hr" and for "hr".
  std::string_view LocalName() const;

  // The value of the attribute `name` (the later one when written twice), entities decoded;
  // nothing when the element has no such attribute.
  std::optional<std::string_view> Attribute(std::string_view name) const;
  // Attribute for each of `names` in one pass over the start tag: values[i] for names[i].
  void FindAttributes(std::span<const std::string_view> names,
                      std::span<std::optional<std::string_view>> values) const;
  // Every attribute once, in the order of first appearance, with its later value.
  std::vector<XmlAttribute> Attributes() const;
  size_t AttributeCount() const { return Attributes().size(); }

  XmlRange<XmlChildIterator> Children() const {
    const uint32_t end = tree_->SubtreeEnd(node_);
    return {XmlChildIterator(tree_, node_ + 1, end), XmlChildIterator(tree_, end, end)};
  }
  XmlRange<XmlChildElementIterator> ChildElements() const {
    const uint32_t end = tree_->SubtreeEnd(node_);
    return {XmlChildElementIterator(tree_, node_ + 1, end), XmlChildElementIterator(tree_, end, end)};
  }
  std::optional<CElement> FirstChildElement(std::string_view name) const;
  std::optional<CElement> FirstChildElementByLocalName(std::string_view localName) const;
  // The first element at any depth below this one, in document order, with that local name.
  std::optional<CElement> FindDescendantByLocalName(std::string_view localName) const;

  // Calls visit(CElement) for every element below this one in document order, without
  // recursion; visit returns true to go on into that element's children, false to skip them.
  template <typename Visit>
  void VisitDescendants(Visit visit) const {
    const uint32_t end = tree_->SubtreeEnd(node_);
    for (uint32_t node = node_ + 1; node < end;) {
      if (tree_->Kind(node) != XmlNodeKind::Element) {
        ++node;
        continue;
      }
      node = visit(CElement(tree_, node)) ? node + 1 : tree_->SubtreeEnd(node);
    }
  }

 private:
  CElement(const XmlTree* tree, uint32_t node) : CElementPart(tree, node, false) {}

  friend class CElementPart;
  friend class XmlChildElementIterator;
  friend class CXXMLFile;
  friend class XmlStreamDispatch;
};

inline CElement XmlChildElementIterator::operator*() const { return {tree_, node_}; }

class CXXMLFile {
 public:
  // A tree for the file at `path`; nothing is read yet.
  explicit CXXMLFile(std::filesystem::path path);
  CXXMLFile(const CXXMLFile&) = delete;
  CXXMLFile& operator=(const CXXMLFile&) = delete;

  // Reads and parses the file, replacing any previous tree and messages. False (with the
  // offset and message of the error) on an error; the parts built up to it stay. Files are
  // UTF-8 inside the program whatever their encoding (see XmlSourceText). Once `cancel` is
  // set, parsing stops soon and fails with kXmlCancelled.
  XmlParseResult Parse(const CancelToken* cancel = nullptr);

  // The warnings and errors of the last parse, in the order they arose.
  const std::vector<std::string>& Messages() const { return messages_; }
  // The element "?root?", whose children are the document's top parts (empty before a parse).
  CElement Root() const { return {&tree_, XmlTree::kRoot}; }
  const std::filesystem::path& Path() const { return path_; }
  // The text of the last parse, which the parts' texts are views into (unless entities were
  // decoded in them): a text that ends where this ends was cut by the file's end.
  std::string_view Text() const { return source_.Text(); }

  // The one value an element holds: the text of its first child part that contains no blank,
  // tab, line feed or carriage return (a child element gives its name), else that of its last
  // child part; empty without children. A value with blanks is found when it is the only child.
  static std::string_view GetElementText(const CElement& element);

 private:
  std::filesystem::path path_;
  std::vector<std::string> messages_;
  XmlSourceText source_;
  XmlTree tree_;
};

}  // namespace tessaro
