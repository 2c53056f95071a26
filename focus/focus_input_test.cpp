/*
 * Plays scripted keys and axes into the listener and compares the names of the raised events, in
 * order, with an expected list. The fixture hooks a recorder to the listener's events, Run starts
 * a script and steps the world, and events is cleared between scripts because names pile up. A
 * frame lasts 0.01 s here, so 20 idle frames carry the listener past its 0.1 s debounce.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "focus/focus_test_support.h"

namespace ZyPlugin::Focus {
namespace {

using Engine::InputScript;
using Engine::KeyCode;
using Names = std::vector<std::string>;

// The listener alone (the manager stays off): every event it raises, by name.
class FocusInputTest : public FocusTest {
 public:
  FocusInputTest() : FocusTest(false) {
    FocusInputListener* in = manager()->GetComponent<FocusInputListener>();
    Record(in->OnLeft, "Left");
    Record(in->OnRight, "Right");
    Record(in->OnUp, "Up");
    Record(in->OnDown, "Down");
    Record(in->OnPointerDown, "OkDown");
    Record(in->OnPointerUp, "OkUp");
    Record(in->OnPointerUpIgnored, "OkUpIgnored");
    Record(in->OnBackDown, "BackDown");
    Record(in->OnBackUp, "BackUp");
    Record(in->OnMenu, "Menu");
    Record(in->OnHome, "Home");
  }

  void Record(Engine::Event<>& e, std::string name) {
    // The callback keeps its own copy of the name, because the parameter is gone once Record
    // returns.
    subs.push_back(e.Subscribe([this, name] { events.push_back(name); }));
  }
  void Run(const InputScript& s, int frames) {
    s.Play();
    world.Step(frames);
  }

  Names events;
  // Declared after events and so destroyed before it; the callbacks write to events.
  std::vector<Engine::Subscription> subs;
};

TEST_F(FocusInputTest, HeldDirectionsFireOnce) {
  world.Step(20);
  Run(InputScript().Key(0, KeyCode::RightArrow, 40), 60);
  EXPECT_EQ(events, (Names{"Right"})) << "a held arrow, through the axis and its release";
  events.clear();
  Run(InputScript().Key(0, KeyCode::LeftArrow), 20);
  EXPECT_EQ(events, (Names{"Left"})) << "a tap, on release";
  events.clear();
  // One frame at zero (30) is enough to re-arm Right for frame 31. At frame 40 the vertical axis
  // jumps from -0.5 to 0.5 without resting at zero, and Up still fires, since it has its own
  // latch.
  Run(InputScript()
          .PadAxis(0, "Horizontal", 0.8f)
          .PadAxis(30, "Horizontal", 0)
          .PadAxis(31, "Horizontal", 0.8f)
          .PadAxis(32, "Horizontal", 0)
          .PadAxis(33, "Vertical", -0.5f)
          .PadAxis(40, "Vertical", 0.5f)
          .PadAxis(41, "Vertical", 0),
      50);
  EXPECT_EQ(events, (Names{"Right", "Right", "Down", "Up"}));
}

TEST_F(FocusInputTest, OkReleasesAreDebounced) {
  // The first release 0.02 s after start-up is inside the debounce.
  Run(InputScript().Key(0, KeyCode::Return), 5);
  EXPECT_EQ(events, (Names{"OkDown", "OkUpIgnored"}));
  events.clear();
  world.Step(20);
  // Two releases 0.05 s apart: both presses, one release.
  Run(InputScript().Key(0, KeyCode::Return).Key(5, KeyCode::Return), 10);
  // The first release sets the clock back to 0; the second finds it near 0.05, below 0.1. Presses
  // are not debounced, so OkDown comes twice.
  EXPECT_EQ(events, (Names{"OkDown", "OkUp", "OkDown", "OkUpIgnored"}));
}

TEST_F(FocusInputTest, KeysByRole) {
  // Fills the debounce clock so that the first row's release counts. After that, the 20 frames of
  // a row put 0.2 s between one OK release and the next.
  world.Step(20);
  struct Case {
    int code;
    Names expected;
  };
  // Rows with an empty list are codes that must raise nothing at all.
  const std::vector<Case> cases = {
      {13, {"OkDown", "OkUp"}},     {10, {"OkDown", "OkUp"}},     {330, {"OkDown", "OkUp"}},
      {332, {"OkDown", "OkUp"}},    {341, {"OkDown", "OkUp"}},    {27, {"BackDown", "BackUp"}},
      {19, {"BackDown", "BackUp"}}, {331, {"BackDown", "BackUp"}}, {340, {"BackDown", "BackUp"}},
      {305, {"Menu"}},              {319, {"Menu"}},              {278, {"Home"}},
      {333, {}},                    {334, {}},                    {335, {}},
      {336, {}},                    {337, {}},                    {338, {}},
      {339, {}},                    {306, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    events.clear();
    Run(InputScript().Key(0, static_cast<KeyCode>(c.code), 3), 20);
    EXPECT_EQ(events, c.expected);
  }
}

TEST_F(FocusInputTest, BackDownAndUpComeInTheirOwnFrames) {
  std::vector<int64_t> frames;
  auto sub = manager()->GetComponent<FocusInputListener>()->OnBackUp.Subscribe(
      [&] { frames.push_back(Engine::Time::frameCount()); });
  int64_t start = Engine::Time::frameCount();
  Run(InputScript().KeyDown(0, KeyCode::Escape).KeyUp(5, KeyCode::Escape), 10);
  EXPECT_EQ(events, (Names{"BackDown", "BackUp"}));
  ASSERT_EQ(frames.size(), 1u);
  // The script's frame 0 is the first frame stepped, start + 1, so the key-up of script frame 5
  // lands on start + 6.
  EXPECT_EQ(frames[0] - start, 6);
}

}  // namespace
}  // namespace ZyPlugin::Focus
