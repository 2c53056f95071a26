#include "services/account/login_module.h"

#include <utility>

#include "client/client.h"
#include "client/defines.h"
#include "client/module_factory.h"
#include "client/native_module.h"
#include "engine/core/coroutine.h"
#include "services/account/zr_pass_login.h"
#include "services/account/zr_pass_ui.h"

GAMECLIENT_MODULE(GameClient::LoginModule);

namespace GameClient {
namespace {

// The difficulty menu covers the stack when start-up completes: a panel opened before would
// sit on the page beneath it, unseen.
Engine::Routine ShowBindingOnceStarted(std::string appID) {
  co_await Engine::WaitUntil{[] { return Client::IsInited(); }};
  UI::ZRPassUI::Show(appID, nullptr, UI::ZRPassUIType::BindCard, nullptr);
}

}  // namespace

LoginModule::LoginModule() {
  handshake_ = NativeModule::OnLoginData.Subscribe([this](ZyPlugin::Data::Json::JObject::Ptr data) {
    LoginData = std::move(data);
  });
}

void LoginModule::Init(Db, Json, std::function<void()> cb) {
  Client* host = Client::Ins();
  host->Native->RegisterEvent(Defines::LogoutEvent, [this](const JObject::Ptr&) { DoLogout(); });
  ClientConfig& config = *host->Config;
  if (!config.UseZorv && !ZRPassLogin::Username().empty()) config.UseZorv = true;
  if (!config.UseZorv) {
    if (cb) cb();
    return;
  }
  ZRPassLogin::SetAppID(config.ZorvAppID);
  std::weak_ptr<int> alive = life_;
  ZRPassLogin::AutoLogin([this, alive, cb = std::move(cb)](const JObject::Ptr& data) {
    if (alive.expired()) return;
    LoginData = data;
    if (cb) cb();
    if (LoginData && !ZRPassLogin::isBindCard)
      if (Client* host = Client::Ins()) host->StartCoroutine(ShowBindingOnceStarted(host->Config->ZorvAppID));
  });
}

void LoginModule::Destroy() {
  life_.reset();
  handshake_ = {};
}

void LoginModule::Login(bool isAuto, std::function<void(const JObject::Ptr&)> cb) {
  Client* host = Client::Ins();
  if (host->Config->UseZorv) {
    UI::ZRPassUI::Show(host->Config->ZorvAppID, std::move(cb), UI::ZRPassUIType::Login, nullptr);
    return;
  }
  JObject::Ptr ext = JObject::New();
  ext->Add("autoVisitor", isAuto);
  ext->Add("deviceid", host->Native->GetDeviceID());
  host->Native->Login(ext, [cb = std::move(cb)](const JObject::Ptr& answer) {
    if (cb) cb(answer);
  });
}

void LoginModule::Logout() { Client::Ins()->Native->Logout(); }

void LoginModule::OpenUserCenter() {
  Client* host = Client::Ins();
  if (!host->Config->UseZorv) {
    host->Native->OpenUserCenter();
    return;
  }
  ZRPassLogin::SetAppID(host->Config->ZorvAppID);
  ZRPassLogin::OpenUserCenter();
}

}  // namespace GameClient
