/*
 * Init runs cb, which must not be empty, before returning.
 */
#include "client/stand_ins/ads_module.h"

#include "client/module_factory.h"

GAMECLIENT_MODULE(GameClient::AdsModule);

void GameClient::AdsModule::Init(Db, Json, std::function<void()> cb) { cb(); }
