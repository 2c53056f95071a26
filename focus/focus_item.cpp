/*
 * Takes one widget through registration, navigation and clicking. Enabling it, or loading a scene
 * while it is enabled, holds the manager's updates and starts a coroutine that finds the root and
 * registers; the completion callback, the missing-root exit and a disable in mid-wait each lift
 * that hold. A move is answered by Get, which settles blocked directions and links before Search
 * scores the list. A click marks the item as first focus, and moving on through Get clears the
 * mark.
 */
#include "focus/focus_item.h"

#include <cmath>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/execute_events.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "ui/effects/ugui_grey.h"

using ZyPlugin::Focus::FocusItem;

ENGINE_REGISTER(FocusItem, "FocusItem", Engine::Behaviour) {
  t.Field("ForceFirstFocus", &FocusItem::ForceFirstFocus);
  t.Field("FirstFocus", &FocusItem::FirstFocus);
  t.Field("TraceFirstFocus", &FocusItem::TraceFirstFocus);
  t.Field("Root", &FocusItem::Root);
  t.Field("OffsetPos", &FocusItem::OffsetPos);
  t.Field("ForceFocusPos", &FocusItem::ForceFocusPos);
  t.Field("IsShowEffect", &FocusItem::IsShowEffect);
  t.Field("UseLerpEffect", &FocusItem::UseLerpEffect);
  t.Field("IgnoreAlpha", &FocusItem::IgnoreAlpha);
  t.Field("DisWeight", &FocusItem::DisWeight);
  t.Field("AngleWeight", &FocusItem::AngleWeight);
  t.Field("RootWeight", &FocusItem::RootWeight);
  t.Field("Dot", &FocusItem::Dot);
  t.Field("DisableLeft", &FocusItem::DisableLeft);
  t.Field("DisableRight", &FocusItem::DisableRight);
  t.Field("DisableUp", &FocusItem::DisableUp);
  t.Field("DisableDown", &FocusItem::DisableDown);
  t.Field("Left", &FocusItem::Left);
  t.Field("Right", &FocusItem::Right);
  t.Field("Up", &FocusItem::Up);
  t.Field("Down", &FocusItem::Down);
}

namespace ZyPlugin::Focus {

Engine::Vector3 FocusItem::DirVector(FocusDirType dir) {
  switch (dir) {
    case FocusDirType::Left: return {-1, 0, 0};
    case FocusDirType::Right: return {1, 0, 0};
    case FocusDirType::Up: return {0, 1, 0};
    case FocusDirType::Down: return {0, -1, 0};
  }
  // An unknown direction gives the zero vector. Get returns before it would search with one.
  return {};
}

void FocusItem::Awake() {
  // An item that is already enabled gets no new OnEnable from a scene load, so it registers again
  // here.
  Listen(Engine::SceneManager::sceneLoaded(), [this](Engine::Scene) {
    if (isActiveAndEnabled()) StartRegistration();
  });
}

void FocusItem::OnEnable() { StartRegistration(); }

void FocusItem::StartRegistration() {
  // Off (the phone build): nothing registers and the manager is never made.
  if (!FocusManager::IsEnabled()) return;
  // OnEnable and a scene load can both arrive within the two-frame wait; the flag keeps them to
  // one coroutine and one registration.
  if (registering_) return;
  registering_ = true;
  FocusManager::Ins()->SetCanUpdate(false);
  StartCoroutine(RegisterLater());
}

Engine::Routine FocusItem::RegisterLater() {
  co_await Engine::NextFrame{};
  co_await Engine::NextFrame{};
  // From here on OnDisable no longer lifts the hold, so both ways out below have to do it.
  registering_ = false;
  FocusManager* m = FocusManager::Ins();
  FindRoot();
  if (!Root) {
    Engine::Debug::LogError("FocusItem without a FocusRoot: " + gameObject()->name());
    m->SetCanUpdate(true);
    co_return;
  }
  m->Register(Root.get(), this, [m] { m->SetCanUpdate(true); });
}

void FocusItem::OnDisable() {
  // Find may return null where Ins would make a manager, and disabling must not create one just to
  // unregister.
  FocusManager* m = FocusManager::Find();
  if (!m) return;
  // Deactivated mid-wait: the routine is gone, so re-evaluations must be allowed again here.
  if (registering_) {
    registering_ = false;
    m->SetCanUpdate(true);
  }
  m->UnRegister(Root.get(), this);
}

// Looks at this object's own Image and CanvasGroup, so a transparent group on a parent is not
// noticed here. IgnoreAlpha waives the two alpha tests but neither the raycast nor the grey test.
bool FocusItem::IsActive() const {
  if (auto* image = GetComponent<Engine::Image>()) {
    if (!image->raycastTarget || UGUIGrey::IsGrey(image)) return false;
    if (!IgnoreAlpha && !(image->color.a > 0)) return false;
  }
  if (!IgnoreAlpha)
    if (auto* group = GetComponent<Engine::CanvasGroup>(); group && !(group->alpha > 0)) return false;
  return gameObject()->activeInHierarchy() && enabled() && isActive_;
}

// The midpoint of two opposite corners is the centre wherever the pivot lies: corners (0,0) and
// (200,100) give (100,50), and an OffsetPos of (5,-5) makes it (105,45). The offset is added to a
// forced rectangle too.
Engine::Vector3 FocusItem::GetFocusPos(bool ignorePos) const {
  Engine::RectTransform* rect = GetComponent<Engine::RectTransform>();
  if (Engine::RectTransform* force = ForceFocusPos.get(); force && force->gameObject()->activeSelf() && !ignorePos)
    rect = force;
  Engine::Vector3 centre;
  if (rect) {
    Engine::Vector3 c[4];
    rect->GetWorldCorners(c);
    centre = {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2, (c[0].z + c[2].z) / 2};
  } else {
    centre = transform()->position();
  }
  return {centre.x + OffsetPos.x, centre.y + OffsetPos.y, centre.z};
}

// The manager gets this string as the key for both adding and removing a first focus, so the names
// and Root must not change between the two.
std::string FocusItem::EncodeString() const {
  std::string out = Root ? Root->gameObject()->name() : "";
  Engine::Transform* parent = transform()->parent();
  Engine::Transform* grand = parent ? parent->parent() : nullptr;
  if (grand) out += grand->gameObject()->name();
  if (parent) out += parent->gameObject()->name();
  return out + gameObject()->name();
}

FocusRoot* FocusItem::FindRoot() {
  // A root that is already set, by data or by an earlier lookup, is kept even if the item has
  // since moved to another parent.
  if (!Root) Root = GetComponentInParent<FocusRoot>(true);
  return Root.get();
}

FocusItem* FocusItem::Get(FocusDirType dir, const FocusItemList* list) {
  if (!list) return this;
  bool blocked;
  FocusItem* link;
  switch (dir) {
    case FocusDirType::Left: blocked = DisableLeft, link = Left.get(); break;
    case FocusDirType::Right: blocked = DisableRight, link = Right.get(); break;
    case FocusDirType::Up: blocked = DisableUp, link = Up.get(); break;
    case FocusDirType::Down: blocked = DisableDown, link = Down.get(); break;
    // Covers values outside the four directions, for which blocked and link would stay unset.
    default: ReleaseFirst(); return this;
  }
  // A blocked direction returns before ReleaseFirst, so the item keeps its first-focus mark; a
  // search that finds nothing does clear it.
  if (blocked) return this;
  if (link && link->IsActive()) {
    ReleaseFirst();
    return link;
  }
  FocusItem* found = Search(DirVector(dir), *list);
  ReleaseFirst();
  return found ? found : this;
}

// Score is DisWeight / distance + dot * AngleWeight plus bonuses. With both weights 1, a candidate
// at (30,40) for a Right move has length 50 and dot 0.6, so it scores 0.02 + 0.6 = 0.62: at such
// distances the angle decides.
FocusItem* FocusItem::Search(Engine::Vector3 d, const FocusItemList& list) {
  Engine::Vector3 p0 = GetFocusPos(true);
  float best = 0;
  FocusItem* chosen = nullptr;
  Engine::Transform* ownParent = transform()->parent();
  for (const auto& ref : list) {
    FocusItem* c = ref.get();
    if (!c || c == this || !c->IsActive()) continue;
    Engine::Vector3 p = c->GetFocusPos(true);
    Engine::Vector3 v{p.x - p0.x, p.y - p0.y, p.z - p0.z};
    float len = v.magnitude();
    Engine::Vector3 n = len < 0.00001f ? Engine::Vector3{} : Engine::Vector3{v.x / len, v.y / len, v.z / len};
    float dot = Engine::Vector3::Dot(d, n);
    // The default Dot of 0.2 admits candidates up to about 78 degrees off the direction. A
    // coincident one has dot 0 and drops out here, so the error below needs a negative Dot.
    if (dot <= Dot) continue;
    if (len == 0) {
      Engine::Debug::LogError("找到完全重合的点，跳过" + c->gameObject()->name());
      continue;
    }
    float w = 1 / len * DisWeight;
    float score = w + dot * AngleWeight;
    Engine::Transform* cParent = c->transform()->parent();
    // An in-line sibling or child closer than DisWeight / 1.1 beats ordinary scores: with
    // DisWeight 200 that is nearer than about 182 units, within about 8 degrees.
    if (dot > 0.99f && w > 1.1f && (cParent == ownParent || cParent == transform())) score += 1500;
    if (c->Root.get() == Root.get()) score += RootWeight;
    // The strict comparison keeps the earlier of two equal candidates, and a score of 0 or less is
    // not chosen.
    if (score > best) {
      best = score;
      chosen = c;
    }
  }
  return chosen;
}

void FocusItem::OnFocused() {
  FocusManager* m = FocusManager::Ins();
  // With clicks off the event is withheld, yet the event system's selection is still cleared.
  if (m->ClickEnable()) OnGetFocus.Invoke();
  if (auto* es = Engine::EventSystem::current()) es->SetSelectedGameObject(nullptr);
}

void FocusItem::OnLostFocuse() {
  if (FocusManager::Ins()->ClickEnable()) OnLoseFocus.Invoke();
}

void FocusItem::OnPointerDown() {}

void FocusItem::OnPointerUp() { DoPointerClick(); }

void FocusItem::SendPointerClick(Engine::GameObject* go) {
  Engine::PointerEventData data(Engine::EventSystem::current());
  Engine::ExecuteEvents::Execute(go, data, Engine::ExecuteEvents::pointerClickHandler);
}

void FocusItem::DoPointerClick() {
  FocusManager* m = FocusManager::Ins();
  // The click is conditional, but the two steps after it are not: the manager may update again and
  // the item is marked even when no click went out.
  if (IsShowEffect && m->ClickEnable()) SendPointerClick(gameObject());
  m->SetCanUpdate(true);
  HoldFirst();
}

void FocusItem::HoldFirst() {
  FirstFocus = true;
  if (TraceFirstFocus) FocusManager::Ins()->AddFirstFocus(EncodeString());
}

void FocusItem::ReleaseFirst() {
  FirstFocus = false;
  if (TraceFirstFocus) FocusManager::Ins()->RemoveFirstFocus(EncodeString());
}

}  // namespace ZyPlugin::Focus
