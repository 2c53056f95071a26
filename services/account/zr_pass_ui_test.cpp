#include "services/account/zr_pass_ui.h"

#include <gtest/gtest.h>
#include <zbar.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/platform/url_opener.h"
#include "services/account/account_test_support.h"
#include "services/account/login_module.h"
#include "services/account/qr_code_dialog.h"
#include "ui/stack/ui_mod.h"

namespace GameClient::Testing {
namespace {

using TestSupport::Reply;
using UI::ZRPassUI;
using UI::ZRPassUIType;

// The texture's symbol, read by a real decoder; empty when there is none.
std::string Decode(const std::shared_ptr<Engine::Texture>& t) {
  if (!t) return "";
  std::vector<unsigned char> grey(size_t(t->width()) * size_t(t->height()));
  for (int y = 0; y < t->height(); ++y)
    for (int x = 0; x < t->width(); ++x) {
      Engine::Color32 c = t->GetPixel(x, y);
      grey[size_t(y) * size_t(t->width()) + size_t(x)] = static_cast<unsigned char>((c.r + c.g + c.b) / 3);
    }
  zbar::ImageScanner scanner;
  scanner.set_config(zbar::ZBAR_NONE, zbar::ZBAR_CFG_ENABLE, 0);
  scanner.set_config(zbar::ZBAR_QRCODE, zbar::ZBAR_CFG_ENABLE, 1);
  scanner.set_config(zbar::ZBAR_QRCODE, zbar::ZBAR_CFG_BINARY, 1);
  zbar::Image image(unsigned(t->width()), unsigned(t->height()), "Y800", grey.data(), grey.size());
  if (scanner.scan(image) <= 0) return "";
  return image.symbol_begin()->get_data();
}

class ZRPassUITest : public AccountTest {
 protected:
  // Opens the dialog on `type`; every callback of the opening lands in `reported`.
  ZRPassUI* Open(ZRPassUIType type) {
    ZRPassUI* opened = nullptr;
    ZRPassUI::Show("app-1", [this](const JObject::Ptr& d) { reported.push_back(d ? d->ToString() : "null"); }, type,
                   [&](ZRPassUI* d) { opened = d; });
    EXPECT_TRUE(opened);
    return opened;
  }
  static void Type(const Engine::Ref<Engine::InputField>& field, const std::string& text) { field->SetText(text); }
  bool Open() const { return !Stack().Pages.empty() && !Stack().Pages.back()->Groups.empty(); }
  static ZyUI::UIMod<>& Stack() { return *ZyUI::UIMod<>::MenuStack(); }
  // The toast's text, or "sent" when a request went out instead; both cleared.
  std::string Outcome(const char* path) {
    EXPECT_TRUE(StepUntil([&] { return !Toast().empty() || server.Requests(path).size() > seen_; }));
    std::string toast = Toast();
    ClearToast();
    size_t sent = server.Requests(path).size();
    bool went = sent > seen_;
    seen_ = sent;
    return went ? (toast.empty() ? "sent" : "sent+" + toast) : toast;
  }

  using JObject = ZyPlugin::Data::Json::JObject;
  std::vector<std::string> reported;

 private:
  size_t seen_ = 0;
};

TEST_F(ZRPassUITest, LoginChecksTheTickThenBothEntries) {
  server.On(kLoginPath, Reply::Stall());
  StartScene();
  ZRPassUI* d = Open(ZRPassUIType::Login);
  EXPECT_EQ(d->inpLoginPassword->contentType, Engine::InputField::ContentType::Password);
  struct Case {
    bool tick;
    std::string name, pass, outcome;
  } cases[] = {
      {false, "alice_1", "secret", "Please read and agree to the Terms of Service and the Privacy Policy first"},
      {true, "", "secret", "Please enter your user name"},
      {true, "alice_1", "", "Please enter your password"},
      {true, "alice_1", "secret", "sent"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name + "/" + c.pass);
    d->togLoginCheck->SetIsOn(c.tick);
    Type(d->inpLoginUserName, c.name);
    Type(d->inpLoginPassword, c.pass);
    d->DoLogin();
    EXPECT_EQ(Outcome(kLoginPath), c.outcome);
  }
  EXPECT_EQ(LastForm(kLoginPath)[1].second, "secret");
}

TEST_F(ZRPassUITest, RegistrationRulesAsTheServiceSpellsThem) {
  server.On(kRegisterPath, Reply::Stall());
  StartScene();
  ZRPassUI* d = Open(ZRPassUIType::Login);
  d->ShowRegister();
  EXPECT_TRUE(d->goRegister->activeSelf());
  EXPECT_FALSE(d->goLogin->activeSelf());
  EXPECT_EQ(d->inpRegisterCheck->contentType, Engine::InputField::ContentType::Password);
  const std::string name = "The user name must be 6-16 letters, digits or underscores";
  const std::string pass = "The password must be 6-16 characters: letters, digits or . , + = ? @ _";
  struct Case {
    bool tick;
    std::string name, pass, check, outcome;
  } cases[] = {
      {false, "alice_1", "secret", "secret", "Please read and agree to the Terms of Service and the Privacy Policy first"},
      {true, "", "secret", "secret", "Please enter your user name"},
      {true, "alice_1", "", "secret", "Please enter your password"},
      {true, "alice_1", "secret", "", "Please enter the password again"},
      {true, "abcde", "secret", "secret", name},
      {true, "abcdefghijklmnopq", "secret", "secret", name},
      {true, "alice-1", "secret", "secret", name},
      {true, "alice_1", "sec-ret", "sec-ret", pass},
      {true, "alice_1", "12345", "12345", pass},
      {true, "alice_1", "se cret", "se cret", pass},
      {true, "alice_1", "secret", "secreT", "The two passwords do not match"},
      {true, "alice_1", "sec@ret", "sec@ret", "sent"},
      {true, "abcdefghijklmnop", "[a\\b^c]", "[a\\b^c]", "sent"},
      {true, "abcdef", "+.,<>?=_", "+.,<>?=_", "sent"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name + "/" + c.pass);
    d->togRegiserCheck->SetIsOn(c.tick);
    Type(d->inpRegisterUserName, c.name);
    Type(d->inpRegisterPassword, c.pass);
    Type(d->inpRegisterCheck, c.check);
    d->DoRegister();
    EXPECT_EQ(Outcome(kRegisterPath), c.outcome);
  }
  EXPECT_EQ(LastForm(kRegisterPath)[0].second, "abcdef");
  EXPECT_EQ(LastForm(kRegisterPath)[1].second, "+.,<>?=_");
}

TEST_F(ZRPassUITest, BindingChecksTheNameAndBothIDForms) {
  server.On(kBindPath, Reply::Stall());
  StartScene();
  ZRPassUI* d = Open(ZRPassUIType::BindCard);
  EXPECT_TRUE(d->goBindCard->activeSelf());
  const std::string badName = "您输入的姓名不正确", badID = "您输入的身份证号不正确";
  struct Case {
    std::string name, id, outcome;
  } cases[] = {
      {"", "11010519491231002X", "请输入姓名"},
      {"John", "11010519491231002X", badName},
      {"张", "11010519491231002X", badName},
      {"张三", "", "请输入身份证号"},
      {"张三", "1101051949123100", badID},
      {"张三", "11010549123100", badID},
      {"张三", "11010517991231002X", badID},
      {"张三", "11010519491331002X", badID},
      {"张三", "01010519491231002X", badID},
      {"张三", "11010519491231002x", "sent"},
      {"张s", "110105491231002", "sent"},
      {"阿依·古丽", "11010520381231002X", "sent"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name + "/" + c.id);
    Type(d->inpCardName, c.name);
    Type(d->inpCardID, c.id);
    d->DoBindCard();
    EXPECT_EQ(Outcome(kBindPath), c.outcome);
  }
}

TEST_F(ZRPassUITest, TheCallerHearsOnceHoweverTheDialogCloses) {
  StartScene();
  // A bound account: the dialog reports the login and closes.
  server.On(kLoginPath, Reply::Text(R"({"code":0,"data":{"open_id":"o-1","token":"t-1","id_card":true}})"));
  ZRPassUI* d = Open(ZRPassUIType::Login);
  d->togLoginCheck->SetIsOn(true);
  Type(d->inpLoginUserName, "alice_1");
  Type(d->inpLoginPassword, "secret");
  d->DoLogin();
  ASSERT_TRUE(StepUntil([&] { return !reported.empty(); }));
  world().Step(3);
  EXPECT_EQ(reported, std::vector<std::string>{R"({"type":"zorv","appid":"app-1","openid":"o-1","token":"t-1"})"});
  EXPECT_FALSE(Open());
  EXPECT_FALSE(Busy());

  // An unbound visitor: the binding panel, then the stack closes everything.
  reported.clear();
  server.On(kVisitorPath, Reply::Text(R"({"code":0,"data":{"open_id":"o-2","token":"t-2","id_card":false}})"));
  ZyUI::UIGroupPtr below = Stack().Overlay(std::vector<std::string>{"UI/AlphaBg"});
  d = Open(ZRPassUIType::Login);
  ZRPassLogin::UserAgree(false);
  d->DoQuickLogin();
  ASSERT_TRUE(StepUntil([&] { return d->goBindCard->activeSelf(); }));
  EXPECT_TRUE(ZRPassLogin::UserAgree());
  EXPECT_TRUE(reported.empty());
  Stack().BackTo(below, true);
  EXPECT_EQ(reported, std::vector<std::string>{"null"});

  // Closed while the answer is on its way: null at once, the late answer only hides the indicator.
  reported.clear();
  server.On(kLoginPath, {.body = R"({"code":0,"data":{"open_id":"o-3","token":"t-3","id_card":true}})", .holdAfter = 0});
  d = Open(ZRPassUIType::Login);
  Type(d->inpLoginUserName, "alice_1");
  Type(d->inpLoginPassword, "secret");
  d->togLoginCheck->SetIsOn(true);
  d->DoLogin();
  ASSERT_TRUE(StepUntil([&] { return server.Requests(kLoginPath).size() == 2; }));
  // Something the player opened above the dialog stays when the dialog closes itself.
  ZyUI::UIGroupPtr above = Stack().Overlay(std::vector<std::string>{"UI/AlphaBg"});
  d->DoClose();
  EXPECT_EQ(reported, std::vector<std::string>{"null"});
  EXPECT_EQ(Stack().Pages.back()->Groups.back(), above);
  EXPECT_EQ(Stack().Pages.back()->Groups.size(), 2u);
  server.Release(kLoginPath);
  ASSERT_TRUE(StepUntil([&] { return ZRPassLogin::OpenID == "o-3"; }));
  world().Step(2);
  EXPECT_EQ(reported, std::vector<std::string>{"null"});
  EXPECT_FALSE(Busy());
  EXPECT_EQ(Stack().Pages.back()->Groups.back(), above);
}

TEST_F(ZRPassUITest, APhoneOpensTheBrowserWhereATVShowsTheSameAddressAsAQRCode) {
  std::string phoneCentre, phoneReset;
  for (bool tv : {false, true}) {
    SCOPED_TRACE(tv ? "TV" : "phone");
    FreshEngine();
    if (tv) {
      auto roots = Engine::Resources::DefaultRoots();
      roots.insert(roots.begin(), ZY_GEN_RES_TV);
      Engine::Resources::SetRoots(roots);
    }
    StartScene();
    Client::Ins()->Config->SupportQRCode = true;
    Client::Ins()->Config->UseZorv = true;
    ASSERT_EQ(Client::Ins()->Config->TVMode, tv);
    ZRPassLogin::OpenID = "o&1";
    ZRPassLogin::Token = "tok#2";
    Engine::UrlCapture capture;
    ZRPassUI* d = Open(ZRPassUIType::Login);
    EXPECT_TRUE(d->goFindPasswordButton->activeSelf());
    EXPECT_EQ(d->txtTip->gameObject()->activeSelf(), tv);
    d->DoFindPassword();
    Client::Ins()->Login->OpenUserCenter();
    if (!tv) {
      ASSERT_EQ(capture.Urls().size(), 2u);
      phoneReset = capture.Urls()[0];
      phoneCentre = capture.Urls()[1];
      EXPECT_EQ(phoneReset, server.Url("/ucenter/user/reset_password.html"));
      continue;
    }
    EXPECT_TRUE(capture.Urls().empty());
    EXPECT_TRUE(d->goFindPassword->activeSelf());
    EXPECT_EQ(Decode(d->imgQRCode->texture), phoneReset);
    UI::QRCodeDialog* qr = nullptr;
    for (const ZyUI::UIItem& item : Stack().Pages.back()->Groups.back()->Items)
      if (item.Instance && !qr) qr = item.Instance->GetComponent<UI::QRCodeDialog>();
    ASSERT_TRUE(qr);
    EXPECT_EQ(Decode(qr->imgQRCode->texture), phoneCentre);
    qr->DoClose();
    EXPECT_EQ(Stack().Pages.back()->Groups.back()->Items.front().Instance->GetComponent<ZRPassUI>(), d);
  }
}

TEST_F(ZRPassUITest, TheAboutPageShowsTheVersionAndLinksOnlyToRealAddresses) {
  StartScene();
  ZRPassUI* d = Open(ZRPassUIType::About);
  EXPECT_TRUE(d->goAbout->activeSelf());
  EXPECT_EQ(d->txtVersion->text.substr(0, 1 + Client::Ins()->Config->Version.size()),
            "v" + Client::Ins()->Config->Version);
  EXPECT_NE(d->txtVersion->text.find("\n<size=25>Copyright © 2014-20"), std::string::npos);
  constexpr int kOpenWebView = 17;
  Client::Ins()->Config->FeedbackURL.reset();
  d->DoFeedBack();
  d->DoTerms();
  d->DoPrivacy();
  world().Step();
  auto views = desktop.CallsOf(kOpenWebView);
  ASSERT_EQ(views.size(), 2u);
  EXPECT_EQ(views[0].StringArg(0), server.Url("/ucenter/user/license.html"));
  EXPECT_EQ(views[1].StringArg(0), server.Url("/ucenter/user/privacy.html"));
  // A QR code too long for any symbol leaves the image empty.
  UI::QRCodeDialog::Show(std::string(8000, 'x'));
  UI::QRCodeDialog* qr = Stack().Pages.back()->Groups.back()->Items.back().Instance->GetComponent<UI::QRCodeDialog>();
  ASSERT_TRUE(qr);
  EXPECT_FALSE(qr->imgQRCode->texture);
}

}  // namespace
}  // namespace GameClient::Testing
