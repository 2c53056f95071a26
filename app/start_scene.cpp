#include "app/start_scene.h"

#include <string>

#include "client/client.h"
#include "client/client_config.h"
#include "client/utility.h"
#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/core/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "focus/focus_manager.h"
#include "foundation/resources/u_resources.h"
#include "game/shell/menu_scene.h"
#include "ui/presentation/screen_fit.h"
#include "ui/stack/ui_mod.h"

namespace App {
namespace {

using ZyPlugin::Focus::FocusManager;
// While remote control is on, a back press that some cancel item will answer on its release is
// that item's: the quit dialog does not open beside it.
void TakeBackKeyForFocus(bool& taken) {
  FocusManager* m = FocusManager::Find();
  if (m && m->Enable() && m->HasCancelItems()) taken = true;
}

// Switches remote control on in a TV build once the host has read the build configuration; the
// host's start-up waits a frame, so this comes before the difficulty menu opens.
class TVFocusSwitch : public Engine::Behaviour {
 protected:
  void Update() override {
    GameClient::Client* host = GameClient::Client::Ins();
    if (!host || !host->Config) return;
    const bool tv = host->Config->TVMode;
    GameClient::Utility::ReturnIsBackKey = !tv;
    if (tv) {
      FocusManager::Ins()->SetEnable(true);
      static Engine::Subscription backKey = GameClient::Utility::OnBackKey.Subscribe(&TakeBackKeyForFocus);
      if (auto finger = ZyPlugin::Update::UResources::Load<Engine::Template>("UI/FocusFinger"))
        Engine::Object::Instantiate(finger);
      else
        Engine::Debug::LogError("Menu scene: \"UI/FocusFinger\" loads nothing");
    }
    Engine::Object::Destroy(gameObject());
  }
};

using Engine::Color;
using Engine::RectTransform;
using Engine::Vector2;

// Over the dialogs (the menu stack's instances step by 20 from 0), under the fader at 700.
constexpr int kBarsOrder = 600;
// A deep, quiet slate that frames both the menu's sky and the boards, with a lighter rule
// along the game's edge.
constexpr Color kBarColor{0.145f, 0.196f, 0.251f, 1};
constexpr Color kRuleColor{0.239f, 0.306f, 0.376f, 1};
constexpr float kRule = 3;

RectTransform* Panel(const std::string& name, Engine::Transform* parent, Vector2 anchorMin, Vector2 anchorMax,
                     Vector2 pivot, Vector2 sizeDelta) {
  auto* go = Engine::GameObject::Create(name);
  auto* rt = go->AddComponent<RectTransform>();
  rt->SetParent(parent, false);
  rt->SetAnchorMin(anchorMin);
  rt->SetAnchorMax(anchorMax);
  rt->SetPivot(pivot);
  rt->SetSizeDelta(sizeDelta);
  rt->SetAnchoredPosition({0, 0});
  return rt;
}

// A bar on one edge of the screen; `inner` is the anchor of its side that faces the game.
RectTransform* Bar(const std::string& name, Engine::Transform* parent, Vector2 anchorMin, Vector2 anchorMax,
                   Vector2 pivot, Vector2 inner) {
  RectTransform* bar = Panel(name, parent, anchorMin, anchorMax, pivot, {0, 0});
  auto* fill = bar->gameObject()->AddComponent<Engine::Image>();
  fill->color = kBarColor;  // a raycast target: touches on the bar reach nothing below
  bool vertical = anchorMin.x == anchorMax.x;
  Vector2 size = vertical ? Vector2{kRule, 0} : Vector2{0, kRule};
  Vector2 rulePivot{vertical ? inner.x : 0.5f, vertical ? 0.5f : inner.y};
  Vector2 from = vertical ? Vector2{inner.x, 0} : Vector2{0, inner.y};
  Vector2 to = vertical ? Vector2{inner.x, 1} : Vector2{1, inner.y};
  auto* rule = Panel("Rule", bar, from, to, rulePivot, size)->gameObject()->AddComponent<Engine::Image>();
  rule->color = kRuleColor;
  rule->raycastTarget = false;
  bar->gameObject()->SetActive(false);
  return bar;
}

void AddScreenFit() {
  ZyUI::UIMod<>* menu = ZyUI::UIMod<>::MenuStack();
  Engine::Canvas* canvas = menu ? menu->GetComponent<Engine::Canvas>() : nullptr;
  auto* scaler = canvas ? canvas->GetComponent<Engine::CanvasScaler>() : nullptr;
  if (!scaler) {
    Engine::Debug::LogError("Menu scene: no menu stack canvas to fit to the screen");
    return;
  }
  Engine::Transform* root = canvas->transform();
  const Vector2 design = scaler->referenceResolution;
  const Vector2 centre{0.5f, 0.5f};
  RectTransform* game = Panel("GameArea", root, centre, centre, centre, design);
  RectTransform* safe = Panel("SafeArea", root, centre, centre, centre, design);

  RectTransform* bars = Panel("ScreenBars", root, {0, 0}, {1, 1}, centre, {0, 0});
  auto* barCanvas = bars->gameObject()->AddComponent<Engine::Canvas>();
  barCanvas->overrideSorting = true;
  barCanvas->sortingOrder = kBarsOrder;
  bars->gameObject()->AddComponent<Engine::GraphicRaycaster>();

  auto* fit = canvas->gameObject()->AddComponent<UI::ScreenFit>();
  fit->Canvas = canvas;
  fit->GameArea = game;
  fit->SafeArea = safe;
  fit->LeftEdge = Bar("LeftEdge", bars, {0, 0}, {0, 1}, {0, 0.5f}, {1, 0});
  fit->RightEdge = Bar("RightEdge", bars, {1, 0}, {1, 1}, {1, 0.5f}, {0, 0});
  fit->TopEdge = Bar("TopEdge", bars, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0});
  fit->BottomEdge = Bar("BottomEdge", bars, {0, 0}, {1, 0}, {0.5f, 0}, {0, 1});
}

void BuildStartScene() {
  BuildMenuScene();
  AddScreenFit();
  Engine::GameObject::Create("TVFocusSwitch")->AddComponent<TVFocusSwitch>();
}

}  // namespace

void RegisterStartScene() { Engine::SceneManager::RegisterBuilder("Menu", BuildStartScene); }

}  // namespace App
