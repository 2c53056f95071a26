// The account service from the start scene: the login the developer panel asks for, the
// real-name binding it leads to, and the automatic login of the next start.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>

#include "app/e2e_test_support.h"
#include "engine/platform/step_until.h"
#include "engine/platform/web_request.h"
#include "services/account/login_module.h"
#include "services/account/zr_pass_login.h"
#include "testsupport/test_server.h"
#include "ui/presentation/common_tip.h"

namespace {

using TestSupport::Reply;
using TestSupport::TestServer;

// Runs the account login against a local TLS server, from the typed form through the real-name
// binding to the automatic login of the next start. The constructor points the program at that
// server through environment variables and a changed settings file, so it has to finish before
// g.Start(). The test sets replies on the server, acts on the screen, and steps the world until a
// panel, a callback or a request shows up. The destructor puts the shared settings and the
// environment back.
class LoginE2E : public ::testing::Test {
 protected:
  LoginE2E() : server(TestServer::Tls::Trusted) {
    setenv("ZY_ZRPASS_BASE_URL", server.Url("/").c_str(), 1);
    setenv("ZY_ZRPASS_USER_CENTER_URL", server.Url("/").c_str(), 1);
    // The server speaks TLS with a certificate from the tests' own authority, which web requests
    // have to accept.
    Engine::WebRequest::SetCaFile(TestServer::CaFile());
    // The Android side's configuration turns the account service on.
    std::ifstream in(std::string(ZY_SOURCE_DIR) + "/resources/native/desktop.json");
    nlohmann::json doc = nlohmann::json::parse(in);
    doc["Handshake"]["Config"]["UseZorv"] = true;
    doc["Handshake"]["Config"]["ZorvAppID"] = "mines-1";
    // The changed settings go into the Game's streaming folder, so the source file stays as it is.
    // g is declared before the other members and is therefore ready here.
    settings = std::string(g.streaming.path()) + "/desktop.json";
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // Install is given its path.
    std::ofstream(settings) << doc.dump();
    Native::Desktop::Ins().Install({settings, nullptr});
  }
  ~LoginE2E() override {
    // Desktop is a single shared object, so tests that run later in this process would otherwise
    // keep the account settings.
    Native::Desktop::Ins().Install({std::string(ZY_SOURCE_DIR) + "/resources/native/desktop.json", nullptr});
    unsetenv("ZY_ZRPASS_BASE_URL");
    unsetenv("ZY_ZRPASS_USER_CENTER_URL");
  }

  void TypeInto(const std::string& path, const std::string& text) {
    // The tap gives the field the focus; the typed text goes to whatever has it.
    g.Tap(g.Find("ZRPass", path));
    g.Play(Engine::InputScript().Type(0, text));
  }
  std::string Toast() {
    // Gives an empty text when no toast exists or the last one is hidden, so an old message isn't
    // taken for a new one.
    UI::CommonTip* tip = UI::CommonTip::Ins();
    return tip && tip->gameObject()->activeSelf() ? tip->Content->text : "";
  }

  E2E::Game g;
  TestServer server;
  std::string settings;
};

TEST_F(LoginE2E, LoginThenBindingThenTheNextStartLogsInByItself) {
  server.On("/ucenter/user/login_with_username",
            Reply::Text(R"({"code":0,"data":{"username":"alice_1","password":"s3cret","open_id":"o-1","token":"t-1","id_card":false}})"));
  server.On("/ucenter/user/bind_card", Reply::Text(R"({"code":0})"));
  ASSERT_TRUE(g.Start());

  // Empty until the callback has run; a callback without data stores the text null, so the two
  // cases stay apart.
  std::optional<std::string> login;
  GameClient::Client::Ins()->Login->Login(false, [&](const auto& data) { login = data ? data->ToString() : "null"; });
  g.world.StepSeconds(0.5f);
  ASSERT_EQ(g.TopGroup(), "ZRPass");
  ASSERT_TRUE(g.Shown("ZRPass", "node/Login"));
  TypeInto("node/Login/UserName", "alice_1");
  TypeInto("node/Login/Password", "s3cret");
  // One star for each of the six characters of the password.
  EXPECT_EQ(g.TextOf("ZRPass", "node/Login/Password/Text"), "******");
  g.Tap(g.Find("ZRPass", "node/Login/Agree/Box"));
  g.Tap(g.Find("ZRPass", "node/Login/LoginButton"));
  ASSERT_TRUE(TestSupport::StepUntil(g.world, [&] { return g.Shown("ZRPass", "node/BindCard"); }))
      << Toast() << " / " << g.TextOf("ZRPass", "node/Login/UserName/Text") << " / " << server.Requests().size();
  // The reply said id_card is false, so the login isn't finished: its callback must wait until the
  // binding has succeeded.
  EXPECT_FALSE(login);

  TypeInto("node/BindCard/Name", "张三");
  TypeInto("node/BindCard/ID", "11010519491231002X");
  g.Tap(g.Find("ZRPass", "node/BindCard/BindButton"));
  ASSERT_TRUE(TestSupport::StepUntil(g.world, [&] { return login.has_value(); }));
  EXPECT_EQ(*login, R"({"type":"zorv","appid":"mines-1","openid":"o-1","token":"t-1"})");
  EXPECT_EQ(Toast(), "实名注册成功");
  g.world.Step(2);
  EXPECT_NE(g.TopGroup(), "ZRPass");
  auto bind = server.Requests("/ucenter/user/bind_card");
  ASSERT_EQ(bind.size(), 1u);
  EXPECT_NE(bind[0].body.find("cardid=11010519491231002X"), std::string::npos);

  // The next start: the stored account logs in before the menu, and nothing opens.
  server.On("/ucenter/user/login_with_username",
            {.body = R"({"code":0,"data":{"open_id":"o-1","token":"t-2","id_card":true}})", .holdAfter = 0});
  GameClient::Client::Ins()->RestartGame();
  // The first request came from the form, so the second is the automatic one.
  ASSERT_TRUE(TestSupport::StepUntil(g.world, [&] { return server.Requests("/ucenter/user/login_with_username").size() == 2; }));
  // The reply is still held back. Thirty more steps without a menu show that the start really
  // waits for the login.
  g.world.Step(30);
  EXPECT_FALSE(GameClient::Client::IsInited());
  EXPECT_EQ(MainGameBoard::Ins(), nullptr);
  server.Release("/ucenter/user/login_with_username");
  ASSERT_TRUE(TestSupport::StepUntil(g.world, [] { return MainGameBoard::Ins() != nullptr; }));
  g.world.StepSeconds(1);
  EXPECT_EQ(g.TopGroup(), "MainGameBoard");
  // Token t-2 comes from the second reply, so the data is that of the new login and not left over
  // from the first.
  EXPECT_EQ(GameClient::Client::Ins()->Login->LoginData->ToString(),
            R"({"type":"zorv","appid":"mines-1","openid":"o-1","token":"t-2"})");
  // The message is evaluated only when the check fails, and then the list has a first element.
  EXPECT_TRUE(g.Errors().empty()) << g.Errors().front();
}

}  // namespace
