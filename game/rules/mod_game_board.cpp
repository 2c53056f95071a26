/*
 * Registers the module, calls Init's callback at once and serialises to a new JObject.
 */
#include "game/rules/mod_game_board.h"

#include "client/module_factory.h"

GAMECLIENT_MODULE(ModGameBoard);

void ModGameBoard::Init(Db, Json, std::function<void()> cb) {
  if (cb) cb();
}

ModGameBoard::Json ModGameBoard::ToJsonValue() { return ZyPlugin::Data::Json::JObject::New(); }
