/*
 * Runs the difficulty menu: it loads the stored settings and win counts when it wakes, picks
 * locked or unlocked buttons each time it is enabled, and opens the boards. The win counts are
 * statics of UIBestTime, so a win made on a board is seen when the menu is enabled again. The menu
 * stack's pause and resume calls drive the background and the banner, and a board button prepares
 * the shared model before its screen appears.
 */
#include "game/shell/main_game_board.h"

#include "client/client.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/ui/image.h"
#include "foundation/crypto/player_prefs_aes.h"
#include "foundation/localization/localized_util.h"
#include "game/dialogs/dialog_age_tips.h"
#include "game/dialogs/dialog_guidance.h"
#include "game/dialogs/dialog_setting_main.h"
#include "game/records/ui_best_time.h"
#include "game/rules/mod_cell.h"
#include "game/screens/board_screens.h"
#include "game/shell/main_bg_manager.h"
#include "game/shell/mod_menu.h"
#include "services/ads/ads_module.h"
#include "services/analytics/stat_event.h"
#include "ui/effects/ugui_grey.h"
#include "ui/presentation/common_tip.h"

ENGINE_REGISTER(MainGameBoard, "MainGameBoard", ZyUI::UIBehaviour) {
  t.Field("hardModeTrue", &MainGameBoard::hardModeTrue);
  t.Field("hardModeFalse", &MainGameBoard::hardModeFalse);
  t.Field("expertModeTrue", &MainGameBoard::expertModeTrue);
  t.Field("expertModeFalse", &MainGameBoard::expertModeFalse);
  t.Method("OnClickEasy", &MainGameBoard::OnClickEasy);
  t.Method("OnClickNormal", &MainGameBoard::OnClickNormal);
  t.Method("OnClickHard", &MainGameBoard::OnClickHard);
  t.Method("OnClickExpert", &MainGameBoard::OnClickExpert);
  t.Method("OnClickHardFalse", &MainGameBoard::OnClickHardFalse);
  t.Method("OnClickExpertFalse", &MainGameBoard::OnClickExpertFalse);
  t.Method("OnClickSetting", &MainGameBoard::OnClickSetting);
  t.Method("OnClickHelp", &MainGameBoard::OnClickHelp);
  t.Method("OnClickAgeTip", &MainGameBoard::OnClickAgeTip);
}

using ZyPlugin::Security::PlayerPrefsAES;

namespace {

// Null while there is no client; the callers then leave out the model's part and carry on.
ModCell* Model() {
  GameClient::Client* host = GameClient::Client::Ins();
  return host ? host->Cell : nullptr;
}

// The bottom banner, whose callbacks do nothing.
void ShowBanner() {
  GameClient::Client* host = GameClient::Client::Ins();
  if (host && host->Ads) host->Ads->ShowBanner(false, "sd", [](const auto&) {}, [](const auto&) {});
}

// A reference the template leaves unset is skipped.
void SetShown(const Engine::Ref<Engine::GameObject>& go, bool shown) {
  if (go) go->SetActive(shown);
}

}  // namespace

void MainGameBoard::Show() {
  ModMenu* menu = ZyUI::UIMod<ModMenu>::Ins();
  // On this early return Group keeps the value it had.
  if (!menu) {
    Engine::Debug::LogError("MainGameBoard: there is no menu stack to open on");
    return;
  }
  Group = menu->Cover({"UI/MainGameBoard"}, false, {});
}

void MainGameBoard::Awake() {
  // OnEnable chooses the buttons from these two counts. A first run has nothing stored and gets 0,
  // which leaves Hard and Expert locked.
  UIBestTime::NumberOfWinsInNormalMode = PlayerPrefsAES::GetInt("NumberOfWinsInNormalMode", 0);
  UIBestTime::NumberOfWinsInHardMode = PlayerPrefsAES::GetInt("NumberOfWinsInHardMode", 0);
  // Read into locals because the values are stored back below even when there is no model to take
  // them; both settings default to on.
  bool vibrator = PlayerPrefsAES::GetBool("Vibrator", true);
  bool sound = PlayerPrefsAES::GetBool("Sound", true);
  if (ModCell* model = Model()) {
    model->isStartTime = true;
    model->IsVibrator = vibrator;
    model->IsSound = sound;
  }
  // Stored back so that both exist from the first run on.
  PlayerPrefsAES::SetBool("Vibrator", vibrator);
  PlayerPrefsAES::SetBool("Sound", sound);
}

void MainGameBoard::OnEnable() {
  // A locked plate is its board's own plate in grey; the lock and the texts above it keep their
  // colours, and it still answers a tap with the toast.
  for (const auto* locked : {&hardModeFalse, &expertModeFalse})
    if (*locked) UGUIGrey::SetGreyMaterail((*locked)->GetComponent<Engine::Image>(), true, nullptr);
  // The template shows the locked buttons; wins in this run unlock without a restart.
  if (UIBestTime::NumberOfWinsInNormalMode > 0) {
    // The two buttons of a pair change together, so one of them shows at a time. Nothing here
    // locks a board again once it is open.
    SetShown(hardModeTrue, true);
    SetShown(hardModeFalse, false);
  }
  if (UIBestTime::NumberOfWinsInHardMode > 0) {
    SetShown(expertModeTrue, true);
    SetShown(expertModeFalse, false);
  }
}

void MainGameBoard::OnUIShow(const ZyUI::Args& args) {
  SingleUiBehaviour::OnUIShow(args);
  ShowBanner();
}

void MainGameBoard::OnUIPause(bool cover) {
  // A pause that does not cover the menu leaves the background alone, and OnUIResume ignores the
  // matching resume, so dimming and restoring stay paired.
  if (cover)
    if (MainBGManager* bg = MainBGManager::Ins()) bg->onMainBoardCover();
}

void MainGameBoard::OnUIResume(bool fromCover) {
  if (!fromCover) return;
  if (MainBGManager* bg = MainBGManager::Ins()) bg->onMainBoardResume();
  ShowBanner();
}

// The model is set up before the screen is shown, so the screen finds its own board there: Hard
// calls Init(15, 20, 40). The event takes its id from the table row because curMode still holds
// the board chosen before; it changes last.
template <class Screen>
void MainGameBoard::Open(const BoardSize& board) {
  if (ModCell* model = Model()) model->Init(board.columns, board.rows, board.mines);
  Screen::Show();
  GameClient::StatEvent::Level_Start.Trigger({"id", board.mode});
  curMode = board.mode;
}

// The screen type and the index must name the same board: kBoards[2] is the "GameBoardHard" row.
// Reordering the table means changing these four lines too.
void MainGameBoard::OnClickEasy() { Open<GameBoard>(kBoards[0]); }
void MainGameBoard::OnClickNormal() { Open<GameBoardNormal>(kBoards[1]); }
void MainGameBoard::OnClickHard() { Open<GameBoardHard>(kBoards[2]); }
void MainGameBoard::OnClickExpert() { Open<GameBoardExpert>(kBoards[3]); }

void MainGameBoard::ShowLockedTip() {
  // Given explicitly: the kept toast shows whatever text it showed last.
  UI::CommonTip::Show(LocalizedUtil::T("CommonTip_BackGround_Text"));
}

void MainGameBoard::OnClickHardFalse() { ShowLockedTip(); }
void MainGameBoard::OnClickExpertFalse() { ShowLockedTip(); }
void MainGameBoard::OnClickSetting() { DialogSettingMain::Show(); }
void MainGameBoard::OnClickHelp() { DialogGuidance::Show(); }
void MainGameBoard::OnClickAgeTip() { DialogAgeTips::Show(); }
