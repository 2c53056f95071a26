#include "services/notifications/notification_module.h"

#include "client/client.h"
#include "client/module_factory.h"

GAMECLIENT_MODULE(GameClient::NotificationModule);

void GameClient::NotificationModule::Init(Db, Json, std::function<void()> cb) {
  if (Client* host = Client::Ins())
    pauseResume_ = host->OnPauseResume.Subscribe([this](bool paused) { paused ? Register() : Clean(); });
  cb();
}
