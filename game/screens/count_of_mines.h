#pragma once
// CountOfMines: the remaining-mines counter on the board's text. While active it follows the
// flags: each flag set counts down, each flag removed counts up, in "{0:D3}" form. Starting
// from the mine count it shows the mines less the flags, never below "000", and counts up
// again only once the flags are fewer than the mines. A text that is not a number is replaced
// by that value.
#include "client/client_event.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/rules/mod_cell.h"

namespace Engine {
class Text;
}

class CountOfMines : public Engine::Behaviour {
 public:
  // The counter's text; the rules write it when the board is reset.
  static inline Engine::Ref<Engine::Text>& MinesCount = ModCell::MinesCount;

  void MinesDown(const GameClient::ClientEvent& OnMinesDown, const GameClient::ClientEvent::Args& args);
  void MinesUp(const GameClient::ClientEvent& OnMinesDown, const GameClient::ClientEvent::Args& args);

 protected:
  void OnEnable() override;

 private:
  // Shows `next(n)` for the shown number n, or the mines less the flags when the text is no number.
  template <class F>
  void Step(F&& next);
};
