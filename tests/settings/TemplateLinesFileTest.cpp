/*
 * Checks that WriteTemplateLinesFile ends every line with CR LF, the last and the empty ones
 * included, and that ReadTemplateLinesFile gives the same lines back. It also checks that reading
 * takes LF or CR LF and a last line with no ending, and that a failed read or write reports
 * failure and creates no folder.
 */
#include "settings/TemplateLinesFile.h"

#include <gtest/gtest.h>

#include "SettingsTestSupport.h"

namespace tessaro {
namespace {

using testing::ReadWholeFile;
using testing::ScratchFolder;
using testing::WriteWholeFile;

TEST(TemplateLinesFileTest, WritesEachLineWithCrLfAndReadsThemBack) {
  ScratchFolder folder;
  const std::vector<std::string> lines = {"Distancia: [DI] km", "", "Vel [V\\] y pend [P\\]",
                                          "Añadir"};
  ASSERT_TRUE(WriteTemplateLinesFile(folder / "lines.txt", lines));
  // The literal is split after the hex escape because an escape takes every hex digit that follows
  // it, so the next letters would become part of it.
  EXPECT_EQ(ReadWholeFile(folder / "lines.txt"),
            "Distancia: [DI] km\r\n\r\nVel [V\\] y pend [P\\]\r\nA\xF1" "adir\r\n");
  EXPECT_EQ(ReadTemplateLinesFile(folder / "lines.txt"), lines);
}

TEST(TemplateLinesFileTest, ReadsEitherLineEndAndATextWithoutTheLastOne) {
  ScratchFolder folder;
  WriteWholeFile(folder / "unix.txt", "uno\ndos\r\ntres");
  EXPECT_EQ(ReadTemplateLinesFile(folder / "unix.txt"),
            (std::vector<std::string>{"uno", "dos", "tres"}));
}

TEST(TemplateLinesFileTest, FailuresLeaveNothingBehind) {
  ScratchFolder folder;
  EXPECT_FALSE(ReadTemplateLinesFile(folder / "missing.txt"));
  // The file would go into a subfolder that does not exist, so the write must fail without
  // creating that subfolder.
  EXPECT_FALSE(WriteTemplateLinesFile(folder / "no" / "lines.txt", {"a"}));
  EXPECT_FALSE(std::filesystem::exists(folder / "no"));
}

}  // namespace
}  // namespace tessaro
