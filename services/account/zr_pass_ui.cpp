#include "services/account/zr_pass_ui.h"

#include <chrono>
#include <utility>

#include "client/client.h"
#include "client/l_string.h"
#include "client/native_module.h"
#include "engine/core/debug.h"
#include "engine/core/registry.h"
#include "engine/platform/url_opener.h"
#include "foundation/localization/localization.h"
#include "foundation/localization/localized_util.h"
#include "foundation/util/qr_generator.h"
#include "services/account/zr_pass_login.h"
#include "ui/presentation/common_tip.h"
#include "ui/presentation/wait_tip.h"
#include "ui/stack/ui_mod.h"

ENGINE_REGISTER(UI::ZRPassUI, "ZRPassUI", ZyUI::UIBehaviour) {
  t.Field("goLogin", &UI::ZRPassUI::goLogin);
  t.Field("goRegister", &UI::ZRPassUI::goRegister);
  t.Field("goFindPassword", &UI::ZRPassUI::goFindPassword);
  t.Field("goBindCard", &UI::ZRPassUI::goBindCard);
  t.Field("goFindPasswordButton", &UI::ZRPassUI::goFindPasswordButton);
  t.Field("goArgeementTip", &UI::ZRPassUI::goArgeementTip);
  t.Field("goAbout", &UI::ZRPassUI::goAbout);
  t.Field("goFeedBackBtn", &UI::ZRPassUI::goFeedBackBtn);
  t.Field("inpLoginUserName", &UI::ZRPassUI::inpLoginUserName);
  t.Field("inpLoginPassword", &UI::ZRPassUI::inpLoginPassword);
  t.Field("inpRegisterUserName", &UI::ZRPassUI::inpRegisterUserName);
  t.Field("inpRegisterPassword", &UI::ZRPassUI::inpRegisterPassword);
  t.Field("inpRegisterCheck", &UI::ZRPassUI::inpRegisterCheck);
  t.Field("inpCardName", &UI::ZRPassUI::inpCardName);
  t.Field("inpCardID", &UI::ZRPassUI::inpCardID);
  t.Field("imgQRCode", &UI::ZRPassUI::imgQRCode);
  t.Field("txtTip", &UI::ZRPassUI::txtTip);
  t.Field("txtVersion", &UI::ZRPassUI::txtVersion);
  t.Field("togLoginCheck", &UI::ZRPassUI::togLoginCheck);
  t.Field("togRegiserCheck", &UI::ZRPassUI::togRegiserCheck);
  t.Field("goCNs", &UI::ZRPassUI::goCNs);
  t.Field("goENs", &UI::ZRPassUI::goENs);
  t.Method("OnUIShowArgs", &UI::ZRPassUI::OnUIShowArgs);
  t.Method("DoLogin", &UI::ZRPassUI::DoLogin);
  t.Method("DoRegister", &UI::ZRPassUI::DoRegister);
  t.Method("DoQuickLogin", &UI::ZRPassUI::DoQuickLogin);
  t.Method("DoBindCard", &UI::ZRPassUI::DoBindCard);
  t.Method("DoFindPassword", &UI::ZRPassUI::DoFindPassword);
  t.Method("DoTerms", &UI::ZRPassUI::DoTerms);
  t.Method("DoPrivacy", &UI::ZRPassUI::DoPrivacy);
  t.Method("DoFeedBack", &UI::ZRPassUI::DoFeedBack);
  t.Method("DoClose", &UI::ZRPassUI::DoClose);
  t.Method("ShowLogin", &UI::ZRPassUI::ShowLogin);
  t.Method("ShowRegister", &UI::ZRPassUI::ShowRegister);
}

namespace UI {
namespace {

using GameClient::Client;
using GameClient::ZRPassLogin;

GameClient::ClientConfig* Config() {
  Client* host = Client::Ins();
  return host ? host->Config.get() : nullptr;
}

bool IsTV() { return Config() && Config()->TVMode; }

// Builds whose type names "base" or "google" have no find-password page and no agreement hint.
bool PlainTypeName() {
  std::string type = Config() ? Config()->TypeName : std::string();
  return type.find("base") == std::string::npos && type.find("google") == std::string::npos;
}

void SetActive(const Engine::Ref<Engine::GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}

std::string TextOf(const Engine::Ref<Engine::InputField>& field) { return field ? field->text() : std::string(); }

void Toast(const std::string& key) { CommonTip::Show(LocalizedUtil::T(key)); }

void OpenNativeView(const std::string& url) {
  Client* host = Client::Ins();
  if (host && host->Native) host->Native->OpenNativeView(url);
}

bool Matches(const std::string& text, const RE2& rule) { return RE2::FullMatch(text, rule); }

const RE2& UserNameRule() {
  static const RE2 rule("^[a-zA-Z0-9_]{6,16}$");
  return rule;
}

const RE2& PasswordRule() {
  static const RE2 rule("^[A-Za-z0-9+=-_.,<>?]{6,16}$");
  return rule;
}

}  // namespace

void ZRPassUI::Show(const std::string& zorvAppID, std::function<void(const JObject::Ptr&)> onLogin, ZRPassUIType type,
                    std::function<void(ZRPassUI*)> onCallBack) {
  ZRPassLogin::SetAppID(zorvAppID);
  ZyUI::UIMod<>* stack = ZyUI::UIMod<>::MenuStack();
  if (!stack) {
    Engine::Debug::LogError("ZRPassUI: there is no menu stack");
    if (onLogin) onLogin(nullptr);
    return;
  }
  ZyUI::UIGroupPtr opened = stack->Overlay(std::vector<std::string>{ITEM_NAME}, ZyUI::Args{zorvAppID, onLogin, type, onCallBack});
  if (!opened) return;
  for (const ZyUI::UIItem& item : opened->Items)
    if (item.Instance)
      if (auto* dialog = item.Instance->GetComponent<ZRPassUI>()) dialog->group = opened;
}

void ZRPassUI::OnUIShowArgs(std::string, std::function<void(const JObject::Ptr&)> onLogin, ZRPassUIType type,
                            std::function<void(ZRPassUI*)> callback) {
  ++opening_;
  OnLogin = std::move(onLogin);
  loginData = nullptr;
  uiType = type;
  if (callback) callback(this);
  SetData();
}

void ZRPassUI::OnUIClose() {
  UIBehaviour::OnUIClose();
  // Answers still on their way belong to this opening: they find the dialog gone.
  ++opening_;
  group = nullptr;
  if (auto cb = std::exchange(OnLogin, nullptr)) cb(nullptr);
}

std::function<void(const ZRPassUI::JObject::Ptr&)> ZRPassUI::ForThisOpening() {
  Engine::Ref<ZRPassUI> self = this;
  int opening = opening_;
  return [self, opening](const JObject::Ptr& data) {
    if (!self || self->opening_ != opening) {
      WaitTip::Hide();
      return;
    }
    self->ReqCallback(data);
  };
}

void ZRPassUI::SetData() {
  SetActive(goLogin, false);
  SetActive(goRegister, false);
  SetActive(goFindPassword, false);
  SetActive(goAbout, false);
  GameClient::ClientConfig* config = Config();
  SetActive(goFindPasswordButton, config && config->SupportQRCode && PlainTypeName());
  if (txtTip) {
    txtTip->gameObject()->SetActive(IsTV());
    txtTip->text = ZRPassLogin::LoginTip;
  }
  bool chinese = ZyPlugin::Localization::Localization::Language() == ZyPlugin::Localization::LanguageEnum::zh;
  for (const auto& go : goCNs) SetActive(go, chinese);
  for (const auto& go : goENs) SetActive(go, !chinese);
  username = ZRPassLogin::Username();
  password = ZRPassLogin::Password();
  if (inpLoginUserName) inpLoginUserName->SetTextWithoutNotify(username);
  if (inpLoginPassword) inpLoginPassword->SetTextWithoutNotify(password);
  if (txtVersion) txtVersion->text = VersionLine();
  ShowUI(uiType);
}

std::string ZRPassUI::VersionLine() const {
  auto today = std::chrono::year_month_day(std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now()));
  std::string version = Config() ? Config()->Version : std::string();
  return "v" + version + "\n<size=25>" +
         LocalizedUtil::T(LString::ZRPass_About_Copyright, static_cast<int>(today.year())) + "</size>";
}

void ZRPassUI::ShowUI(ZRPassUIType type) {
  bool agreed = ZRPassLogin::UserAgree();
  if (togLoginCheck) togLoginCheck->SetIsOnWithoutNotify(agreed);
  if (togRegiserCheck) togRegiserCheck->SetIsOnWithoutNotify(agreed);
  SetActive(goLogin, type == ZRPassUIType::Login);
  SetActive(goRegister, type == ZRPassUIType::Register);
  SetActive(goFindPassword, type == ZRPassUIType::FindPassword);
  SetActive(goBindCard, type == ZRPassUIType::BindCard);
  SetActive(goAbout, type == ZRPassUIType::About);
}

void ZRPassUI::ShowLogin() { ShowUI(ZRPassUIType::Login); }

void ZRPassUI::ShowRegister() {
  ShowUI(ZRPassUIType::Register);
  SetActive(goArgeementTip, PlainTypeName());
}

void ZRPassUI::HideFeedBackBtn() { SetActive(goFeedBackBtn, false); }

void ZRPassUI::DoLogin() {
  if (!togLoginCheck || !togLoginCheck->isOn()) {
    Toast(LString::UI_ZRPASSUI_DOCHECK);
    return;
  }
  username = TextOf(inpLoginUserName);
  password = TextOf(inpLoginPassword);
  if (username.empty()) {
    Toast(LString::UI_ZRPASSUI_DOLOGIN);
    ShowUI(ZRPassUIType::Login);
  } else if (password.empty()) {
    Toast(LString::UI_ZRPASSUI_DOLOGIN_1);
    ShowUI(ZRPassUIType::Login);
  } else {
    WaitTip::Show();
    ZRPassLogin::Login(username, password, ForThisOpening());
  }
}

void ZRPassUI::DoRegister() {
  std::string name = TextOf(inpRegisterUserName), pass = TextOf(inpRegisterPassword),
              check = TextOf(inpRegisterCheck);
  const char* refusal = nullptr;
  if (!togRegiserCheck || !togRegiserCheck->isOn()) refusal = LString::UI_ZRPASSUI_DOCHECK;
  else if (name.empty()) refusal = LString::UI_ZRPASSUI_DOLOGIN;
  else if (pass.empty()) refusal = LString::UI_ZRPASSUI_DOLOGIN_1;
  else if (check.empty()) refusal = LString::UI_ZRPASSUI_DOREGISTER;
  else if (!Matches(name, UserNameRule())) refusal = LString::UI_ZRPASSUI_DOREGISTER_1;
  else if (!Matches(pass, PasswordRule())) refusal = LString::UI_ZRPASSUI_DOREGISTER_2;
  else if (pass != check) refusal = LString::UI_ZRPASSUI_DOREGISTER_3;
  if (refusal) {
    Toast(refusal);
    return;
  }
  WaitTip::Show();
  ZRPassLogin::Register(name, pass, ForThisOpening());
}

void ZRPassUI::DoQuickLogin() {
  WaitTip::Show();
  ZRPassLogin::QuickLogin(ForThisOpening());
}

void ZRPassUI::ReqCallback(const JObject::Ptr& data) {
  WaitTip::Hide();
  ZRPassLogin::UserAgree(true);
  if (!data) return;
  loginData = data;
  if (ZRPassLogin::isBindCard) DoClose();
  else ShowUI(ZRPassUIType::BindCard);
}

void ZRPassUI::DoBindCard() {
  std::string name = TextOf(inpCardName), id = TextOf(inpCardID);
  const char* refusal = nullptr;
  if (name.empty()) refusal = "请输入姓名";
  else if (!Matches(name, regName)) refusal = "您输入的姓名不正确";
  else if (id.empty()) refusal = "请输入身份证号";
  else if (!Matches(id, regCard)) refusal = "您输入的身份证号不正确";
  if (refusal) {
    CommonTip::Show(refusal);
    return;
  }
  Engine::Ref<ZRPassUI> self = this;
  int opening = opening_;
  ZRPassLogin::BindCard(name, id, [self, opening](bool done) {
    if (!done || !self || self->opening_ != opening) return;
    CommonTip::Show("实名注册成功");
    self->DoClose();
  });
}

void ZRPassUI::DoFindPassword() {
  if (IsTV()) ShowFindPassword();
  else Engine::UrlOpener::OpenURL(ZRPassLogin::FindPassword());
}

void ZRPassUI::ShowFindPassword() {
  ShowUI(ZRPassUIType::FindPassword);
  if (imgQRCode)
    imgQRCode->texture = ZyPlugin::QR::QRGenerator::EncodeString(ZRPassLogin::FindPassword(), Engine::Color::black(),
                                                                 Engine::Color::white());
}

void ZRPassUI::DoTerms() { OpenNativeView(ZRPassLogin::TERMS_URL()); }

void ZRPassUI::DoPrivacy() { OpenNativeView(ZRPassLogin::PRIVACY_URL()); }

void ZRPassUI::DoFeedBack() {
  GameClient::ClientConfig* config = Config();
  if (config && config->FeedbackURL && !config->FeedbackURL->empty()) OpenNativeView(*config->FeedbackURL);
}

void ZRPassUI::DoClose() {
  if (auto cb = std::exchange(OnLogin, nullptr)) cb(loginData);
  // Only this dialog's group: whatever the player opened above it stays.
  ZyUI::UIGroupPtr own = std::move(group);
  if (own && own->Stack) own->Stack->CloseGroup(own);
}

}  // namespace UI
