/*
 * Tests the stack through what its components write to the log: typed show arguments, the single
 * shown instance, the logging component, and loading by name. StackTest cases build templates in
 * memory, while ModTest cases read them from a temporary resource folder. Both fixtures clear the
 * shared log at start and end, so a case sees only its own lines.
 */
#include "ui/stack/ui_mod.h"

#include "engine/assets/resources.h"
#include "engine/core/registry.h"
#include "foundation/util/test_temp_dir.h"
#include "ui/stack/stack_test_support.h"
#include "ui/stack/test_components.h"

namespace ZyUI::Testing {

// Typed show arguments: the score and a name.
class ArgsRecorder : public Recorder {
 public:
  // The parameter types are the contract: a caller's argument list must hold exactly an int and
  // then a std::string, or the stack skips this method.
  void OnUIShowArgs(int score, std::string player) { Write("args " + std::to_string(score) + " " + player); }
};

class Board : public SingleUiBehaviour<Board> {};

class TestMod : public UIMod<TestMod> {};

}  // namespace ZyUI::Testing

// The stack finds the typed method by this registered name; without the entry only OnUIShow would
// be heard.
ENGINE_REGISTER(ZyUI::Testing::ArgsRecorder, "ArgsRecorder", ZyUI::Testing::Recorder) {
  t.Method("OnUIShowArgs", &ZyUI::Testing::ArgsRecorder::OnUIShowArgs);
}
ENGINE_REGISTER(ZyUI::Testing::Board, "Board", ZyUI::UIBehaviour) {}

namespace ZyUI::Testing {
namespace {

// Components({"Board"}) gives [{"type": "Board"}], the component list of a template document.
nlohmann::json Components(std::initializer_list<const char*> types) {
  nlohmann::json list = nlohmann::json::array();
  for (const char* t : types) list.push_back({{"type", t}});
  return list;
}

// Both components log each callback, hence two "spawned" lines. The typed call comes right after
// its own component's show and before the next component's, not after the whole group.
TEST_F(StackTest, TypedShowArgumentsFollowEachComponentsShow) {
  auto D = MakeTemplate("D", Components({"ArgsRecorder", "Recorder"}));
  stack->Overlay({D}, {7, std::string("seven")});
  EXPECT_EQ(Take(), (Log{"D spawned", "D spawned", "D show", "D args 7 seven", "D show"}));
}

TEST_F(StackTest, MismatchedShowArgumentsAreLoggedAndTheGroupStillOpens) {
  auto D = MakeTemplate("D", Components({"ArgsRecorder", "Recorder"}));
  // Wrong types, too few arguments and none at all. Each round logs one error, since only
  // ArgsRecorder registers the typed method, which makes the three counted below.
  for (const Args& wrong : {Args{std::string("seven"), 7}, Args{7}, Args{}}) {
    stack->Overlay({D}, wrong);
    EXPECT_EQ(Take(), (Log{"D spawned", "D spawned", "D show", "D show"}));
    stack->Back(true);
    // Drops the close and despawn lines of this round, so the next comparison starts from an empty
    // log.
    Take();
  }
  EXPECT_EQ(world.log().Count(Engine::LogLevel::Error), 3u);
  EXPECT_TRUE(world.log().Contains(Engine::LogLevel::Error, "OnUIShowArgs of D (ArgsRecorder) skipped"));
}

TEST_F(StackTest, SingleInstanceFollowsTheNewestShownScreen) {
  auto B = MakeTemplate("B", Components({"Board"}));
  // A second stack lets the older screen close while the newer is still open; a single stack would
  // close the newer first.
  auto* other = MakeStackObject<UIStack>("Other", 100);
  EXPECT_EQ(Board::Ins(), nullptr);
  auto older = stack->Cover({B}, false, {});
  EXPECT_EQ(Board::Ins(), older->Items[0].Instance->GetComponent<Board>());
  auto newer = other->Cover({B}, false, {});
  Board* shown = newer->Items[0].Instance->GetComponent<Board>();
  EXPECT_EQ(Board::Ins(), shown);
  // The older screen finds another instance in the shared reference and leaves it alone. Only when
  // the newer one closes does Ins() become null.
  stack->Back(true);  // the older closes later
  EXPECT_EQ(Board::Ins(), shown);
  other->Back(true);
  EXPECT_EQ(Board::Ins(), nullptr);
}

TEST_F(StackTest, MsgTestWritesEveryCallback) {
  auto D = MakeTemplate("Probe", Components({"MsgTest"}));
  // The arguments are joined without separators: "this is args", "12" and "45" give "this is
  // args1245".
  stack->Overlay({D}, {std::string("this is args"), 12, 45.0});
  // Overlaying Top pauses Probe with false; the first Back resumes it, the second closes and
  // despawns it.
  stack->Overlay({MakeTemplate("Top")}, {});
  stack->Back(true);
  stack->Back(true);
  for (const char* line : {"Probe (MsgTest) OnUISpawned", "Probe (MsgTest) OnUIShow : this is args1245", "Probe (MsgTest) OnUIPause False",
                           "Probe (MsgTest) OnUIResumeFalse", "Probe (MsgTest) OnUIClose", "Probe (MsgTest) OnUIDespawn"})
    EXPECT_TRUE(world.log().Contains(line)) << line;
}

class ModTest : public ::testing::Test {
 protected:
  ModTest() : world(0.01f) {
    g_log.clear();
    // Only A and B get template files, so "UI/Missing" fails to load.
    for (const char* name : {"A", "B"})
      dir.Write(std::string("UI/") + name + ".template.json",
                R"({"name": ")" + std::string(name) + R"(", "rect": {}, "components": [{"type": "Recorder"}]})");
    Engine::Resources::SetRoots({dir.path()});
  }
  ~ModTest() override { g_log.clear(); }

  // Members are destroyed in reverse order, so the template files outlast the world that loads
  // them.
  ZyPlugin::Testing::TempDir dir;
  Engine::TestWorld world;
};

TEST_F(ModTest, InsLivesWithTheStackObject) {
  EXPECT_EQ(TestMod::Ins(), nullptr);
  auto* mod = MakeStackObject<TestMod>("Mod");
  EXPECT_EQ(TestMod::Ins(), mod);
  EXPECT_EQ(UIMod<>::MenuStack(), nullptr);  // only the start scene's stacks offer themselves
  Engine::Object::Destroy(mod->gameObject());
  // The step lets the requested destruction take place, and OnDestroy then clears the instance.
  world.Step();
  EXPECT_EQ(TestMod::Ins(), nullptr);
}

TEST_F(ModTest, LoadsByNameAndTouchesNothingWhenANameLoadsNothing) {
  auto* mod = MakeStackObject<TestMod>("Mod");
  UIGroupPtr a = mod->Cover({"UI/A"}, false);
  ASSERT_TRUE(a);
  EXPECT_EQ(a->Items[0].Instance->name(), "A");
  // Drops the lines A wrote on opening, so the empty log checked below speaks for the failing
  // calls alone.
  g_log.clear();
  // The good name comes first on purpose: B loads, yet it must not be spawned once the second name
  // fails.
  EXPECT_EQ(mod->Overlay({"UI/B", "UI/Missing"}), nullptr);
  EXPECT_EQ(mod->Cover({"UI/Missing"}, false), nullptr);
  EXPECT_EQ(mod->Spawn("UI/Missing"), nullptr);
  EXPECT_TRUE(g_log.empty());
  EXPECT_EQ(mod->Pages.size(), 1u);
  EXPECT_TRUE(world.log().Contains(Engine::LogLevel::Error, "UI template \"UI/Missing\" loads nothing"));

  // A spawned instance belongs to no page and hears no stack callbacks.
  Engine::GameObject* loose = mod->Spawn("UI/B");
  ASSERT_TRUE(loose);
  EXPECT_EQ(g_log, (Log{"B spawned"}));
  EXPECT_EQ(loose->transform()->parent(), mod->transform());
  EXPECT_EQ(mod->Pages.back()->Groups.size(), 1u);
}

}  // namespace
}  // namespace ZyUI::Testing
