#pragma once
// BaseModule: a client module. The host makes every module, then runs the Inits one after
// another, each starting only when the one before has called its continuation, then Ready on
// all, and Destroy on all when it goes away (client.h).
//   class MyModule : public GameClient::BaseModule {
//    public:
//     void Init(Db db, Json json, std::function<void()> cb) override { ...; cb(); }   // or later
//     void Ready() override {}
//     void Destroy() override {}
//     std::optional<std::string> ToJsonKey() override { return std::nullopt; }
//     Json ToJsonValue() override { return nullptr; }
//   };
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "foundation/json/json.h"
#include "foundation/json/json_lite_db.h"

namespace GameClient {

class BaseModule {
 public:
  using Db = std::shared_ptr<ZyPlugin::Data::JsonLiteDB::JsonLiteDB>;
  using Json = ZyPlugin::Data::Json::JObject::Ptr;

  virtual ~BaseModule() = default;

  // `db` (the "Data" tables) and `json` (the "SaveData" object) are the same objects for every
  // module. Call `cb` exactly once, when the next module may start. A continuation kept for
  // later holds the start-up, which holds this module: drop it once called, and in Destroy.
  virtual void Init(Db db, Json json, std::function<void()> cb) = 0;
  virtual void Ready() = 0;
  virtual void Destroy() = 0;
  // The module's save entry; null answers are allowed.
  virtual std::optional<std::string> ToJsonKey() = 0;
  virtual Json ToJsonValue() = 0;
};

}  // namespace GameClient
