/*
 * Tests font lookup at three levels: family search through fontconfig, font files written to a
 * temporary folder, and resources loaded by path. The tests need the Noto Sans, Noto Sans Arabic
 * and Noto Sans CJK JP families installed, and one of them reads the real font resources from the
 * current roots.
 */
#include "engine/assets/font.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/resources.h"
#include "engine/core/debug.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

// The process id in the folder name keeps test processes running at the same time apart; the
// folder is removed after each test.
class FontFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("font_test_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string Write(const std::string& name, const std::string& text) {
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // path is returned. The parent folder must already exist.
    std::ofstream(dir_ / name) << text;
    return (dir_ / name).string();
  }
  fs::path dir_;
};

TEST(FontFamily, FindsInstalledNotoFamiliesAndRefusesLookAlikes) {
  auto sans = FindFontFamily("Noto Sans");
  ASSERT_TRUE(sans);
  EXPECT_NE(sans->file.find("NotoSans"), std::string::npos);
  auto cjk = FindFontFamily("Noto Sans CJK JP");
  ASSERT_TRUE(cjk);
  EXPECT_NE(cjk->file.find(".ttc"), std::string::npos);
  // fontconfig would answer with some default face; only the family asked for counts.
  EXPECT_FALSE(FindFontFamily("No Such Family 1234"));
}

TEST_F(FontFiles, FileFamilyAndFallbacksResolveInOrder) {
  auto sans = FindFontFamily("Noto Sans");
  ASSERT_TRUE(sans);
  // The copy sits beside the JSON file, so the relative "own.ttf" resolves only if the JSON's
  // folder is used as its base. The last fallback covers an absolute path.
  fs::copy_file(sans->file, dir_ / "own.ttf");
  auto f = LoadFontFile(Write("Mixed.font.json", R"({"file": "own.ttf", "fallbacks": [
      {"family": "Noto Sans Arabic"}, {"file": ")" + sans->file + R"(", "index": 0}]})"),
                        "Fonts/Mixed");
  ASSERT_EQ(f->faces().size(), 3u);
  EXPECT_EQ(f->name(), "Fonts/Mixed");
  EXPECT_EQ(f->faces()[0].file, (dir_ / "own.ttf").string());
  EXPECT_NE(f->faces()[1].file.find("Arabic"), std::string::npos);
  EXPECT_EQ(f->faces()[2].file, sans->file);
}

TEST_F(FontFiles, MissingPiecesAreClearErrors) {
  struct Case {
    const char* json;
    const char* message;
  };
  const Case cases[] = {
      {R"({"family": "No Such Family 1234"})", "font family \"No Such Family 1234\" is not installed"},
      {R"({"file": "absent.ttf"})", "absent.ttf does not exist"},
      {R"({"family": "Noto Sans", "fallbacks": [{"family": "Nope Nope"}]})", "\"Nope Nope\" is not installed"},
      {R"({"size": 3})", "needs \"file\" or \"family\""},
      {R"([1])", "is not a JSON object"},
  };
  // Each case must fail with its own message and also name the resource, "Fonts/F". Reaching
  // ADD_FAILURE means that nothing was thrown.
  for (const Case& c : cases) {
    try {
      LoadFontFile(Write("F.font.json", c.json), "Fonts/F");
      ADD_FAILURE() << c.json;
    } catch (const FontError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find("Fonts/F"), std::string::npos) << e.what();
    }
  }
  EXPECT_THROW(LoadFontFile((dir_ / "Absent.font.json").string(), "Fonts/Absent"), FontError);
}

TEST(FontResources, TheGameFontsCoverEveryScriptOfTheirLanguages) {
  auto other = Resources::Load<Font>("Fonts/Other");
  ASSERT_TRUE(other);
  std::string files;
  for (const FontFace& f : other->faces()) files += f.file + " ";
  // The hyphen in "NotoSans-" matters: it matches a name like NotoSans-Regular but not
  // NotoSansArabic-Regular, so the Arabic face cannot stand in for the Latin one.
  for (const char* part : {"NotoSans-", "Arabic", "Thai", "CJK"}) EXPECT_NE(files.find(part), std::string::npos) << part;
  EXPECT_EQ(Resources::Load<Font>("Fonts/Other"), other);  // one object per resource
  auto chinese = Resources::Load<Font>("Fonts/FZCYJT");
  ASSERT_TRUE(chinese);
  EXPECT_NE(chinese->faces()[0].file.find("CJK"), std::string::npos);
}

TEST_F(FontFiles, AbsentResourceIsNullAndABrokenOneIsLogged) {
  LogCapture log;
  // Roots are shared by the whole process, so they are put back below. The checks in between use
  // EXPECT, which continues after a failure; an ASSERT would return early and leave later tests
  // with the temporary root.
  Resources::SetRoots({dir_.string()});
  fs::create_directories(dir_ / "Fonts");
  Write("Fonts/Broken.font.json", R"({"family": "No Such Family 1234"})");
  EXPECT_FALSE(Resources::Load<Font>("Fonts/Missing"));
  EXPECT_FALSE(Resources::Load<Font>("Fonts/Broken"));
  Resources::SetRoots(Resources::DefaultRoots());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "font resource Fonts/Broken: font family \"No Such Family 1234\""));
  // Exactly one error shows that the missing resource gave null without logging; only the broken
  // one is reported.
  EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

}  // namespace
}  // namespace Engine
