#include "formats/xml/XmlParser.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstring>

#include "formats/xml/XmlBlock16.h"
#include "formats/xml/XmlStream.h"
#include "formats/xml/XmlSourceText.h"
#include "formats/xml/XmlSyntax.h"
#include "formats/xml/XmlTextWindow.h"

namespace tessaro {
namespace {

constexpr std::string_view kErrorPrefix = "Error at line ";
constexpr std::string_view kWarningPrefix = "Warning at line ";
constexpr std::string_view kTextBeforeEnd = ": There's some text before EOF, ignoring.";
constexpr std::string_view kTextWithoutTag =
    ": No tag active but text found, must be at the start, ignoring.";
constexpr std::string_view kPartWithoutTag = ": No tag active but text found, ignoring.";
constexpr std::string_view kTagAtEnd = ": Tag started buf EOF found.";
constexpr std::string_view kCommentUnclosed = ": Comment tag unclosed.";
constexpr std::string_view kInstructionUnclosed = ": Tag <? unclosed.";
constexpr std::string_view kTagUnclosed = ": Tag unclosed.";
constexpr std::string_view kClosingWithoutTag = ": Closing tag when no tag???.";
constexpr std::string_view kClosingDiffers = ": Closing tag differs from open tag.";
constexpr std::string_view kUnexpectedEnd = ": Unspected EOF.";
constexpr std::string_view kBadValueForm = ": Unspected value form.";
constexpr std::string_view kTooManyParts = ": Too many parts.";
constexpr std::string_view kReadError = ": Read error.";
constexpr std::string_view kPartTooLarge = ": Part too large.";

constexpr std::string_view kCommentOpen = "!--";
constexpr std::string_view kSectionOpen = "![";
constexpr std::string_view kInstructionClose = "?>";
// Elements that HTML habit writes without an end tag; compared in lower case.
constexpr std::array<std::string_view, 1> kEmptyElements = {"br"};

bool IsEmptyElement(std::string_view name) {
  for (std::string_view empty : kEmptyElements) {
    if (name.size() != empty.size()) continue;
    bool same = true;
    for (size_t i = 0; i < name.size() && same; ++i) {
      const char c = name[i] >= 'A' && name[i] <= 'Z' ? static_cast<char>(name[i] - 'A' + 'a') : name[i];
      same = c == empty[i];
    }
    if (same) return true;
  }
  return false;
}

// Counts in blocks of at most 255 bytes, so that the compiler can count in vector bytes:
// the text may be hundreds of megabytes long.
size_t CountLineFeeds(std::string_view text) {
  size_t count = 0;
  for (size_t block = 0; block < text.size(); block += 255) {
    const size_t end = std::min(text.size(), block + 255);
    unsigned char inBlock = 0;
    for (size_t i = block; i < end; ++i) inBlock = static_cast<unsigned char>(inBlock + (text[i] == '\n'));
    count += inBlock;
  }
  return count;
}

}  // namespace

XmlParser::XmlParser(XmlTree& tree, std::vector<std::string>& messages)
    : tree_(tree), messages_(messages), text_(tree.Source()), open_{{XmlTree::kRoot, XmlTree::kRootName}} {}

XmlParser::XmlParser(XmlTree& tree, std::vector<std::string>& messages,
                     const XmlStreamHandler& claims, XmlStreamEvents& events,
                     XmlTextWindow* window, const XmlStreamWindow* sizes)
    : XmlParser(tree, messages) {
  claims_ = &claims;
  events_ = &events;
  window_ = window;
  sizes_ = sizes;
}

XmlParseResult XmlParser::Run(size_t start) {
  size_t position = start;
  bool going = true;
  while (going && HasTextAt(position)) {
    if (cancel_.Cancelled()) {
      messages_.clear();
      return FailXmlParse(messages_, kXmlCancelled);
    }
    stepStart_ = position;
    going = Step(position);
  }
  if (!cut_) CloseAll();
  return result_;
}

// Through a window, reads on whenever less than the margin is left, so that a part shorter
// than the margin is always whole when its step begins.
bool XmlParser::HasTextAt(size_t& position) {
  if (window_ != nullptr && !window_->AtEnd() && text_.size() - position < sizes_->margin &&
      !Slide(position)) {
    return false;
  }
  return position < text_.size();
}

// Drops the text before `position`, or before the element being built, and reads on.
bool XmlParser::Slide(size_t& position) {
  const size_t keep = claim_ != kNoClaim ? claimStart_ : position;
  LineAt(keep);
  windowLine_ = countedLine_;
  countedOffset_ = 0;
  const char* const before = text_.data();
  const bool read = window_->Advance(keep, sizes_->margin, sizes_->block);
  const std::string_view text = window_->Text();
  const auto shift = static_cast<uint32_t>(keep);
  tree_.Rebase(text, shift);
  if (claim_ != kNoClaim) {
    claimStart_ -= keep;
    for (size_t i = claim_; i < open_.size(); ++i) {
      const std::string_view name = open_[i].name;
      open_[i].name = text.substr(static_cast<size_t>(name.data() - before) - keep, name.size());
    }
  }
  text_ = text;
  position -= keep;
  if (!read) return Fail(position, kReadError);
  // The file is Windows-1252 after all: it is to be read again, converted.
  if (window_->NotUtf8()) {
    cut_ = true;
    return false;
  }
  // Positions in the tree are 32-bit.
  return text_.size() <= XmlSourceText::kMaxSize || Fail(position, kPartTooLarge);
}

// Looks at every byte once: the text between tags is most of a track file.
XmlParser::TextRun XmlParser::ScanTextRun(std::string_view text, size_t from) {
  // Most runs (indentation, a number) end within one block.
  if (text.size() - from >= XmlBlock16::kSize) {
    const XmlBlock16 block(text.data() + from);
    if (const uint32_t tags = block.Equal('<')) {
      const int end = std::countr_zero(tags);
      const uint32_t before = (1u << end) - 1;
      return {from + static_cast<size_t>(end), (block.Spaces() & before) == before,
              (block.Equal('&') & before) != 0};
    }
  }
  constexpr size_t kShortReach = 32;
  size_t i = SkipXmlSpace(text, from);
  if (i < text.size() && text[i] == '<') return {i, true, false};
  bool ampersand = false;
  for (const size_t shortEnd = std::min(text.size(), i + kShortReach); i < shortEnd; ++i) {
    if (text[i] == '<') return {i, false, ampersand};
    ampersand = ampersand || text[i] == '&';
  }
  const size_t end = FindXmlByte(text, i, '<');
  const size_t searched = std::min(end, text.size());
  ampersand = ampersand || std::memchr(text.data() + i, '&', searched - i) != nullptr;
  return {end, false, ampersand};
}

// Takes the text up to the next "<" and the construct that starts there; false on an error.
bool XmlParser::Step(size_t& position) {
  const TextRun text = ScanTextRun(text_, position);
  const size_t tagStart = text.end;
  if (tagStart == std::string_view::npos) {
    MarkCut();
    // Inside an element the file's end cut it short: its text so far is kept, like the rest.
    bool leadingSpace = false;
    if (!cut_ && open_.size() > 1 &&
        !TakeText(position, {text_.size(), false, text.mayNeedDecoding}, Construct::TagAtEnd, leadingSpace)) {
      return false;
    }
    Warn(position, kTextBeforeEnd);
    position = text_.size();
    return !cut_;
  }
  const Construct construct = Classify(tagStart);
  bool leadingSpace = false;
  if (tagStart > position && !TakeText(position, text, construct, leadingSpace)) return false;
  switch (construct) {
    case Construct::TagAtEnd:
      return FailCut(tagStart, kTagAtEnd);
    case Construct::Comment:
      return TakeComment(tagStart, leadingSpace, position);
    case Construct::Section:
      return TakeSection(tagStart, leadingSpace, position);
    case Construct::Doctype:
      return SkipDoctype(tagStart, position);
    case Construct::Instruction:
      return SkipInstruction(tagStart, position);
    case Construct::EndTag:
      return TakeEndTag(tagStart, position);
    case Construct::StartTag:
      break;
  }
  return TakeStartTag(tagStart, leadingSpace, position);
}

XmlParser::Construct XmlParser::Classify(size_t tagStart) const {
  if (tagStart + 1 >= text_.size()) return Construct::TagAtEnd;
  switch (text_[tagStart + 1]) {
    case '/':
      return Construct::EndTag;
    case '?':
      return Construct::Instruction;
    case '!': {
      const std::string_view rest = text_.substr(tagStart + 1);
      if (rest.starts_with(kCommentOpen)) return Construct::Comment;
      if (rest.starts_with(kSectionOpen)) return Construct::Section;
      if (IsXmlDoctype(text_, tagStart)) return Construct::Doctype;
      break;
    }
    default:
      break;
  }
  return Construct::StartTag;
}

// Whitespace alone right before a part that gets a node is folded into that node's flag.
bool XmlParser::TakeText(size_t begin, const TextRun& text, Construct next, bool& leadingSpace) {
  if (open_.empty()) {
    Warn(begin, kTextWithoutTag);
    return true;
  }
  if (text.spaceOnly &&
      (next == Construct::Comment || next == Construct::Section || next == Construct::StartTag)) {
    leadingSpace = true;
    return true;
  }
  if (!Building()) return true;
  if (!HasRoom(begin)) return false;
  const std::string_view raw = text_.substr(begin, text.end - begin);
  const bool decoded = text.mayNeedDecoding && tree_.StoreDecoded(Offset(raw), raw, false);
  tree_.AddText(Offset(raw), raw.size(), decoded);
  return true;
}

bool XmlParser::TakeComment(size_t tagStart, bool leadingSpace, size_t& position) {
  const size_t close = FindXmlCommentClose(text_, tagStart);
  if (close == std::string_view::npos) return FailAfterSpace(tagStart, leadingSpace, kCommentUnclosed);
  if (open_.empty()) {
    Warn(tagStart, kPartWithoutTag);
  } else if (Building()) {
    if (!HasRoom(tagStart)) return false;
    tree_.AddComment(static_cast<uint32_t>(tagStart), leadingSpace);
  }
  position = close + kXmlCommentClose.size();
  return true;
}

// "<![CDATA[...]]>" and the like: their characters taken as they are.
bool XmlParser::TakeSection(size_t tagStart, bool leadingSpace, size_t& position) {
  const std::optional<XmlSectionSpan> section = FindXmlSection(text_, tagStart);
  if (!section) return FailAfterSpace(tagStart, leadingSpace, kCommentUnclosed);
  if (open_.empty()) {
    Warn(tagStart, kPartWithoutTag);
  } else if (Building()) {
    if (!HasRoom(tagStart)) return false;
    tree_.AddSection(static_cast<uint32_t>(tagStart), leadingSpace);
  }
  position = section->end;
  return true;
}

bool XmlParser::SkipInstruction(size_t tagStart, size_t& position) {
  const size_t close = text_.find(kInstructionClose, tagStart + 2);
  if (close == std::string_view::npos) return FailCut(tagStart, kInstructionUnclosed);
  position = close + kInstructionClose.size();
  return true;
}

// Nothing of a document type declaration is kept: the readers need none of it.
bool XmlParser::SkipDoctype(size_t tagStart, size_t& position) {
  const size_t end = FindXmlDoctypeEnd(text_, tagStart);
  if (end == std::string_view::npos) return FailCut(tagStart, kTagUnclosed);
  position = end;
  return true;
}

bool XmlParser::TakeEndTag(size_t tagStart, size_t& position) {
  const size_t nameStart = tagStart + 2;
  // Nearly every end tag is "</name>" for the current element: that needs no search.
  if (!open_.empty()) {
    const std::string_view current = open_.back().name;
    const size_t nameEnd = nameStart + current.size();
    if (nameEnd < text_.size() && text_[nameEnd] == '>' && text_.substr(nameStart, current.size()) == current) {
      position = nameEnd + 1;
      CloseCurrent(position);
      return true;
    }
  }
  const size_t closeOffset = FindXmlByte(text_, nameStart, '>');
  if (closeOffset == std::string_view::npos) return FailCut(tagStart, kTagUnclosed);
  if (open_.empty()) return Fail(tagStart, kClosingWithoutTag);
  const std::string_view name = TrimXmlSpace(text_.substr(nameStart, closeOffset - nameStart));
  if (name != open_.back().name) return Fail(tagStart, kClosingDiffers);
  position = closeOffset + 1;
  CloseCurrent(position);
  return true;
}

bool XmlParser::TakeStartTag(size_t tagStart, bool leadingSpace, size_t& position) {
  std::string_view name;
  if (!ScanElementName(text_, tagStart, name)) return FailAfterSpace(tagStart, leadingSpace, kUnexpectedEnd);
  if (!HasRoom(tagStart)) return false;
  // Parts after the root's own end tag go back into the root: it is the only place for them.
  if (open_.empty()) open_.push_back({XmlTree::kRoot, XmlTree::kRootName});
  const size_t afterName = Offset(name) + name.size();
  open_.push_back(Open(tagStart, leadingSpace, name));
  return ReadAttributes(afterName, open_.back().name, position);
}

// Streaming, an element outside the one being built is either claimed (and built from a
// cleared tree) or only told of, its name kept apart from the text that will be dropped.
XmlParser::OpenElement XmlParser::Open(size_t tagStart, bool leadingSpace, std::string_view name) {
  if (!Building()) {
    const XmlPathNote parent = outerNotes_.empty() ? 0 : outerNotes_.back();
    if (!claims_->Claims(outerPath_, parent, name)) {
      events_->Start(name, open_.size());
      outerNames_.emplace_back(name);
      outerPath_.push_back(outerNames_.back());
      outerNotes_.push_back(claims_->Note(parent, name));
      return {kUnbuilt, outerNames_.back()};
    }
    tree_.Clear();
    claim_ = open_.size();
    claimStart_ = tagStart;
  }
  return {tree_.AddElement(static_cast<uint32_t>(tagStart), leadingSpace), name};
}

bool XmlParser::ReadAttributes(size_t afterName, std::string_view name, size_t& position) {
  XmlStartTagScanner scanner(text_, afterName);
  XmlAttributeSpan attribute;
  while (true) {
    switch (scanner.Next(attribute)) {
      case XmlTagStep::Attribute:
        if (Building() && MayNeedXmlDecoding(attribute.rawValue, true)) {
          tree_.StoreDecoded(Offset(attribute.rawValue), attribute.rawValue, true);
        }
        continue;
      case XmlTagStep::Open:
        position = scanner.Position();
        if (IsEmptyElement(name)) CloseCurrent(position);
        return true;
      case XmlTagStep::Closed:
        position = scanner.Position();
        CloseCurrent(position);
        return true;
      case XmlTagStep::EndOfText:
        return FailCut(text_.size(), kUnexpectedEnd);
      case XmlTagStep::BadValueForm:
        // No value form, or a tag whose end was never written.
        if (text_.find_first_of("<>", scanner.Position()) == std::string_view::npos) {
          return FailCut(scanner.Position(), kBadValueForm);
        }
        return Fail(scanner.Position(), kBadValueForm);
    }
  }
}

// A part that fails before it gets its node still leaves the whitespace before it in the tree.
bool XmlParser::FailAfterSpace(size_t tagStart, bool leadingSpace, std::string_view text) {
  if (leadingSpace && Building() && HasRoom(tagStart)) {
    size_t spaceStart = tagStart;
    while (spaceStart > 0 && IsXmlSpace(text_[spaceStart - 1])) --spaceStart;
    tree_.AddText(static_cast<uint32_t>(spaceStart), tagStart - spaceStart, false);
  }
  return FailCut(text == kUnexpectedEnd ? text_.size() : tagStart, text);
}

bool XmlParser::FailCut(size_t offset, std::string_view text) {
  result_.truncated = true;
  return Fail(offset, text);
}

bool XmlParser::HasRoom(size_t offset) {
  return !tree_.IsFull() || Fail(offset, kTooManyParts);
}

void XmlParser::CloseCurrent(size_t end) {
  const uint32_t node = open_.back().node;
  open_.pop_back();
  if (node == kUnbuilt) {
    outerPath_.pop_back();
    outerNotes_.pop_back();
    outerNames_.pop_back();
    events_->End(open_.size());
    return;
  }
  tree_.CloseElement(node);
  if (open_.size() == claim_) {
    claim_ = kNoClaim;
    tree_.CloseElement(XmlTree::kRoot);
    events_->Take(tree_, node, end);
  }
}

// Elements still open at the end are closed without a word: a track cut short still loads,
// and the result says it was cut.
void XmlParser::CloseAll() {
  const size_t rootLevels = open_.empty() ? 0 : 1;
  // After an error of another kind the file is not taken at all.
  if (open_.size() > rootLevels && (result_.succeeded || result_.truncated)) {
    result_.truncated = true;
    if (events_ != nullptr) events_->CutShort();
  }
  while (!open_.empty()) CloseCurrent(text_.size());
  tree_.CloseElement(XmlTree::kRoot);
}

uint32_t XmlParser::Offset(std::string_view part) const {
  return static_cast<uint32_t>(part.data() - text_.data());
}

void XmlParser::Warn(size_t offset, std::string_view text) {
  messages_.push_back(Located(kWarningPrefix, offset, text));
}

bool XmlParser::Fail(size_t offset, std::string_view text) {
  messages_.push_back(Located(kErrorPrefix, offset, text));
  result_.succeeded = false;
  result_.offset = (window_ != nullptr ? window_->Dropped() : 0) + offset;
  // These are what they are however much of the file follows.
  if (text != kClosingWithoutTag && text != kClosingDiffers && text != kTooManyParts &&
      text != kReadError && text != kPartTooLarge) {
    MarkCut();
  }
  result_.message = messages_.back();
  return false;
}

// The window's end may have cut the current step's part short: it is to be read again.
void XmlParser::MarkCut() {
  cut_ = window_ != nullptr && !window_->AtEnd();
  if (cut_) cutReach_ = text_.size() - stepStart_;
}

std::string XmlParser::Located(std::string_view prefix, size_t offset, std::string_view text) {
  char digits[24];
  char* end = std::to_chars(std::begin(digits), std::end(digits), LineAt(offset)).ptr;
  std::string message(prefix);
  message.append(digits, end);
  message.append(text);
  return message;
}

// 1-based line of `offset`; messages come in text order, so counting goes forward only.
size_t XmlParser::LineAt(size_t offset) {
  offset = std::min(offset, text_.size());
  if (offset < countedOffset_) {
    countedOffset_ = 0;
    countedLine_ = windowLine_;
  }
  countedLine_ += CountLineFeeds(text_.substr(countedOffset_, offset - countedOffset_));
  countedOffset_ = offset;
  return countedLine_;
}

}  // namespace tessaro
