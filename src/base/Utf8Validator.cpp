#include "base/Utf8Validator.h"

#include "base/CodePage.h"

namespace tessaro {

bool Utf8Validator::Feed(std::string_view bytes) {
  if (!valid_) return false;
  const size_t taken = cut_.empty() ? 0 : CompleteCut(bytes);
  if (valid_ && cut_.empty()) Check(bytes.substr(taken));
  return valid_;
}

size_t Utf8Validator::CompleteCut(std::string_view bytes) {
  const size_t carried = cut_.size();
  cut_.append(bytes.substr(0, kMaxUtf8Length - carried));
  // The cut bytes start a character of more than one byte, so either that whole character
  // is valid or nothing is.
  const size_t valid = ValidUtf8Length(cut_);
  if (valid > 0) {
    cut_.clear();
    return valid - carried;
  }
  valid_ = IsCutUtf8Sequence(cut_);
  if (!valid_) cut_.clear();
  return bytes.size();
}

void Utf8Validator::Check(std::string_view bytes) {
  const size_t valid = ValidUtf8Length(bytes);
  if (valid == bytes.size()) return;
  const std::string_view rest = bytes.substr(valid);
  valid_ = IsCutUtf8Sequence(rest);
  if (valid_) cut_ = rest;
}

}  // namespace tessaro
