/*
 * Checks the filter at three levels. A table and a random comparison with the plain scan set
 * filterWords directly; a fixture with temporary directories goes through Ready to test loading
 * and splitting; the last test starts a whole host and uses the list it loads.
 */
#include "services/wordfilter/word_filter_module.h"

#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <unicode/unistr.h>

#include "engine/assets/resources.h"
#include "engine/core/test_world.h"
#include "engine/platform/paths.h"
#include "foundation/util/test_temp_dir.h"
#include "services/analytics/service_test_support.h"
#include "services/wordfilter/reference_scan.h"

namespace GameClient {
namespace {

using namespace std::string_literals;
using Words = std::vector<WordFilterModule::FilterWord>;

std::vector<std::u16string> Texts(const Words& words) {
  std::vector<std::u16string> texts;
  for (const auto& w : words) texts.push_back(w.text);
  return texts;
}

// Some rows rest on the matching rules. In "akkab" the a at 0 pairs with the b at 4, a gap of 3,
// and the search gives up although "ab" stands at 3. In "abc" with gap 1, "ab" leaves "XXc"; then
// "xc" matches X at 0 and c at 2, so all three units end masked. The emoji is two UTF-16 units and
// gets two stars.
TEST(WordFilter, MatchesMasksAndEnds) {
  struct Case {
    const char* name;
    Words words;
    const char* content;
    int deep;
    bool checkOnly, trim;
    const char* replace;
    bool hit;
    const char* result;
  } cases[] = {
      {"adjacent", {u"abc"s}, "pabcq", 0, false, false, "*", true, "p***q"},
      {"too far apart", {u"abc"s}, "a-b-c", 0, false, false, "*", false, "a-b-c"},
      {"one between", {u"abc"s}, "a-b-c", 1, false, false, "*", true, "*****"},
      {"any gap", {u"ac"s}, "a---c", INT_MAX, false, false, "*", true, "*****"},
      {"no backtracking", {u"ab"s}, "akkab", 0, false, false, "*", false, "akkab"},
      {"check only, case-blind", {u"ABC"s}, "abc", 0, true, false, "*", true, "abc"},
      {"twice", {u"abc"s}, "abc, abc", 0, false, false, "*", true, "***, ***"},
      {"entries in order", {u"abc"s, u"b"s}, "abc b", 0, false, false, "*", true, "*** *"},
      {"empty entries skipped", {u""s, u"ab"s}, "ab", 0, false, false, "*", true, "**"},
      {"replacement removed from the entry", {u"a*b"s}, "ab", 0, false, false, "*", true, "**"},
      {"trimmed", {u"abc"s}, " \t abc\u00a0 ", 0, false, true, "*", true, "***"},
      {"trimmed, no hit", {u"abc"s}, "  ab c  ", 0, false, true, "*", false, "ab c"},
      {"untrimmed", {u"abc"s}, " x ", 0, false, false, "*", false, " x "},
      {"Chinese with inserted characters", {u"笨蛋"s}, "你这个笨x蛋", 1, false, false, "*", true, "你这个***"},
      {"Chinese too far apart", {u"笨蛋"s}, "笨xx蛋", 1, false, false, "*", false, "笨xx蛋"},
      {"Cyrillic case", {u"ПРИВЕТ"s}, "ну привет", 0, false, false, "*", true, "ну ******"},
      {"Greek final sigma", {u"ΛΟΓΟΣ"s}, "λογο\u03c2 λογοσ", 0, false, false, "#", true, "##### #####"},
      {"emoji: one replacement per unit", {u"😀"s}, "a😀b", 0, false, false, "*", true, "a**b"},
      {"wider replacement", {u"ab"s}, "xaby", 0, false, false, "<>", true, "x<><>y"},
      {"replacement matching its word", {u"x"s}, "xX", 0, false, false, "X", true, "XX"},
      {"replacement holding its word", {u"ab"s}, "ab", 0, false, false, "ba", true, "baba"},
      {"a later entry finds the replacement", {u"ab"s, u"xc"s}, "abc", 1, false, false, "X", true, "XXX"},
      {"empty replacement, check only", {u"abc"s}, "abc", 0, true, false, "", true, "abc"},
      {"empty replacement cannot mask", {u"abc"s}, "abc", 0, false, false, "", false, "abc"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new world for each case gives it a log of its own, so the error check below cannot see an
    // earlier case's message.
    Engine::TestWorld world;
    WordFilterModule filter;
    filter.filterWords = c.words;
    std::string result;
    EXPECT_EQ(filter.Filter(c.content, result, c.deep, c.checkOnly, c.trim, c.replace), c.hit);
    EXPECT_EQ(result, c.result);
    // Holds in both directions: the named case must log the error and the others must not.
    EXPECT_EQ(world.log().Contains(Engine::LogLevel::Error, "non-empty replacement"),
              std::string(c.name) == "empty replacement cannot mask");
  }
}

std::string Utf8(const std::u16string& text) {
  std::string out;
  icu::UnicodeString(text.data(), int32_t(text.size())).toUTF8String(out);
  return out;
}

// Random short texts and lists over a few letters, masked by the index and by the plain scan.
TEST(WordFilter, MasksAsThePlainScanDoes) {
  // The fixed seed gives the same rounds on every run, so a failure can be repeated.
  std::mt19937 rng(7);
  auto pick = [&](std::u16string_view from, size_t n) {
    std::u16string s;
    while (s.size() < n) s += from[rng() % from.size()];
    return s;
  };
  Engine::TestWorld world;
  WordFilterModule filter;
  for (int round = 0; round < 2000; ++round) {
    std::vector<std::u16string> words;
    // Zero to three words of one to three units. Both cases of b and of the accented e occur, so
    // folding matters; a round without words must report no hit.
    for (int i = int(rng() % 4); i > 0; --i) words.push_back(pick(u"abcB\u00e9\u00c9", 1 + rng() % 3));
    // The hyphen is in no word, so it serves as the character between letters that the gap limit
    // is tested on.
    std::u16string text = pick(u"aAbBc-\u00e9\u00c9", rng() % 24);
    // Neither replacement shares a unit with the words, which the plain scan needs in order to
    // end. Two units take the path that rebuilds the index, one unit the path that patches it.
    std::u16string replacement = round % 3 == 0 ? u"##" : u"*";
    int deep = int(rng() % 3);
    filter.filterWords.emplace(words.begin(), words.end());
    std::u16string expected = text;
    bool hit = Reference::ScanFilter(expected, words, deep, replacement);
    std::string result;
    ASSERT_EQ(filter.Filter(Utf8(text), result, deep, false, false, Utf8(replacement)), hit) << Utf8(text);
    ASSERT_EQ(result, Utf8(expected)) << Utf8(text) << " deep " << deep;
  }
}

class WordListTest : public ::testing::Test {
 protected:
  // The list can come only from what a test writes into builtIn_, so a test that writes nothing
  // runs without one.
  WordListTest() {
    Engine::Paths::SetPersistentDataPath(data_.path());
    Engine::Resources::SetRoots({builtIn_.path()});
  }
  void Load() {
    // Ready only starts the load; the steps after it let the callback run.
    filter_.Ready();
    world_.Step(3);
  }

  Engine::TestWorld world_;
  ZyPlugin::Testing::TempDir data_, builtIn_;
  WordFilterModule filter_;
};

TEST_F(WordListTest, EntriesAreSplitAtCrLfOnly) {
  builtIn_.Write("WordFilter.txt", "ab\ncd\r\n\r\nef\rgh\r\n");
  Load();
  ASSERT_TRUE(filter_.filterWords);
  // The blank line and the end after the last CR LF each give an empty entry, while a lone LF or
  // CR stays inside its entry.
  EXPECT_EQ(Texts(*filter_.filterWords), (std::vector<std::u16string>{u"ab\ncd", u"", u"ef\rgh", u""}));
  std::string result;
  // The entry continues with a line feed after "ab", which this text lacks.
  EXPECT_FALSE(filter_.Filter("ab", result, 0, true, false, "*")) << "a bare line feed joins entries";
  EXPECT_TRUE(filter_.Filter("xab\ncd", result, 0, false, false, "*"));
  // The entry is five units long with its line feed, which is masked like the letters.
  EXPECT_EQ(result, "x*****");
}

TEST_F(WordListTest, AMissingListFindsNothing) {
  Load();
  EXPECT_FALSE(filter_.filterWords);
  std::string result;
  EXPECT_FALSE(filter_.Filter("  anything ", result, 0, false, true, "*"));
  // Trimming happens before the list is looked at, so it works without one.
  EXPECT_EQ(result, "anything");
}

// Unlike the fixture above, this one brings up the host, which creates the module and calls Ready
// itself.
class WordFilterModuleTest : public Testing::ServiceTest {};

TEST_F(WordFilterModuleTest, TheHostLoadsTheShippedList) {
  Client& host = StartHost();
  ASSERT_NE(host.WordFilter, nullptr);
  world().Step(3);
  ASSERT_TRUE(host.WordFilter->filterWords);
  // If the line ends had turned into bare line feeds, the whole file would be a single entry.
  EXPECT_GT(host.WordFilter->filterWords->size(), 2u) << "the shipped list keeps its CR LF lines";
  std::string result;
  // The space is the one unit that gap 1 allows between the two characters, and it is masked with
  // them, giving three stars.
  EXPECT_TRUE(host.WordFilter->Filter("你是笨 蛋", result, 1, false, true, "*"));
  EXPECT_EQ(result, "你是***");
}

}  // namespace
}  // namespace GameClient
