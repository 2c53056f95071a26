#pragma once
// ZRPassUI: the account dialog ("UI/ZRPass"): log in, register, log in as a visitor, find a
// lost password, bind the account to a person's name and ID number, and the about page. One
// template, one panel per task, chosen by ZRPassUIType.
//   UI::ZRPassUI::Show(config.ZorvAppID, [](const JObject::Ptr& login) { /* null: no login */ },
//                      UI::ZRPassUIType::Login, nullptr);
// The caller's callback runs exactly once per opening: with the login data when the dialog
// closes after a completed login, with null however else it closes. The dialog closes only its
// own group; an answer that comes after it has closed only hides the busy indicator.
#include <functional>
#include <string>
#include <vector>

#include <re2/re2.h>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/input_field.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "foundation/json/j_object.h"
#include "ui/stack/ui_behaviour.h"
#include "ui/stack/ui_group.h"

namespace UI {

enum class ZRPassUIType : int { UserAgreement = 0, Login = 1, Register = 2, FindPassword = 3, BindCard = 4, About = 5 };

class ZRPassUI : public ZyUI::UIBehaviour {
 public:
  using JObject = ZyPlugin::Data::Json::JObject;
  static constexpr const char* ITEM_NAME = "UI/ZRPass";

  std::function<void(const JObject::Ptr&)> OnLogin;
  RE2 regCard{"^([1-9]\\d{5}(18|19|[23]\\d)\\d{2}(0[1-9]|1[0-2])(0[1-9]|[12]\\d|3[01])\\d{3}[0-9Xx]"
              "|[1-9]\\d{5}\\d{2}(0[1-9]|1[0-2])(0[1-9]|[12]\\d|3[01])\\d{3})$"};
  // "s" and the range "=" to "_" of the password rule below are as the service expects them.
  RE2 regName{"^[\\x{4E00}-\\x{9FA5}\\x{F900}-\\x{FA2D}·s]{2,20}$"};
  Engine::Ref<Engine::GameObject> goLogin, goRegister, goFindPassword, goBindCard;
  Engine::Ref<Engine::GameObject> goFindPasswordButton;
  Engine::Ref<Engine::GameObject> goArgeementTip;
  Engine::Ref<Engine::GameObject> goAbout;
  Engine::Ref<Engine::GameObject> goFeedBackBtn;
  Engine::Ref<Engine::InputField> inpLoginUserName, inpLoginPassword;
  Engine::Ref<Engine::InputField> inpRegisterUserName, inpRegisterPassword, inpRegisterCheck;
  Engine::Ref<Engine::InputField> inpCardName, inpCardID;
  Engine::Ref<Engine::RawImage> imgQRCode;
  Engine::Ref<Engine::Text> txtTip;
  Engine::Ref<Engine::Text> txtVersion;
  Engine::Ref<Engine::Toggle> togLoginCheck, togRegiserCheck;
  std::vector<Engine::Ref<Engine::GameObject>> goCNs, goENs;
  std::string username, password;
  JObject::Ptr loginData;
  ZRPassUIType uiType = ZRPassUIType::Login;

  static void Show(const std::string& zorvAppID, std::function<void(const JObject::Ptr&)> onLogin, ZRPassUIType type,
                   std::function<void(ZRPassUI*)> onCallBack);

  void OnUIShowArgs(std::string zorvAppID, std::function<void(const JObject::Ptr&)> onLogin, ZRPassUIType type,
                    std::function<void(ZRPassUI*)> callback);
  void OnUIClose() override;

  void DoLogin();
  void DoRegister();
  void DoQuickLogin();
  void DoBindCard();
  void DoFindPassword();
  void DoTerms();
  void DoPrivacy();
  void DoFeedBack();
  void DoClose();
  void ShowLogin();
  void ShowRegister();
  void HideFeedBackBtn();
  void ShowUI(ZRPassUIType type);
  void ShowFindPassword();
  void SetData();
  void ReqCallback(const JObject::Ptr& data);

  // The group this dialog was opened in (set by Show).
  ZyUI::UIGroupPtr group;

 private:
  // The version line: "v<Version>" and the rights notice, smaller, below it.
  std::string VersionLine() const;
  // A login answer for this opening; once the dialog has closed it only hides the busy indicator.
  std::function<void(const JObject::Ptr&)> ForThisOpening();

  int opening_ = 0;
};

}  // namespace UI
