#pragma once
// Storage of a parsed XML tree, built for large tracks: every part is one 8-byte node (its
// position in the source text and its kind), stored in document order, so an element's
// descendants are exactly the nodes that follow it up to its subtree's end. Names, texts and
// attributes are read back from the source text when asked for; only texts and attribute
// values that entities change get stored, decoded, in an arena. A whitespace-only text right
// before an element, comment or section costs no node at all: it is a flag on that node.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace tessaro {

enum class XmlNodeKind : uint32_t { Element = 0, Text = 1, Comment = 2, Section = 3 };

class XmlTree {
 public:
  static constexpr uint32_t kRoot = 0;
  static constexpr std::string_view kRootName = "?root?";
  static constexpr uint32_t kMaxNodes = (1u << 29) - 1;

  XmlTree();
  XmlTree(const XmlTree&) = delete;
  XmlTree& operator=(const XmlTree&) = delete;

  // Drops every part but an empty root, frees their storage and takes `source` (which must
  // outlive the tree's use) as the text.
  void Reset(std::string_view source);
  // Drops every part but an empty root and keeps the storage, for the next subtree of a
  // streamed file.
  void Clear();
  // Appends a copy of the subtree of `node` in `other` as the last child of the root, its
  // positions moved by `shift` (its text is copied elsewhere by the caller); returns the copy.
  uint32_t AppendSubtree(const XmlTree& other, uint32_t node, int64_t shift);
  // Takes `source` as the text without moving any part.
  void SetSource(std::string_view source) { source_ = source; }
  // The text has lost its first `shift` bytes and is now `source`: every part moves with it.
  // No part may start in the lost bytes.
  void Rebase(std::string_view source, uint32_t shift);
  std::string_view Source() const { return source_; }

  // Building, in document order. Positions are offsets in Source(); a node's leading space is
  // the whitespace that ends right at its position.
  bool IsFull() const { return count_ >= kMaxNodes; }
  uint32_t AddElement(uint32_t tagStart, bool leadingSpace) {
    return AddNode(tagStart, XmlNodeKind::Element, leadingSpace ? kLeadingSpaceBit : 0);
  }
  // Every node added since `element` belongs to its subtree.
  void CloseElement(uint32_t element) {
    uint32_t& info = At(element).info;
    info = (info & ~kSizeMask) | (count_ - element);
  }
  // A text of `length` bytes; readers find its end without looking for it again.
  void AddText(uint32_t textStart, size_t length, bool decoded) {
    const uint32_t knownLength = length < kTextLengthMask ? static_cast<uint32_t>(length) + 1 : 0;
    AddNode(textStart, XmlNodeKind::Text, (decoded ? kDecodedBit : 0) | knownLength);
  }
  void AddComment(uint32_t tagStart, bool leadingSpace) {
    AddNode(tagStart, XmlNodeKind::Comment, leadingSpace ? kLeadingSpaceBit : 0);
  }
  void AddSection(uint32_t tagStart, bool leadingSpace) {
    AddNode(tagStart, XmlNodeKind::Section, leadingSpace ? kLeadingSpaceBit : 0);
  }
  // Keeps the decoded form of `raw` (which starts at `position`) when decoding changes it;
  // returns whether it did.
  bool StoreDecoded(uint32_t position, std::string_view raw, bool attributeValue);

  // Reading.
  XmlNodeKind Kind(uint32_t node) const { return static_cast<XmlNodeKind>(At(node).info >> kKindShift); }
  // Where the part starts in the source: an element's or comment's "<", a text's first byte.
  uint32_t Position(uint32_t node) const { return At(node).position; }
  bool HasLeadingSpace(uint32_t node) const { return (At(node).info & kLeadingSpaceBit) != 0; }
  // One past the last node of the subtree of `node`: its next sibling when it has one.
  uint32_t SubtreeEnd(uint32_t node) const {
    const uint32_t info = At(node).info;
    return node + (static_cast<XmlNodeKind>(info >> kKindShift) == XmlNodeKind::Element
                       ? (info & kSizeMask)
                       : 1);
  }
  // Element: its name; text and section: its characters; comment: from "!--" to before "-->".
  std::string_view PartText(uint32_t node) const;
  std::string_view LeadingSpace(uint32_t node) const;
  // The stored decoded form of the attribute value `raw` (a view into Source()), else `raw`.
  std::string_view AttributeValue(std::string_view raw) const;

 private:
  struct Node {
    uint32_t position;
    uint32_t info;  // kind, leading-space flag, then the subtree size or the decoded flag
                    // and the length
  };
  struct Decoded {
    uint32_t position;
    uint32_t length;
    const char* data;
  };

  static constexpr uint32_t kKindShift = 30;
  static constexpr uint32_t kLeadingSpaceBit = 1u << 29;
  static constexpr uint32_t kDecodedBit = 1u << 28;
  static constexpr uint32_t kSizeMask = kLeadingSpaceBit - 1;
  // A text's length + 1, or 0 for one too long to note.
  static constexpr uint32_t kTextLengthMask = kDecodedBit - 1;
  static constexpr uint32_t kChunkBits = 18;  // 2 MiB of nodes
  static constexpr uint32_t kChunkSize = 1u << kChunkBits;
  static constexpr uint32_t kChunkMask = kChunkSize - 1;
  static constexpr size_t kArenaBlockSize = 1u << 16;

  const Node& At(uint32_t node) const { return chunks_[node >> kChunkBits][node & kChunkMask]; }
  Node& At(uint32_t node) { return chunks_[node >> kChunkBits][node & kChunkMask]; }
  uint32_t AddNode(uint32_t position, XmlNodeKind kind, uint32_t flags) {
    if ((count_ & kChunkMask) == 0) AddChunk();
    At(count_) = {position, static_cast<uint32_t>(kind) << kKindShift | flags};
    return count_++;
  }
  void AddChunk();
  std::string_view DecodedAt(uint32_t position) const;
  char* ReserveArena(size_t size);

  std::string_view source_;
  // Fixed-size chunks: the tree grows without ever moving (and so doubling) its nodes.
  std::vector<std::unique_ptr<Node[]>> chunks_;
  uint32_t count_ = 0;
  std::vector<Decoded> decoded_;  // sorted by position, as the parser adds them
  std::vector<std::unique_ptr<char[]>> arenaBlocks_;
  char* arenaFree_ = nullptr;
  size_t arenaRoom_ = 0;
};

}  // namespace tessaro
