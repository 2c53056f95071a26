/*
 * Runs PreferenceStore against real files in a temporary folder made for each test. Where it
 * matters what reached the disk, a second store or a raw read looks at the file, since the first
 * store would answer from memory. The damage tests go the other way: they write raw bytes first,
 * then check the surviving entries, the log and the files in the folder.
 */
#include "engine/platform/preference_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "engine/core/debug.h"
#include "engine/platform/prefs_file.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

class PreferenceStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = (fs::temp_directory_path() / "prefs-XXXXXX").string();
    // mkdtemp writes the final name into the template, so it needs a writable string.
    dir_ = ::mkdtemp(tmpl.data());
    file_ = (dir_ / "game.prefs").string();
  }
  void TearDown() override { fs::remove_all(dir_); }

  // The temporary stream closes at the end of the statement, so the bytes are in the file before a
  // store opens it.
  void WriteRaw(const std::string& text) { std::ofstream(file_, std::ios::binary) << text; }
  std::string ReadRaw() {
    std::ifstream in(file_, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // The order of a folder listing is unspecified, so compare the names directly only when a single
  // file is expected.
  std::vector<std::string> FilesInDir() {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename().string());
    return names;
  }

  fs::path dir_;
  std::string file_;
};

TEST_F(PreferenceStoreTest, ValuesSurviveARestartOfTheStore) {
  {
    PreferenceStore prefs(file_);
    prefs.SetInt("Zy_HB_INTERVAL", -42);
    prefs.SetFloat("SafeTime", 12.375f);
    // 12.375 is exact in binary but 0.1 is not, so this value shows whether the file keeps enough
    // digits.
    prefs.SetFloat("Vol", 0.1f);
    prefs.SetString("Zy_ALIVE", "1700000000");
    prefs.SetString("gone", "x");
    // Set and deleted before the save, so the key must not reach the file.
    prefs.DeleteKey("gone");
    ASSERT_TRUE(prefs.Save());
  }
  PreferenceStore again(file_);
  EXPECT_EQ(again.GetInt("Zy_HB_INTERVAL"), -42);
  EXPECT_EQ(again.GetFloat("SafeTime"), 12.375f);
  EXPECT_EQ(again.GetFloat("Vol"), 0.1f);  // exact round trip, not just close
  EXPECT_EQ(again.GetString("Zy_ALIVE"), "1700000000");
  EXPECT_FALSE(again.HasKey("gone"));
  EXPECT_EQ(again.GetInt("missing", 7), 7);
}

TEST_F(PreferenceStoreTest, ATypeMismatchAnswersTheDefaultAndASetReplacesTheType) {
  PreferenceStore prefs(file_);
  prefs.SetString("k", "5");
  // The text "5" is not converted to a number.
  EXPECT_EQ(prefs.GetInt("k", -1), -1);
  EXPECT_EQ(prefs.GetFloat("k", 2.5f), 2.5f);
  prefs.SetInt("k", 5);
  EXPECT_EQ(prefs.GetInt("k"), 5);
  EXPECT_EQ(prefs.GetString("k", "def"), "def");
}

TEST_F(PreferenceStoreTest, KeysAndValuesWithAnyBytesRoundTrip) {
  // The last two strings imitate the format's own lines and would break the file if written
  // unescaped. The explicit length 10 keeps the part after the NUL: 3 + 1 + 6 bytes.
  const std::string odd[] = {
      "",
      " leading and trailing ",
      std::string("nul\0inside", 10),
      "line\nbreak\r\ttab",
      "100% %41 literal",
      "语言 العربية ไทย",
      "\xff\xfe not utf-8 \x80",
      "end 0",
      "ZYPREFS 1\ns a b",
  };
  {
    PreferenceStore prefs(file_);
    for (size_t i = 0; i < std::size(odd); ++i) {
      // Each string serves once as a key and once as a value: entry 0 holds string 1, and the
      // last, entry 8, wraps round to string 0.
      prefs.SetString(odd[i], odd[(i + 1) % std::size(odd)]);
      // The prefix gives the int a key of its own; under the same key it would replace the string
      // just set.
      prefs.SetInt("int " + odd[i], static_cast<int>(i));
    }
    ASSERT_TRUE(prefs.Save());
  }
  LogCapture log;
  PreferenceStore again(file_);
  for (size_t i = 0; i < std::size(odd); ++i) {
    // "missing" is none of the stored values, so a lost entry cannot pass, not even the one whose
    // value is empty.
    EXPECT_EQ(again.GetString(odd[i], "missing"), odd[(i + 1) % std::size(odd)]) << i;
    EXPECT_EQ(again.GetInt("int " + odd[i], -1), static_cast<int>(i)) << i;
  }
  // Faults found while decoding are logged as errors, so none means the file was read as whole.
  EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(PreferenceStoreTest, FloatSpecialValuesRoundTrip) {
  // Infinity, NaN, the extremes of the range and negative zero are the values a text form loses
  // most easily.
  PrefMap prefs{{"inf", std::numeric_limits<float>::infinity()},
                {"max", std::numeric_limits<float>::max()},
                {"min", std::numeric_limits<float>::denorm_min()},
                {"nan", std::nanf("")},
                {"neg", -0.0f}};
  auto decoded = PrefsFile::Decode(PrefsFile::Encode(prefs));
  EXPECT_TRUE(decoded.faults.empty());
  const PrefMap* back = &decoded.prefs;
  EXPECT_EQ(std::get<float>(back->at("inf")), std::numeric_limits<float>::infinity());
  EXPECT_EQ(std::get<float>(back->at("max")), std::numeric_limits<float>::max());
  EXPECT_EQ(std::get<float>(back->at("min")), std::numeric_limits<float>::denorm_min());
  // NaN is unequal even to itself, and -0.0f equals 0.0f, so these two need isnan and signbit
  // instead of EXPECT_EQ.
  EXPECT_TRUE(std::isnan(std::get<float>(back->at("nan"))));
  EXPECT_TRUE(std::signbit(std::get<float>(back->at("neg"))));
}

// The good entries of every damaged file below: the Hard unlock, a best time, the language.
constexpr std::string_view kGood = "i Wins 12\nf Best 61.25\ns Lang fr\n";

// The context is the raw text of the case, which tells failures in the loop apart.
void ExpectGoodEntries(PreferenceStore& prefs, const std::string& context) {
  EXPECT_EQ(prefs.GetInt("Wins"), 12) << context;
  EXPECT_EQ(prefs.GetFloat("Best"), 61.25f) << context;
  EXPECT_EQ(prefs.GetString("Lang"), "fr") << context;
}

TEST_F(PreferenceStoreTest, ADamagedFileKeepsItsGoodEntriesThroughAStartAndASave) {
  const std::string good(kGood);
  struct Case {
    std::string text;
    std::string logged;  // names the line and the key
    std::string secret;  // a bad value, never logged
  };
  const Case cases[] = {
      {"ZYPREFS 1\n" + good + "i BigInt 99999999999999999999\nend 4\n", "line 5 (key BigInt)", "99999999999999999999"},
      {"ZYPREFS 1\ni Wins 3\n" + good + "end 3\n", "line 3 (key Wins): repeated key", ""},
      {"ZYPREFS 1\n" + good, "no end line", ""},
      {"ZYPREFS 1\n" + good + "i Lost 12345", "line 5: cut short", "12345"},
      {"ZYPREFS 1\n" + good + "end 7\n", "line 5: wrong entry count", ""},
      {"ZYPREFS 1\n" + good + "end 3\ni Late 1\n", "line 6: after the end line", ""},
      {"ZYPREFS 9\n" + good + "end 3\n", "line 1: not the header", ""},
      {"garbage\n" + good + "end 3\n", "line 1: not the header", ""},
      {"ZYPREFS 1\ns Name %4\n" + good + "end 4\n", "line 2 (key Name): unreadable value", ""},
      {"ZYPREFS 1\ns Note top secret\n" + good + "end 4\n", "line 2 (key Note)", "top secret"},
      {"ZYPREFS 1\nx Odd 1\n" + good + "end 4\n", "line 2 (key Odd)", ""},
      {"ZYPREFS 1\ns Bad%zz v\n" + good + "end 4\n", "line 2 (key Bad%zz): unreadable key", ""},
      {std::string("ZYPREFS 1\n\0\n", 12) + good + "end 3\n", "line 2: not an entry", ""},
  };
  for (const Case& c : cases) {
    // The previous case left its copy here, which would fail the check that nothing is copied
    // before a save.
    fs::remove(file_ + ".damaged");
    WriteRaw(c.text);
    {
      LogCapture log;
      PreferenceStore prefs(file_);
      // The first of these reads loads the file, so the log has to be captured before it.
      ExpectGoodEntries(prefs, c.text);
      EXPECT_TRUE(log.Contains(LogLevel::Error, "damaged preference file")) << c.text;
      EXPECT_TRUE(log.Contains(LogLevel::Error, c.logged)) << c.text;
      if (!c.secret.empty()) {
        EXPECT_FALSE(log.Contains(c.secret)) << c.text;
      }
      EXPECT_FALSE(fs::exists(file_ + ".damaged")) << "copied before any save: " << c.text;
      // A real change is needed: without one, Save returns early and neither keeps the original
      // nor rewrites the file.
      prefs.SetInt("Runs", 1);
      ASSERT_TRUE(prefs.Save());
    }
    std::ifstream copy(file_ + ".damaged", std::ios::binary);
    // The copy must match the damaged original byte for byte.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(copy), {}), c.text);
    LogCapture log;
    PreferenceStore again(file_);
    ExpectGoodEntries(again, c.text);
    EXPECT_EQ(again.GetInt("Runs"), 1) << c.text;
    EXPECT_EQ(log.Entries().size(), 0u) << "the saved file is whole again: " << c.text;
  }
}

TEST_F(PreferenceStoreTest, OnlyTheLatestDamagedOriginalIsKept) {
  // Both texts lack the end line, so each round starts from a damaged file and the second copy
  // must replace the first.
  for (const std::string text : {"ZYPREFS 1\ni a 1\n", "ZYPREFS 1\ni a 2\n"}) {
    WriteRaw(text);
    PreferenceStore prefs(file_);
    prefs.SetInt("b", 1);
    ASSERT_TRUE(prefs.Save());
    std::ifstream copy(file_ + ".damaged", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(copy), {}), text);
  }
  // Only game.prefs and game.prefs.damaged remain.
  EXPECT_EQ(FilesInDir().size(), 2u);
}

TEST_F(PreferenceStoreTest, TemporaryFilesOfACutShortSaveGoAtTheNextStart) {
  // The first two names belong to the files this store writes; the third belongs to another file
  // and must survive.
  for (const char* name : {".game.prefs.tmp-a1B2c3", ".game.prefs.damaged.tmp-x", ".other.prefs.tmp-keep"})
    std::ofstream(dir_ / name) << "half";
  PreferenceStore prefs(file_);
  // The constructor does not touch the disk. This first access loads the store and clears the
  // leftovers.
  EXPECT_FALSE(prefs.HasKey("a"));
  EXPECT_EQ(FilesInDir(), std::vector<std::string>{".other.prefs.tmp-keep"});
}

TEST_F(PreferenceStoreTest, AnUnreadableFileIsLoggedAndReadAsEmpty) {
  // On Linux a folder can be opened for reading but the read itself fails, so this takes the
  // logged path and not the one for a missing file.
  fs::create_directory(file_);  // a folder where the file should be
  LogCapture log;
  PreferenceStore prefs(file_);
  EXPECT_FALSE(prefs.HasKey("a"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot read"));
}

TEST_F(PreferenceStoreTest, AMissingFileIsEmptyWithoutComplaint) {
  LogCapture log;
  PreferenceStore prefs(file_);
  EXPECT_FALSE(prefs.HasKey("a"));
  EXPECT_TRUE(prefs.Save());  // nothing changed, nothing written
  EXPECT_FALSE(fs::exists(file_));
  EXPECT_EQ(log.Entries().size(), 0u);
}

TEST_F(PreferenceStoreTest, SaveReplacesTheFileAndLeavesNoTemporaryFile) {
  PreferenceStore prefs(file_);
  // Each round sets a new value, since an unchanged one would make Save skip the write.
  for (int i = 0; i < 3; ++i) {
    prefs.SetInt("n", i);
    ASSERT_TRUE(prefs.Save());
  }
  EXPECT_EQ(FilesInDir(), std::vector<std::string>{"game.prefs"});
  EXPECT_EQ(PreferenceStore(file_).GetInt("n"), 2);
  // mkostemp creates its file for the owner alone, and the rename carries those permissions over
  // to the target.
  EXPECT_EQ(fs::status(file_).permissions() & fs::perms::others_read, fs::perms::none);
}

// Keeps file writes of this process under `bytes` while alive; the write then fails with
// EFBIG instead of raising SIGXFSZ.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    oldHandler_ = ::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit is lowered. The hard limit stays, so the destructor can raise the soft
    // one again without privileges.
    rlimit limited = saved_;
    limited.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limited);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    ::signal(SIGXFSZ, oldHandler_);
  }

 private:
  rlimit saved_{};
  sighandler_t oldHandler_;
};

TEST_F(PreferenceStoreTest, AFailedWriteKeepsTheOldFileAndTheChangesPending) {
  PreferenceStore prefs(file_);
  prefs.SetString("best", "old");
  ASSERT_TRUE(prefs.Save());
  const std::string before = ReadRaw();

  // 65536 bytes against the limit of 4096 set below: the temporary file fills up part of the way
  // and the next write fails.
  prefs.SetString("best", std::string(64 * 1024, 'x'));
  {
    LogCapture log;
    FileSizeLimit limit(4096);
    EXPECT_FALSE(prefs.Save());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "save failed"));
  }
  EXPECT_EQ(ReadRaw(), before);
  // The half-written temporary file must be gone too.
  EXPECT_EQ(FilesInDir(), std::vector<std::string>{"game.prefs"});

  // No setter runs in between, so this succeeds only if the failed save left the change pending.
  ASSERT_TRUE(prefs.Save());  // retried once the disk takes it
  EXPECT_EQ(PreferenceStore(file_).GetString("best").size(), 64u * 1024);
}

TEST_F(PreferenceStoreTest, DeleteAllEmptiesTheStoreAndTheFile) {
  {
    PreferenceStore prefs(file_);
    prefs.SetInt("a", 1);
    prefs.SetString("b", "2");
    ASSERT_TRUE(prefs.Save());
  }
  {
    PreferenceStore prefs(file_);
    // Called before anything loads the file, so "a" and "b" are still on disk. HasKey must not
    // bring them back by reading it now.
    prefs.DeleteAll();
    EXPECT_FALSE(prefs.HasKey("a"));
    // The store stays usable after the wipe, and the save must write this entry alone.
    prefs.SetInt("c", 3);
    ASSERT_TRUE(prefs.Save());
  }
  PreferenceStore again(file_);
  EXPECT_FALSE(again.HasKey("a"));
  EXPECT_FALSE(again.HasKey("b"));
  EXPECT_EQ(again.GetInt("c"), 3);
}

}  // namespace
}  // namespace Engine
