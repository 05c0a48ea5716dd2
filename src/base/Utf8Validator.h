#pragma once
// Tells whether a text that arrives in pieces is well-formed UTF-8, without keeping it:
// a character cut by the end of one piece is completed by the next.

#include <cstddef>
#include <string>
#include <string_view>

namespace tessaro {

class Utf8Validator {
 public:
  // Takes the next piece; false once the text so far cannot be UTF-8 (and from then on).
  bool Feed(std::string_view bytes);
  // The text ended: false when it is not UTF-8, a character cut by its end included.
  bool Finish() const { return valid_ && cut_.empty(); }
  bool Valid() const { return valid_; }

 private:
  // Completes the cut character with the first bytes of `bytes`; how many of them it took.
  size_t CompleteCut(std::string_view bytes);
  void Check(std::string_view bytes);

  std::string cut_;  // the start of a character still waiting for its last bytes
  bool valid_ = true;
};

}  // namespace tessaro
