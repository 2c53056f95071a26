/*
 * Init finishes at once by calling cb, which must be set.
 */
#include "client/stand_ins/analytcs_module.h"

#include "client/module_factory.h"

GAMECLIENT_MODULE(GameClient::AnalytcsModule);

void GameClient::AnalytcsModule::Init(Db, Json, std::function<void()> cb) { cb(); }
