#include "base/Utf8Validator.h"

#include <gtest/gtest.h>

#include <string>

#include "base/CodePage.h"

namespace tessaro {
namespace {

// Fed in two pieces cut at every place, and byte by byte, the validator agrees with the
// whole text's validity.
TEST(Utf8ValidatorTest, AgreesWithTheWholeTextWhereverItIsCut) {
  const std::string_view texts[] = {"a€b", "\xF0\x9D\x84\x9Ex", "x\xE2\x82", "\xE2\x28\xA1",
                                    "x\x80",  "\xC3",             "\xC3\xB1\xC3\xB1", "\xED\xA0\x80"};
  for (const std::string_view text : texts) {
    SCOPED_TRACE(std::string(text));
    for (size_t cut = 0; cut <= text.size(); ++cut) {
      Utf8Validator validator;
      validator.Feed(text.substr(0, cut));
      validator.Feed(text.substr(cut));
      EXPECT_EQ(validator.Finish(), IsValidUtf8(text)) << "cut at " << cut;
    }
    Utf8Validator byByte;
    for (const char c : text) byByte.Feed(std::string_view(&c, 1));
    EXPECT_EQ(byByte.Finish(), IsValidUtf8(text));
  }
}

}  // namespace
}  // namespace tessaro
