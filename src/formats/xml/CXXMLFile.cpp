/*
 * Implements the handles over a parsed XML tree and the whole-file parse that fills that tree.
 * CXXMLFile::Parse loads the source text, resets the tree onto it and runs XmlParser. CElement and
 * CElementPart hold only a tree pointer and a node index, and each query walks the flat node
 * array, using SubtreeEnd to jump from a node past everything inside it to its next sibling.
 * Attributes are not stored: each lookup scans the element's start tag again in the source text,
 * starting right after its name.
 */
#include "formats/xml/CXXMLFile.h"

#include <algorithm>
#include <new>
#include <unordered_map>

#include "formats/xml/XmlParser.h"
#include "formats/xml/XmlSyntax.h"

namespace tessaro {
namespace {

// Calls take(span) for every attribute of the start tag of `element`, in file order.
template <typename Take>
void ScanAttributes(const XmlTree& tree, uint32_t element, const std::string_view name, Take take) {
  // The root stands for the whole document and has no start tag to scan.
  if (element == XmlTree::kRoot) return;
  const std::string_view source = tree.Source();
  // The name is a view into the source, so its distance from the source's start plus its length is
  // where the attributes begin.
  XmlStartTagScanner scanner(source, static_cast<size_t>(name.data() - source.data()) + name.size());
  XmlAttributeSpan span;
  while (scanner.Next(span) == XmlTagStep::Attribute) take(span);
}

}  // namespace

XmlPartKind CElementPart::Kind() const {
  // The whitespace folded in front of a node is a text part, whatever kind that node is.
  if (leadingSpace_) return XmlPartKind::Text;
  switch (tree_->Kind(node_)) {
    case XmlNodeKind::Element:
      return XmlPartKind::Element;
    case XmlNodeKind::Comment:
      return XmlPartKind::Comment;
    case XmlNodeKind::Text:
    // Text and section nodes both come out as text parts.
    case XmlNodeKind::Section:
      break;
  }
  return XmlPartKind::Text;
}

std::string_view CElementPart::Text() const {
  return leadingSpace_ ? tree_->LeadingSpace(node_) : tree_->PartText(node_);
}

std::optional<CElement> CElementPart::AsElement() const {
  if (!IsElement()) return std::nullopt;
  return CElement(tree_, node_);
}

std::string_view CElement::LocalName() const { return XmlLocalName(Name()); }

std::optional<std::string_view> CElement::Attribute(std::string_view name) const {
  std::optional<std::string_view> value;
  // A one-name request: FindAttributes overwrites on each match, so the later of two same-named
  // attributes wins.
  FindAttributes({&name, 1}, {&value, 1});
  return value;
}

void CElement::FindAttributes(std::span<const std::string_view> names,
                              std::span<std::optional<std::string_view>> values) const {
  // Each value starts empty, so a name the tag lacks stays nullopt.
  std::fill(values.begin(), values.end(), std::nullopt);
  ScanAttributes(*tree_, node_, Name(), [&](const XmlAttributeSpan& span) {
    for (size_t i = 0; i < names.size(); ++i) {
      if (span.name == names[i]) values[i] = tree_->AttributeValue(span.rawValue);
    }
  });
}

std::vector<XmlAttribute> CElement::Attributes() const {
  std::vector<XmlAttribute> attributes;
  std::unordered_map<std::string_view, size_t> indexByName;
  ScanAttributes(*tree_, node_, Name(), [&](const XmlAttributeSpan& span) {
    const XmlAttribute attribute{span.name, tree_->AttributeValue(span.rawValue)};
    // The map keeps the slot where a name first appeared, so a repeated attribute only replaces
    // the value. For example, a=1 b=2 a=3 gives a=3, b=2.
    const auto [found, added] = indexByName.try_emplace(span.name, attributes.size());
    if (added) {
      attributes.push_back(attribute);
    } else {
      attributes[found->second] = attribute;
    }
  });
  return attributes;
}

std::optional<CElement> CElement::FirstChildElement(std::string_view name) const {
  for (CElement child : ChildElements()) {
    if (child.Name() == name) return child;
  }
  return std::nullopt;
}

std::optional<CElement> CElement::FirstChildElementByLocalName(std::string_view localName) const {
  for (CElement child : ChildElements()) {
    if (child.LocalName() == localName) return child;
  }
  return std::nullopt;
}

std::optional<CElement> CElement::FindDescendantByLocalName(std::string_view localName) const {
  std::optional<CElement> found;
  VisitDescendants([&](const CElement& element) {
    // The check keeps the first match. After it, each false return makes the walk skip every later
    // subtree, so only the top-level siblings that remain are still visited.
    if (!found && element.LocalName() == localName) found = element;
    return !found;
  });
  return found;
}

CXXMLFile::CXXMLFile(std::filesystem::path path) : path_(std::move(path)) {}

XmlParseResult CXXMLFile::Parse(const CancelToken* cancel) {
  messages_.clear();
  // If the load below fails, the previous file is already gone rather than left half-replaced.
  tree_.Reset({});  // the old tree and text go before the new file comes in
  source_ = {};
  try {
    const XmlSourceStatus status = source_.Load(path_);
    if (status != XmlSourceStatus::Loaded) {
      return FailXmlParse(messages_, XmlSourceFailure(status));
    }
    tree_.Reset(source_.Text());
    XmlParser parser(tree_, messages_);
    // With a set token, the run stops soon and fails with kXmlCancelled.
    parser.StopWhen(cancel);
    return parser.Run(source_.Start());
  } catch (const std::bad_alloc&) {
    // After a failed allocation the tree and text are emptied, so Root has no children.
    tree_.Reset({});
    source_ = {};
    return FailXmlParse(messages_, kXmlOutOfMemory);
  }
}

// Whitespace folded before a child always contains whitespace and is never the last part,
// so only the children's own nodes need looking at.
std::string_view CXXMLFile::GetElementText(const CElement& element) {
  const XmlTree& tree = *element.tree_;
  const uint32_t end = tree.SubtreeEnd(element.node_);
  std::string_view text;
  // Stepping by SubtreeEnd moves from child to child and passes over each child element's
  // contents.
  for (uint32_t child = element.node_ + 1; child < end; child = tree.SubtreeEnd(child)) {
    text = tree.PartText(child);
    // The loop stops at the first part with no whitespace. When every part has some, text keeps
    // the last part's text. For example, <ele>12.5</ele> gives "12.5".
    if (!ContainsXmlSpace(text)) break;
  }
  return text;
}

}  // namespace tessaro
