#include "services/account/login_module.h"

#include "client/module_factory.h"

GAMECLIENT_MODULE(GameClient::LoginModule);

void GameClient::LoginModule::Init(Db, Json, std::function<void()> cb) { cb(); }
