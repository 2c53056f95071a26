/*
 * Drives the login, purchase and ad services from the buttons of a test panel and writes their
 * answers to the log. The buttons reach the handlers through the method names registered here, and
 * a handler that finds no client or no service returns without a word. Answers arrive later in
 * callbacks, which pass them through TestPanels::MaskedText before they are logged. Both panels
 * open on the menu stack through the same helper, Cover.
 */
#include "game/shell/main_board.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

#include "client/client.h"
#include "engine/core/debug.h"
#include "engine/core/registry.h"
#include "foundation/json/j_array.h"
#include "foundation/json/j_object.h"
#include "game/shell/mod_menu.h"
#include "services/account/login_module.h"
#include "services/ads/ads_module.h"
#include "services/iap/iap_module.h"

ENGINE_REGISTER(MainBoard, "MainBoard", ZyUI::UIBehaviour) {
  t.Field("nativeAd", &MainBoard::nativeAd);
  t.Field("floatAd", &MainBoard::floatAd);
  t.Method("OnLogin", &MainBoard::OnLogin);
  t.Method("OnOrder", &MainBoard::OnOrder);
  t.Method("OnShowInterAd", &MainBoard::OnShowInterAd);
  t.Method("OnShowRewardAd", &MainBoard::OnShowRewardAd);
  t.Method("OnShowNativeAd", &MainBoard::OnShowNativeAd);
  t.Method("OnShowFloatAd", &MainBoard::OnShowFloatAd);
  t.Method("OnHideNativeAd", &MainBoard::OnHideNativeAd);
  t.Method("OnHideFloatAd", &MainBoard::OnHideFloatAd);
  t.Method("OnShowBannerAd", &MainBoard::OnShowBannerAd);
  t.Method("OnHideBannerAd", &MainBoard::OnHideBannerAd);
  t.Method("OnLocalizationTestClick", &MainBoard::OnLocalizationTestClick);
}

ENGINE_REGISTER(LocalizationBoard, "LocalizationBoard", ZyUI::UIBehaviour) {
  t.Field("dynamicText", &LocalizationBoard::dynamicText);
}

using ZyPlugin::Data::Json::JArray;
using ZyPlugin::Data::Json::JObject;
using ZyPlugin::Data::Json::JToken;

namespace TestPanels {
namespace {

// "access_token", "openId", "Purchase-Signature": the key without separators, lower case,
// ending in one of the secret words.
bool IsSecretKey(std::string_view key) {
  // Only the end of the key counts: "Purchase-Signature" becomes "purchasesignature" and matches,
  // while "token_type" becomes "tokentype" and does not.
  std::string k;
  // std::tolower is defined only for unsigned char values and EOF, hence the cast: a byte above
  // 127 could otherwise arrive as a negative number.
  for (char c : key)
    if (c != '_' && c != '-' && c != ' ' && c != '.') k += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  static constexpr std::array<std::string_view, 5> kWords = {"token", "openid", "password", "receipt", "signature"};
  return std::any_of(kWords.begin(), kWords.end(), [&](std::string_view w) { return k.ends_with(w); });
}

// Rewrites the tree in place. The value under a secret key is replaced whole, even if it is an
// object or array; other values are searched further down, and plain values stay. {"user":
// {"openId": "7", "age": 3}} becomes {"user": {"openId": "***", "age": 3}}.
void Mask(const JToken::Ptr& token) {
  if (!token) return;
  if (JObject::Ptr object = token->IsObject() ? token->GetObject() : nullptr) {
    for (const std::string& key : object->Keys()) {
      if (IsSecretKey(key)) object->Set(key, "***");
      else Mask((*object)[key]);
    }
  } else if (JArray::Ptr array = token->IsArray() ? token->GetArray() : nullptr) {
    for (const JToken::Ptr& item : array->Tokens()) Mask(item);
  }
}

}  // namespace

std::string MaskedText(const JToken::Ptr& answer) {
  if (!answer) return "null";
  // Mask writes into the tree it is given, so it gets a copy and not the answer the service handed
  // over.
  JToken::Ptr copy = answer->Copy();
  Mask(copy);
  return copy->ToString();
}

}  // namespace TestPanels

namespace {

GameClient::Client* Host() { return GameClient::Client::Ins(); }

// Without a menu stack the request is logged and dropped, so Show() may be called too early
// without harm to the caller.
void Cover(const char* name) {
  ModMenu* menu = ZyUI::UIMod<ModMenu>::Ins();
  if (!menu) {
    Engine::Debug::LogError(std::string(name) + ": there is no menu stack to open on");
    return;
  }
  menu->Cover({name}, false, {});
}

// An ad callback that logs its answer after `prefix`.
GameClient::NativeCallback LogAd(std::string prefix) {
  // The callback owns its prefix, because it can run after the handler that made it has returned.
  // A null answer is logged as "null".
  return [prefix = std::move(prefix)](const JObject::Ptr& answer) {
    Engine::Debug::Log(prefix + TestPanels::MaskedText(answer));
  };
}

}  // namespace

void MainBoard::Show() { Cover("UI/MainBoard"); }

void LocalizationBoard::Show() { Cover("UI/LocalizationBoard"); }

void MainBoard::OnLogin() {
  if (!Host() || !Host()->Login) return;
  Host()->Login->Login(false, [](const JObject::Ptr& data) {
    const std::string prefix = "======>>>>>> [Login] <<<<<<====== Callback : ";
    // Null data means the login failed; it is tested here because MaskedText would only say
    // "null".
    Engine::Debug::Log(prefix + (data ? TestPanels::MaskedText(data) : "Login Failed"));
  });
}

void MainBoard::OnOrder() {
  if (!Host() || !Host()->IAP) return;
  // The products are read only once the update has answered. The client and its purchase service
  // are looked up again by then, since either may have gone in the meantime.
  Host()->IAP->UpdateProducts([] {
    GameClient::Client* host = Host();
    if (!host || !host->IAP) return;
    auto coins = host->IAP->GetProductList(GameClient::ProductEnum::Coin);
    // front() needs at least one element, so an empty coin list ends the order here; otherwise the
    // first coin product is bought.
    if (coins.empty()) return;
    coins.front()->Consumable(
        [](const JArray::Ptr& goods) {
          const std::string prefix = "======>>>>>> [Order] <<<<<<====== Callback : ";
          Engine::Debug::Log(prefix + (goods ? TestPanels::MaskedText(goods) : "Order Failed"));
        },
        false);
  });
}

void MainBoard::OnShowInterAd() {
  if (!Host() || !Host()->Ads) return;
  // Start and finish have a callback each, so the log shows how far the ad got.
  Host()->Ads->ShowInter("Inter", LogAd("======>>>>>> [Ad] <<<<<<====== Start Inter : "),
                         LogAd("======>>>>>> [Ad] <<<<<<====== Finish Inter : "));
}

void MainBoard::OnShowRewardAd() {
  if (!Host() || !Host()->Ads) return;
  Host()->Ads->ShowVideo("Video", LogAd("======>>>>>> [Ad] <<<<<<====== Start Video : "),
                         LogAd("======>>>>>> [Ad] <<<<<<====== Finish Video : "));
}

void MainBoard::OnShowNativeAd() {
  if (Host() && Host()->Ads) Host()->Ads->ShowNative(nativeAd, "Native");
}

void MainBoard::OnShowFloatAd() {
  if (Host() && Host()->Ads) Host()->Ads->ShowFloat(floatAd, "Float");
}

void MainBoard::OnHideNativeAd() {
  if (Host() && Host()->Ads) Host()->Ads->HideNative();
}

void MainBoard::OnHideFloatAd() {
  if (Host() && Host()->Ads) Host()->Ads->HideFloat();
}

void MainBoard::OnLocalizationTestClick() { LocalizationBoard::Show(); }
