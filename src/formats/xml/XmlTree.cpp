/*
 * Builds and reads the node storage declared in XmlTree.h. Reset and Clear leave a lone root as
 * node 0, the parser's Add calls append nodes, and CloseElement records subtree sizes.
 * StoreDecoded keeps entity-decoded text in arena blocks, indexed by source position in decoded_.
 * The readers rebuild names, texts and comments from the source on demand, looking in decoded_
 * only when a node or value was flagged as decoded.
 */
#include "formats/xml/XmlTree.h"

#include <algorithm>
#include <cstring>

#include "formats/xml/XmlSyntax.h"

namespace tessaro {

XmlTree::XmlTree() { Reset({}); }

void XmlTree::Reset(std::string_view source) {
  source_ = source;
  chunks_.clear();
  count_ = 0;
  decoded_ = {};
  arenaBlocks_.clear();
  arenaFree_ = nullptr;
  arenaRoom_ = 0;
  // The root sits at position 0 with a subtree size of 1, covering only itself until
  // CloseElement(kRoot) widens it, so kRoot stays valid after every reset.
  AddNode(0, XmlNodeKind::Element, 1);
}

void XmlTree::Clear() {
  chunks_.resize(1);
  count_ = 0;
  decoded_.clear();
  // Keeps at most the first arena block and hands out all of its room again; the decoded texts it
  // held are forgotten along with decoded_.
  arenaBlocks_.resize(std::min<size_t>(arenaBlocks_.size(), 1));
  arenaFree_ = arenaBlocks_.empty() ? nullptr : arenaBlocks_.front().get();
  arenaRoom_ = arenaBlocks_.empty() ? 0 : kArenaBlockSize;
  AddNode(0, XmlNodeKind::Element, 1);
}

uint32_t XmlTree::AppendSubtree(const XmlTree& other, uint32_t node, int64_t shift) {
  const uint32_t copy = count_;
  const uint32_t end = other.SubtreeEnd(node);
  auto moved = [shift](uint32_t position) { return static_cast<uint32_t>(position + shift); };
  // Nodes are copied in order with their info bits unchanged, so element sizes, which count nodes
  // relative to the element itself, still hold in the copy.
  for (uint32_t part = node; part < end; ++part) {
    const Node& original = other.At(part);
    const uint32_t info = original.info;
    AddNode(moved(original.position), static_cast<XmlNodeKind>(info >> kKindShift), info & ~(3u << kKindShift));
  }
  // The subtree's decoded values lie in [first, last), where last is the position of the node
  // after the subtree, or UINT32_MAX when the subtree runs to the end of `other`. DecodedAt's
  // binary search relies on these entries landing after every entry already stored.
  const uint32_t first = other.At(node).position, last = end < other.count_ ? other.At(end).position : UINT32_MAX;
  for (const Decoded& decoded : other.decoded_) {
    if (decoded.position < first || decoded.position >= last) continue;
    char* out = ReserveArena(decoded.length);
    std::memcpy(out, decoded.data, decoded.length);
    arenaFree_ += decoded.length;
    arenaRoom_ -= decoded.length;
    decoded_.push_back({moved(decoded.position), decoded.length, out});
  }
  // Widens the root's size so the new copy becomes its last child.
  CloseElement(kRoot);
  return copy;
}

void XmlTree::Rebase(std::string_view source, uint32_t shift) {
  source_ = source;
  // Starts after the root, whose position is 0 and would wrap if shifted; for example, with shift
  // 1000 a node at 1200 moves to 200.
  for (uint32_t node = kRoot + 1; node < count_; ++node) At(node).position -= shift;
  for (Decoded& decoded : decoded_) decoded.position -= shift;
}

void XmlTree::AddChunk() { chunks_.push_back(std::make_unique_for_overwrite<Node[]>(kChunkSize)); }

// Only reserves room; the caller commits the bytes it actually uses. A larger request gets a block
// of its own size, and whatever was left in the previous block is abandoned.
char* XmlTree::ReserveArena(size_t size) {
  if (size > arenaRoom_) {
    arenaRoom_ = std::max(size, kArenaBlockSize);
    arenaBlocks_.push_back(std::make_unique_for_overwrite<char[]>(arenaRoom_));
    arenaFree_ = arenaBlocks_.back().get();
  }
  return arenaFree_;
}

bool XmlTree::StoreDecoded(uint32_t position, std::string_view raw, bool attributeValue) {
  char* out = ReserveArena(raw.size());
  const size_t length = DecodeXml(raw, attributeValue, out);
  // An unchanged result is not committed, so the next reservation reuses the bytes. "&amp;"
  // reserves 5 bytes and commits 1.
  if (length == raw.size() && std::memcmp(out, raw.data(), length) == 0) return false;
  arenaFree_ += length;
  arenaRoom_ -= length;
  decoded_.push_back({position, static_cast<uint32_t>(length), out});
  return true;
}

std::string_view XmlTree::DecodedAt(uint32_t position) const {
  const auto found = std::lower_bound(decoded_.begin(), decoded_.end(), position,
                                      [](const Decoded& d, uint32_t p) { return d.position < p; });
  // Returns an empty view with a null data pointer when nothing is stored; AttributeValue tests
  // for that null.
  if (found == decoded_.end() || found->position != position) return {};
  return {found->data, found->length};
}

std::string_view XmlTree::PartText(uint32_t node) const {
  const Node& part = At(node);
  const std::string_view source = Source();
  switch (static_cast<XmlNodeKind>(part.info >> kKindShift)) {
    case XmlNodeKind::Element: {
      std::string_view name = kRootName;
      if (node != kRoot) ScanElementName(source, part.position, name);
      return name;
    }
    case XmlNodeKind::Text:
      if ((part.info & kDecodedBit) != 0) return DecodedAt(part.position);
      // The length is stored plus one, so 0 can mean unknown: a 5-byte text is stored as 6. An
      // unknown text runs to the next "<" or to the end of the source.
      if (const uint32_t known = part.info & kTextLengthMask; known != 0) {
        return source.substr(part.position, known - 1);
      }
      return source.substr(part.position, std::min(FindXmlByte(source, part.position, '<'), source.size()) - part.position);
    case XmlNodeKind::Comment: {
      // The parser only made comments that close.
      const size_t close = std::min(FindXmlCommentClose(source, part.position), source.size());
      // The position is the comment's "<", so the +1 starts the text at "!--".
      return source.substr(part.position + 1, close - part.position - 1);
    }
    case XmlNodeKind::Section:
      break;
  }
  // The parser only made section nodes that close.
  const XmlSectionSpan section = FindXmlSection(source, part.position).value_or(XmlSectionSpan{});
  return source.substr(section.textBegin, section.textEnd - section.textBegin);
}

std::string_view XmlTree::LeadingSpace(uint32_t node) const {
  const std::string_view source = Source();
  const size_t end = At(node).position;
  size_t begin = end;
  while (begin > 0 && IsXmlSpace(source[begin - 1])) --begin;
  return source.substr(begin, end - begin);
}

// `raw` must point into Source(), because its offset there is the key of the stored value; the
// quick check avoids the search for plain values.
std::string_view XmlTree::AttributeValue(std::string_view raw) const {
  if (!MayNeedXmlDecoding(raw, true)) return raw;
  const std::string_view decoded = DecodedAt(static_cast<uint32_t>(raw.data() - Source().data()));
  return decoded.data() != nullptr ? decoded : raw;
}

}  // namespace tessaro
