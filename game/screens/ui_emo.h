#pragma once
// UIEmo: the face button above the board. It shows the state of the game (surprised for 0.5 s
// after a tap, won or dead until the board is reset) and, when tapped, restarts the same board:
// the clock resets (StopTimeEvent), the model resets, the face turns normal. A board closing by
// any path makes the face inactive, which runs the same restart, so the next board starts fresh.
// Faces are numbered as the cells raise them: 0 surprised, 1 won, 2 mine hit.
#include <functional>
#include <memory>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/core/event.h"
#include "ui/stack/ui_behaviour.h"

class UIEmo : public ZyUI::UIBehaviour {
 public:
  using ResetTimeHandler = std::function<void()>;
  // Raised when the face restarts the board: the clock resets.
  static inline Engine::Event<> StopTimeEvent;

  std::vector<std::shared_ptr<Engine::Sprite>> emos;  // by face number
  std::shared_ptr<Engine::Sprite> normalSprite;

  // The face for 0.5 s of game time, then the normal one; earlier returns are not cancelled.
  void StartChangeEmo(int emoStatus);
  // The face that stays: every pending return is stopped.
  void StopChangeEmo(int emoStatus);
  void StopChangeEmo();
  void ChangeEmo(int emoStatus);
  void ResetEmo();
  // The face button: the same board again.
  void OnClick();
  void Dispose() {}

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  Engine::Routine BackToNormal();
  void Shows(const std::shared_ptr<Engine::Sprite>& sprite);
};
