/*
 * Keeps one list of items per root, decides which item has the focus and turns key events into
 * calls on it. Register and UnRegister change the lists and ask for a new choice; a frame later
 * that request sets _needUpdate, and the end-of-frame hook runs AutoFocus. Direction keys go
 * through Move, which asks the current item for its neighbour. Both paths end in Focus, which
 * tells the old and the new item. SetEnable(true) has to come before items register, because
 * registrations made while off are dropped.
 */
#include "focus/focus_manager.h"

#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/player_loop.h"
#include "engine/core/registry.h"
#include "engine/core/time.h"
#include "focus/focus_finger.h"
#include "focus/focus_input_listener.h"
#include "focus/focus_item.h"
#include "focus/focus_items.h"

ENGINE_REGISTER(ZyPlugin::Focus::FocusRoot, "FocusRoot", Engine::Behaviour) {
  t.Field("PriorityLevel", &ZyPlugin::Focus::FocusRoot::PriorityLevel);
  t.Field("RootLayer", &ZyPlugin::Focus::FocusRoot::RootLayer);
}
ENGINE_REGISTER(ZyPlugin::Focus::FocusManager, "FocusManager", Engine::Behaviour) {}

namespace ZyPlugin::Focus {

namespace {

Engine::Ref<FocusManager> g_instance;

void AppendItems(FocusItemList& out, const FocusContainer& c) { out.insert(out.end(), c.Items.begin(), c.Items.end()); }

bool Contains(const FocusItemList& list, const FocusItem* item) {
  return std::any_of(list.begin(), list.end(), [item](const Engine::Ref<FocusItem>& r) { return r.get() == item; });
}

}  // namespace

FocusManager* FocusManager::Ins() {
  if (!g_instance) {
    auto* go = Engine::GameObject::Create("FocusManager(AUTO)");
    Engine::Object::DontDestroyOnLoad(go);
    // The return below reads g_instance, which Awake sets, so Awake has to have run by then. The
    // listener sits on the same object because InstallKeyHandlers looks for it with GetComponent.
    go->AddComponent<FocusManager>();
    go->AddComponent<FocusInputListener>();
  }
  return g_instance.get();
}

FocusManager* FocusManager::Find() { return g_instance.get(); }

bool FocusManager::IsEnabled() {
  FocusManager* m = g_instance.get();
  return m && m->Enable();
}

void FocusManager::Awake() {
  g_instance = this;
  // The hook holds a Ref instead of a plain this, so a call that comes after the manager is gone
  // finds null and does nothing.
  endOfFrame_ = Engine::PlayerLoop::AddHook(Engine::Phase::EndOfFrame, [life = Engine::Ref<FocusManager>(this)] {
    if (FocusManager* m = life.get(); m && m->_needUpdate) m->AutoFocus();
  });
}

void FocusManager::OnDestroy() {
  endOfFrame_.Unsubscribe();
  if (g_instance.get() == this) g_instance.Reset();
}

// The setup runs only on the change from off to on. Switching off clears the flag alone: the lists
// and the current item stay, so switching on again resumes at the same item.
void FocusManager::SetEnable(bool on) {
  if (on && !enable_) {
    OnLoseFocus.Invoke();
    clickEnable_ = true;
    canUpdate = true;
    InstallKeyHandlers();
    // No pointer (none in the scene, or mid-restart): the focus still moves, nothing is drawn.
    OnGetFocus = [](FocusItem* item) {
      if (FocusFinger* finger = FocusFinger::Ins()) finger->SetData(item);
    };
  }
  enable_ = on;
}

// Once: switched off and on again, each key still acts once; while off, none acts.
void FocusManager::InstallKeyHandlers() {
  if (handlersInstalled_) return;
  auto* in = GetComponent<FocusInputListener>();
  if (!in) return;
  handlersInstalled_ = true;
  auto on = [this](Engine::Event<>& e, void (FocusManager::*handler)()) {
    Listen(e, [this, handler] {
      if (enable_) (this->*handler)();
    });
  };
  on(in->OnPointerDown, &FocusManager::OnKeyPointerDown);
  on(in->OnPointerUp, &FocusManager::OnKeyPointerUp);
  on(in->OnPointerUpIgnored, &FocusManager::OnKeyPointerUpIgnored);
  on(in->OnBackDown, &FocusManager::OnKeyBackDown);
  on(in->OnBackUp, &FocusManager::OnKeyBackUp);
  on(in->OnMenu, &FocusManager::OnKeyMenu);
  on(in->OnHome, &FocusManager::OnKeyHome);
  on(in->OnLeft, &FocusManager::OnKeyLeft);
  on(in->OnRight, &FocusManager::OnKeyRight);
  on(in->OnUp, &FocusManager::OnKeyUp);
  on(in->OnDown, &FocusManager::OnKeyDown);
}

FocusContainer* FocusManager::ContainerOf(FocusRoot* root) {
  for (FocusContainer& c : Containers)
    if (c.Root.get() == root) return &c;
  return nullptr;
}

// While off, the call is dropped whole and onDone does not run. An item already listed is not
// added twice, yet onDone still runs and a new choice is requested.
void FocusManager::Register(FocusRoot* root, FocusItem* item, std::function<void()> onDone) {
  if (!enable_) return;
  FocusContainer* c = ContainerOf(root);
  if (!c) {
    Containers.push_back(FocusContainer{root, {}});
    c = &Containers.back();
  }
  if (item && !Contains(c->Items, item)) c->Items.emplace_back(item);
  if (onDone) onDone();
  RequestReevaluation();
}

void FocusManager::UnRegister(FocusRoot* root, FocusItem* item) {
  if (!enable_) return;
  FocusContainer* c = ContainerOf(root);
  if (c) {
    if (item) std::erase_if(c->Items, [item](const Engine::Ref<FocusItem>& r) { return r.get() == item; });
    if (c->Items.empty()) std::erase_if(Containers, [c](const FocusContainer& x) { return &x == c; });
  }
  RequestReevaluation();
}

// Nothing to re-evaluate once the manager itself is going (the end of a run).
void FocusManager::RequestReevaluation() {
  if (gameObject()->activeInHierarchy()) StartCoroutine(RequestUpdate());
}

// Several registrations in one frame each start this, but they set the same flag, so ten new items
// lead to one AutoFocus. canUpdate is read after the wait; when false it also withdraws a request
// already set.
Engine::Routine FocusManager::RequestUpdate() {
  co_await Engine::NextFrame{};
  _needUpdate = canUpdate;
}

void FocusManager::Focus(FocusItem* item) {
  FocusItem* current = CurrentFocusItem.get();
  if (item == current) return;
  if (current) current->OnLostFocuse();
  CurrentFocusItem = item;
  if (item) item->OnFocused();
  if (!item) {
    OnLoseFocus.Invoke();
  } else if (OnGetFocus) {
    Engine::Guard("focus gained", [&] { OnGetFocus(item); });
  }
}

void FocusManager::FocusDelayed(FocusItem* item) { StartCoroutine(FocusAfterFrames(item)); }

Engine::Routine FocusManager::FocusAfterFrames(Engine::Ref<FocusItem> item) {
  for (int i = 0; i < 4; ++i) co_await Engine::NextFrame{};
  FocusItem* current = CurrentFocusItem.get();
  FocusItem* target = item.get();
  // Checked after the four frames, against the item current by then. With none current, the target
  // is taken whatever its root.
  if (current && target && current->Root.get() != target->Root.get()) co_return;
  Focus(target);
}

void FocusManager::AddFirstFocus(const std::string& code) {
  if (!ContainsFirstFocus(code)) FirstFocusItems.push_back(code);
}

void FocusManager::RemoveFirstFocus(const std::string& code) { std::erase(FirstFocusItems, code); }

bool FocusManager::ContainsFirstFocus(const std::string& code) const {
  return std::find(FirstFocusItems.begin(), FirstFocusItems.end(), code) != FirstFocusItems.end();
}

FocusItemList FocusManager::CurrentFocusItems() const {
  FocusItemList out;
  FocusItem* current = CurrentFocusItem.get();
  if (!current) return out;
  FocusRoot* root = current->Root.get();
  int layer = root ? root->RootLayer : 0;
  for (const FocusContainer& c : Containers) {
    FocusRoot* r = c.Root.get();
    if (!r) continue;
    // Layer 0 means no sharing, so two roots that both have 0 stay separate, while roots with
    // layer 3 are joined whatever their levels.
    if (layer != 0 ? r->RootLayer == layer : r == root) AppendItems(out, c);
  }
  return out;
}

FocusContainer* FocusManager::LastFocusContainer() {
  // Items go first, so that the next step sees which lists are left empty. The loop below relies
  // on that pruning when it reads Root.
  for (FocusContainer& c : Containers) std::erase_if(c.Items, [](const Engine::Ref<FocusItem>& r) { return !r; });
  // A root destroyed with its items leaves nothing to navigate either.
  std::erase_if(Containers, [](const FocusContainer& c) { return c.Items.empty() || !c.Root; });
  FocusContainer* top = nullptr;
  // On equal levels the later container wins: levels 0, 1, 1 give the third.
  for (FocusContainer& c : Containers)
    if (!top || c.Root->PriorityLevel >= top->Root->PriorityLevel) top = &c;
  return top;
}

FocusItemList FocusManager::LastFocusItems() {
  FocusItemList out;
  FocusContainer* top = LastFocusContainer();
  if (!top) return out;
  FocusRoot* root = top->Root.get();
  // A root above level 0 is chosen from alone, even with a shared layer. At level 0 or below, two
  // roots with layer 3 give both lists in container order, whichever of them is on top.
  if (root->RootLayer == 0 || root->PriorityLevel > 0) return top->Items;
  for (const FocusContainer& c : Containers)
    if (c.Root->RootLayer == root->RootLayer) AppendItems(out, c);
  return out;
}

void FocusManager::AutoFocus() {
  // Cleared first, so that a request set while Focus runs its callbacks is kept for the next
  // frame.
  _needUpdate = false;
  FocusItemList list = LastFocusItems();
  FocusItem* chosen = nullptr;
  if (!Containers.empty() && !list.empty()) {
    auto first = [&](auto pred) -> FocusItem* {
      for (auto& r : list)
        if (FocusItem* i = r.get(); i && pred(*i)) return i;
      return nullptr;
    };
    FocusItem* current = CurrentFocusItem.get();
    // Order of choice: an active forced item beats even the current one; the current one stays if
    // the list holds it; then comes an active remembered one; last, the first listed. An empty
    // list leaves null, which drops the focus.
    chosen = first([](FocusItem& i) { return i.IsActive() && i.ForceFirstFocus; });
    if (!chosen && current && Contains(list, current)) chosen = current;
    if (!chosen)
      chosen = first([this](FocusItem& i) { return i.IsActive() && (i.FirstFocus || ContainsFirstFocus(i.EncodeString())); });
    if (!chosen) chosen = list.front().get();
  }
  if (chosen) chosen->UseLerpEffect = false;
  Focus(chosen);
}

void FocusManager::Move(FocusDirType dir) {
  FocusItem* current = CurrentFocusItem.get();
  if (!current) {
    // With nothing focused, a direction key only asks for the automatic choice; it takes another
    // press to move.
    _needUpdate = canUpdate;
    return;
  }
  FocusItemList list = CurrentFocusItems();
  Focus(current->Get(dir, &list));
}

void FocusManager::OnKeyLeft() { Move(FocusDirType::Left); }
void FocusManager::OnKeyRight() { Move(FocusDirType::Right); }
void FocusManager::OnKeyUp() { Move(FocusDirType::Up); }
void FocusManager::OnKeyDown() { Move(FocusDirType::Down); }

void FocusManager::OnKeyPointerDown() {
  if (FocusItem* i = CurrentFocusItem.get()) i->OnPointerDown();
}
void FocusManager::OnKeyPointerUp() {
  if (FocusItem* i = CurrentFocusItem.get()) i->OnPointerUp();
}
void FocusManager::OnKeyPointerUpIgnored() {
  if (FocusItem* i = CurrentFocusItem.get()) i->OnPointerCancel();
}

FocusCancelItem* FocusManager::BackTarget() {
  std::erase_if(CancelItems, [](const Engine::Ref<FocusCancelItem>& r) { return !r; });
  std::erase_if(ShieldCancelItems, [](const Engine::Ref<FocusShieldCancelItem>& r) { return !r; });
  if (CancelItems.empty()) return nullptr;
  FocusCancelItem* item = CancelItems.back().get();
  if (!ShieldCancelItems.empty()) {
    FocusContainer* top = LastFocusContainer();
    if (!top || top->Root.get() != item->Root.get()) return nullptr;
  }
  return item;
}

void FocusManager::OnKeyBackDown() {
  backDownFrame_ = Engine::Time::frameCount();
  if (FocusCancelItem* c = BackTarget()) c->OnBackDown();
}

void FocusManager::OnKeyBackUp() {
  // Looked up anew, so the release can go to another target than the press did. The test is
  // strict: with the press at frame 50, a target active since 50 waits and one active since 49 is
  // clicked. backDownFrame_ starts at -1, so a release without any press before it clicks nothing.
  FocusCancelItem* c = BackTarget();
  // A target that appeared with this press (the quit dialog the press opened) waits for the next.
  if (c && c->activeSince() < backDownFrame_) c->OnBackUp();
}

bool FocusManager::HasCancelItems() {
  std::erase_if(CancelItems, [](const Engine::Ref<FocusCancelItem>& r) { return !r; });
  return !CancelItems.empty();
}

void FocusManager::OnKeyMenu() {
  // The last entry left is the newest. Shields limit Back but not this key.
  std::erase_if(MenuItems, [](const Engine::Ref<FocusMenuItem>& r) { return !r; });
  if (!MenuItems.empty()) MenuItems.back()->OnMenu();
}

void FocusManager::OnKeyHome() {
  std::erase_if(HomeItems, [](const Engine::Ref<FocusHomeItem>& r) { return !r; });
  if (!HomeItems.empty()) HomeItems.back()->OnHome();
}

}  // namespace ZyPlugin::Focus
