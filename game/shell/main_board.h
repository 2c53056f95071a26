#pragma once
// Developer panels, opened by hand (the --test-panels switch calls MainBoard::Show() once the
// difficulty menu is up); no player path leads here.
//   MainBoard: the sample screen ("UI/MainBoard", a page of its own): login, a coin purchase,
//   interstitial, rewarded, native and floating ads, each answer logged with its secrets masked.
//   LocalizationBoard: "UI/LocalizationBoard", texts of the current language.
// Both templates carry a MenuBackBtn, so the back button and Escape close them.
#include <string>

#include "engine/core/ref.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/json/j_token.h"
#include "ui/stack/ui_behaviour.h"

class MainBoard : public ZyUI::UIBehaviour {
 public:
  // The screen rectangles that frame the native and the floating ad.
  Engine::Ref<Engine::RectTransform> nativeAd;
  Engine::Ref<Engine::RectTransform> floatAd;

  static void Show();

  void OnLogin();
  void OnOrder();
  void OnShowInterAd();
  void OnShowRewardAd();
  void OnShowNativeAd();
  void OnShowFloatAd();
  void OnHideNativeAd();
  void OnHideFloatAd();
  void OnShowBannerAd() {}
  void OnHideBannerAd() {}
  void OnLocalizationTestClick();
};

class LocalizationBoard : public ZyUI::UIBehaviour {
 public:
  Engine::Ref<Engine::Text> dynamicText;

  static void Show();
};

namespace TestPanels {
// The compact JSON text of `answer` with the value of every token, open id, password, receipt
// or signature member, at any depth, replaced by "***"; "null" for no answer.
std::string MaskedText(const ZyPlugin::Data::Json::JToken::Ptr& answer);
}  // namespace TestPanels
