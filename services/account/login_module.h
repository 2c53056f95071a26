#pragma once
// LoginModule: login.
// Not built yet: the module only lets start-up go on.
#include "client/base_module.h"

namespace GameClient {

class LoginModule : public BaseModule {
 public:
  void Init(Db db, Json json, std::function<void()> cb) override;
  void Ready() override {}
  void Destroy() override {}
  std::optional<std::string> ToJsonKey() override { return std::nullopt; }
  Json ToJsonValue() override { return nullptr; }
};

}  // namespace GameClient
