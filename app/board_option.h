#pragma once
// Development option --board NAME (Easy, Normal, Hard, Expert): once the client host has started,
// opens that board for play on a canvas of its own. It stands in for the difficulty menu and goes
// away with it.
#include <string>

namespace App {

// Empty when `name` names a board, else the error text.
std::string CheckBoardName(const std::string& name);
// Call after the start scene is loaded; the board opens when the host is inited.
void OpenBoardWhenReady(const std::string& name);

}  // namespace App
