/*
 * Sets up the board's grids, takes in the cells and answers questions about them. Init sizes the
 * grids, then cells enter through RegisterCell, and the queries reach them through CellAt, which
 * gives null off the grid or where no live cell is. Because of that null, the neighbour counts can
 * ask about positions beyond the edge without checking bounds. Mines and flags live on the cells,
 * so the counts are worked out afresh on each call.
 */
#include "game/rules/mod_cell.h"

#include "client/module_factory.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "foundation/crypto/player_prefs_aes.h"
#include "game/rules/neighbours.h"

GAMECLIENT_MODULE(ModCell);

namespace {

std::string At(int x, int y) { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

}  // namespace

// ---- module ----

void ModCell::Init(Db, Json, std::function<void()> cb) {
  if (cb) cb();
}

ModCell::Json ModCell::ToJsonValue() { return ZyPlugin::Data::Json::JObject::New(); }

// ---- the board ----

void ModCell::Init(int width, int heigh_, int initMinsNumber_) {
  // Set first, since the grids below take their size from these members.
  Width = width;
  heigh = heigh_;
  Cells = Grid<Engine::Ref<BoardCell>>(Width, heigh);
  CellsInit = Grid<int>(Width, heigh, Free);
  CountOfCell = Width * heigh;
  initMinsNumber = initMinsNumber_;
  IsRateUs = ZyPlugin::Security::PlayerPrefsAES::GetBool("IsRateUs", true);
}

bool ModCell::RegisterCell(BoardCell* cell, int x, int y) {
  const std::string name = cell ? cell->gameObject()->name() : "a missing cell";
  if (!Cells.Contains(x, y)) {
    Engine::Debug::LogError("ModCell: " + name + " lies at " + At(x, y) + ", off the " + std::to_string(Width) + " x " +
                            std::to_string(heigh) + " board; it is left out");
    return false;
  }
  // Registering the same cell again at its position is accepted; only a different live cell blocks
  // it.
  if (BoardCell* other = CellAt(x, y); other && other != cell) {
    Engine::Debug::LogError("ModCell: " + name + " lies at " + At(x, y) + " where " + other->gameObject()->name() +
                            " already is; it is left out");
    return false;
  }
  Cells.at(x, y) = cell;
  return true;
}

BoardCell* ModCell::CellAt(int x, int y) const { return Cells.Contains(x, y) ? Cells.at(x, y).get() : nullptr; }

// ---- queries ----

bool ModCell::IsMine(int x, int y) const {
  BoardCell* c = CellAt(x, y);
  return c && c->isMine;
}

bool ModCell::IsSign(int x, int y) const {
  BoardCell* c = CellAt(x, y);
  return c && c->isSign;
}

bool ModCell::isCell(int x, int y) const {
  BoardCell* c = CellAt(x, y);
  // Goes by the picture alone: a flagged cell shows "qizi" and so is not covered here.
  return c && c->ShowsNamed("gezi");
}

bool ModCell::IslittleCell(int x, int y) const {
  BoardCell* c = CellAt(x, y);
  return c && c->ShowsNamed("littleEmptyTextures");
}

int ModCell::AdjacentMines(int x, int y) const {
  int n = 0;
  for (Offset o : kRingOrder) n += IsMine(x + o.dx, y + o.dy) ? 1 : 0;
  return n;
}

int ModCell::AdjacentSign(int x, int y) const {
  int n = 0;
  for (Offset o : kRingOrder) n += IsSign(x + o.dx, y + o.dy) ? 1 : 0;
  return n;
}

int ModCell::CountingSign() {
  int n = 0;
  ForEachCell([&n](BoardCell& c, int, int) { n += c.isSign ? 1 : 0; });
  // IsWin asks for this count only when its tally of flagged mines equals the mine number, so a
  // win test does not always refresh CountOfSigns.
  CountOfSigns = n;
  return n;
}
