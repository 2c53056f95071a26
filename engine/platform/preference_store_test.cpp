#include "engine/platform/preference_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <cmath>
#include <filesystem>
#include <fstream>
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
    dir_ = ::mkdtemp(tmpl.data());
    file_ = (dir_ / "game.prefs").string();
  }
  void TearDown() override { fs::remove_all(dir_); }

  void WriteRaw(const std::string& text) { std::ofstream(file_, std::ios::binary) << text; }
  std::string ReadRaw() {
    std::ifstream in(file_, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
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
    prefs.SetFloat("Vol", 0.1f);
    prefs.SetString("Zy_ALIVE", "1700000000");
    prefs.SetString("gone", "x");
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
  EXPECT_EQ(prefs.GetInt("k", -1), -1);
  EXPECT_EQ(prefs.GetFloat("k", 2.5f), 2.5f);
  prefs.SetInt("k", 5);
  EXPECT_EQ(prefs.GetInt("k"), 5);
  EXPECT_EQ(prefs.GetString("k", "def"), "def");
}

TEST_F(PreferenceStoreTest, KeysAndValuesWithAnyBytesRoundTrip) {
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
      prefs.SetString(odd[i], odd[(i + 1) % std::size(odd)]);
      prefs.SetInt("int " + odd[i], static_cast<int>(i));
    }
    ASSERT_TRUE(prefs.Save());
  }
  LogCapture log;
  PreferenceStore again(file_);
  for (size_t i = 0; i < std::size(odd); ++i) {
    EXPECT_EQ(again.GetString(odd[i], "missing"), odd[(i + 1) % std::size(odd)]) << i;
    EXPECT_EQ(again.GetInt("int " + odd[i], -1), static_cast<int>(i)) << i;
  }
  EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(PreferenceStoreTest, FloatSpecialValuesRoundTrip) {
  PrefMap prefs{{"inf", std::numeric_limits<float>::infinity()},
                {"max", std::numeric_limits<float>::max()},
                {"min", std::numeric_limits<float>::denorm_min()},
                {"nan", std::nanf("")},
                {"neg", -0.0f}};
  auto back = PrefsFile::Decode(PrefsFile::Encode(prefs));
  ASSERT_TRUE(back);
  EXPECT_EQ(std::get<float>(back->at("inf")), std::numeric_limits<float>::infinity());
  EXPECT_EQ(std::get<float>(back->at("max")), std::numeric_limits<float>::max());
  EXPECT_EQ(std::get<float>(back->at("min")), std::numeric_limits<float>::denorm_min());
  EXPECT_TRUE(std::isnan(std::get<float>(back->at("nan"))));
  EXPECT_TRUE(std::signbit(std::get<float>(back->at("neg"))));
}

TEST_F(PreferenceStoreTest, ADamagedFileIsLoggedAndReadAsEmpty) {
  PrefMap good{{"a", 1}, {"b", std::string("two")}};
  const std::string valid = PrefsFile::Encode(good);
  const std::string damaged[] = {
      "",
      "garbage",
      valid.substr(0, valid.size() - 1),         // last newline lost
      valid.substr(0, valid.find("end")),        // cut before the end line
      "ZYPREFS 2\nend 0\n",                      // unknown version
      "ZYPREFS 1\ni a 1\nend 2\n",               // count disagrees
      "ZYPREFS 1\ni a x\nend 1\n",               // not a number
      "ZYPREFS 1\ni a 99999999999\nend 1\n",     // beyond int
      "ZYPREFS 1\ns a %4\nend 1\n",              // broken escape
      "ZYPREFS 1\ns a %zz\nend 1\n",
      "ZYPREFS 1\ns a b c\nend 1\n",             // raw blank in a value
      "ZYPREFS 1\nx a 1\nend 1\n",               // unknown type
      "ZYPREFS 1\ni a 1\ni a 2\nend 2\n",        // repeated key
      "ZYPREFS 1\nend 0\ntrailing\n",
      std::string("ZYPREFS 1\0\nend 0\n", 17),
  };
  for (const std::string& text : damaged) {
    WriteRaw(text);
    LogCapture log;
    PreferenceStore prefs(file_);
    EXPECT_FALSE(prefs.HasKey("a")) << text;
    EXPECT_TRUE(log.Contains(LogLevel::Error, "damaged preference file")) << text;
  }
  // The store stays usable and its next save replaces the damaged file.
  PreferenceStore prefs(file_);
  prefs.SetInt("a", 3);
  ASSERT_TRUE(prefs.Save());
  EXPECT_EQ(PreferenceStore(file_).GetInt("a"), 3);
}

TEST_F(PreferenceStoreTest, AnUnreadableFileIsLoggedAndReadAsEmpty) {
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
  for (int i = 0; i < 3; ++i) {
    prefs.SetInt("n", i);
    ASSERT_TRUE(prefs.Save());
  }
  EXPECT_EQ(FilesInDir(), std::vector<std::string>{"game.prefs"});
  EXPECT_EQ(PreferenceStore(file_).GetInt("n"), 2);
  EXPECT_EQ(fs::status(file_).permissions() & fs::perms::others_read, fs::perms::none);
}

// Keeps file writes of this process under `bytes` while alive; the write then fails with
// EFBIG instead of raising SIGXFSZ.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    oldHandler_ = ::signal(SIGXFSZ, SIG_IGN);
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

  prefs.SetString("best", std::string(64 * 1024, 'x'));
  {
    LogCapture log;
    FileSizeLimit limit(4096);
    EXPECT_FALSE(prefs.Save());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "save failed"));
  }
  EXPECT_EQ(ReadRaw(), before);
  EXPECT_EQ(FilesInDir(), std::vector<std::string>{"game.prefs"});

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
    prefs.DeleteAll();
    EXPECT_FALSE(prefs.HasKey("a"));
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
