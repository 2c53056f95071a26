/*
 * Ties local notifications to the app's pause and resume: Init subscribes to the host's event, a
 * pause posts the daily list and a resume cancels. Daily and one-off posts both end in Schedule,
 * which works out the time only when it posts. The bridge is fetched from the host anew for each
 * call, so the host must have its Native module before Init runs.
 */
#include "services/notifications/notification_module.h"

#include <algorithm>
#include <stdexcept>

#include "client/client.h"
#include "client/module_factory.h"
#include "client/native_module.h"

GAMECLIENT_MODULE(GameClient::NotificationModule);

namespace GameClient {
namespace {

NativeModule& Bridge() {
  Client* host = Client::Ins();
  if (!host || !host->Native) throw std::logic_error("[NotificationModule]: there is no bridge module");
  return *host->Native;
}

}  // namespace

void NotificationModule::Init(Db, Json, std::function<void()> cb) {
  if (Client* host = Client::Ins())
    pauseResume_ = host->OnPauseResume.Subscribe([this](bool paused) { paused ? Register() : Clean(); });
  // Throws without a bridge, and then cb does not run.
  Clean();
  if (cb) cb();
}

void NotificationModule::Clean() { Bridge().CleanNotification(); }

void NotificationModule::Register() {
  // Time goes by reference: clock fields left at -1 are filled on the first pause and stay fixed
  // for later ones.
  for (auto& info : RepeatDayMessage) Schedule(info->Title, info->Message, info->Time, true);
}

void NotificationModule::Send(NotificationInfo& info) { Schedule(info.Title, info.Message, info.Time, false); }

void NotificationModule::Schedule(const std::string& title, const std::string& message, NotificationTime& time,
                                  bool isRepeatDay) {
  Bridge().LocalNotification(title, message, time.ToTimeMillis(), isRepeatDay);
}

void NotificationModule::AddRepeat(std::shared_ptr<NotificationInfo> info) {
  // Compares pointers, so two objects with the same text are both listed.
  if (std::find(RepeatDayMessage.begin(), RepeatDayMessage.end(), info) == RepeatDayMessage.end())
    RepeatDayMessage.push_back(std::move(info));
}

}  // namespace GameClient
