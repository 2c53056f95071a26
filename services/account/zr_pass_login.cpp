#include "services/account/zr_pass_login.h"

#include <cctype>
#include <memory>
#include <optional>
#include <utility>

#include "client/account_service.h"
#include "client/client.h"
#include "client/l_string.h"
#include "client/native_module.h"
#include "engine/core/debug.h"
#include "engine/platform/player_prefs.h"
#include "engine/platform/url_opener.h"
#include "foundation/crypto/player_prefs_aes.h"
#include "foundation/http/http_manager.h"
#include "foundation/localization/localized_util.h"
#include "services/account/qr_code_dialog.h"
#include "ui/presentation/common_tip.h"
#include "ui/presentation/wait_tip.h"

namespace GameClient {
namespace {

using ZyPlugin::Data::Json::JObject;
using ZyPlugin::Http::HttpManager;
using ZyPlugin::Security::PlayerPrefsAES;
using Answer = std::function<void(const std::optional<std::string>& error, const std::string& body)>;

constexpr const char* kNotHttps = "the account service address is not https";

bool LogOn() {
  Client* host = Client::Ins();
  return host && host->Config && host->Config->Log;
}

void Log(const std::string& line) {
  if (LogOn()) Engine::Debug::Log("[ZRPass] " + line);
}

std::string DeviceID() {
  Client* host = Client::Ins();
  return host && host->Native ? host->Native->GetDeviceID() : std::string();
}

// The form goes out only to an https base: it carries passwords and tokens.
void Post(const std::string& path, const Engine::WebForm& form, Answer answer) {
  std::string base = AccountService::BaseURL();
  if (!AccountService::IsHttps(base)) {
    Log(path + ": refused, " + kNotHttps);
    answer(std::string(kNotHttps), std::string());
    return;
  }
  Log("post " + path);
  HttpManager::SimplePost(AccountService::Join(base, path), form,
                          [path, answer = std::move(answer)](const std::optional<std::string>& error,
                                                             const std::shared_ptr<Engine::WebRequest>& www) {
                            if (error) Log(path + ": failed, " + *error);
                            answer(error, www ? www->text() : std::string());
                          });
}

Engine::WebForm LoginForm(const std::string& username, const std::string& password) {
  Engine::WebForm form;
  form.AddField("username", username);
  form.AddField("pwd", password);
  form.AddField("appid", ZRPassLogin::AppID);
  form.AddField("device", DeviceID());
  form.AddField("version", ZRPassLogin::ZRPASS_VERSION);
  return form;
}

// The reply of a login, a registration or a visitor login: the login data, or null after a toast.
JObject::Ptr HandleLoginReply(const std::string& path, const std::optional<std::string>& error,
                              const std::string& body) {
  if (error) {
    UI::CommonTip::Show(LocalizedUtil::T(LString::GAMECLIENT_ZRPASSLOGIN_REQUESTCALLBACK_1));
    return nullptr;
  }
  JObject::Ptr reply = JObject::OptParse(body);
  int code = (*reply)["code"]->OptInt(-1);
  if (code != 0) {
    Log(path + ": refused with code " + std::to_string(code));
    // The service's text is shown as it stands, never as markup.
    UI::CommonTip::ShowPlain((*reply)["msg"]->OptString(LocalizedUtil::T(LString::GAMECLIENT_ZRPASSLOGIN_REQUESTCALLBACK)));
    return nullptr;
  }
  JObject::Ptr data = (*reply)["data"]->OptObject(JObject::New());
  ZRPassLogin::Username((*data)["username"]->OptString(ZRPassLogin::Username()));
  ZRPassLogin::Password((*data)["password"]->OptString(ZRPassLogin::Password()));
  // A new visitor account exists only in this answer: keep it even if the app dies next.
  Engine::PlayerPrefs::Save();
  ZRPassLogin::OpenID = (*data)["open_id"]->OptString("");
  ZRPassLogin::Token = (*data)["token"]->OptString("");
  ZRPassLogin::isBindCard = (*data)["id_card"]->OptBool(false);
  Log(path + ": logged in");
  return ZRPassLogin::NewLoginData();
}

void PostLogin(const std::string& path, const Engine::WebForm& form, ZRPassLogin::LoginCallback cb) {
  Post(path, form, [path, cb = std::move(cb)](const std::optional<std::string>& error, const std::string& body) {
    JObject::Ptr result = HandleLoginReply(path, error, body);
    if (cb) cb(result);
  });
}

// Everything but the unreserved characters, so the JSON survives as one query value.
std::string PercentEncode(const std::string& text) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

}  // namespace

std::string ZRPassLogin::TERMS_URL() {
  return AccountService::Join(AccountService::BaseURL(), "ucenter/user/license.html");
}

std::string ZRPassLogin::PRIVACY_URL() {
  return AccountService::Join(AccountService::BaseURL(), "ucenter/user/privacy.html");
}

std::string ZRPassLogin::Username() { return PlayerPrefsAES::GetString(ZRPASS_USERNAME, ""); }
void ZRPassLogin::Username(const std::string& value) { PlayerPrefsAES::SetString(ZRPASS_USERNAME, value); }
std::string ZRPassLogin::Password() { return PlayerPrefsAES::GetString(ZRPASS_PASSWORD, ""); }
void ZRPassLogin::Password(const std::string& value) { PlayerPrefsAES::SetString(ZRPASS_PASSWORD, value); }
bool ZRPassLogin::UserAgree() { return PlayerPrefsAES::GetBool(ZRPASS_USERAGREE, false); }
void ZRPassLogin::UserAgree(bool value) { PlayerPrefsAES::SetBool(ZRPASS_USERAGREE, value); }

void ZRPassLogin::SetAppID(const std::string& appID) { AppID = appID; }

void ZRPassLogin::Login(const std::string& username, const std::string& password, LoginCallback cb) {
  PostLogin("ucenter/user/login_with_username", LoginForm(username, password), std::move(cb));
}

void ZRPassLogin::Register(const std::string& username, const std::string& password, LoginCallback cb) {
  UI::WaitTip::Show();
  PostLogin("ucenter/user/register_with_username", LoginForm(username, password), std::move(cb));
}

void ZRPassLogin::QuickLogin(LoginCallback cb) {
  UI::WaitTip::Show();
  Engine::WebForm form;
  form.AddField("appid", AppID);
  form.AddField("device", DeviceID());
  form.AddField("version", ZRPASS_VERSION);
  PostLogin("ucenter/user/login_with_visitor", form, std::move(cb));
}

void ZRPassLogin::AutoLogin(LoginCallback cb) {
  std::string username = Username(), password = Password();
  if (username.empty() || password.empty()) {
    if (cb) cb(nullptr);
    return;
  }
  Login(username, password, std::move(cb));
}

void ZRPassLogin::BindCard(const std::string& cardName, const std::string& cardID, std::function<void(bool)> cb) {
  UI::WaitTip::Show();
  Engine::WebForm form;
  form.AddField("cardname", cardName);
  form.AddField("cardid", cardID);
  form.AddField("token", Token);
  Post("ucenter/user/bind_card", form,
       [cb = std::move(cb)](const std::optional<std::string>& error, const std::string& body) {
         UI::WaitTip::Hide();
         isBindCard = false;
         if (!error) {
           JObject::Ptr reply = JObject::OptParse(body);
           isBindCard = (*reply)["code"]->OptInt(-1) == 0;
           if (!isBindCard) UI::CommonTip::ShowPlain((*reply)["msg"]->OptString("实名认证失败"));
         } else {
           UI::CommonTip::ShowPlain(*error);
         }
         Log(std::string("bind_card: ") + (isBindCard ? "bound" : "not bound"));
         if (cb) cb(isBindCard);
       });
}

std::string ZRPassLogin::UserAgreement() { return TERMS_URL(); }

std::string ZRPassLogin::FindPassword() {
  return AccountService::Join(AccountService::BaseURL(), "ucenter/user/reset_password.html");
}

std::string ZRPassLogin::UserCenterAddress() {
  std::string base = AccountService::UserCenterURL();
  if (!AccountService::IsHttps(base)) return {};
  JObject::Ptr data = JObject::New();
  data->Add("appid", AppID);
  data->Add("device", DeviceID());
  data->Add("openid", OpenID);
  data->Add("token", Token);
  data->Add("username", Username());
  data->Add("redirect", false);
  return AccountService::Join(base, "user/my.html") + "?data=" + PercentEncode(data->ToString());
}

void ZRPassLogin::OpenUserCenter() {
  std::string url = UserCenterAddress();
  if (url.empty()) {
    Log("user centre: refused, its address is not https");
    UI::CommonTip::Show(LocalizedUtil::T(LString::GAMECLIENT_ZRPASSLOGIN_REQUESTCALLBACK_1));
    return;
  }
  Client* host = Client::Ins();
  if (host && host->Config && host->Config->TVMode) {
    Log("user centre: shown as a QR code");
    UI::QRCodeDialog::Show(url);
  } else {
    Log("user centre: opened in the browser");
    Engine::UrlOpener::OpenURL(url);
  }
}

JObject::Ptr ZRPassLogin::NewLoginData() {
  JObject::Ptr data = JObject::New();
  data->Add("type", ZRPASS_NAME);
  data->Add("appid", AppID);
  data->Add("openid", OpenID);
  data->Add("token", Token);
  return data;
}

}  // namespace GameClient
