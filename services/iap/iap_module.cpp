#include "services/iap/iap_module.h"

#include "client/module_factory.h"

GAMECLIENT_MODULE(GameClient::IAPModule);

void GameClient::IAPModule::Init(Db, Json, std::function<void()> cb) { cb(); }
