#include "services/wordfilter/word_filter_module.h"

#include "client/module_factory.h"

GAMECLIENT_MODULE(GameClient::WordFilterModule);

void GameClient::WordFilterModule::Init(Db, Json, std::function<void()> cb) { cb(); }
