// The mine layout: the first tap's protected zone and the mine draws.
#include <array>

#include "engine/core/debug.h"
#include "engine/core/random.h"
#include "game/rules/mod_cell.h"
#include "game/rules/neighbours.h"

namespace {

// The protected zone around the first tap, in the order it is marked: the 3 x 3 block, an arm
// of four cells in each axis direction, and (2,1), (-1,2), (-2,-1), (-3,-1). Not symmetric.
constexpr std::array<Offset, 25> kZone = {{{0, 0},  {1, 0},   {2, 0},   {2, 1},  {-1, 0}, {-2, 0}, {0, 1},
                                           {0, 2},  {0, -1},  {0, -2},  {1, 1},  {-1, 2}, {1, -1}, {-1, -1},
                                           {-1, 1}, {0, 3},   {-2, -1}, {-3, -1}, {0, 4}, {0, -3}, {0, -4},
                                           {-3, 0}, {-4, 0},  {3, 0},   {4, 0}}};

}  // namespace

void ModCell::InitMines() {
  for (int x = 0; x < CellsInit.width(); ++x)
    for (int y = 0; y < CellsInit.height(); ++y) CellsInit.at(x, y) = Free;
}

void ModCell::AdjacentEmpty(int x, int y) {
  // Offsets off the board are skipped; the zone is not shifted.
  for (Offset o : kZone)
    if (CellsInit.Contains(x + o.dx, y + o.dy)) CellsInit.at(x + o.dx, y + o.dy) = Protected;
}

void ModCell::SetMinesAfterFirstClick() {
  // A position without a cell cannot hold a mine: it counts as off the board.
  auto open = [this](int x, int y) { return CellsInit.at(x, y) == Free && CellAt(x, y); };
  int free = 0;
  for (int x = 0; x < CellsInit.width(); ++x)
    for (int y = 0; y < CellsInit.height(); ++y) free += open(x, y) ? 1 : 0;
  if (initMinsNumber > free) {
    // More mines than free cells would never finish drawing; the win test counts the mines laid.
    Engine::Debug::LogError("ModCell: " + std::to_string(initMinsNumber) + " mines do not fit in the " +
                            std::to_string(free) + " cells outside the first tap's zone; laying " + std::to_string(free));
    initMinsNumber = free;
  }
  // Column first, then row; a drawn mine or protected cell does not count and is drawn again.
  for (int laid = 0; laid < initMinsNumber;) {
    int x = Engine::Random::Range(0, CellsInit.width());
    int y = Engine::Random::Range(0, CellsInit.height());
    if (!open(x, y)) continue;
    CellsInit.at(x, y) = Mine;
    ++laid;
  }
  for (int x = 0; x < CellsInit.width(); ++x)
    for (int y = 0; y < CellsInit.height(); ++y)
      if (CellsInit.at(x, y) == Mine)
        if (BoardCell* c = CellAt(x, y)) c->isMine = true;
}
