#include "formats/xml/XmlTextWindow.h"

#include <cstring>

#include "formats/xml/XmlSourceText.h"

namespace tessaro {

bool XmlTextWindow::Advance(size_t drop, size_t wanted, size_t block) {
  if (held_ > drop) std::memmove(buffer_.get(), buffer_.get() + drop, held_ - drop);
  held_ -= drop;
  visible_ -= drop;
  dropped_ += drop;
  const size_t needed = held_ + wanted + block;
  if (needed > capacity_) {
    auto grown = std::make_unique_for_overwrite<char[]>(needed);
    if (held_ > 0) std::memcpy(grown.get(), buffer_.get(), held_);
    buffer_ = std::move(grown);
    capacity_ = needed;
  }
  return atEnd_ || Fill();
}

// Fills the buffer up, joins the line ends of what came in and holds back a carriage return
// that may be the first half of one.
bool XmlTextWindow::Fill() {
  const std::optional<size_t> got = file_.Read(buffer_.get() + held_, capacity_ - held_);
  atEnd_ = !got || held_ + *got < capacity_;
  Check({buffer_.get() + held_, got.value_or(0)});
  held_ = visible_ + JoinCrLf(buffer_.get() + visible_, held_ + got.value_or(0) - visible_);
  visible_ = held_;
  if (!atEnd_ && visible_ > 0 && buffer_[visible_ - 1] == '\r') --visible_;
  return got.has_value();
}

void XmlTextWindow::CheckUtf8() {
  utf8_.emplace();
  Check({buffer_.get(), held_});
}

void XmlTextWindow::Check(std::string_view read) {
  if (!utf8_) return;
  utf8_->Feed(read);
  notUtf8_ = atEnd_ ? !utf8_->Finish() : !utf8_->Valid();
}

}  // namespace tessaro
