#pragma once
// For the rules tests: a board of probe cells wearing the real cell pictures, registered in a
// ModCell of its own, with mines laid through the engine's random source scripted draw by draw,
// and the board drawn as text, top row first:
//   # covered   F flag   p pressed   . empty   1-8 numbers   * mine   X wrong flag   ! hit mine
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/core/engine.h"
#include "engine/core/test_world.h"
#include "engine/platform/paths.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "foundation/util/test_temp_dir.h"
#include "game/rules/mod_cell.h"

namespace BoardTesting {

using Pos = std::pair<int, int>;

// Records what the rules do to it: the order of reveals and the mine hits.
class ProbeCell : public BoardCell {
 public:
  int x = 0, y = 0;
  int mineHits = 0;
  std::vector<Pos>* reveals = nullptr;

  void LoadTexture(int adjacentCount) override {
    if (reveals) reveals->push_back({x, y});
    BoardCell::LoadTexture(adjacentCount);
  }
  void TriggerMineForResurrection() override { ++mineHits; }
};

inline std::shared_ptr<Engine::Sprite> Art(const std::string& name) {
  auto s = Engine::Resources::Load<Engine::Sprite>("Sprites/" + name);
  if (!s) throw std::runtime_error("no sprite " + name);
  return s;
}

class TestBoard {
 public:
  // `holes`: positions left without a cell.
  TestBoard(int width, int height, int mines, std::vector<Pos> holes = {}) {
    Engine::Paths::SetPersistentDataPath(data.path());
    model.Init(width, height, mines);
    for (int x = 0; x < width; ++x)
      for (int y = 0; y < height; ++y) {
        if (std::find(holes.begin(), holes.end(), Pos{x, y}) != holes.end()) continue;
        auto* go = Engine::GameObject::Create("Cell_" + std::to_string(x) + "_" + std::to_string(y));
        go->AddComponent<Engine::RectTransform>();
        go->AddComponent<Engine::Image>();
        auto* c = go->AddComponent<ProbeCell>();
        c->x = x, c->y = y;
        c->reveals = &reveals;
        Dress(*c);
        c->LoadCellTextures();
        model.RegisterCell(c, x, y);
        cells[{x, y}] = c;
      }
  }

  static void Dress(BoardCell& c) {
    c.textures = {Art("empty")};
    for (int n = 1; n <= 8; ++n) c.textures.push_back(Art(std::to_string(n)));
    c.mineTextures = Art("mine");
    c.signTextures = Art("qizi");
    c.cellTextures = Art("gezi");
    c.clickMineTextures = Art("mine_hit");
    c.WrongflagTextures = Art("wrong_flag");
    c.littleEmptyTextures = Art("littleEmptyTextures");
  }

  ProbeCell& at(int x, int y) { return *cells.at({x, y}); }

  // The first tap's mine laying at `tap`, the draws answered by `draws` in order.
  void Lay(Pos tap, const std::vector<Pos>& draws) {
    auto random = std::make_shared<Engine::ScriptedRandom>();
    for (auto [x, y] : draws) random->PushInt(x).PushInt(y);
    Engine::Random::SetSource(random);
    model.isFirst = false;
    model.InitMines();
    model.AdjacentEmpty(tap.first, tap.second);
    model.SetMinesAfterFirstClick();
    drawsLeft = random->intsLeft();
    Engine::Random::SetSource(nullptr);
  }

  void Flag(int x, int y) {
    at(x, y).Show(at(x, y).signTextures);
    at(x, y).isSign = true;
  }
  void Unflag(int x, int y) {
    at(x, y).LoadCellTextures();
    at(x, y).isSign = false;
  }
  void Reveal(int x, int y) { at(x, y).LoadTexture(model.AdjacentMines(x, y)); }
  void Flood(int x, int y) {
    Grid<bool> visited(model.Width, model.heigh);
    model.DSF(x, y, visited);
  }

  std::string Picture() {
    static const std::map<std::string, char> kChars = {
        {"gezi", '#'}, {"qizi", 'F'}, {"littleEmptyTextures", 'p'}, {"empty", '.'}, {"mine", '*'},
        {"wrong_flag", 'X'}, {"mine_hit", '!'}};
    std::string out;
    for (int y = model.heigh - 1; y >= 0; --y) {
      for (int x = 0; x < model.Width; ++x) {
        auto it = cells.find({x, y});
        std::string name = it == cells.end() ? " " : it->second->ShownName();
        auto c = kChars.find(name);
        out += c != kChars.end() ? c->second : name.size() == 1 ? name[0] : '?';
      }
      out += '\n';
    }
    return out;
  }

  int MineCount() {
    int n = 0;
    for (auto& [p, c] : cells) n += c->isMine ? 1 : 0;
    return n;
  }

  Engine::TestWorld world;
  ZyPlugin::Testing::TempDir data;
  ModCell model;
  std::map<Pos, ProbeCell*> cells;
  std::vector<Pos> reveals;
  size_t drawsLeft = 0;
};

}  // namespace BoardTesting
