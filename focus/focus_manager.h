#pragma once
// The focus manager: one scope per FocusRoot (a screen or dialog), the top scope, the automatic
// choice at the end of a frame, direction moves, OK forwarded to the focused item, and Back,
// Menu and Home passed to the newest key target. Inert until a TV build switches it on:
//   FocusManager::Ins()->SetEnable(true);   // registration and keys act from now on
// Items reach it through Ins(), which makes the persistent "FocusManager(AUTO)" on first use.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace ZyPlugin::Focus {

class FocusItem;
class FocusCancelItem;
class FocusShieldCancelItem;
class FocusMenuItem;
class FocusHomeItem;

enum class FocusDirType : int { Left = 0, Right = 1, Up = 2, Down = 3 };

// Marks the root of a screen or dialog; its items navigate together.
class FocusRoot : public Engine::Behaviour {
 public:
  // Higher levels are on top.
  int PriorityLevel = 0;
  // Not 0: every scope whose root shares the layer is navigated as one.
  int RootLayer = 0;
};

class FocusContainer {
 public:
  Engine::Ref<FocusRoot> Root;
  std::vector<Engine::Ref<FocusItem>> Items;
};

using FocusItemList = std::vector<Engine::Ref<FocusItem>>;

class FocusManager : public Engine::Behaviour {
 public:
  static FocusManager* Ins();
  // The instance if one exists; never makes one (the phone build never needs it).
  static FocusManager* Find();
  static bool IsEnabled();

  Engine::Event<> OnLoseFocus;
  // Replaced when the manager is switched on by the hand-off to the focus pointer.
  std::function<void(FocusItem*)> OnGetFocus;

  std::vector<Engine::Ref<FocusCancelItem>> CancelItems;
  std::vector<Engine::Ref<FocusShieldCancelItem>> ShieldCancelItems;
  std::vector<Engine::Ref<FocusMenuItem>> MenuItems;
  std::vector<Engine::Ref<FocusHomeItem>> HomeItems;
  std::vector<std::string> FirstFocusItems;
  std::vector<FocusContainer> Containers;
  Engine::Ref<FocusItem> CurrentFocusItem;
  bool _needUpdate = false;

  bool Enable() const { return enable_; }
  void SetEnable(bool on);
  bool ClickEnable() const { return clickEnable_; }
  void SetClickEnable(bool on) { clickEnable_ = on; }
  bool CanUpdate() const { return canUpdate; }
  void SetCanUpdate(bool on) { canUpdate = on; }

  void Register(FocusRoot* root, FocusItem* item, std::function<void()> onDone);
  void UnRegister(FocusRoot* root, FocusItem* item);
  void Focus(FocusItem* item);
  void FocusDelayed(FocusItem* item);

  void AddFirstFocus(const std::string& code);
  void RemoveFirstFocus(const std::string& code);
  bool ContainsFirstFocus(const std::string& code) const;

  // Navigation list of direction moves (none without a current item: empty, `has` false).
  FocusItemList CurrentFocusItems() const;
  // The top scope, after pruning destroyed items; null when none remains.
  FocusContainer* LastFocusContainer();
  // The list the automatic choice picks from; empty when there is no top scope.
  FocusItemList LastFocusItems();

  // The automatic choice, run at the end of a frame while `_needUpdate` is set.
  void AutoFocus();

  // Key handlers, installed on the listener when switched on.
  void OnKeyLeft();
  void OnKeyRight();
  void OnKeyUp();
  void OnKeyDown();
  void OnKeyPointerDown();
  void OnKeyPointerUp();
  void OnKeyPointerUpIgnored();
  void OnKeyBackDown();
  void OnKeyBackUp();
  void OnKeyMenu();
  void OnKeyHome();
  // Some cancel item would hear Back: the press belongs to the focus navigation.
  bool HasCancelItems();

  bool canUpdate = false;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void InstallKeyHandlers();
  void RequestReevaluation();
  Engine::Routine RequestUpdate();
  Engine::Routine FocusAfterFrames(Engine::Ref<FocusItem> item);
  void Move(FocusDirType dir);
  FocusCancelItem* BackTarget();
  FocusContainer* ContainerOf(FocusRoot* root);

  int64_t backDownFrame_ = -1;
  bool enable_ = false;
  bool handlersInstalled_ = false;
  bool clickEnable_ = false;
  Engine::Subscription endOfFrame_;
};

}  // namespace ZyPlugin::Focus
