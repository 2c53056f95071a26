/*
 * Steps the number that stands in the counter text each time a cell reports a flag set or removed.
 * No count is kept here: Step reads the text, asks the caller's rule for the next value and writes
 * it back only when the rule returns one. If the text or the model is missing, the event is
 * ignored.
 */
#include "game/screens/count_of_mines.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "client/client.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/ui/text.h"
#include "game/screens/ui_cell.h"

ENGINE_REGISTER(CountOfMines, "CountOfMines", Engine::Behaviour) {}

namespace {

ModCell* Model() {
  GameClient::Client* host = GameClient::Client::Ins();
  return host ? host->Cell : nullptr;
}

std::optional<int> ReadNumber(const std::string& text) {
  int n = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  // Leading zeros are fine, "007" reads as 7, but a trailing character, as in "7x", or an overflow
  // makes the text no number.
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return n;
}

}  // namespace

void CountOfMines::OnEnable() {
  KeepWhileEnabled(UICell::OnMinesDown.Subscribe({this, &CountOfMines::MinesDown}));
  KeepWhileEnabled(UICell::OnMinesUp.Subscribe({this, &CountOfMines::MinesUp}));
  MinesCount = GetComponent<Engine::Text>();
}

template <class F>
void CountOfMines::Step(F&& next) {
  auto* text = GetComponent<Engine::Text>();
  ModCell* model = Model();
  if (!text || !model) return;
  if (std::optional<int> n = ReadNumber(text->text)) {
    if (std::optional<int> shown = next(*n, *model)) text->text = ModCell::MinesText(*shown);
    return;
  }
  Engine::Debug::LogError("CountOfMines: the counter text \"" + text->text + "\" is no number; it shows the mines less the flags");
  text->text = ModCell::MinesText(std::max(0, model->initMinsNumber - model->CountingSign()));
}

void CountOfMines::MinesDown(const GameClient::ClientEvent&, const GameClient::ClientEvent::Args&) {
  Step([](int n, ModCell&) { return n > 0 ? std::optional<int>(n - 1) : std::nullopt; });
}

void CountOfMines::MinesUp(const GameClient::ClientEvent&, const GameClient::ClientEvent::Args&) {
  Step([](int n, ModCell& model) {
    // The second condition holds the counter at 000 while there are too many flags: with seven
    // mines, removing one of eight flags leaves 7 < 7, which is false.
    bool up = n < model.initMinsNumber && model.CountingSign() < model.initMinsNumber;
    return up ? std::optional<int>(n + 1) : std::nullopt;
  });
}
