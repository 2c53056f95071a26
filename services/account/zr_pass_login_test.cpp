#include "services/account/zr_pass_login.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "client/l_string.h"
#include "engine/core/debug.h"
#include "engine/platform/url_opener.h"
#include "foundation/crypto/player_prefs_aes.h"
#include "foundation/localization/localized_util.h"
#include "services/account/account_test_support.h"

namespace GameClient::Testing {
namespace {

using TestSupport::Reply;
using TestSupport::TestServer;

using ZRPassLoginTest = AccountTest;

// What a login-kind operation answered: the login data's text, "null", or nothing yet.
struct Answered {
  std::optional<std::string> text;
  ZRPassLogin::LoginCallback Callback() {
    return [this](const ZyPlugin::Data::Json::JObject::Ptr& d) { text = d ? d->ToString() : "null"; };
  }
};

struct Operation {
  const char* name;
  const char* path;
  std::function<void(ZRPassLogin::LoginCallback)> run;
  Form form;  // with "<device>" standing for the device id
};

std::vector<Operation> Operations() {
  return {
      {"Login", kLoginPath, [](auto cb) { ZRPassLogin::Login("alice_1", "pa&ss=1", cb); },
       {{"username", "alice_1"}, {"pwd", "pa&ss=1"}, {"appid", "app-1"}, {"device", "<device>"}, {"version", "1000000"}}},
      {"Register", kRegisterPath, [](auto cb) { ZRPassLogin::Register("bob_22", "secret+9", cb); },
       {{"username", "bob_22"}, {"pwd", "secret+9"}, {"appid", "app-1"}, {"device", "<device>"}, {"version", "1000000"}}},
      {"QuickLogin", kVisitorPath, [](auto cb) { ZRPassLogin::QuickLogin(cb); },
       {{"appid", "app-1"}, {"device", "<device>"}, {"version", "1000000"}}},
  };
}

TEST_F(ZRPassLoginTest, EachLoginPostsItsFieldsInOrderAndHandlesEveryKindOfAnswer) {
  // The English texts of the transport-failure and refusal keys.
  const std::string failed = "Network error. Please check your connection and try again.";
  const std::string refused = "Request failed. Please try again later.";
  struct Case {
    std::string name;
    Reply reply;
    std::string answer, toast;
    bool stored;  // the reply's credentials replace the old ones
    bool sent = true;
    TestServer::Tls tls = TestServer::Tls::Trusted;
    bool stall = false;
  } cases[] = {
      {"credentials",
       Reply::Text(R"({"code":0,"msg":"","data":{"username":"v_900","password":"pw-900","open_id":"o-1","token":"t-1","id_card":true}})"),
       R"({"type":"zorv","appid":"app-1","openid":"o-1","token":"t-1"})", "", true},
      {"no credentials", Reply::Text(R"({"code":0,"data":{"open_id":"o-2","token":"t-2","id_card":false}})"),
       R"({"type":"zorv","appid":"app-1","openid":"o-2","token":"t-2"})", "", false},
      {"code 5", Reply::Text(R"({"code":5,"data":{"open_id":"x"}})"), "null", refused, false},
      {"size tag", Reply::Text(R"({"code":3,"msg":"<size=90>Banned</size>"})"), "null", "<size=90>Banned</size>", false},
      {"no JSON", Reply::Text("<html>busy</html>"), "null", refused, false},
      {"status 500", Reply::Text(R"({"code":0,"data":{"open_id":"x"}})", 500), "null", failed, false},
      {"close", Reply::Close(), "null", failed, false},
      {"stall", Reply::Stall(), "null", failed, false, true, TestServer::Tls::Trusted, true},
      {"http base", Reply::Text(R"({"code":0,"data":{"open_id":"x"}})"), "null", failed, false, false, TestServer::Tls::Off},
      {"wrong host", Reply::Text(R"({"code":0,"data":{"open_id":"x"}})"), "null", failed, false, false,
       TestServer::Tls::WrongHost},
  };
  for (const Operation& op : Operations()) {
    for (Case& c : cases) {
      SCOPED_TRACE(std::string(op.name) + ": " + c.name);
      FreshEngine();
      TestServer peer(c.tls);
      setenv("ZY_ZRPASS_BASE_URL", peer.Url("/").c_str(), 1);
      peer.On(op.path, c.reply);
      StartScene();
      ZRPassLogin::SetAppID("app-1");
      ZRPassLogin::Username("old_name");
      ZRPassLogin::Password("old-pass");
      ZRPassLogin::OpenID = "before";
      ZRPassLogin::isBindCard = true;
      Answered answered;
      op.run(answered.Callback());
      if (c.stall) {
        ASSERT_TRUE(StepUntil([&] { return !peer.Requests(op.path).empty(); }));
        world().Step(3);
        EXPECT_FALSE(answered.text);
        world().AdvanceRealtime(20);
      }
      ASSERT_TRUE(StepUntil([&] { return answered.text.has_value(); }));
      EXPECT_EQ(*answered.text, c.answer);
      EXPECT_EQ(Toast(), c.toast);
      if (c.name == "size tag") {
        EXPECT_FALSE(UI::CommonTip::Ins()->Content->supportRichText);
      }
      EXPECT_EQ(ZRPassLogin::Username(), c.stored ? "v_900" : "old_name");
      EXPECT_EQ(ZRPassLogin::Password(), c.stored ? "pw-900" : "old-pass");
      if (c.answer == "null") {
        EXPECT_EQ(ZRPassLogin::OpenID, "before");
        EXPECT_TRUE(ZRPassLogin::isBindCard);
      } else {
        EXPECT_EQ(ZRPassLogin::isBindCard, c.stored);
      }
      if (c.sent) {
        Form expected = op.form;
        for (auto& [k, v] : expected)
          if (v == "<device>") v = Client::Ins()->Native->GetDeviceID();
        EXPECT_EQ(FormOf(peer.Requests(op.path).back().body), expected);
      } else {
        EXPECT_TRUE(peer.Requests().empty());
      }
      // The login dialog hides the indicator that a registration or visitor login shows.
      EXPECT_EQ(Busy(), std::string(op.name) != "Login");
      UI::WaitTip::Hide();
    }
  }
}

TEST_F(ZRPassLoginTest, AStoredVisitorAccountIsOnDiskAtOnceAndNeverInTheClear) {
  server.On(kVisitorPath,
            Reply::Text(R"({"code":0,"data":{"username":"guest_77","password":"Gu3st-Secret","open_id":"o","token":"t"}})"));
  StartScene();
  Answered answered;
  ZRPassLogin::QuickLogin(answered.Callback());
  ASSERT_TRUE(StepUntil([&] { return answered.text.has_value(); }));
  // Read without saving first: a crash now must not lose the account.
  std::string onDisk = ZyPlugin::Testing::ReadAll(Engine::Paths::PlayerPrefsFile());
  EXPECT_FALSE(onDisk.empty());
  EXPECT_EQ(onDisk.find("Gu3st-Secret"), std::string::npos);
  EXPECT_EQ(onDisk.find("guest_77"), std::string::npos);
  StartEngine();
  EXPECT_EQ(ZRPassLogin::Username(), "guest_77");
  EXPECT_EQ(ZRPassLogin::Password(), "Gu3st-Secret");
}

TEST_F(ZRPassLoginTest, AutoLoginNeedsBothStoredValues) {
  StartScene();
  for (auto [name, pass] : {std::pair{"", "pw"}, std::pair{"name", ""}}) {
    ZRPassLogin::Username(name);
    ZRPassLogin::Password(pass);
    Answered answered;
    ZRPassLogin::AutoLogin(answered.Callback());
    EXPECT_EQ(answered.text, "null");
  }
  EXPECT_TRUE(server.Requests().empty());
  server.On(kLoginPath, Reply::Text(R"({"code":0,"data":{"open_id":"o","token":"t"}})"));
  ZRPassLogin::Username("name");
  ZRPassLogin::Password("pw");
  Answered answered;
  ZRPassLogin::AutoLogin(answered.Callback());
  ASSERT_TRUE(StepUntil([&] { return answered.text.has_value(); }));
  EXPECT_EQ(LastForm(kLoginPath)[0], (std::pair<std::string, std::string>{"username", "name"}));
  EXPECT_EQ(LastForm(kLoginPath)[1], (std::pair<std::string, std::string>{"pwd", "pw"}));
}

TEST_F(ZRPassLoginTest, BindingAnswersWhetherTheAccountIsBoundAndHidesTheBusyIndicator) {
  struct Case {
    std::string name;
    Reply reply;
    bool bound;
    std::string toast;
    bool stall = false;
  } cases[] = {
      {"bound", Reply::Text(R"({"code":0})"), true, ""},
      {"refused", Reply::Text(R"({"code":2})"), false, "实名认证失败"},
      {"refused with msg", Reply::Text(R"({"code":2,"msg":"<size=60>号码不符</size>"})"), false, "<size=60>号码不符</size>"},
      {"no JSON", Reply::Text("nope"), false, "实名认证失败"},
      {"time-out", Reply::Stall(), false, "TimeOut", true},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    FreshEngine();
    server.On(kBindPath, c.reply);
    StartScene();
    ZRPassLogin::Token = "tok-5";
    ZRPassLogin::isBindCard = !c.bound;
    std::optional<bool> answered;
    ZRPassLogin::BindCard("张三", "11010519491231002X", [&](bool b) { answered = b; });
    EXPECT_TRUE(Busy());
    if (c.stall) {
      ASSERT_TRUE(StepUntil([&] { return server.Requests(kBindPath).size() > 0; }));
      world().AdvanceRealtime(20);
    }
    ASSERT_TRUE(StepUntil([&] { return answered.has_value(); }));
    EXPECT_EQ(*answered, c.bound);
    EXPECT_EQ(ZRPassLogin::isBindCard, c.bound);
    EXPECT_EQ(Toast(), c.toast);
    EXPECT_FALSE(Busy());
    EXPECT_EQ(LastForm(kBindPath),
              (Form{{"cardname", "张三"}, {"cardid", "11010519491231002X"}, {"token", "tok-5"}}));
    server.Requests();  // keep the server's record for the next case apart
  }
}

TEST_F(ZRPassLoginTest, TheUserCentreCarriesTheLoginAsOneEncodedValueAndOpensInTheBrowser) {
  StartScene();
  ZRPassLogin::SetAppID("a&b");
  ZRPassLogin::OpenID = "o#1";
  ZRPassLogin::Token = "t+%2";
  ZRPassLogin::Username("n m");
  Engine::UrlCapture capture;
  ZRPassLogin::OpenUserCenter();
  ASSERT_EQ(capture.Urls().size(), 1u);
  const std::string& url = capture.Urls()[0];
  std::string prefix = server.Url("/centre/user/my.html?data=");
  ASSERT_EQ(url.substr(0, prefix.size()), prefix);
  std::string value = url.substr(prefix.size());
  EXPECT_EQ(value.find_first_of("&#+ "), std::string::npos);
  std::string device = Client::Ins()->Native->GetDeviceID();
  EXPECT_EQ(Unescape(value), R"({"appid":"a&b","device":")" + device +
                                 R"(","openid":"o#1","token":"t+%2","username":"n m","redirect":false})");
  // An http user centre is refused like an http account service.
  setenv("ZY_ZRPASS_USER_CENTER_URL", "http://127.0.0.1:1/centre", 1);
  ZRPassLogin::OpenUserCenter();
  EXPECT_EQ(capture.Urls().size(), 1u);
  EXPECT_EQ(Toast(), "Network error. Please check your connection and try again.");
}

TEST_F(ZRPassLoginTest, TheLogNamesTheStepsButNoSecret) {
  server.On(kLoginPath, Reply::Text(R"({"code":0,"data":{"username":"u_1234","password":"Pw-Log-9","open_id":"OID-77","token":"TOK-88"}})"));
  server.On(kBindPath, Reply::Text(R"({"code":1,"msg":"bad card"})"));
  server.On(kVisitorPath, Reply::Close());
  StartScene();
  Client::Ins()->Config->Log = true;
  world().log().Clear();
  Answered a, b;
  ZRPassLogin::Login("u_1234", "Pw-Log-9", a.Callback());
  ASSERT_TRUE(StepUntil([&] { return a.text.has_value(); }));
  std::optional<bool> bound;
  ZRPassLogin::BindCard("李四", "110105194912310021", [&](bool v) { bound = v; });
  ASSERT_TRUE(StepUntil([&] { return bound.has_value(); }));
  ZRPassLogin::QuickLogin(b.Callback());
  ASSERT_TRUE(StepUntil([&] { return b.text.has_value(); }));
  Engine::UrlCapture capture;
  ZRPassLogin::OpenUserCenter();
  ASSERT_EQ(capture.Urls().size(), 1u);
  EXPECT_TRUE(world().log().Contains("[ZRPass] "));
  std::string query = capture.Urls()[0].substr(capture.Urls()[0].find('?'));
  for (const auto& e : world().log().Entries())
    for (const std::string& secret : {std::string("Pw-Log-9"), std::string("OID-77"), std::string("TOK-88"),
                                      std::string("李四"), std::string("110105194912310021"), query,
                                      std::string("my.html?"), std::string("bad card")})
      EXPECT_EQ(e.message.find(secret), std::string::npos) << e.message;
  // With Log off the account client writes nothing of its own.
  Client::Ins()->Config->Log = false;
  world().log().Clear();
  Answered c;
  ZRPassLogin::Login("u_1234", "Pw-Log-9", c.Callback());
  ASSERT_TRUE(StepUntil([&] { return c.text.has_value(); }));
  EXPECT_FALSE(world().log().Contains("[ZRPass]"));
}

}  // namespace
}  // namespace GameClient::Testing
