/*
 * Init has nothing to wait for and calls cb before it returns.
 */
#include "client/stand_ins/mod_game_board.h"

#include "client/module_factory.h"

GAMECLIENT_MODULE(ModGameBoard);

void ModGameBoard::Init(Db, Json, std::function<void()> cb) { cb(); }
