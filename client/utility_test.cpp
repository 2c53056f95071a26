/*
 * Tests the timers, delays and back key of Utility against a simulated clock and queued key
 * events. The fixture starts an initialized client with a Utility in the world; actions then leave
 * their name and the second they ran in a shared list, which the tests compare. Back key tests
 * build on the same fixture and count quit requests instead of opening a dialog. A separate test
 * without the fixture covers the time before the client is initialized.
 */
#include "client/utility.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "client/client.h"
#include "client/client_test_support.h"
#include "client/game_tool.h"
#include "client/s_utility.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"

namespace GameClient {
namespace {

std::vector<std::string> fired;

class Timers : public ::testing::Test {
 protected:
  Timers() {
    // The list is shared by the tests of this file, so each one has to start by emptying it.
    fired.clear();
    w.world.clock().SetUnixSeconds(kStart);
    Client::Create()->Init(nullptr);
    utility = Engine::GameObject::Create("Utility")->AddComponent<Utility>();
    // A frame passes before the test body starts, because Utility checks nothing until the client
    // is initialized.
    w.world.Step();
  }

  static constexpr int64_t kStart = 1'700'000'000;
  Testing::ClientWorld w;
  Utility* utility = nullptr;
};

// Records the name with the seconds since kStart, so "early@5" means that the action ran at kStart
// + 5, whatever its stamp was.
Utility::Action Mark(std::string name) {
  return [name] { fired.push_back(name + "@" + std::to_string(SUtility::Stamp_NowDateTime() - 1'700'000'000)); };
}

TEST_F(Timers, DueWallClockTimersFireInStampOrderAtTheNextCheckAndGo) {
  EXPECT_EQ(Utility::Ins(), utility);
  // Added out of stamp order on purpose: the result must follow the stamps, and registration order
  // only for the two that share one.
  utility->AddTimer(kStart + 3, Mark("late"));
  utility->AddTimer(kStart + 2, Mark("early"));
  utility->AddTimer(kStart + 2, Mark("early2"));
  utility->AddTimer(kStart + 100, Mark("later"));
  w.world.clock().Advance(5);  // both stamps pass without a frame
  w.world.Step();
  EXPECT_EQ(fired, (std::vector<std::string>{"early@5", "early2@5", "late@5"}));
  EXPECT_EQ(utility->listTimer.size(), 1u);
  // The clock is now about 8 seconds past the start, still short of the remaining stamp at 100.
  w.world.StepSeconds(3);
  EXPECT_EQ(fired.size(), 3u);
}

TEST_F(Timers, ActionsMayAddAndRemoveTimersWhileTheyRun) {
  // Kept in a variable because RemoveTimer finds a registration by comparing it with the action
  // passed in.
  Utility::Action later = Mark("later");
  utility->AddTimer(kStart + 50, later);
  utility->AddTimer(kStart + 1, [&] {
    fired.push_back("first");
    utility->RemoveTimer(kStart + 50, later);
    utility->AddTimer(kStart, Mark("added"));  // already due: the next check takes it
    utility->AddUpdateTimer(100, Mark("periodic"));
  });
  w.world.StepSeconds(1.5f);
  EXPECT_EQ(fired, (std::vector<std::string>{"first"}));
  // About 2.6 seconds in total, enough for a second check but far from the stamp at 50, so a third
  // entry would mean that the removal had failed.
  w.world.StepSeconds(1.1f);
  ASSERT_EQ(fired.size(), 2u);
  // Tests the prefix alone, as the second in which the check falls depends on the frame steps.
  EXPECT_EQ(fired[1].rfind("added@", 0), 0u);
  EXPECT_TRUE(utility->listTimer.empty());
}

TEST_F(Timers, RemovingDropsTheLastRegistrationOnly) {
  Utility::Action tick = Mark("tick");
  utility->AddTimer(kStart + 1, tick);
  utility->AddTimer(kStart + 1, tick);
  utility->RemoveTimer(kStart + 1, tick);
  // No timer has this stamp, so the call must leave the list as it is.
  utility->RemoveTimer(kStart + 7, tick);
  utility->AddUpdateTimer(2, tick);
  utility->RemoveUpdateTimer(2, tick);
  // Removing the last action takes the period's entry away too, not just the action.
  EXPECT_TRUE(utility->listUpdateTimer.empty());
  w.world.StepSeconds(3);
  // Two registrations less one leave a single firing.
  EXPECT_EQ(fired.size(), 1u);
}

TEST_F(Timers, APeriodicTimerFiresAtTheFirstCheckAfterItsPeriod) {
  std::vector<float> at;
  utility->AddUpdateTimer(5, [&] { at.push_back(Engine::Time::unscaledTime()); });
  w.world.StepSeconds(12);
  // Two firings fit into 12 seconds; a third would need more than 15.
  ASSERT_EQ(at.size(), 2u);
  EXPECT_GT(at[0], 5.0f);
  // The upper bound is the period of 5, up to one second until the next check, and a small margin
  // for the frame step.
  EXPECT_LT(at[0], 6.1f);
  EXPECT_GT(at[1] - at[0], 5.0f);
  EXPECT_LT(at[1] - at[0], 6.1f);
}

TEST_F(Timers, AThrowingActionIsLoggedAndTheOthersStillRun) {
  utility->AddTimer(kStart + 1, [] { throw std::runtime_error("timer broke"); });
  utility->AddTimer(kStart + 1, Mark("next"));
  w.world.StepSeconds(2);
  EXPECT_EQ(fired.size(), 1u);
  EXPECT_TRUE(w.world.log().Contains(Engine::LogLevel::Exception, "timer broke"));
}

TEST_F(Timers, DelaysWaitScaledGameTime) {
  bool utilityDone = false, toolDone = false;
  auto* tool = Engine::GameObject::Create("GameTool")->AddComponent<GameTool>();
  EXPECT_EQ(GameTool::Ins(), tool);
  // At half speed a delay of 1 needs 2 unscaled seconds: after 1.5 only 0.75 has passed, after 2.1
  // it is 1.05.
  Engine::Time::SetTimeScale(0.5f);
  utility->Delay([&] { utilityDone = true; }, 1);
  tool->DelayAction(1, [&] { toolDone = true; });
  w.world.StepSeconds(1.5f);
  EXPECT_FALSE(utilityDone || toolDone);
  w.world.StepSeconds(0.6f);
  EXPECT_TRUE(utilityDone && toolDone);
}

TEST(TimersBeforeStartUp, NothingIsCheckedUntilTheHostIsInited) {
  // Sets up its own world, since the fixture would already have initialized the client.
  Testing::ClientWorld w;
  fired.clear();
  auto* utility = Engine::GameObject::Create("Utility")->AddComponent<Utility>();
  // Stamp 0 is long past, so only the missing initialization can hold this timer back.
  utility->AddTimer(0, Mark("due"));
  w.world.StepSeconds(3);
  EXPECT_TRUE(fired.empty());
  Client::Create()->Init(nullptr);
  w.world.StepSeconds(1.1f);
  EXPECT_EQ(fired.size(), 1u);
}

int quitDialogs = 0;

// On the desktop, as on Android: Escape, Return and a game pad's back button.
class BackKey : public Timers {
 protected:
  BackKey() { quitDialogs = 0; }

  // Down and up fall in separate frames, so that the next Press of the same key is a new key-down
  // and not a key still held.
  void Press(Engine::KeyCode key) {
    Engine::Input::Queue(Engine::InputEvent::Key(key, true));
    w.world.Step();
    Engine::Input::Queue(Engine::InputEvent::Key(key, false));
    w.world.Step();
  }

 private:
  Engine::Subscription quitRequests_ = Utility::OnQuitRequest.Subscribe([] { ++quitDialogs; });
};

TEST_F(BackKey, OpensTheQuitDialogOnceUntilItIsClosed) {
  for (auto platform : {Engine::RuntimePlatform::LinuxPlayer, Engine::RuntimePlatform::Android}) {
    Engine::Application::SetPlatform(platform);
    quitDialogs = 0;
    // Both values are set anew for each platform, as the pass before leaves them changed.
    utility->detectReturn = true;
    Press(Engine::KeyCode::Escape);
    EXPECT_EQ(quitDialogs, 1);
    EXPECT_FALSE(utility->detectReturn);
    Press(Engine::KeyCode::Escape);
    // The request is still open, so neither of the other two keys may raise another.
    Press(Engine::KeyCode::Return);
    Press(Engine::KeyCode::JoystickButton10);
    EXPECT_EQ(quitDialogs, 1);
    utility->detectReturn = true;  // the dialog's close button
    Press(Engine::KeyCode::JoystickButton10);
    EXPECT_EQ(quitDialogs, 2);
    utility->detectReturn = true;
    Press(Engine::KeyCode::Return);
    EXPECT_EQ(quitDialogs, 3);
  }
}

// Under remote control Return is the OK key: only the real back keys still ask to quit.
TEST_F(BackKey, ReturnIsNoBackKeyWhenSwitchedOff) {
  Utility::ReturnIsBackKey = false;
  Press(Engine::KeyCode::Return);
  EXPECT_EQ(quitDialogs, 0);
  Press(Engine::KeyCode::Escape);
  EXPECT_EQ(quitDialogs, 1);
  // The flag is static and outlives the fixture; left off, it would take Return away from later
  // tests.
  Utility::ReturnIsBackKey = true;
}

TEST_F(BackKey, APressTakenByABackButtonOrTheAndroidSideOpensNothing) {
  int offered = 0;
  bool take = true;
  // The lambda reads take by reference, so changing the variable below changes the button's answer
  // without a new subscription.
  Engine::Subscription button = Utility::OnBackKey.Subscribe([&](bool& taken) {
    ++offered;
    taken = take;
  });
  Press(Engine::KeyCode::Escape);
  EXPECT_EQ(offered, 1) << "once per press, not per frame held";
  EXPECT_EQ(quitDialogs, 0);
  EXPECT_TRUE(utility->detectReturn);

  take = false;
  // With SupportQuit the press is still offered to the button, but the check returns before it
  // clears detectReturn or raises the request.
  Client::Ins()->Config->UpdateNativeConfig(ZyPlugin::Data::Json::JObject::Parse(R"({"SupportQuit":true})"));
  Press(Engine::KeyCode::Escape);
  EXPECT_EQ(offered, 2);
  EXPECT_EQ(quitDialogs, 0);
  EXPECT_TRUE(utility->detectReturn);
}

}  // namespace
}  // namespace GameClient
