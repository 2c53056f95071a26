#pragma once
// NativeModule: the Android bridge, the host's first module. Until the bridge is built it only
// lets start-up go on.
#include "client/base_module.h"

namespace GameClient {

class NativeModule : public BaseModule {
 public:
  void Init(Db db, Json json, std::function<void()> cb) override;
  void Ready() override {}
  void Destroy() override {}
  std::optional<std::string> ToJsonKey() override { return ""; }
  Json ToJsonValue() override { return ZyPlugin::Data::Json::JObject::New(); }
};

}  // namespace GameClient
