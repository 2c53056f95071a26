/*
 * Counts whole seconds in a coroutine and writes them to the Text on the same object. Events from
 * cells, dialogs, boards and the face start, stop or reset the count, and isStartCoroutine tells
 * others whether it runs. Stopping keeps the count, so a later start goes on from it, while a
 * reset sets it to zero and redraws.
 */
#include "game/screens/ui_time.h"

#include <cstdio>

#include "client/client.h"
#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/ui/text.h"
#include "game/rules/mod_cell.h"
#include "game/dialogs/dialog_fail.h"
#include "game/dialogs/dialog_setting.h"
#include "game/dialogs/dialog_stop.h"
#include "game/dialogs/dialog_victory.h"
#include "game/screens/board_screens.h"
#include "game/screens/ui_cell.h"
#include "game/screens/ui_emo.h"

ENGINE_REGISTER(UITime, "UITime", ZyUI::UIBehaviour) {
  t.Method("StartTime", &UITime::StartTime);
  t.Method("StopTime", &UITime::StopTime);
  t.Method("ReSetTime", &UITime::ReSetTime);
}

void UITime::Awake() { hour = minute = second = 0; }

void UITime::OnEnable() {
  time = GetComponent<Engine::Text>();
  for (Engine::Event<>* start : {&UICell::StartTimeEvent, &DialogStop::OnContinueGameTimeEvent,
                                 &DialogSetting::OnContinueGameTimeEvent})
    ListenWhileEnabled(*start, [this] { StartTime(); });
  for (Engine::Event<>* stop : {&UICell::StopTimeEvent, &GameBoard::StopTimeEvent, &GameBoardNormal::StopTimeEvent,
                                &GameBoardHard::StopTimeEvent, &GameBoardExpert::StopTimeEvent})
    ListenWhileEnabled(*stop, [this] { StopTime(); });
  for (Engine::Event<>* reset :
       {&UIEmo::StopTimeEvent, &DialogFail::ResetGameEvent, &Dialog_Victory::OnWinResetGameEvent})
    ListenWhileEnabled(*reset, [this] { ReSetTime(); });
  if (GameClient::Client* host = GameClient::Client::Ins(); host && host->Cell)
    ListenWhileEnabled(host->Cell->StartTimeInResurrectionEvent, [this] { StartTime(); });
}

void UITime::OnDestroy() {
  // The flag is static and would otherwise still say running after this clock is gone.
  isStartCoroutine = false;
  StopCoroutine(tick_);
}

// Call it while the clock is stopped: tick_ keeps the newest routine alone, and StopTime could not
// end an earlier one.
void UITime::StartTime() {
  tick_ = StartCoroutine(Tick());
  isStartCoroutine = true;
}

void UITime::StopTime() {
  StopCoroutine(tick_);
  isStartCoroutine = false;
}

void UITime::ReSetTime() {
  StopCoroutine(tick_);
  isStartCoroutine = false;
  timeCount = hour = minute = second = 0;
  Show();
}

Engine::Routine UITime::Tick() {
  // At the cap the clock stands and stays "running", so touches do not start it again.
  while (timeCount < Cap) {
    // The wait comes before the count, so 00:01 appears a full second after the start, and a
    // resumed clock begins a new full second.
    co_await Engine::WaitForSeconds{1};
    ++timeCount;
    hour = timeCount / 3600;
    // Whole minutes from the count, so the cap reads 60:00 and not a new hour's 00:00.
    minute = timeCount / 60;
    // A count of 754 gives 12 minutes and 34 seconds, shown as 12:34.
    second = timeCount % 60;
    Show();
  }
}

void UITime::Show() {
  if (!time) return;
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d", minute, second);
  time->text = text;
}
