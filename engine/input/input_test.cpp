/*
 * Tests Input end to end: scripts or directly queued events go in, a TestWorld steps frames, and
 * the checks read Input's public state after a step. Frame numbers in a script count from the
 * first step after Play, so frame n is visible after step n + 1. Most tests put several steps
 * between checks, so changing a script's frame numbers means changing the step counts with them.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/test_world.h"
#include "engine/input/input_script.h"

namespace Engine {
namespace {

// Records, every frame, what a component polling Input sees.
class KeyProbe : public Behaviour {
 public:
  KeyCode key = KeyCode::Escape;
  std::vector<std::string> seen;

 protected:
  void Update() override {
    // An idle frame records an empty string, so the list has one entry per Update and its index is
    // the frame number.
    std::string s;
    if (Input::GetKeyDown(key)) s += "down ";
    if (Input::GetKey(key)) s += "held ";
    if (Input::GetKeyUp(key)) s += "up ";
    seen.push_back(s);
  }
};

TEST(Input, KeyEdgesLastOneFrameEach) {
  TestWorld world;
  auto* probe = GameObject::Create("Probe")->AddComponent<KeyProbe>();
  // Down at frame 1 and up two frames later, at frame 3. The down frame also counts as held, while
  // the up frame does not.
  InputScript().Key(1, KeyCode::Escape, 2).Play();
  world.Step(5);
  EXPECT_EQ(probe->seen, (std::vector<std::string>{"", "down held ", "held ", "up ", ""}));
}

TEST(Input, PressAndReleaseInOneFrameGiveTwoFrames) {
  TestWorld world;
  auto* probe = GameObject::Create("Probe")->AddComponent<KeyProbe>();
  probe->key = KeyCode::Return;
  // Both events are queued before the first step, so the release has to be held back to the second
  // frame for the press to be seen at all.
  Input::Queue(InputEvent::Key(KeyCode::Return, true));
  Input::Queue(InputEvent::Key(KeyCode::Return, false));
  world.Step(3);
  EXPECT_EQ(probe->seen, (std::vector<std::string>{"down held ", "up ", ""}));
}

TEST(Input, ArbitraryCodesAndJoystickButtons) {
  TestWorld world;
  InputScript().KeyDown(0, static_cast<KeyCode>(10)).KeyDown(0, KeyCode::JoystickButton11).Play();
  world.Step();
  EXPECT_TRUE(Input::GetKeyDown(static_cast<KeyCode>(10)));
  // 341 is JoystickButton11, counted as 330 + 11.
  EXPECT_TRUE(Input::GetKey(static_cast<KeyCode>(341)));
}

TEST(Input, AxisSmoothsKeysAndTakesSticksAsTheyAre) {
  // A step of 0.1 s at 3 units per second moves the smoothed axis by 0.3, which the expected
  // values below rely on.
  TestWorld world(0.1f);
  InputScript script;
  script.KeyDown(0, KeyCode::RightArrow).KeyUp(5, KeyCode::RightArrow).KeyDown(6, KeyCode::LeftArrow);
  script.Play();
  world.Step();
  EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.3f, 1e-5);
  EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 1);
  // Five steps with the key held would add up to 1.5, so this also checks that the value stops at
  // exactly 1.
  world.Step(4);
  EXPECT_EQ(Input::GetAxis("Horizontal"), 1);
  world.Step();  // released: falls back at the same speed
  EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.7f, 1e-5);
  world.Step();  // reversed: snaps through 0
  EXPECT_NEAR(Input::GetAxis("Horizontal"), -0.3f, 1e-5);

  // The first script ended with its frame 6, and this one counts its frames from 0 again. The left
  // arrow is still held but belongs to the other axis.
  InputScript().PadAxis(0, "Vertical", 0.1f).PadAxis(1, "Vertical", 0.5f).Play();
  world.Step();
  EXPECT_EQ(Input::GetAxis("Vertical"), 0);  // inside the dead zone
  world.Step();
  // Outside the dead zone the stick's value is neither smoothed nor rescaled.
  EXPECT_EQ(Input::GetAxis("Vertical"), 0.5f);
  EXPECT_EQ(Input::GetAxis("Sideways"), 0);
}

TEST(Input, TouchPhasesAndDeltas) {
  TestWorld world;
  // Nothing is scripted for frame 2, which is what produces the Stationary phase. The release at
  // frame 3 leaves the touch listed as Ended for that frame, and it is gone at frame 4.
  InputScript().TouchDown(0, 3, {10, 10}).TouchMove(1, 3, {15, 30}).TouchUp(3, 3, {15, 30}).Play();
  std::vector<TouchPhase> phases;
  for (int i = 0; i < 5; ++i) {
    world.Step();
    if (Input::touchCount() == 1) phases.push_back(Input::GetTouch(0).phase);
    if (i == 1) {
      EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(5, 20));
    }
  }
  EXPECT_EQ(phases, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Moved, TouchPhase::Stationary,
                                             TouchPhase::Ended}));
  EXPECT_EQ(Input::touchCount(), 0);
  // The capture has to exist before the out-of-range call so that it sees the error. Finger 0 is
  // the default of an empty touch, not the finger 3 used above.
  LogCapture log;
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "GetTouch"));
}

// Needs two touches on the screen; callers check or know the count first.
float FingerDistance() { return Vector2::Distance(Input::GetTouch(0).position, Input::GetTouch(1).position); }

TEST(Input, TwoFingerPinch) {
  TestWorld world;
  InputScript().Pinch(0, {300, 500}, 100, 300, 4).Play();
  world.Step();
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
  EXPECT_FLOAT_EQ(FingerDistance(), 100);
  // Frames 1 to 4 widen the distance by 50 each, from 100 to 300; the fingers lift at frame 5.
  world.Step(4);
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Moved);
  EXPECT_FLOAT_EQ(FingerDistance(), 300);
  world.Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  world.Step();
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST(Input, ControlWheelIsAPinchAroundTheMouse) {
  TestWorld world;
  InputScript script;
  script.MouseMove(0, {400, 600}).KeyDown(0, KeyCode::LeftControl);
  // The fingers begin at frame 1 with the first turn, and that turn moves them only at frame 2.
  // The later turn of -2 outweighs it, so the fingers end closer than they started.
  script.Wheel(1, {0, 1}).Wheel(3, {0, -2}).KeyUp(5, KeyCode::LeftControl);
  script.Play();
  world.Step(2);
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::mouseScrollDelta(), Vector2()) << "a pinch scrolls nothing";
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_TRUE(Input::GetTouch(0).simulated);
  float start = FingerDistance();
  // The midpoint of the two fingers must be the mouse position.
  EXPECT_EQ((Input::GetTouch(0).position + Input::GetTouch(1).position) / 2, Vector2(400, 600));
  world.Step();  // the first notch moves the fingers apart
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Moved);
  float apart = FingerDistance();
  EXPECT_GT(apart, start);
  world.Step(2);  // two notches back
  EXPECT_LT(FingerDistance(), start);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  world.Step();  // Control released
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  world.Step();
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST(Input, WheelWithoutControlOnlyScrolls) {
  TestWorld world;
  InputScript().Wheel(0, {0, 2}).Play();
  world.Step();
  EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, 2));
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST(Input, MouseButtonsAndTypedText) {
  TestWorld world;
  EXPECT_FALSE(Input::mousePresent());
  InputScript script;
  // Button 1 is released at frame 2. The two keys add "\b" and "\n" to the typed text in the order
  // they were queued.
  script.Click(0, {5, 6}, 2, 1).Type(0, "hé").Key(0, KeyCode::Backspace).Key(0, KeyCode::Return);
  script.Play();
  world.Step();
  EXPECT_TRUE(Input::mousePresent());
  EXPECT_TRUE(Input::GetMouseButtonDown(1));
  EXPECT_EQ(Input::mousePosition(), Vector3(5, 6, 0));
  EXPECT_EQ(Input::inputString(), "hé\b\n");
  // Runs frames 1 and 2, so the last frame seen is the one with the release.
  world.Step(2);
  EXPECT_TRUE(Input::GetMouseButtonUp(1));
  EXPECT_FALSE(Input::GetMouseButton(1));
}

TEST(Input, ResetClearsStateAndStopsTheScript) {
  {
    TestWorld world;
    // The key at frame 5 keeps the script unfinished when the first world goes away, so IsPlaying
    // would still be true below without a reset.
    InputScript().KeyDown(0, KeyCode::A).Key(5, KeyCode::B).Play();
    world.Step();
    EXPECT_TRUE(Input::GetKey(KeyCode::A));
  }
  TestWorld world;
  EXPECT_FALSE(Input::GetKey(KeyCode::A));
  EXPECT_FALSE(InputScript::IsPlaying());
}

}  // namespace
}  // namespace Engine
