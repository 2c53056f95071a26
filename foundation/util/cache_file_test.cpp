/*
 * Runs CacheFile against real temporary folders and a test log. The fixture points the engine's
 * persistent-data path at its own TempDir, so files written through data_ are the ones CacheFile
 * sees, and a test can write on one side and check on the other. The log in world_ shows which
 * failures are silent and which are reported.
 */
#include "foundation/util/cache_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/test_world.h"
#include "engine/platform/paths.h"
#include "foundation/util/test_temp_dir.h"

namespace {

namespace fs = std::filesystem;
using ZyPlugin::Testing::ReadAll;
using ZyPlugin::Testing::TempDir;

class CacheFileTest : public ::testing::Test {
 protected:
  // The members are built before this body runs, so data_ already has its path.
  CacheFileTest() { Engine::Paths::SetPersistentDataPath(data_.path()); }

  Engine::TestWorld world_;
  TempDir data_;
};

TEST_F(CacheFileTest, ReadOfAMissingFileIsASilentFalseWithNoContent) {
  // Starting with text in the string shows that Read clears it even when it fails.
  std::string content = "stale";
  EXPECT_FALSE(CacheFile::Read("SaveData", content));
  EXPECT_EQ(content, "");
  EXPECT_TRUE(world_.log().Entries().empty());
}

TEST_F(CacheFileTest, SaveCreatesFoldersAndReplacesTheFileWhole) {
  ASSERT_TRUE(CacheFile::Save("a/b/c.txt", std::string("first")));
  ASSERT_TRUE(CacheFile::Save("a/b/c.txt", std::string("second")));
  EXPECT_TRUE(CacheFile::IsDirExist("a/b"));
  EXPECT_EQ(ReadAll(data_ / "a/b/c.txt"), "second");
  EXPECT_EQ(std::distance(fs::directory_iterator(data_ / "a/b"), fs::directory_iterator()), 1)
      << "no temporary file is left beside it";

  const unsigned char bytes[] = {0, 1, 0xFF};
  ASSERT_TRUE(CacheFile::Save("bin", bytes));
  // The explicit length keeps the NUL byte, at which a plain literal would be cut off.
  EXPECT_EQ(ReadAll(data_ / "bin"), std::string("\0\1\xFF", 3));
}

TEST_F(CacheFileTest, ReadHonoursAByteOrderMark) {
  struct Case {
    std::string bytes, text;
  } cases[] = {
      {"plain", "plain"},
      {"\xEF\xBB\xBFutf-8 \xC3\xA9", "utf-8 \xC3\xA9"},
      {std::string("\xFF\xFEh\0\xE9\0", 6), "h\xC3\xA9"},
      {std::string("\xFE\xFF\0h\0\xE9", 6), "h\xC3\xA9"},
  };
  // The last two cases hold the same text in little-endian and big-endian UTF-16, and both must
  // come out as the same UTF-8 bytes.
  for (const Case& c : cases) {
    data_.Write("f", c.bytes);
    std::string content;
    EXPECT_TRUE(CacheFile::Read("f", content));
    EXPECT_EQ(content, c.text);
  }
}

TEST_F(CacheFileTest, DeletionAndExistence) {
  EXPECT_TRUE(CacheFile::DeleteFile("missing"));
  EXPECT_FALSE(CacheFile::DeleteDir("missing"));
  data_.Write("d/e/f", "x");
  EXPECT_TRUE(CacheFile::IsFileExist("d/e/f"));
  EXPECT_FALSE(CacheFile::IsFileExist("d/e"));
  EXPECT_TRUE(CacheFile::DeleteDir("d"));
  EXPECT_FALSE(CacheFile::IsDirExist("d"));

  data_.Write("g", "x");
  CacheFile::Clear();
  EXPECT_TRUE(fs::is_directory(data_.path()));
  EXPECT_TRUE(fs::is_empty(data_.path()));
}

TEST_F(CacheFileTest, NamesThatLeaveTheFolderAreRefused) {
  TempDir outside;
  outside.Write("secret", "s");
  fs::create_directory_symlink(outside.path(), data_ / "link");
  // In turn: an absolute name, a leading "..", a ".." that climbs out past a, a path through the
  // link, and the link itself.
  const std::string names[] = {outside / "secret", "../secret", "a/../../secret", "link/secret", "link"};
  for (const std::string& name : names) {
    world_.log().Clear();
    std::string content;
    EXPECT_FALSE(CacheFile::Read(name, content)) << name;
    EXPECT_FALSE(CacheFile::Save(name, std::string("overwritten"))) << name;
    EXPECT_FALSE(CacheFile::IsFileExist(name)) << name;
    EXPECT_FALSE(CacheFile::DeleteFile(name)) << name;
    EXPECT_FALSE(CacheFile::DeleteDir(name)) << name;
    // One error for each of the five calls above, so an existence check on a refused name logs
    // too.
    EXPECT_EQ(world_.log().Count(Engine::LogLevel::Error), 5u) << name;
  }
  EXPECT_EQ(ReadAll(outside / "secret"), "s");
  // A "." part is allowed, since it does not leave the folder.
  EXPECT_TRUE(CacheFile::Save("./kept", std::string("k")));
}

}  // namespace
