/*
 * Runs two kinds of timers and the back key from the frame update, and delays from coroutines.
 * Update does nothing until the client is initialized; then it looks at the back key each frame,
 * and at the timers once more than checkTime has passed since the last look. Wall-clock timers run
 * before the periodic ones are collected, so what they add or remove there counts in the same
 * check.
 */
#include "client/utility.h"

#include "client/client.h"
#include "client/s_utility.h"
#include "engine/core/guard.h"
#include "engine/core/registry.h"
#include "engine/core/time.h"
#include "engine/input/input.h"

namespace GameClient {
namespace {

// Each action has a guard of its own, so one that throws does not keep the next from running.
void Run(const std::vector<Utility::Action>& actions) {
  for (const auto& action : actions) Engine::Guard("timer action", [&] { action(); });
}

}  // namespace

void Utility::AddTimer(int64_t date, Action act) { listTimer[date].push_back(std::move(act)); }

void Utility::RemoveTimer(int64_t date, const Action& act) {
  auto it = listTimer.find(date);
  if (it == listTimer.end()) return;
  Engine::RemoveLast(it->second, act);
  if (it->second.empty()) listTimer.erase(it);
}

void Utility::AddUpdateTimer(float time, Action act) {
  auto it = listUpdateTimer.find(time);
  // A further action with the same period joins the existing timer and shares its last firing
  // time.
  if (it == listUpdateTimer.end()) listUpdateTimer.emplace(time, UpdateTimer(std::move(act)));
  else it->second.func.push_back(std::move(act));
}

void Utility::RemoveUpdateTimer(float time, const Action& act) {
  auto it = listUpdateTimer.find(time);
  if (it == listUpdateTimer.end()) return;
  Engine::RemoveLast(it->second.func, act);
  if (it->second.func.empty()) listUpdateTimer.erase(it);
}

void Utility::Delay(std::function<void()> action, float delay) { StartCoroutine(DelayRoutine(std::move(action), delay)); }

// The action is taken by value because the coroutine outlives the call to Delay; a reference could
// dangle by the time the wait ends.
Engine::Routine Utility::DelayRoutine(std::function<void()> action, float delay) {
  co_await Engine::WaitForSeconds{delay};
  if (action) action();
}

void Utility::Update() {
  if (!Client::IsInited()) return;
  if (Engine::Time::unscaledTime() - lastUpdateTimer > checkTime) {
    lastUpdateTimer = Engine::Time::unscaledTime();
    CheckTimers();
  }
  CheckBackKey();
}

void Utility::CheckTimers() {
  int64_t now = SUtility::Stamp_NowDateTime();
  std::vector<std::vector<Action>> due;
  // The map is sorted by stamp, so the loop can stop at the first one in the future: at 105,
  // stamps 102 and 103 are taken and 200 ends it.
  for (auto it = listTimer.begin(); it != listTimer.end() && it->first <= now; it = listTimer.erase(it))
    due.push_back(std::move(it->second));
  for (const auto& actions : due) Run(actions);

  float time = Engine::Time::unscaledTime();
  std::vector<std::vector<Action>> periodic;
  for (auto it = listUpdateTimer.begin(); it != listUpdateTimer.end();) {
    UpdateTimer& timer = it->second;
    if (timer.func.empty()) {
      it = listUpdateTimer.erase(it);
      continue;
    }
    // The comparison is strict and the next period counts from this check, not from the due time.
    // With a period of 5 and a last firing at 0, a check at 5.0 passes it by and one at 6.0 fires
    // it; the next is then due after 11.0.
    if (it->first < time - timer.lastUpdateTime) {
      timer.lastUpdateTime = time;
      // A copy, since an action may remove its own timer and with it the vector being run.
      periodic.push_back(timer.func);
    }
    ++it;
  }
  for (const auto& actions : periodic) Run(actions);
}

bool Utility::BackKeyDown() {
  return Engine::Input::GetKeyDown(Engine::KeyCode::Escape) || Engine::Input::GetKeyDown(Engine::KeyCode::JoystickButton10);
}

void Utility::CheckBackKey() {
  if (!BackKeyDown() && !(ReturnIsBackKey && Engine::Input::GetKeyDown(Engine::KeyCode::Return))) return;
  bool taken = false;
  // Raised even while detectReturn is false, so back buttons keep working when no quit dialog may
  // open.
  OnBackKey.Invoke(taken);
  if (taken || !detectReturn) return;
  if (Client::Ins()->Config->SupportQuit) return;  // the Android side handles it
  // Cleared before the event, so a handler that sets it back to true is not overruled. Until then
  // further presses raise no quit request.
  detectReturn = false;
  OnQuitRequest.Invoke();
}

}  // namespace GameClient

ENGINE_REGISTER(GameClient::Utility, "Utility", Engine::Behaviour) {}
