#include "client/native_module.h"

#include "client/module_factory.h"

GAMECLIENT_MODULE(GameClient::NativeModule);

void GameClient::NativeModule::Init(Db, Json, std::function<void()> cb) { cb(); }
