#pragma once
// The four boards, in the difficulty menu's order. tools/boards/make_boards.py reads this table
// (one board a line, as written here) to write the boards' templates, so both always agree.
struct BoardSize {
  const char* screen;  // the screen's class and its template "UI/<screen>"
  const char* mode;    // MainGameBoard::curMode while it is played
  int columns;
  int rows;
  int mines;
};

inline constexpr BoardSize kBoards[] = {
    {"GameBoard", "Easy", 8, 10, 7},
    {"GameBoardNormal", "Normal", 9, 12, 15},
    {"GameBoardHard", "Hard", 15, 20, 40},
    {"GameBoardExpert", "Expert", 19, 26, 99},
};
