/*
 * Tests SettingsStore, a sectioned settings file of typed entries. It goes through the raw
 * GetProfile and WriteProfile calls, the typed keys:: accessors with their defaults,
 * ScaledToStored and UserSettingsPath. The file holds "[section]" headers followed by key-sorted
 * "name=type:value" lines of type text, int or bin. Writes merge with what another instance wrote
 * and leave no temporary file behind, and a failed write keeps the old value. Missing, mistyped or
 * damaged entries read as the key's default.
 */
#include "settings/SettingsStore.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "settings/AxisFlags.h"
#include "settings/StringTable.h"
#include "SettingsTestSupport.h"

namespace tessaro {
namespace {

using testing::ReadWholeFile;
using testing::ScratchFolder;
using testing::WriteWholeFile;
using namespace std::string_literals;

TEST(SettingsStoreTest, FreshStoreGivesTheDefaults) {
  ScratchFolder folder;
  const SettingsStore store(folder / "Tessaro.conf");
  EXPECT_EQ(store.Get(keys::Fons), (Rgb{100, 255, 255}));
  EXPECT_EQ(store.Get(keys::Text), (Rgb{0, 0, 0}));
  EXPECT_EQ(store.Get(keys::Grafic), (Rgb{255, 0, 0}));
  EXPECT_EQ(store.Get(keys::Eixos), (Rgb{0, 0, 255}));
  EXPECT_TRUE(store.Get(keys::Transparent));
  // ParamEixos is stored as the bit value 12, which AxisFlags reads as the third and fourth flags
  // set.
  EXPECT_EQ(store.Get(keys::ParamEixos), 12);
  EXPECT_EQ(AxisFlags::FromBits(store.Get(keys::ParamEixos)),
            (AxisFlags{false, false, true, true}));
  EXPECT_EQ(store.Get(keys::CadaXKm), 10.0);
  EXPECT_EQ(store.Get(keys::CadaYm), 100.0);
  EXPECT_EQ(store.Get(keys::Pes), 75.0);
  EXPECT_EQ(store.Get(keys::DistanciaMinimaPendent), 300.0);
  EXPECT_EQ(store.Get(keys::TempsVelocitatMaxima), 6.0);
  EXPECT_EQ(store.Get(keys::DistanciaFixa), 100000);
  EXPECT_EQ(store.Get(keys::VeureTexte), 2);
  EXPECT_EQ(store.Get(keys::TN_b), 10);
  EXPECT_TRUE(store.Get(keys::Subdir_Tracks));
  EXPECT_TRUE(store.Get(keys::ServidorWMS).ends_with("/wms/PNOA/PNOA"));
  EXPECT_EQ(store.Get(keys::CapaWMS), "PNOA");
  EXPECT_EQ(store.Get(keys::PathOzi), "");
  // Columnes has no default, so Get gives nullopt.
  EXPECT_EQ(store.Get(keys::Columnes), std::nullopt);
  // The default Textes lines are the five consecutive string table entries 62449 to 62453.
  const std::vector<std::string> defaultLines = {LoadString(62449), LoadString(62450),
                                                 LoadString(62451), LoadString(62452),
                                                 LoadString(62453)};
  EXPECT_EQ(store.Get(keys::Textes), defaultLines);
  // Reading only gives defaults; it does not create the file.
  EXPECT_FALSE(std::filesystem::exists(store.File()));
}

TEST(SettingsStoreTest, DefaultFonts) {
  struct Case {
    FontKey key;
    int height;
    int escapement;
    int weight;
  };
  const Case cases[] = {{keys::FontTexte, 16, 0, 400},
                        {keys::FontEscala, 14, 0, 400},
                        {keys::FontWaypoints, 12, -900, 500}};
  ScratchFolder folder;
  SettingsStore store(folder / "Tessaro.conf");
  // An empty stored FontEscala still gives the default font, so empty text counts as absent here.
  ASSERT_TRUE(store.WriteProfileString(kSection, keys::FontEscala.name, ""));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key.name);
    LogFontW expected;
    expected.SetFaceName("Arial");
    expected.height = c.height;
    expected.escapement = c.escapement;
    expected.weight = c.weight;
    expected.pitchAndFamily = 0x20;
    EXPECT_EQ(store.Get(c.key), expected);
  }
}

TEST(SettingsStoreTest, ValuesPersistAcrossStoresOnTheSameFile) {
  // The texts cover line breaks, backslashes, the =, [ and # that the file syntax uses, non-ASCII
  // text and an embedded NUL. The NUL needs the length-taking string constructor.
  const std::string texts[] = {"", "plain", "a\nb\r\nc\\d\\", "k=v [x] #y \\n", "Añadir ✓",
                               std::string("nul\0inside", 10)};
  // The extremes check that the stored decimal form keeps the full int range.
  const int numbers[] = {INT_MIN, -1, 0, INT_MAX};
  const std::vector<std::uint8_t> blocks[] = {{}, {0, 255, 16, 0xAB}};
  ScratchFolder folder;
  SettingsStore writer(folder / "Tessaro.conf");
  auto key = [](const char* kind, int i) { return std::string(kind) + std::to_string(i); };
  for (int i = 0; i < std::ssize(texts); ++i) {
    ASSERT_TRUE(writer.WriteProfileString(kSection, key("text", i), texts[i]));
  }
  for (int i = 0; i < std::ssize(numbers); ++i) {
    ASSERT_TRUE(writer.WriteProfileInt("Recent File List", key("int", i), numbers[i]));
  }
  for (int i = 0; i < std::ssize(blocks); ++i) {
    ASSERT_TRUE(writer.WriteProfileBinary(kSection, key("bin", i), blocks[i]));
  }
  ASSERT_TRUE(writer.WriteProfileInt(kSection, "text0", 5));  // replaces, type and all

  // A second store on the same file sees only what the writer put on disk.
  const SettingsStore reader(folder / "Tessaro.conf");
  EXPECT_EQ(reader.GetProfileInt(kSection, "text0", -7), 5);
  // Starts at 1 because text0 was replaced by an int above.
  for (int i = 1; i < std::ssize(texts); ++i) {
    EXPECT_EQ(reader.GetProfileString(kSection, key("text", i), "?"), texts[i]);
  }
  for (int i = 0; i < std::ssize(numbers); ++i) {
    EXPECT_EQ(reader.GetProfileInt("Recent File List", key("int", i), 7), numbers[i]);
  }
  for (int i = 0; i < std::ssize(blocks); ++i) {
    EXPECT_EQ(reader.GetProfileBinary(kSection, key("bin", i)), blocks[i]);
  }
}

TEST(SettingsStoreTest, ReadingAnotherTypeGivesTheDefault) {
  ScratchFolder folder;
  SettingsStore store(folder / "Tessaro.conf");
  ASSERT_TRUE(store.WriteProfileString(kSection, "text", "12"));
  ASSERT_TRUE(store.WriteProfileInt(kSection, "int", 12));
  ASSERT_TRUE(store.WriteProfileBinary(kSection, "bin", std::vector<std::uint8_t>{1}));
  // A typed read of an entry of another type, or of a missing section, gives the caller's default
  // rather than converting "12".
  EXPECT_EQ(store.GetProfileInt(kSection, "text", -1), -1);
  EXPECT_EQ(store.GetProfileInt(kSection, "bin", -1), -1);
  EXPECT_EQ(store.GetProfileString(kSection, "int", "d"), "d");
  EXPECT_EQ(store.GetProfileBinary(kSection, "int"), std::nullopt);
  EXPECT_EQ(store.GetProfileInt("Other", "int", -1), -1);
}

TEST(SettingsStoreTest, WritesKeepWhatAnotherInstanceWroteMeanwhile) {
  ScratchFolder folder;
  SettingsStore first(folder / "Tessaro.conf");
  SettingsStore second(folder / "Tessaro.conf");
  // The two stores write in turn to one file. The first store's later write of Ample must not drop
  // the second's Alt, so each write merges with the file's current contents.
  ASSERT_TRUE(first.Set(keys::Edat, 41));
  ASSERT_TRUE(second.Set(keys::Alt, 300));
  ASSERT_TRUE(first.Set(keys::Ample, 400));
  const SettingsStore reader(folder / "Tessaro.conf");
  EXPECT_EQ(reader.Get(keys::Edat), 41);
  EXPECT_EQ(reader.Get(keys::Alt), 300);
  EXPECT_EQ(reader.Get(keys::Ample), 400);
}

TEST(SettingsStoreTest, FileHoldsOneLinePerKeyAndNoTemporaryIsLeft) {
  ScratchFolder folder;
  SettingsStore store(folder / "Tessaro.conf");
  ASSERT_TRUE(store.Set(keys::Textes, {"a\\b", "c"}));
  ASSERT_TRUE(store.Set(keys::Edat, -4));
  ASSERT_TRUE(store.Set(keys::Columnes, std::vector<std::uint8_t>{0x0A, 0xFF}));
  // Lines are sorted by key name, not by write order. Textes ends each line with an escaped \n and
  // doubles the backslash, and binary values are lower-case hex.
  EXPECT_EQ(ReadWholeFile(store.File()),
            "[Tessaro]\nColumnes=bin:0aff\nEdat=int:-4\nTextes=text:a\\\\b\\nc\\n\n");
  // A single directory entry shows that the write left no temporary file next to the store.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

TEST(SettingsStoreTest, DamagedFileGivesDefaultsAndKeepsTheLinesThatParse) {
  ScratchFolder folder;
  const auto file = folder / "Tessaro.conf";
  WriteWholeFile(file,
                 "Edat=int:1\n"             // before any section
                 "[Tessaro]\r\n"
                 "CapaWMS=text:Orto\r\n"    // CR LF tolerated
                 "Alt=int:12x\n"            // not a whole number
                 "Ample=int:99999999999\n"  // beyond 32 bits
                 "Idioma=text:bad\\q\n"     // unknown escape
                 "Columnes=bin:abc\n"       // odd digit count
                 "Cache=float:1.5\n"        // unknown type
                 "no equals sign\n"
                 "\x01\xff\x00garbage\n"
                 "[Tessaro\n"               // broken header: following keys belong nowhere
                 "Pes=int:80000\n"
                 "[Tessaro]\n"
                 "Edat=int:41\n"s);
  const SettingsStore store(file);
  // Edat comes from the second [Tessaro] section; the first Edat, before any section, is ignored.
  EXPECT_EQ(store.Get(keys::Edat), 41);
  EXPECT_EQ(store.Get(keys::CapaWMS), "Orto");
  // Alt and Ample fall back to their defaults, 150 and 200.
  EXPECT_EQ(store.Get(keys::Alt), 150);
  EXPECT_EQ(store.Get(keys::Ample), 200);
  EXPECT_EQ(store.Get(keys::Idioma), "");
  EXPECT_EQ(store.Get(keys::Columnes), std::nullopt);
  EXPECT_EQ(store.Get(keys::Cache), 0);
  // Pes is scaled by 1000, so 80000 would read as 80.0; getting the default 75 shows that lines
  // under the broken header are dropped.
  EXPECT_EQ(store.Get(keys::Pes), 75.0);
}

TEST(SettingsStoreTest, BinaryNoiseAndFoldersReadAsAnEmptyStore) {
  ScratchFolder folder;
  std::string noise;
  // Builds 4096 bytes of a fixed pattern with no line structure.
  for (int i = 0; i < 4096; ++i) noise += static_cast<char>((i * 7919) % 256);
  WriteWholeFile(folder / "noise.conf", noise);
  EXPECT_EQ(SettingsStore(folder / "noise.conf").Get(keys::Edat), 30);
  // A folder path also reads as an empty store, so Edat gives its default, 30.
  EXPECT_EQ(SettingsStore(folder.Path()).Get(keys::Edat), 30);
}

TEST(SettingsStoreTest, FailedWriteReturnsFalseAndKeepsTheValue) {
  ScratchFolder folder;
  SettingsStore store(folder / "sub" / "Tessaro.conf");  // the folder is made on first write
  ASSERT_TRUE(store.Set(keys::Edat, 41));
  std::filesystem::remove_all(folder / "sub");
  // A file now stands where the folder was, so the next write cannot create the store's folder.
  WriteWholeFile(folder / "sub", "a file where the folder was");
  EXPECT_FALSE(store.Set(keys::Edat, 50));
  // The failed Set leaves the value read back at 41, not 50.
  EXPECT_EQ(store.Get(keys::Edat), 41);
  // Empty names, an equals sign, bracket characters, a leading # and a line break are refused both
  // as key names and as section names.
  for (const char* badName : {"", "a=b", "[x", "x]", "#x", "a\nb"}) {
    SettingsStore other(folder / "ok.conf");
    EXPECT_FALSE(other.WriteProfileInt(kSection, badName, 1)) << badName;
    EXPECT_FALSE(other.WriteProfileInt(badName, "key", 1)) << badName;
  }
}

TEST(SettingsStoreTest, ChangesApplyTogetherOrNotAtAll) {
  ScratchFolder folder;
  SettingsStore store(folder / "Tessaro.conf");
  // Within one batch a later Set of the same key wins, so Edat ends as 42.
  ASSERT_TRUE(store.Apply(
      SettingsChanges().Set(keys::Edat, 41).Set(keys::Alt, 300).Set(keys::Edat, 42)));
  EXPECT_EQ(store.Get(keys::Edat), 42);
  EXPECT_EQ(store.Get(keys::Alt), 300);
  // One invalid key name fails the whole batch, so Edat stays 42 both in this store and in a fresh
  // store reading the file.
  EXPECT_FALSE(store.Apply(
      SettingsChanges().Set(keys::Edat, 50).WriteProfileInt(kSection, "a=b", 1)));
  EXPECT_EQ(store.Get(keys::Edat), 42);
  EXPECT_EQ(SettingsStore(folder / "Tessaro.conf").Get(keys::Edat), 42);
}

TEST(SettingsStoreTest, ThreadsReadAndWriteTogether) {
  constexpr int kThreads = 4;
  constexpr int kWritesEach = 5;
  ScratchFolder folder;
  SettingsStore store(folder / "Tessaro.conf");
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    // Each thread writes its own keys, so key k must end with the value k % kWritesEach; for
    // example, thread 2's third write is k12 = 2.
    threads.emplace_back([&store, t] {
      for (int i = 0; i < kWritesEach; ++i) {
        const std::string key = "k" + std::to_string(t * kWritesEach + i);
        store.WriteProfileInt(kSection, key, i);
        store.GetProfileInt(kSection, key, -1);
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  const SettingsStore reader(folder / "Tessaro.conf");
  for (int k = 0; k < kThreads * kWritesEach; ++k) {
    EXPECT_EQ(reader.GetProfileInt(kSection, "k" + std::to_string(k), -1), k % kWritesEach);
  }
}

TEST(SettingsStoreTest, FlagsAndTextLinesDecodeLikeTheStoredForms) {
  ScratchFolder folder;
  SettingsStore store(folder / "Tessaro.conf");
  // Raw writes read back through the typed keys. An int 7 reads as true for a flag key. A text
  // splits at each newline and its unterminated last piece is dropped. A colour int keeps only its
  // low three bytes.
  ASSERT_TRUE(store.WriteProfileInt(kSection, keys::MetricaUS.name, 7));
  ASSERT_TRUE(store.WriteProfileString(kSection, keys::Textes.name, "a\n\nb\nignored"));
  ASSERT_TRUE(store.WriteProfileInt(kSection, keys::Fons.name, static_cast<int>(0xFF123456)));
  EXPECT_TRUE(store.Get(keys::MetricaUS));
  EXPECT_EQ(store.Get(keys::Textes), (std::vector<std::string>{"a", "", "b"}));
  EXPECT_EQ(store.Get(keys::Fons), (Rgb{0x56, 0x34, 0x12}));
}

TEST(SettingsStoreTest, ScaledValuesAreTruncatedTowardsZero) {
  struct Case {
    double value;
    int factor;
    int stored;
  };
  // Value times factor is truncated toward zero and clamped: -2.57 x 10 = -25.7 gives -25, 1e12 x
  // 1000 gives INT_MAX, and NaN gives 0.
  const Case cases[] = {
      {0.0019, 1000, 1},     {-0.0019, 1000, -1},      {0.99, 10, 9},
      {-2.57, 10, -25},      {64.1, 1000, 64100},      {1.001, 1000, 1001},
      {-64.1, 1000, -64100}, {1e12, 1000, INT_MAX},    {-1e12, 1000, INT_MIN},
      {NAN, 10, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ScaledToStored(c.value, c.factor), c.stored) << c.value << " x" << c.factor;
  }
  ScratchFolder folder;
  SettingsStore store(folder / "Tessaro.conf");
  ASSERT_TRUE(store.Set(keys::Pes, 0.0019));
  EXPECT_EQ(store.GetProfileInt(kSection, keys::Pes.name, 0), 1);
  // Pes is stored in thousandths, so 0.0019 is stored as 1 and reads back as 0.001.
  EXPECT_EQ(store.Get(keys::Pes), 0.001);
  ASSERT_TRUE(store.Set(keys::TempsVelocitatMaxima, -0.99));
  // TempsVelocitatMaxima is stored in tenths: -0.99 x 10 = -9.9 truncates to -9.
  EXPECT_EQ(store.GetProfileInt(kSection, keys::TempsVelocitatMaxima.name, 0), -9);
}

// Sets or clears an environment variable for one scope.
class ScopedVariable {
 public:
  // The previous value is copied before setenv or unsetenv can change it; a null value means the
  // variable is unset.
  ScopedVariable(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    value != nullptr ? ::setenv(name, value, 1) : ::unsetenv(name);
  }
  // Restores the saved value, or unsets the variable if it had none before.
  ~ScopedVariable() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }
  // Copying is disabled, so the restore runs once per scope.
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  // Kept as a pointer, so the name must outlive the object; the tests pass string literals.
  const char* name_;
  std::optional<std::string> old_;
};

TEST(SettingsStoreTest, UserStoreIsOneObjectOnTheUserFile) {
  // User() opens the file that UserSettingsPath() names, so this test runs only when
  // TESSARO_CONFIG points it elsewhere.
  if (std::getenv("TESSARO_CONFIG") == nullptr) GTEST_SKIP() << "would read the real settings";
  EXPECT_EQ(&SettingsStore::User(), &SettingsStore::User());
  EXPECT_EQ(SettingsStore::User().File(), UserSettingsPath());
}

TEST(SettingsStoreTest, UserFileFollowsTheEnvironment) {
  struct Case {
    const char* config;
    const char* xdg;
    const char* home;
    const char* expected;
  };
  // TESSARO_CONFIG wins when it is set and non-empty. Otherwise an absolute XDG_CONFIG_HOME gives
  // <xdg>/tessaro/Tessaro.conf, and a relative or missing one falls back to
  // <HOME>/.config/tessaro/Tessaro.conf.
  const Case cases[] = {
      {"/tmp/t.conf", "/xdg", "/home/u", "/tmp/t.conf"},
      {"", "/xdg", "/home/u", "/xdg/tessaro/Tessaro.conf"},
      {nullptr, "/xdg", "/home/u", "/xdg/tessaro/Tessaro.conf"},
      {nullptr, "relative", "/home/u", "/home/u/.config/tessaro/Tessaro.conf"},
      {nullptr, nullptr, "/home/u", "/home/u/.config/tessaro/Tessaro.conf"},
  };
  for (const Case& c : cases) {
    // The three variables are restored in reverse order at the end of each case.
    const ScopedVariable config("TESSARO_CONFIG", c.config);
    const ScopedVariable xdg("XDG_CONFIG_HOME", c.xdg);
    const ScopedVariable home("HOME", c.home);
    EXPECT_EQ(UserSettingsPath(), std::filesystem::path(c.expected));
  }
}

}  // namespace
}  // namespace tessaro
