#pragma once
// LoginModule: the host's login module (Client::Ins()->Login). With "UseZorv" (or an account
// user name already stored, which turns it on) players log in through the account service:
// start-up waits for the automatic login with the stored account, and an unbound account is
// shown the real-name binding panel once the menu is up. Otherwise login goes through the
// Android side, and the handshake's login data is kept.
//   Client::Ins()->Login->Login(false, [](const JObject::Ptr& data) { /* null: no login */ });
#include <memory>

#include "client/base_module.h"
#include "engine/core/event.h"
#include "foundation/json/j_object.h"

namespace GameClient {

class LoginModule : public BaseModule {
 public:
  using JObject = ZyPlugin::Data::Json::JObject;

  LoginModule();

  // The automatic login's data at start (account service), else the handshake's; null for none.
  JObject::Ptr LoginData;

  void Init(Db db, Json json, std::function<void()> cb) override;
  void Ready() override {}
  void Destroy() override;
  std::optional<std::string> ToJsonKey() override { return std::nullopt; }
  Json ToJsonValue() override { return nullptr; }

  void Login(bool isAuto, std::function<void(const JObject::Ptr&)> cb);
  void Logout();
  // An Android-side logout changes nothing stored here.
  void DoLogout() {}
  void OpenUserCenter();

 private:
  Engine::Subscription handshake_;
  // Dropped on Destroy, so that a late automatic-login answer finds the module gone.
  std::shared_ptr<int> life_ = std::make_shared<int>();
};

}  // namespace GameClient
