// The game around the board: the win test, the replay, giving up and the revive.
#include <cstdio>
#include <string>

#include "engine/core/debug.h"
#include "engine/ui/text.h"
#include "game/screens/ui_time.h"
#include "game/rules/mod_cell.h"

std::string ModCell::MinesText(int n) {
  char buf[16];
  std::snprintf(buf, sizeof buf, n < 0 ? "-%03d" : "%03d", n < 0 ? -n : n);
  return buf;
}

bool ModCell::IsWin() {
  CountOfCell = Width * heigh;
  for (int x = 0; x < Width; ++x)
    for (int y = 0; y < heigh; ++y) {
      BoardCell* c = CellAt(x, y);
      if (!c) {
        --CountOfCell;  // a position without a cell is off the board: nothing to reveal there
        continue;
      }
      if (c->isMine && c->isSign && !c->isVisted) {
        ++MarkedMines;
        c->isVisted = true;
      } else if (c->isMine && !c->isSign && c->isVisted) {
        --MarkedMines;
        c->isVisted = false;
      }
      if (c->ShowsRevealedEmpty() || c->isNumber) --CountOfCell;
    }
  // Every mine flagged and nothing else, or exactly the mines left unrevealed.
  return (MarkedMines == initMinsNumber && CountingSign() == initMinsNumber) || CountOfCell == initMinsNumber;
}

void ModCell::Resume() {
  ForEachCell([](BoardCell& c, int, int) {
    c.LoadCellTextures();
    c.isMine = c.isSign = c.isGameOver = c.isVisted = c.isNumber = false;
  });
  UITime::isStartCoroutine = false;
  MarkedMines = 0;
  isFirst = true;
  Engine::Debug::Log("CountOfMines.MinesCountShow" + std::to_string(initMinsNumber));
  if (MinesCount) MinesCount->text = MinesText(initMinsNumber);
}

void ModCell::UncoverMines() {
  ForEachCell([](BoardCell& c, int, int) {
    if (c.isMine) c.Show(c.mineTextures);
    else if (c.isSign) c.Show(c.WrongflagTextures);
  });
}

void ModCell::Resurrection() {
  ForEachCell([](BoardCell& c, int, int) {
    c.isGameOver = false;
    if (c.Shows(c.WrongflagTextures)) {
      c.Show(c.signTextures);
      c.isSign = true;
    }
  });
  StartTimeInResurrectionEvent.Invoke();
  ResetEmoEvent.Invoke();
}
