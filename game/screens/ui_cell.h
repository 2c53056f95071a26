#pragma once
// UICell: one cell of a board screen, turning pointer events into the player's actions: a tap
// reveals (the game's first tap lays the mines), a hold of more than pressDurationTime or a tap
// with the flag tool toggles a flag, and pressing a revealed number chords. After each action it
// tests for the win or the mine hit and opens what comes next.
//   pointer down   the press time; the clock's first start; the chord on a number
//   every frame    a hold past pressDurationTime runs Press() once
//   pointer up     the chord's release
//   click          Click(), unless the hold has already flagged (the long press eats the click)
//   exit           the hold ends
// Taps, flags, chords and releases do nothing while a pinch is in progress. The cell registers
// itself in Client::Ins()->Cell at its local position rounded to (column, row).
#include "client/client_event.h"
#include "engine/core/event.h"
#include "engine/ui/event_handlers.h"
#include "game/rules/board_cell.h"

class ModCell;
class UIButton_Sign;

class UICell : public BoardCell,
               public Engine::IPointerDownHandler,
               public Engine::IPointerUpHandler,
               public Engine::IPointerClickHandler,
               public Engine::IPointerExitHandler {
 public:
  // App-wide events; the open board's clock, face and counter listen.
  static inline Engine::Event<> StartTimeEvent;
  static inline Engine::Event<> StopTimeEvent;
  static inline Engine::Event<int> EmoChangedEvent;  // face number: 0 after a tap
  static inline Engine::Event<int> StopEmoChanged;   // 1 won, 2 mine hit
  static inline GameClient::ClientEvent OnMinesDown;  // a flag set
  static inline GameClient::ClientEvent OnMinesUp;    // a flag removed

  Engine::Ref<UIButton_Sign> Button_Sign;  // the board's flag tool
  bool isDown = false;
  bool isPress = false;  // the current hold has become a long press
  float pressTime = 0;
  float pressDurationTime = 0.3f;
  int _x = 0;
  int _y = 0;
  int firstX = 0;  // the tap that laid the mines
  int firstY = 0;

  void OnPointerDown(Engine::PointerEventData& eventData) override;
  void OnPointerUp(Engine::PointerEventData& eventData) override;
  void OnPointerClick(Engine::PointerEventData& eventData) override;
  void OnPointerExit(Engine::PointerEventData& eventData) override;

  void Click();
  void Press();

  // The end-of-action tests.
  void TriggerWin();
  void TriggerMineForResurrection() override;
  // The mine hit that shows the whole layout at once.
  void TriggerMine();

 protected:
  void Awake() override;
  void Update() override;

 private:
  static ModCell* Model();
  // The mine hit's ending, shared by both forms: the dead face and the revive (or rate-us) dialog.
  void EndWithMine();
  // The rate-us dialog first, once, on every third finished game; else `show`.
  static void OpenResult(void (*show)());
};
