/*
 * Checks the known-tag table: 98 entries, each named, with no number or name repeated,
 * ExifTagIndex mapping every number back to its position, fixed names at the first, seventeenth
 * and last places, and an unknown number finding nothing.
 */
#include "document/exif/ExifTagTable.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace tessaro {
namespace {

TEST(ExifTagTable, NinetyEightDistinctTagsInTheirOrder) {
  const auto tags = KnownExifTags();
  ASSERT_EQ(tags.size(), 98u);
  std::set<std::uint16_t> numbers;
  std::set<std::string_view> names;
  for (std::size_t i = 0; i < tags.size(); ++i) {
    EXPECT_FALSE(tags[i].name.empty()) << i;
    numbers.insert(tags[i].number);
    names.insert(tags[i].name);
    EXPECT_EQ(ExifTagIndex(tags[i].number), i);
  }
  EXPECT_EQ(numbers.size(), tags.size());
  EXPECT_EQ(names.size(), tags.size());
  EXPECT_EQ(tags.front().name, "InteroperabilityIndex");
  EXPECT_EQ(tags[16].name, "StripByteConunts");
  EXPECT_EQ(tags.back().name, "SceneType");
  EXPECT_FALSE(ExifTagIndex(0x8830));
}

}  // namespace
}  // namespace tessaro
