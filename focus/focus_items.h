#pragma once
// Focus item variants that change one behaviour, and the key targets that receive Back, Menu
// and Home from the manager. All are placed on widgets in templates.
//   FocusItemMulti        per-direction candidate lists tried before the search
//   FocusItemWithExcept   items a search in a direction must not pick
//   FocusItemPress        OK held repeats the click (0.3 s, then 15 a second)
//   FocusInputItem        a text field keeps its text while focused without editing
//   FocusGuideItem        raises OnGetFocus even while clicks are off
//   FocusCellItem         OK down and up reach the widget as a touch: down, up, click
//   FocusCancelItem       Back clicks it (newest first); FocusShieldCancelItem limits Back to the top scope
//   FocusMenuItem, FocusHomeItem   Menu / Home click the newest
//   DisableOnFocusable, EnableOnFocusable   shown only for touch / only for the remote
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "focus/focus_item.h"

namespace Engine {
class InputField;
}

namespace ZyPlugin::Focus {

class FocusItemMulti : public FocusItem {
 public:
  FocusItemList Lefts, Rights, Ups, Downs;

  FocusItem* Get(FocusDirType dir, const FocusItemList* list) override;
  static FocusItem* FindTheItem(const FocusItemList& items);
};

class FocusItemWithExcept : public FocusItem {
 public:
  FocusItemList LeftExcept, RightExcept, UpExcept, DownExcept;

  FocusItem* Get(FocusDirType dir, const FocusItemList* list) override;
  // The items of `l` that `r` does not hold, in order; all of `l` when `r` is null.
  static FocusItemList Except(const FocusItemList& l, const FocusItemList* r);
};

class FocusItemPress : public FocusItem {
 public:
  float needWaitforSec = 0.3f;
  int perSec = 15;
  bool isDown = false;
  bool isInvoking = false;
  bool isLoseFocus = false;

  void OnPointerDown() override;
  void OnPointerUp() override;
  void OnPointerCancel() override;
  void OnLostFocuse() override;
  void OnDown();
};

class FocusInputItem : public FocusItem {
 public:
  Engine::Ref<Engine::InputField> inputItem;
  std::string strInput;
  bool isFoucsed = false;

  void OnFocused() override;
  void OnLostFocuse() override;

 protected:
  void Awake() override;
  void Update() override;
};

class FocusGuideItem : public FocusItem {
 public:
  void OnFocused() override;
};

class FocusCellItem : public FocusItem {
 public:
  void OnPointerDown() override;
  void OnPointerUp() override;
  void OnPointerCancel() override;
  void OnLostFocuse() override;

 private:
  void SendPointer(bool down);
  bool pressed_ = false;
};

class FocusCancelItem : public Engine::Behaviour {
 public:
  Engine::Ref<FocusRoot> Root;

  virtual FocusRoot* FindRoot();
  virtual void OnBackDown() {}
  virtual void OnBackUp();
  // The frame it last became active: a Back press older than that is not its own.
  int64_t activeSince() const { return activeSince_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::Routine FindRootLater();
  int64_t activeSince_ = 0;
};

class FocusShieldCancelItem : public Engine::Behaviour {
 protected:
  void OnEnable() override;
  void OnDisable() override;
};

class FocusMenuItem : public Engine::Behaviour {
 public:
  virtual void OnMenu();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

class FocusHomeItem : public Engine::Behaviour {
 public:
  virtual void OnHome();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

class DisableOnFocusable : public Engine::Behaviour {
 protected:
  void OnEnable() override;
};

class EnableOnFocusable : public Engine::Behaviour {
 protected:
  void OnEnable() override;
};

}  // namespace ZyPlugin::Focus
