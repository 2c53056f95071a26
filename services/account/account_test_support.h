#pragma once
// For the account tests: a started host over the desktop Android side, the start scene's
// presentation objects (menu stack, busy indicator, toast) and a loopback HTTPS account server
// whose address the account service's settings point at.
//   server.On("/ucenter/user/login_with_username", Reply::Text(R"({"code":0,"data":{}})"));
//   auto form = Form(server.Requests("/ucenter/user/login_with_username").back());
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "client/l_string.h"
#include "client/native_module.h"
#include "engine/core/game_object.h"
#include "engine/platform/paths.h"
#include "engine/platform/player_prefs.h"
#include "services/account/zr_pass_login.h"
#include "services/analytics/service_test_support.h"
#include "testsupport/test_server.h"
#include "ui/presentation/common_tip.h"
#include "ui/presentation/menu_scene_objects.h"
#include "ui/presentation/wait_tip.h"

namespace GameClient::Testing {

inline constexpr const char* kLoginPath = "/ucenter/user/login_with_username";
inline constexpr const char* kRegisterPath = "/ucenter/user/register_with_username";
inline constexpr const char* kVisitorPath = "/ucenter/user/login_with_visitor";
inline constexpr const char* kBindPath = "/ucenter/user/bind_card";

using Form = std::vector<std::pair<std::string, std::string>>;

inline std::string Unescape(const std::string& s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '+') out += ' ';
    else if (s[i] == '%' && i + 2 < s.size()) {
      out += static_cast<char>(std::stoi(s.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else out += s[i];
  }
  return out;
}

// The fields of an url-encoded body, in order.
inline Form FormOf(const std::string& body) {
  Form form;
  size_t at = 0;
  while (at <= body.size() && !body.empty()) {
    size_t end = body.find('&', at);
    std::string part = body.substr(at, end == std::string::npos ? std::string::npos : end - at);
    size_t eq = part.find('=');
    form.emplace_back(Unescape(part.substr(0, eq)), eq == std::string::npos ? "" : Unescape(part.substr(eq + 1)));
    if (end == std::string::npos) break;
    at = end + 1;
  }
  return form;
}

class AccountTest : public ServiceTest {
 protected:
  AccountTest() : server(TestSupport::TestServer::Tls::Trusted) {
    setenv("ZY_ZRPASS_BASE_URL", server.Url("/").c_str(), 1);
    setenv("ZY_ZRPASS_USER_CENTER_URL", server.Url("/centre").c_str(), 1);
    ZRPassLogin::AppID = ZRPassLogin::OpenID = ZRPassLogin::Token = "";
    ZRPassLogin::isBindCard = false;
  }
  ~AccountTest() override {
    unsetenv("ZY_ZRPASS_BASE_URL");
    unsetenv("ZY_ZRPASS_USER_CENTER_URL");
  }

  // A new engine over a folder without preferences: no account is stored.
  void FreshEngine() {
    StartEngine();
    std::filesystem::remove(Engine::Paths::PlayerPrefsFile());
    StartEngine();
  }

  // A started host with the scene's menu stack, busy indicator and toast, and the English texts.
  Client& StartScene() {
    LString::Load_ZorvText();
    LString::Load_ScriptText();
    LString::Load_UIPrefabText();
    UI::AddMenuSceneObjects();
    return StartHost();
  }

  // The toast's text while it shows, else "".
  std::string Toast() {
    UI::CommonTip* tip = UI::CommonTip::Ins();
    if (!tip || !tip->gameObject()->activeSelf() || !tip->Content) return "";
    return tip->Content->text;
  }
  void ClearToast() {
    if (UI::CommonTip* tip = UI::CommonTip::Ins()) tip->gameObject()->SetActive(false);
  }
  bool Busy() { return UI::WaitTip::Ins() && UI::WaitTip::Ins()->gameObject()->activeSelf(); }

  Form LastForm(const std::string& path) {
    auto seen = server.Requests(path);
    return seen.empty() ? Form{} : FormOf(seen.back().body);
  }

  std::string PrefsFileText() {
    Engine::PlayerPrefs::Save();
    return ZyPlugin::Testing::ReadAll(Engine::Paths::PlayerPrefsFile());
  }

  TestSupport::TestServer server;
};

}  // namespace GameClient::Testing
