#pragma once
// NotificationModule: local notifications posted by the Android side. Everything pending is
// cancelled at start and whenever the app comes back to the foreground; going to the
// background schedules the daily repeating list.
//   auto info = std::make_shared<NotificationInfo>();  info->Title = "..."; info->Time.Hour = 20;
//   Client::Ins()->Notification->AddRepeat(info);    // posted on every pause, repeating daily
//   Client::Ins()->Notification->Send(once);         // one notification now
#include <memory>
#include <vector>

#include "client/base_module.h"
#include "engine/core/event.h"
#include "services/notifications/notification_time.h"

namespace GameClient {

class NotificationModule : public BaseModule {
 public:
  void Init(Db db, Json json, std::function<void()> cb) override;
  void Ready() override {}
  void Destroy() override {}
  std::optional<std::string> ToJsonKey() override { return std::nullopt; }
  Json ToJsonValue() override { return nullptr; }

  // Cancels every pending notification of the app.
  void Clean();
  // Posts RepeatDayMessage, each repeating daily; nothing when it is empty.
  void Register();
  void Send(NotificationInfo& info);
  void Schedule(const std::string& title, const std::string& message, NotificationTime& time, bool isRepeatDay);
  // Adds `info` unless that very object is already listed.
  void AddRepeat(std::shared_ptr<NotificationInfo> info);

  std::vector<std::shared_ptr<NotificationInfo>> RepeatDayMessage;

 private:
  Engine::Subscription pauseResume_;
};

}  // namespace GameClient
