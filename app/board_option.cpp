/*
 * Looks up a board by name in a fixed table and opens it without going through the menu. A
 * behaviour that survives scene loads polls until the client is inited and has its Cell, then
 * builds the event system, canvas and board once. After that it answers the R key and the board's
 * face changes.
 */
#include "app/board_option.h"

#include "client/client.h"
#include "engine/assets/resources.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/ui/ui.h"
#include "game/rules/mod_cell.h"
#include "game/screens/ui_cell.h"

namespace App {
namespace {

struct BoardChoice {
  const char* name;
  const char* templatePath;
  int width, height, mines;
};

// CheckBoardName spells these names out in its error text, so a new row needs that text changed
// too. Normal, for example, is 9 x 12, so 108 cells with 15 mines.
constexpr BoardChoice kBoards[] = {{"Easy", "UI/GameBoard", 8, 10, 7},
                                   {"Normal", "UI/GameBoardNormal", 9, 12, 15},
                                   {"Hard", "UI/GameBoardHard", 15, 20, 40},
                                   {"Expert", "UI/GameBoardExpert", 19, 26, 99}};

// Matches the exact case, so "easy" gives null. The pointer refers to the static table and stays
// valid.
const BoardChoice* Find(const std::string& name) {
  for (const BoardChoice& b : kBoards)
    if (name == b.name) return &b;
  return nullptr;
}

// Waits for the host, then puts the board on a canvas laid out for 540 x 960. Without the face,
// clock and dialogs of the board screen, a mine uncovers the layout, and R starts the board again.
class BoardOpener : public Engine::Behaviour {
 public:
  const BoardChoice* board = nullptr;

 protected:
  void Update() override {
    if (!opened_) {
      if (GameClient::Client::IsInited() && GameClient::Client::Ins()->Cell) Open();
      return;
    }
    if (Engine::Input::GetKeyDown(Engine::KeyCode::R)) GameClient::Client::Ins()->Cell->Resume();
  }

 private:
  void Open() {
    // Set first, so that Update never builds a second board and turns to the R key from the next
    // frame on.
    opened_ = true;
    Engine::GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
    auto* canvasObject = Engine::GameObject::Create("Canvas");
    canvasObject->AddComponent<Engine::RectTransform>();
    canvasObject->AddComponent<Engine::Canvas>();
    auto* scaler = canvasObject->AddComponent<Engine::CanvasScaler>();
    scaler->uiScaleMode = Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {540, 960};
    scaler->screenMatchMode = Engine::CanvasScaler::ScreenMatchMode::Expand;
    canvasObject->AddComponent<Engine::GraphicRaycaster>();
    // Init comes before Instantiate, so the size and mine count are already handed over when the
    // template's objects appear.
    GameClient::Client::Ins()->Cell->Init(board->width, board->height, board->mines);
    Engine::Object::Instantiate(Engine::Resources::Load<Engine::Template>(board->templatePath), canvasObject->transform());
    Listen(UICell::StopEmoChanged, [](int face) {
      if (face == 2) GameClient::Client::Ins()->Cell->UncoverMines();
      Engine::Debug::Log(face == 1 ? "board: won (R plays again)" : "board: a mine (R plays again)");
    });
    Engine::Debug::Log(std::string("board: ") + board->name + " open");
  }

  bool opened_ = false;
};

}  // namespace

std::string CheckBoardName(const std::string& name) {
  return Find(name) ? "" : "expects Easy, Normal, Hard or Expert, not \"" + name + "\"";
}

void OpenBoardWhenReady(const std::string& name) {
  auto* go = Engine::GameObject::Create("BoardOpener");
  Engine::Object::DontDestroyOnLoad(go);
  // The name must be one that CheckBoardName accepts: Find gives null for others, and Open reads
  // the board's fields.
  go->AddComponent<BoardOpener>()->board = Find(name);
}

}  // namespace App
