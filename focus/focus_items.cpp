/*
 * Implements the special focus items and the small components that answer Back, Menu and Home. The
 * two navigation variants ask Decided first, then apply their own lists and fall back on the
 * inherited Search; the others change what a press, a release or a focus change does. Key targets
 * need no focus: they put themselves in a list on the manager while enabled and send a click to
 * their own object when called.
 */
#include "focus/focus_items.h"

#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/core/time.h"
#include "engine/ui/event_system.h"
#include "engine/ui/execute_events.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"

namespace F = ZyPlugin::Focus;

ENGINE_REGISTER(F::FocusItemMulti, "FocusItemMulti", F::FocusItem) {
  t.Field("Lefts", &F::FocusItemMulti::Lefts);
  t.Field("Rights", &F::FocusItemMulti::Rights);
  t.Field("Ups", &F::FocusItemMulti::Ups);
  t.Field("Downs", &F::FocusItemMulti::Downs);
}
ENGINE_REGISTER(F::FocusItemWithExcept, "FocusItemWithExcept", F::FocusItem) {
  t.Field("LeftExcept", &F::FocusItemWithExcept::LeftExcept);
  t.Field("RightExcept", &F::FocusItemWithExcept::RightExcept);
  t.Field("UpExcept", &F::FocusItemWithExcept::UpExcept);
  t.Field("DownExcept", &F::FocusItemWithExcept::DownExcept);
}
ENGINE_REGISTER(F::FocusItemPress, "FocusItemPress", F::FocusItem) {
  t.Field("needWaitforSec", &F::FocusItemPress::needWaitforSec);
  t.Field("perSec", &F::FocusItemPress::perSec);
  // The repeat is started, queried and cancelled by the string "OnDown", so this name must match
  // those calls.
  t.Method("OnDown", &F::FocusItemPress::OnDown);
}
ENGINE_REGISTER(F::FocusInputItem, "FocusInputItem", F::FocusItem) { t.Field("inputItem", &F::FocusInputItem::inputItem); }
ENGINE_REGISTER(F::FocusGuideItem, "FocusGuideItem", F::FocusItem) {}
ENGINE_REGISTER(F::FocusCellItem, "FocusCellItem", F::FocusItem) {}
ENGINE_REGISTER(F::FocusCancelItem, "FocusCancelItem", Engine::Behaviour) { t.Field("Root", &F::FocusCancelItem::Root); }
ENGINE_REGISTER(F::FocusShieldCancelItem, "FocusShieldCancelItem", Engine::Behaviour) {}
ENGINE_REGISTER(F::FocusMenuItem, "FocusMenuItem", Engine::Behaviour) {}
ENGINE_REGISTER(F::FocusHomeItem, "FocusHomeItem", Engine::Behaviour) {}
ENGINE_REGISTER(F::DisableOnFocusable, "DisableOnFocusable", Engine::Behaviour) {}
ENGINE_REGISTER(F::EnableOnFocusable, "EnableOnFocusable", Engine::Behaviour) {}

namespace ZyPlugin::Focus {

namespace {

// Uses Find, so asking does not create a manager; without one, clicks count as off.
bool ClicksOn() {
  FocusManager* m = FocusManager::Find();
  return m && m->ClickEnable();
}

template <class T>
void Append(std::vector<Engine::Ref<T>>& list, T* item) {
  list.emplace_back(item);
}

template <class T>
void Drop(std::vector<Engine::Ref<T>>& list, T* item) {
  // Also sweeps out references whose object is gone, whichever item is being removed.
  std::erase_if(list, [item](const Engine::Ref<T>& r) { return !r || r.get() == item; });
}

const FocusItemList* ListFor(FocusDirType dir, const FocusItemList& l, const FocusItemList& r, const FocusItemList& u,
                             const FocusItemList& d) {
  switch (dir) {
    case FocusDirType::Left: return &l;
    case FocusDirType::Right: return &r;
    case FocusDirType::Up: return &u;
    case FocusDirType::Down: return &d;
  }
  return nullptr;
}

bool Blocked(const FocusItem& i, FocusDirType dir) {
  switch (dir) {
    case FocusDirType::Left: return i.DisableLeft;
    case FocusDirType::Right: return i.DisableRight;
    case FocusDirType::Up: return i.DisableUp;
    case FocusDirType::Down: return i.DisableDown;
  }
  return false;
}

FocusItem* Link(const FocusItem& i, FocusDirType dir) {
  switch (dir) {
    case FocusDirType::Left: return i.Left.get();
    case FocusDirType::Right: return i.Right.get();
    case FocusDirType::Up: return i.Up.get();
    case FocusDirType::Down: return i.Down.get();
  }
  return nullptr;
}

// Depends on the four directions having the values 0 to 3; a new direction needs this range and
// the switches above extended together.
bool KnownDir(FocusDirType dir) { return static_cast<int>(dir) >= 0 && static_cast<int>(dir) <= 3; }

// What every move decides before its own lists: no list, an unknown or blocked direction keep
// the item, an active explicit neighbour is taken. Null: the variant goes on.
FocusItem* Decided(FocusItem& self, FocusDirType dir, const FocusItemList* list) {
  // Follows the order of FocusItem::Get, including the mark: a missing list or a blocked direction
  // keeps first focus, an unknown direction or a taken link releases it.
  if (!list) return &self;
  if (!KnownDir(dir)) {
    self.ReleaseFirst();
    return &self;
  }
  if (Blocked(self, dir)) return &self;
  if (FocusItem* link = Link(self, dir); link && link->IsActive()) {
    self.ReleaseFirst();
    return link;
  }
  return nullptr;
}

}  // namespace

// ---- FocusItemMulti ----

FocusItem* FocusItemMulti::FindTheItem(const FocusItemList& items) {
  // List order is the priority; distance and direction play no part.
  for (const auto& r : items)
    if (FocusItem* i = r.get(); i && i->IsActive()) return i;
  return nullptr;
}

FocusItem* FocusItemMulti::Get(FocusDirType dir, const FocusItemList* list) {
  if (FocusItem* decided = Decided(*this, dir, list)) return decided;
  // ListFor is null only for an unknown direction, and Decided has already returned for those.
  const FocusItemList& own = *ListFor(dir, Lefts, Rights, Ups, Downs);
  if (!own.empty()) {
    // When all entries are inactive, control falls through to the ordinary search.
    if (FocusItem* found = FindTheItem(own)) {
      ReleaseFirst();
      return found;
    }
  }
  FocusItem* found = Search(DirVector(dir), *list);
  ReleaseFirst();
  return found ? found : this;
}

// ---- FocusItemWithExcept ----

FocusItemList FocusItemWithExcept::Except(const FocusItemList& l, const FocusItemList* r) {
  if (!r) return l;
  FocusItemList out;
  // Keeps the order of the input, on which Search relies to settle equal scores.
  for (const auto& i : l)
    if (std::find(r->begin(), r->end(), i) == r->end()) out.push_back(i);
  return out;
}

FocusItem* FocusItemWithExcept::Get(FocusDirType dir, const FocusItemList* list) {
  if (FocusItem* decided = Decided(*this, dir, list)) return decided;
  // Exceptions narrow the search alone. A link to an excepted item is still followed, because
  // Decided has run before.
  FocusItem* found = Search(DirVector(dir), Except(*list, ListFor(dir, LeftExcept, RightExcept, UpExcept, DownExcept)));
  ReleaseFirst();
  return found ? found : this;
}

// ---- FocusItemPress ----

void FocusItemPress::OnPointerDown() {
  if (!IsShowEffect || !ClicksOn()) return;
  isInvoking = false;
  isLoseFocus = false;
  // A second press before the release replaces the repeat rather than adding one.
  CancelInvoke("OnDown");
  // With needWaitforSec 0.5 and perSec 4 the clicks come at 0.5 s, 0.75 s, 1.0 s and so on while
  // OK is held.
  InvokeRepeating("OnDown", needWaitforSec, 1.0f / static_cast<float>(perSec));
  isInvoking = true;
}

void FocusItemPress::OnDown() {
  if (isLoseFocus) return;
  isInvoking = true;
  SendPointerClick(gameObject());
  // Tells the release that the hold has already clicked.
  isDown = true;
  FocusManager::Ins()->SetCanUpdate(true);
  HoldFirst();
}

void FocusItemPress::OnPointerUp() {
  if (!IsShowEffect || !ClicksOn()) return;
  // A pending repeat that has not fired yet means a short press, which gets its one click here.
  // With a wait of 0.5 s, a release at 0.2 s clicks once, while one at 0.6 s adds nothing to the
  // click made at 0.5 s.
  if (IsInvoking("OnDown")) {
    CancelInvoke("OnDown");
    if (!isDown) OnDown();
  } else {
    OnDown();
  }
  isDown = false;
}

// Stops the timer without clicking; otherwise the repeat would run on after the key is up.
void FocusItemPress::OnPointerCancel() {
  CancelInvoke("OnDown");
  isDown = false;
  isInvoking = false;
}

void FocusItemPress::OnLostFocuse() {
  if (!ClicksOn()) return;
  OnLoseFocus.Invoke();
  CancelInvoke("OnDown");
  isDown = false;
  isInvoking = false;
  // Stays set until the next accepted press, so a release that arrives after the focus has left
  // reaches OnDown but clicks nothing.
  isLoseFocus = true;
}

// ---- FocusInputItem ----

void FocusInputItem::Awake() {
  // The base Awake must run too, since it subscribes to scene loads.
  FocusItem::Awake();
  // A field assigned in the data wins over the one on this object.
  if (!inputItem) inputItem = GetComponent<Engine::InputField>();
}

void FocusInputItem::OnFocused() {
  FocusItem::OnFocused();
  isFoucsed = true;
  // The starting text that Update restores until editing begins.
  if (inputItem) strInput = inputItem->text();
}

void FocusInputItem::Update() {
  if (!isFoucsed || !inputItem) return;
  // While the item is focused but the field is not being edited, any change of text is undone;
  // while it is edited, the snapshot follows. If "abc" is edited to "abcd", then "abcd" is what
  // gets kept afterwards.
  if (!inputItem->isFocused()) {
    if (inputItem->text() != strInput) inputItem->SetText(strInput);
  } else {
    strInput = inputItem->text();
  }
}

void FocusInputItem::OnLostFocuse() {
  FocusItem::OnLostFocuse();
  isFoucsed = false;
}

// ---- FocusGuideItem ----

void FocusGuideItem::OnFocused() {
  // Raised without asking ClickEnable, unlike the base item, so listeners hear of the focus even
  // while clicks are off.
  OnGetFocus.Invoke();
  if (auto* es = Engine::EventSystem::current()) es->SetSelectedGameObject(nullptr);
}

// ---- FocusCellItem ----

void FocusCellItem::SendPointer(bool down) {
  Engine::PointerEventData data(Engine::EventSystem::current());
  // True leaves ForceFocusPos out, so the pointer is reported on the cell itself.
  Engine::Vector3 p = GetFocusPos(true);
  data.position = {p.x, p.y};
  data.pointerPress = gameObject();
  if (down) Engine::ExecuteEvents::Execute(gameObject(), data, Engine::ExecuteEvents::pointerDownHandler);
  else Engine::ExecuteEvents::Execute(gameObject(), data, Engine::ExecuteEvents::pointerUpHandler);
}

void FocusCellItem::OnPointerDown() {
  if (!IsShowEffect || !ClicksOn()) return;
  // Records that a down went out. Release, cancel and loss of focus all test and clear it, so one
  // down is answered by one up.
  pressed_ = true;
  SendPointer(true);
}

void FocusCellItem::OnPointerUp() {
  if (!pressed_) return;
  // Cleared before the handlers run, so a focus loss they cause cannot send a second up.
  pressed_ = false;
  SendPointer(false);
  // The click follows the up, the usual order of pointer events.
  DoPointerClick();
}

void FocusCellItem::OnPointerCancel() {
  if (!pressed_) return;
  pressed_ = false;
  // The cell sees its press end, but no click follows.
  SendPointer(false);
}

// Losing the focus in mid-press sends up and then exit, and the later OK release does nothing
// because pressed_ is already false.
void FocusCellItem::OnLostFocuse() {
  FocusItem::OnLostFocuse();
  if (!pressed_) return;
  pressed_ = false;
  SendPointer(false);
  Engine::PointerEventData data(Engine::EventSystem::current());
  Engine::ExecuteEvents::Execute(gameObject(), data, Engine::ExecuteEvents::pointerExitHandler);
}

// ---- key targets ----

void FocusCancelItem::OnEnable() {
  if (!FocusManager::IsEnabled()) return;
  activeSince_ = Engine::Time::frameCount();
  // Joins the list at once, before its root is known, and is taken out again if none is found two
  // frames later.
  Append(FocusManager::Ins()->CancelItems, this);
  StartCoroutine(FindRootLater());
}

Engine::Routine FocusCancelItem::FindRootLater() {
  co_await Engine::NextFrame{};
  co_await Engine::NextFrame{};
  if (FindRoot()) co_return;
  // Without a scope the shield test has nothing to compare: such a target hears no Back.
  Engine::Debug::LogError("FocusCancelItem without a FocusRoot: " + gameObject()->name());
  if (FocusManager* m = FocusManager::Find()) Drop(m->CancelItems, this);
}

FocusRoot* FocusCancelItem::FindRoot() {
  if (!Root) Root = GetComponentInParent<FocusRoot>(true);
  return Root.get();
}

void FocusCancelItem::OnDisable() {
  if (FocusManager* m = FocusManager::Find()) Drop(m->CancelItems, this);
}

void FocusCancelItem::OnBackUp() {
  // Back is dropped while clicks are off; the Menu and Home targets below do not ask.
  if (ClicksOn()) FocusItem::SendPointerClick(gameObject());
}

void FocusShieldCancelItem::OnEnable() {
  // A shield counts by its presence in the list; it has no root lookup and sends no click.
  if (FocusManager::IsEnabled()) Append(FocusManager::Ins()->ShieldCancelItems, this);
}
void FocusShieldCancelItem::OnDisable() {
  if (FocusManager* m = FocusManager::Find()) Drop(m->ShieldCancelItems, this);
}

void FocusMenuItem::OnEnable() {
  if (FocusManager::IsEnabled()) Append(FocusManager::Ins()->MenuItems, this);
}
void FocusMenuItem::OnDisable() {
  if (FocusManager* m = FocusManager::Find()) Drop(m->MenuItems, this);
}
void FocusMenuItem::OnMenu() { FocusItem::SendPointerClick(gameObject()); }

void FocusHomeItem::OnEnable() {
  if (FocusManager::IsEnabled()) Append(FocusManager::Ins()->HomeItems, this);
}
void FocusHomeItem::OnDisable() {
  if (FocusManager* m = FocusManager::Find()) Drop(m->HomeItems, this);
}
void FocusHomeItem::OnHome() { FocusItem::SendPointerClick(gameObject()); }

// Decided anew at each activation: with focus on, the object switches itself off as soon as it is
// enabled.
void DisableOnFocusable::OnEnable() { gameObject()->SetActive(!FocusManager::IsEnabled()); }
// The reverse: the object stays active only where focus navigation is on.
void EnableOnFocusable::OnEnable() { gameObject()->SetActive(FocusManager::IsEnabled()); }

}  // namespace ZyPlugin::Focus
