#pragma once
// ModCell: the rules of one minesweeper game, the host's ninth module (Client::Ins()->Cell).
// It keeps the cells of the board on screen in a grid (each cell registers itself when it is
// created), lays the mines at the first tap outside a protected zone around the tapped cell,
// and reveals, chords, counts flags and tests for the win directly on the cells' state and
// pictures (board_cell.h).
//   cell->Init(19, 26, 99);                         // then create the board screen
//   // first tap at (x, y):
//   cell->isFirst = false; cell->InitMines(); cell->AdjacentEmpty(x, y); cell->SetMinesAfterFirstClick();
//   Grid<bool> visited(cell->Width, cell->heigh); cell->DSF(x, y, visited);
// Coordinates are grid indexes; positions off the board, and positions without a cell, answer
// false or 0 and stop the flood. Main thread only.
#include <string>

#include "client/base_module.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "game/rules/board_cell.h"
#include "game/rules/grid.h"

namespace Engine {
class Text;
}

class ModCell : public GameClient::BaseModule {
 public:
  // Codes of the mine layout CellsInit.
  static constexpr int Free = 0;
  static constexpr int Mine = 1;
  static constexpr int Protected = 10;  // the first tap's zone: never a mine

  // The open board's remaining-mines counter text (CountOfMines sets it when it becomes active).
  static inline Engine::Ref<Engine::Text> MinesCount;
  // The counter's form of a count, "{0:D3}": "007", "099".
  static std::string MinesText(int n);

  int Width = 0;  // columns: x runs 0 ... Width - 1
  int heigh = 0;  // rows: y runs 0 ... heigh - 1
  Grid<Engine::Ref<BoardCell>> Cells;
  int CountOfSigns = 0;  // the last flag count
  int MarkedMines = 0;   // flagged mines, kept by the win test
  int initMinsNumber = 9;
  int CountOfCell = 0;  // working count of the win test
  Grid<int> CellsInit;
  bool isFirst = true;       // until the first tap of a game has laid the mines
  bool isStartTime = false;  // the ad pacing's gate
  bool IsVibrator = false;
  bool IsSound = false;
  bool IsRateUs = true;  // the in-game rate-us dialog may still be offered

  Engine::Event<> StartTimeInResurrectionEvent;
  Engine::Event<> ResetEmoEvent;

  // ---- module ----
  void Init(Db db, Json json, std::function<void()> cb) override;
  void Ready() override {}
  void Destroy() override {}
  std::optional<std::string> ToJsonKey() override { return "Cell"; }
  Json ToJsonValue() override;

  // ---- the board ----
  // A new board: new empty grids; IsRateUs from the stored preference. The board screen must
  // be created after it so that its cells register in the new grid.
  void Init(int width, int heigh, int initMinsNumber);
  // Stores a cell at (x, y); false, with an error log, off the board or where a live cell is.
  bool RegisterCell(BoardCell* cell, int x, int y);
  // The live cell at (x, y); null off the board or where no cell registered.
  BoardCell* CellAt(int x, int y) const;

  // ---- mines ----
  void InitMines();
  void AdjacentEmpty(int x, int y);
  void SetMinesAfterFirstClick();

  // ---- queries ----
  bool IsMine(int x, int y) const;
  bool IsSign(int x, int y) const;
  bool isCell(int x, int y) const;        // covered ("gezi")
  bool IslittleCell(int x, int y) const;  // pressed by a chord ("littleEmptyTextures")
  int AdjacentMines(int x, int y) const;
  int AdjacentSign(int x, int y) const;
  int CountingSign();

  // ---- reveal ----
  // Flood reveal from (x, y); `visited` is a fresh Width x heigh grid per reveal.
  void DSF(int x, int y, Grid<bool>& visited);
  // Chord on the number at (x, y), and its release.
  void AdjacentElimination(int x, int y);
  void AdjacentRecovery(int x, int y);

  // ---- the game ----
  bool IsWin();
  void Resume();
  void UncoverMines();
  void Resurrection();

 private:
  template <class F>
  void ForEachCell(F&& f) const;
};

template <class F>
void ModCell::ForEachCell(F&& f) const {
  for (int x = 0; x < Width; ++x)
    for (int y = 0; y < heigh; ++y)
      if (BoardCell* c = CellAt(x, y)) f(*c, x, y);
}
