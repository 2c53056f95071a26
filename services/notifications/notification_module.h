#pragma once
// NotificationModule: local notifications.
// Not built yet: the module only lets start-up go on.
#include "client/base_module.h"
#include "engine/core/event.h"

namespace GameClient {

class NotificationModule : public BaseModule {
 public:
  void Init(Db db, Json json, std::function<void()> cb) override;
  void Ready() override {}
  void Destroy() override {}
  std::optional<std::string> ToJsonKey() override { return std::nullopt; }
  Json ToJsonValue() override { return nullptr; }
  // Schedules the notifications (on pause) and cancels them (on resume).
  void Register() {}
  void Clean() {}

 private:
  Engine::Subscription pauseResume_;
};

}  // namespace GameClient
