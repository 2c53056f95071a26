#include "services/account/login_module.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "client/defines.h"
#include "services/account/account_test_support.h"
#include "services/account/zr_pass_ui.h"
#include "ui/stack/ui_mod.h"

namespace GameClient::Testing {
namespace {

using TestSupport::Reply;
using ZyPlugin::Data::Json::JObject;

constexpr int kLogin = 11;

class LoginModuleTest : public AccountTest {
 protected:
  ~LoginModuleTest() override { desktop.Install({std::string(ZY_SOURCE_DIR) + "/resources/native/desktop.json", nullptr}); }

  // The desktop side's handshake hands over this login data.
  void HandshakeLoginData(const std::string& json) {
    std::ifstream in(std::string(ZY_SOURCE_DIR) + "/resources/native/desktop.json");
    nlohmann::json doc = nlohmann::json::parse(in);
    doc["Handshake"]["LoginData"] = nlohmann::json::parse(json);
    std::string file = dir / "desktop.json";
    std::ofstream(file) << doc.dump();
    desktop.Install({file, nullptr});
  }
  // Starts the host; `onDone` covers the menu with a page, as the difficulty menu does.
  void Start() {
    LString::Load_ZorvText();
    LString::Load_ScriptText();
    UI::AddMenuSceneObjects();
    Client::Create()->Init([this] { menu = ZyUI::UIMod<>::MenuStack()->Cover(std::vector<std::string>{"UI/AlphaBg"}, false); });
  }
  bool StepUntilInited() { return StepUntil([] { return Client::IsInited(); }); }
  LoginModule& Module() { return *Client::Ins()->Login; }
  std::string Data() { return Module().LoginData ? Module().LoginData->ToString() : "null"; }
  // The account dialog on top of the menu stack, or null.
  UI::ZRPassUI* TopDialog() {
    auto& pages = ZyUI::UIMod<>::MenuStack()->Pages;
    if (pages.empty() || pages.back()->Groups.empty()) return nullptr;
    auto& items = pages.back()->Groups.back()->Items;
    return items.empty() || !items.front().Instance ? nullptr : items.front().Instance->GetComponent<UI::ZRPassUI>();
  }
  void Store(const std::string& name, const std::string& pass) {
    ZRPassLogin::Username(name);
    ZRPassLogin::Password(pass);
    Engine::PlayerPrefs::Save();
    StartEngine();  // the next run of the app
  }

  ZyUI::UIGroupPtr menu;
};

TEST_F(LoginModuleTest, WithoutAnAccountTheHandshakesLoginDataIsKeptAndTheServiceNeverAsked) {
  HandshakeLoginData(R"({"openid":"hs-1","type":"device"})");
  Start();
  ASSERT_TRUE(StepUntilInited());
  EXPECT_FALSE(Client::Ins()->Config->UseZorv);
  EXPECT_EQ(Data(), R"({"openid":"hs-1","type":"device"})");
  // The Android side's login, its answer passed through.
  std::optional<std::string> answer;
  Module().Login(true, [&](const JObject::Ptr& a) { answer = a ? a->ToString() : "null"; });
  ASSERT_TRUE(StepUntil([&] { return answer.has_value(); }));
  EXPECT_EQ(*answer, R"({"Status":true,"openid":"desktop-player","type":"desktop"})");
  auto call = desktop.CallsOf(kLogin).back();
  EXPECT_EQ(call.StringArg(0), R"({"autoVisitor":true,"deviceid":")" + Client::Ins()->Native->GetDeviceID() + R"("})");
  // An Android-side logout changes nothing.
  desktop.PushEvent(Defines::LogoutEvent, "{}");
  world().Step(2);
  EXPECT_EQ(Data(), R"({"openid":"hs-1","type":"device"})");
  EXPECT_TRUE(server.Requests().empty());
}

TEST_F(LoginModuleTest, AStoredAccountTurnsTheServiceOnAndHoldsStartUpUntilItAnswers) {
  server.On(kLoginPath, {.body = R"({"code":0,"data":{"open_id":"o-1","token":"t-1","id_card":true}})", .holdAfter = 0});
  Store("alice_1", "secret");
  HandshakeLoginData(R"({"openid":"hs-1"})");
  Start();
  ASSERT_TRUE(StepUntil([&] { return !server.Requests(kLoginPath).empty(); }));
  world().Step(5);
  EXPECT_FALSE(Client::IsInited());
  EXPECT_TRUE(Client::Ins()->Config->UseZorv);
  server.Release(kLoginPath);
  ASSERT_TRUE(StepUntilInited());
  EXPECT_EQ(Data(), R"({"type":"zorv","appid":"","openid":"o-1","token":"t-1"})");
  EXPECT_EQ(LastForm(kLoginPath)[0].second, "alice_1");
  world().Step(3);
  EXPECT_FALSE(TopDialog());
  // The player's login now goes through the account dialog; closing it answers null.
  std::optional<std::string> answer;
  Module().Login(false, [&](const JObject::Ptr& a) { answer = a ? a->ToString() : "null"; });
  UI::ZRPassUI* d = TopDialog();
  ASSERT_TRUE(d);
  EXPECT_TRUE(d->goLogin->activeSelf());
  EXPECT_EQ(d->inpLoginUserName->text(), "alice_1");
  d->DoClose();
  EXPECT_EQ(answer, "null");
}

TEST_F(LoginModuleTest, AStoredNameWithoutPasswordStartsAtOnceWithoutLoginData) {
  Store("alice_1", "");
  Start();
  ASSERT_TRUE(StepUntilInited());
  EXPECT_TRUE(Client::Ins()->Config->UseZorv);
  EXPECT_EQ(Data(), "null");
  EXPECT_TRUE(server.Requests().empty());
  world().Step(3);
  EXPECT_FALSE(TopDialog());
}

TEST_F(LoginModuleTest, AnUnboundAutomaticLoginShowsTheBindingPanelOverTheMenu) {
  server.On(kLoginPath, Reply::Text(R"({"code":0,"data":{"open_id":"o-2","token":"t-2","id_card":false}})"));
  Store("bob_22", "pw-22");
  Start();
  ASSERT_TRUE(StepUntilInited());
  EXPECT_EQ(Data(), R"({"type":"zorv","appid":"","openid":"o-2","token":"t-2"})");
  ASSERT_TRUE(StepUntil([&] { return TopDialog() != nullptr; }));
  // Above the page the start-up's completion opened, not hidden beneath it.
  EXPECT_EQ(ZyUI::UIMod<>::MenuStack()->Pages.back()->Groups.front(), menu);
  EXPECT_TRUE(TopDialog()->goBindCard->activeSelf());
  EXPECT_EQ(ZRPassLogin::Username(), "bob_22");
  EXPECT_EQ(ZRPassLogin::Password(), "pw-22");
  // A failed automatic login opens nothing.
  server.On(kLoginPath, Reply::Text(R"({"code":7})"));
  StartEngine();
  Start();
  ASSERT_TRUE(StepUntilInited());
  world().Step(3);
  EXPECT_EQ(Data(), "null");
  EXPECT_FALSE(TopDialog());
}

}  // namespace
}  // namespace GameClient::Testing
