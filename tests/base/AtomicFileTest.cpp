/*
 * Tests AtomicFile and WriteFileAtomically in a fresh folder per test. A commit replaces the
 * target and leaves only that file. An uncommitted or failed write keeps the old file and adds no
 * entry. Concurrent writers neither change the process umask nor lose file modes. Symbolic links
 * are written through, and a killed writer's temporary is cleaned up by the next write. Most cases
 * run with both the unnamed-where-possible and named temporaries. Counting the folder's entries is
 * how leftover temporaries are detected.
 */
#include "base/AtomicFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include "base/TemporaryName.h"
#include "support/ChildProcess.h"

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
    // The random seed and test name keep folders of different tests and differently seeded runs
    // apart.
    dir_ = std::filesystem::temp_directory_path() /
           ("atomic-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears leftovers of an earlier run with the same seed and test.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  size_t EntriesInDir() const {
    // Counts direct entries, hidden ones included, so any temporary left beside the target is
    // seen.
    return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(dir_), {}));
  }
  std::filesystem::path dir_;
};

TEST_F(AtomicFileTest, CommitReplacesTargetAndLeavesNoTemporary) {
  const auto target = dir_ / "a.txt";
  ASSERT_TRUE(WriteFileAtomically(target, "old"));
  ASSERT_TRUE(WriteFileAtomically(target, "new content"));
  EXPECT_EQ(ReadAll(target), "new content");
  // One entry: the temporaries of both writes were renamed or removed.
  EXPECT_EQ(EntriesInDir(), 1u);
}

TEST_F(AtomicFileTest, UncommittedWriteKeepsTheOldFile) {
  const auto target = dir_ / "a.txt";
  ASSERT_TRUE(WriteFileAtomically(target, "precious"));
  {
    // Destroyed at the closing brace without Commit, which must discard "half".
    AtomicFile file(target);
    ASSERT_TRUE(file.Open());
    file.Write("half");
  }
  EXPECT_EQ(ReadAll(target), "precious");
  EXPECT_EQ(EntriesInDir(), 1u);
}

TEST_F(AtomicFileTest, MissingFolderFailsWithoutCreatingAnything) {
  // The count of zero shows no temporary or folder was created on the way to failing.
  EXPECT_FALSE(WriteFileAtomically(dir_ / "no" / "such" / "a.txt", "x"));
  EXPECT_EQ(EntriesInDir(), 0u);
}

constexpr AtomicFile::Temporary kBothTemporaries[] = {
    AtomicFile::Temporary::kUnnamedWherePossible, AtomicFile::Temporary::kNamed};

bool Write(const std::filesystem::path& target, std::string_view bytes,
           AtomicFile::Temporary temporary) {
  AtomicFile file(target, temporary);
  // Short-circuits, so a failed Open skips the write and the commit.
  return file.Open() && file.Write(bytes) && file.Commit();
}

mode_t ModeOf(const std::filesystem::path& p) {
  struct stat status {};
  // Keeps the permission bits with setuid, setgid and sticky; 0 when stat fails.
  return ::stat(p.c_str(), &status) == 0 ? status.st_mode & 07777 : 0;
}

// The umask as the system reports it, read without setting it.
mode_t CurrentUmask() {
  // Read from /proc because calling umask to read it would also set it, the very change the
  // watcher looks for.
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    // The field is octal, so a "Umask:" line holding 0027 parses to 027.
    if (line.starts_with("Umask:")) return static_cast<mode_t>(std::stoul(line.substr(6), nullptr, 8));
  }
  // A mask no test sets, so failing to read counts as a change.
  return 07777;
}

// Sets the umask for a test's lifetime.
class ScopedUmask {
 public:
  // umask returns the previous mask, which the destructor restores.
  explicit ScopedUmask(mode_t mask) : previous_(::umask(mask)) {}
  ~ScopedUmask() { ::umask(previous_); }
  ScopedUmask(const ScopedUmask&) = delete;
  ScopedUmask& operator=(const ScopedUmask&) = delete;

 private:
  mode_t previous_;
};

TEST_F(AtomicFileTest, TwoThreadsWritingLeaveTheUmaskAloneAndGiveEachFileItsMode) {
  constexpr mode_t kMask = 027;
  constexpr int kFilesPerThread = 500;
  // 027 removes group write and every bit for others, so read-write for all becomes 0640.
  const ScopedUmask mask(kMask);
  for (const auto temporary : kBothTemporaries) {
    SCOPED_TRACE(static_cast<int>(temporary));
    const auto kept = dir_ / "kept.txt";
    ASSERT_TRUE(WriteFileAtomically(kept, "old"));
    // The existing file's mode differs from what the umask gives, so a replacement must carry 0600
    // over rather than derive a new mode.
    ASSERT_EQ(::chmod(kept.c_str(), 0600), 0);
    std::atomic<bool> writing{true};
    std::atomic<int> umaskChanges{0};
    std::thread watcher([&] {
      while (writing) umaskChanges += CurrentUmask() != kMask;
    });
    std::vector<std::thread> writers;
    for (int w = 0; w < 2; ++w) {
      writers.emplace_back([&, w] {
        for (int i = 0; i < kFilesPerThread; ++i) {
          const auto name = "new-" + std::to_string(w) + "-" + std::to_string(i);
          EXPECT_TRUE(Write(dir_ / name, "x", temporary));
        }
        // Both threads finally replace the same file, racing on one target.
        EXPECT_TRUE(Write(kept, "replaced", temporary));
      });
    }
    for (auto& writer : writers) writer.join();
    writing = false;
    watcher.join();
    EXPECT_EQ(umaskChanges, 0);
    EXPECT_EQ(CurrentUmask(), kMask);
    EXPECT_EQ(ModeOf(kept), 0600u);
    for (const auto& entry : std::filesystem::directory_iterator(dir_)) {
      if (entry.path() != kept) {
        // Each new file gets read-write for all reduced by the 027 mask.
        EXPECT_EQ(ModeOf(entry.path()), 0640u) << entry.path();
      }
    }
    // 1000 new files plus the kept one, and no temporary left behind.
    EXPECT_EQ(EntriesInDir(), 2u * kFilesPerThread + 1);
    // Emptied between the two temporary kinds so the counts start over.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
}

TEST_F(AtomicFileTest, ASymbolicLinkIsWrittenThrough) {
  std::filesystem::create_directories(dir_ / "real");
  struct Case {
    const char* name;
    std::filesystem::path link, pointsTo;  // pointsTo relative to the link's folder
    std::filesystem::path written;         // the file that gets the bytes
    bool existed;
  } cases[] = {
      {"relative", dir_ / "rel.txt", "real/a.txt", dir_ / "real" / "a.txt", true},
      {"absolute", dir_ / "abs.txt", dir_ / "real" / "b.txt", dir_ / "real" / "b.txt", true},
      {"dangling", dir_ / "new.txt", "real/c.txt", dir_ / "real" / "c.txt", false},
      {"chain", dir_ / "chain.txt", "rel.txt", dir_ / "real" / "a.txt", true},
  };
  for (const auto temporary : kBothTemporaries) {
    for (const auto& c : cases) {
      SCOPED_TRACE(c.name);
      if (c.existed) {
        ASSERT_TRUE(WriteFileAtomically(c.written, "old"));
      }
      std::filesystem::remove(c.link);
      std::filesystem::create_symlink(c.pointsTo, c.link);
      ASSERT_TRUE(Write(c.link, c.name, temporary));
      EXPECT_EQ(ReadAll(c.written), c.name);
      EXPECT_TRUE(std::filesystem::is_symlink(c.link));
      // The link itself stays, pointing where it did: the bytes replace the file it names, not the
      // link.
      EXPECT_EQ(std::filesystem::read_symlink(c.link), c.pointsTo);
      // Removed so the next kind of temporary starts each case from the content written above or,
      // for the dangling case, from no file.
      std::filesystem::remove(c.written);
    }
  }
  // Two links pointing at each other cannot be resolved, so the write must fail.
  std::filesystem::create_symlink("loop2", dir_ / "loop1");
  std::filesystem::create_symlink("loop1", dir_ / "loop2");
  EXPECT_FALSE(WriteFileAtomically(dir_ / "loop1", "x"));
}

TEST_F(AtomicFileTest, AWriterKilledBeforeCommitLeavesNothingForLong) {
  // An unnamed temporary vanishes with its process; a named one, with the next write there.
  struct Case {
    AtomicFile::Temporary temporary;
    // Entries right after the kill: the target alone, or the target plus the orphaned named
    // temporary.
    size_t entriesAfterKill;
  } cases[] = {{AtomicFile::Temporary::kUnnamedWherePossible, 1},
               {AtomicFile::Temporary::kNamed, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.temporary));
    const auto target = dir_ / "a.txt";
    ASSERT_TRUE(WriteFileAtomically(target, "old"));
    testing::ChildProcess writer([&](int pipe) {
      AtomicFile file(target, c.temporary);
      // A 1 MiB write before signalling, so the temporary holds data when the child is killed.
      const bool writing = file.Open() && file.Write(std::string(1 << 20, 'x'));
      // The parent reads this one byte; "-" fails the assertion below instead of leaving the
      // parent waiting.
      testing::ChildProcess::Tell(pipe, writing ? "w" : "-");
      ::pause();
    });
    ASSERT_EQ(writer.Read(1), "w");
    // Killed while paused after writing, so Commit never runs.
    writer.Kill();
    writer.Wait();
    EXPECT_EQ(EntriesInDir(), c.entriesAfterKill);
    // Only stale files of ours go: not one of a running process, nor anybody else's.
    std::ofstream(NewTemporaryPath(dir_)) << "in use";
    // A name not made by NewTemporaryPath, standing for a user's own file.
    std::ofstream(dir_ / ".tessaro-notes.tmp") << "the user's";
    ASSERT_TRUE(Write(dir_ / "b.txt", "b", c.temporary));
    // Target, b.txt and the two planted files: only the killed writer's temporary is gone.
    EXPECT_EQ(EntriesInDir(), 4u);
    // The killed write never reached the target.
    EXPECT_EQ(ReadAll(target), "old");
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
}

}  // namespace
}  // namespace tessaro
