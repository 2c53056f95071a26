// Revealing: the flood from a tapped cell and the chord on a number.
#include <charconv>
#include <vector>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "game/rules/mod_cell.h"
#include "game/rules/neighbours.h"

namespace {

// The count a number cell shows, read from its sprite's name ("1" ... "8").
bool ReadCount(const std::string& name, int& n) {
  auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), n);
  return !name.empty() && ec == std::errc() && end == name.data() + name.size();
}

}  // namespace

void ModCell::DSF(int x, int y, Grid<bool>& visited) {
  // Shows (x, y) and says whether the flood goes on through it: only an unflagged zero cell,
  // seen for the first time, passes it on. Numbers are not marked and may be shown again.
  auto reveal = [&](int cx, int cy) {
    BoardCell* c = CellAt(cx, cy);
    if (!c || !visited.Contains(cx, cy) || visited.at(cx, cy) || c->isSign) return false;
    int count = AdjacentMines(cx, cy);
    c->LoadTexture(count);
    if (count > 0) return false;
    visited.at(cx, cy) = true;
    return true;
  };
  // Depth first with an explicit stack, visiting the neighbours in flood order exactly as the
  // recursive form would: a frame remembers which neighbour comes next.
  struct Frame {
    int x, y;
    size_t next;
  };
  if (!reveal(x, y)) return;
  std::vector<Frame> stack{{x, y, 0}};
  while (!stack.empty()) {
    Frame& top = stack.back();
    if (top.next == kFloodOrder.size()) {
      stack.pop_back();
      continue;
    }
    Offset o = kFloodOrder[top.next++];
    int nx = top.x + o.dx, ny = top.y + o.dy;
    if (reveal(nx, ny)) stack.push_back({nx, ny, 0});
  }
}

void ModCell::AdjacentElimination(int x, int y) {
  BoardCell* cell = CellAt(x, y);
  if (!cell) return;
  int n = 0;
  if (!ReadCount(cell->ShownName(), n)) {
    Engine::Debug::LogError("ModCell: the chord on " + cell->gameObject()->name() + " is skipped: its picture \"" +
                            cell->ShownName() + "\" names no count");
    return;
  }
  for (Offset o : kRingOrder)
    if (isCell(x + o.dx, y + o.dy)) CellAt(x + o.dx, y + o.dy)->Show(CellAt(x + o.dx, y + o.dy)->littleEmptyTextures);
  // Too few flags: the pressed look stays until the pointer goes up.
  if (AdjacentSign(x, y) < n) return;
  // The flags are not checked: a wrong flag lets the chord reach an unflagged mine.
  for (Offset o : kRingOrder) {
    int nx = x + o.dx, ny = y + o.dy;
    BoardCell* c = CellAt(nx, ny);
    if (!c || c->isSign) continue;
    if (c->isMine) {
      c->TriggerMineForResurrection();
      return;
    }
    if (IslittleCell(nx, ny)) {
      Grid<bool> visited(Width, heigh);
      DSF(nx, ny, visited);
    }
  }
}

void ModCell::AdjacentRecovery(int x, int y) {
  for (Offset o : kRingOrder)
    if (IslittleCell(x + o.dx, y + o.dy)) CellAt(x + o.dx, y + o.dy)->LoadCellTextures();
}
