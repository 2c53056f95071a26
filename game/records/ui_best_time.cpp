/*
 * Works out a finished game's result when the component becomes active: it loads the stored record
 * of the mode in play, replaces it if the game was won faster, shows it and reports the win or
 * loss. OnEnable() finds the text first, then OnWin() tries the four modes, and FindTime() goes on
 * only where the board screen's flag is set. The clock and the mode flags belong to other screens,
 * so they must still hold the finished game's values at that point.
 */
#include "game/records/ui_best_time.h"

#include <cstdio>

#include "client/client.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/ui/text.h"
#include "foundation/crypto/player_prefs_aes.h"
#include "game/rules/mod_cell.h"
#include "game/screens/board_screens.h"
#include "game/screens/ui_time.h"
#include "services/analytics/stat_event.h"

ENGINE_REGISTER(UIBestTime, "UIBestTime", ZyUI::UIBehaviour) {}

using ZyPlugin::Security::PlayerPrefsAES;

namespace {

// The references lead to static fields of UIBestTime and the board screens, so writing through a
// Board changes the shared record itself.
struct Board {
  std::string name;  // as reported and in the stored keys
  bool& played;      // the board screen's mode flag
  int& minute;
  int& second;
  void (*countWin)();
};

bool Won() {
  GameClient::Client* host = GameClient::Client::Ins();
  return host && host->Cell && host->Cell->IsWin();
}

// The clock keeps whole minutes (it never wraps at the hour), so this is its tick count.
int GameSeconds() { return UITime::minute * 60 + UITime::second; }

bool HasRecord(const Board& b) { return b.minute != UIBestTime::NoRecord && b.second != UIBestTime::NoRecord; }

void ShowRecord(const Board& b) {
  if (!HasRecord(b)) return;  // the text stays as the template has it
  if (UIBestTime::_text) UIBestTime::_text->text = UIBestTime::Format(b.minute, b.second);
}

std::string Shown() { return UIBestTime::_text ? UIBestTime::_text->text : std::string(); }

// Without a record the limit is 60 * 60 + 60 = 3660 seconds, so a game of 65 seconds sets one. A
// capped 3600 would pass that comparison as well, which is why the cap is checked separately.
void OnWon(const Board& b, int time) {
  // A capped game's clock stands at the cap: that is no time to keep.
  if (!UITime::IsCapped() && time < b.minute * 60 + b.second) {
    b.minute = UITime::minute;
    b.second = UITime::second;
  }
  ShowRecord(b);
  // Written on every win, also when nothing changed; without a record this stores the no-record
  // values.
  PlayerPrefsAES::SetInt("Best" + b.name + "TimeOfMinute", b.minute);
  PlayerPrefsAES::SetInt("Best" + b.name + "TimeOfSecond", b.second);
  b.countWin();
  if (b.name == "Easy") Engine::Debug::Log("bestTime" + Shown());
  GameClient::StatEvent::Level_Success.Trigger({std::string("id"), b.name, std::string("time"), time});
}

void OnLost(const Board& b, int time) {
  ShowRecord(b);
  Engine::Debug::Log("bestTime" + Shown());
  GameClient::StatEvent::Level_Failed.Trigger({std::string("id"), b.name, std::string("time"), time});
}

void FindTime(const Board& b) {
  if (!b.played) return;
  // Loaded before the result is weighed, so OnWon() compares with the stored record rather than
  // with what an earlier game left in memory.
  b.minute = PlayerPrefsAES::GetInt("Best" + b.name + "TimeOfMinute", UIBestTime::NoRecord);
  b.second = PlayerPrefsAES::GetInt("Best" + b.name + "TimeOfSecond", UIBestTime::NoRecord);
  int time = GameSeconds();
  if (Won()) OnWon(b, time);
  else OnLost(b, time);
}

// A null key keeps the count in memory only.
void CountWin(int& count, const char* key) {
  ++count;
  if (key) PlayerPrefsAES::SetInt(key, count);
  // The stored count keeps growing; only the one in memory starts again.
  if (count > 100) count = 1;
}

}  // namespace

void UIBestTime::OnEnable() {
  _text = GetComponent<Engine::Text>();
  OnWin();
  Engine::Debug::Log("show");
}

void UIBestTime::OnWin() {
  FindTimeOfEasy();
  FindTimeOfNormal();
  FindTimeOfHard();
  FindTimeOfExpert();
}

void UIBestTime::FindTimeOfEasy() {
  // Minute and second are both int references, so swapping them here would still compile.
  FindTime({"Easy", GameBoard::isEasyMode, BestEasyTimeOfMinute, BestEasyTimeOfSecond, &CountOfWinsInEasyMode});
}

void UIBestTime::FindTimeOfNormal() {
  FindTime({"Normal", GameBoardNormal::isNormalMode, BestNormalTimeOfMinute, BestNormalTimeOfSecond,
            &CountOfWinsInNormalMode});
}

void UIBestTime::FindTimeOfHard() {
  FindTime({"Hard", GameBoardHard::IsHardMode, BestHardTimeOfMinute, BestHardTimeOfSecond, &CountOfWinsInHardMode});
}

void UIBestTime::FindTimeOfExpert() {
  FindTime({"Expert", GameBoardExpert::isExpertMode, BestExpertTimeOfMinute, BestExpertTimeOfSecond,
            &CountOfWinsInExpertMode});
}

void UIBestTime::CountOfWinsInEasyMode() { CountWin(NumberOfWinsInEasyMode, nullptr); }
void UIBestTime::CountOfWinsInNormalMode() { CountWin(NumberOfWinsInNormalMode, "NumberOfWinsInNormalMode"); }
void UIBestTime::CountOfWinsInHardMode() { CountWin(NumberOfWinsInHardMode, "NumberOfWinsInHardMode"); }
void UIBestTime::CountOfWinsInExpertMode() { CountWin(NumberOfWinsInExpertMode, nullptr); }

// 1 and 5 give 01:05. The width of two is a minimum, so 100 minutes would print as 100:00.
std::string UIBestTime::Format(int minute, int second) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d", minute, second);
  return text;
}
