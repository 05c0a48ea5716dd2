#include "base/AtomicFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace tessaro {
namespace {

std::string ReadAll(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

class AtomicFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("atomic-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  size_t EntriesInDir() const {
    return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(dir_), {}));
  }
  std::filesystem::path dir_;
};

TEST_F(AtomicFileTest, CommitReplacesTargetAndLeavesNoTemporary) {
  const auto target = dir_ / "a.txt";
  ASSERT_TRUE(WriteFileAtomically(target, "old"));
  ASSERT_TRUE(WriteFileAtomically(target, "new content"));
  EXPECT_EQ(ReadAll(target), "new content");
  EXPECT_EQ(EntriesInDir(), 1u);
}

TEST_F(AtomicFileTest, UncommittedWriteKeepsTheOldFile) {
  const auto target = dir_ / "a.txt";
  ASSERT_TRUE(WriteFileAtomically(target, "precious"));
  {
    AtomicFile file(target);
    ASSERT_TRUE(file.Open());
    file.Write("half");
  }
  EXPECT_EQ(ReadAll(target), "precious");
  EXPECT_EQ(EntriesInDir(), 1u);
}

TEST_F(AtomicFileTest, MissingFolderFailsWithoutCreatingAnything) {
  EXPECT_FALSE(WriteFileAtomically(dir_ / "no" / "such" / "a.txt", "x"));
  EXPECT_EQ(EntriesInDir(), 0u);
}

}  // namespace
}  // namespace tessaro
