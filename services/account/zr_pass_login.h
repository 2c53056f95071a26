#pragma once
// ZRPassLogin: the client of the maker's account service (HTTPS form posts answered with
// {"code", "msg", "data"}). Statics only: it keeps the open id and token of the current login,
// the stored credentials (encrypted preferences) and builds the web user centre's address.
//   ZRPassLogin::SetAppID(config.ZorvAppID);
//   ZRPassLogin::Login(name, password, [](const JObject::Ptr& loginData) { /* null: failed, toasted */ });
// Failures are toasted here; callbacks get null (binding: false). Both base addresses must be
// https: anything else is refused before a byte is sent, as a transport failure.
// Lines of "[ZRPass] " go to the log only while the build value "Log" is true, and never hold
// passwords, tokens, open ids, card data, user-centre addresses or reply bodies.
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "foundation/json/j_object.h"

namespace GameClient {

class ZRPassLogin : public Engine::Behaviour {
 public:
  using JObject = ZyPlugin::Data::Json::JObject;
  using LoginCallback = std::function<void(const JObject::Ptr& loginData)>;

  static inline const std::string ZRPASS_NAME = "zorv";
  static inline const std::string ZRPASS_VERSION = "1000000";
  static inline const std::string ZRPASS_USERNAME = "ZRPass_Username";
  static inline const std::string ZRPASS_PASSWORD = "ZRPass_Password";
  static inline const std::string ZRPASS_USERAGREE = "ZRPass_UserAgree";
  static inline const std::string LoginTip = "本游戏适合年满6周岁以上的用户使用，请合理控制游戏时间";

  // The account service's pages (its base address is a setting of the build).
  static std::string TERMS_URL();
  static std::string PRIVACY_URL();

  static inline std::string AppID;
  static inline std::string OpenID;
  static inline std::string Token;
  static inline bool isBindCard = false;

  // Over the encrypted preferences; each setter writes at once.
  static std::string Username();
  static void Username(const std::string& value);
  static std::string Password();
  static void Password(const std::string& value);
  static bool UserAgree();
  static void UserAgree(bool value);

  static void SetAppID(const std::string& appID);
  static void Login(const std::string& username, const std::string& password, LoginCallback cb);
  // Both show the busy indicator; their caller hides it when the answer comes.
  static void Register(const std::string& username, const std::string& password, LoginCallback cb);
  static void QuickLogin(LoginCallback cb);
  // With a stored user name and password, Login with them; otherwise cb(null) at once.
  static void AutoLogin(LoginCallback cb);
  // Shows the busy indicator and hides it on the answer; cb(whether the account is now bound).
  static void BindCard(const std::string& cardName, const std::string& cardID, std::function<void(bool)> cb);

  static std::string UserAgreement();
  static std::string FindPassword();
  // The user centre: in the browser, or as a QR code in a TV build.
  static void OpenUserCenter();
  // The user centre's address with the current login in its "data" parameter (percent-encoded
  // JSON); empty when the user centre's base is not an https address.
  static std::string UserCenterAddress();

  // {"type": "zorv", "appid", "openid", "token"} of the current login.
  static JObject::Ptr NewLoginData();
};

}  // namespace GameClient
