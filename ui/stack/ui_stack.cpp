/*
 * Keeps a stack of pages, each a pile of groups, and tells components when they are shown, paused,
 * resumed or closed. Opening runs in a fixed order: pause what lies below, create the group, put
 * it on its page, sort the canvases, then send the show. Closing takes the group off its page
 * first and then resumes what it uncovered. Callbacks may open or close things themselves, so
 * pages and groups are held by shared pointers while they are being told.
 */
#include "ui/stack/ui_stack.h"

#include <algorithm>
#include <string>
#include <typeindex>

#include "engine/core/debug.h"
#include "engine/core/registry.h"

ENGINE_REGISTER(ZyUI::UIStack, "UIStack", ZyUI::UIPool) {
  t.Field("CreateGroupObject", &ZyUI::UIStack::CreateGroupObject);
  t.Field("CreateCanvasPerObject", &ZyUI::UIStack::CreateCanvasPerObject);
  t.Field("CanvasSortOffset", &ZyUI::UIStack::CanvasSortOffset);
}

namespace ZyUI {
namespace {

// ---- notifications: items in order, each item's stack components in order ----

template <class F>
void ForEachBehaviour(const UIGroup& group, F&& fn) {
  for (size_t i = 0; i < group.Items.size(); ++i) {
    const UIItem& item = group.Items[i];
    if (!item.Instance) continue;
    for (const auto& b : item.UiStackBehaviours)
      if (IUIStackBehaviour* p = b.get()) fn(*p);
  }
}

template <class F>
void ForEachBehaviour(const UIPage& page, F&& fn) {
  // Iterates over a copy, so a callback that opens or closes a group on this page cannot
  // invalidate the loop or free the group being told.
  auto groups = page.Groups;
  for (const UIGroupPtr& g : groups) ForEachBehaviour(*g, fn);
}

// Types must be identical, with no conversion: for (int, std::string), the list {7} fails on the
// count, and {"seven", 7} fails at argument 0. A const char* would not pass for a std::string
// either. The reason is written only on failure.
bool ArgsMatch(const Engine::MethodInfo& m, const Args& args, std::string& why) {
  if (m.params.size() != args.size()) {
    why = "it takes " + std::to_string(m.params.size()) + " argument(s), got " + std::to_string(args.size());
    return false;
  }
  for (size_t i = 0; i < args.size(); ++i)
    if (std::type_index(args[i].type()) != m.params[i]) {
      why = "argument " + std::to_string(i) + " does not match its parameter's type";
      return false;
    }
  return true;
}

// The typed form of the show arguments, for classes that register "OnUIShowArgs".
void ShowArgs(IUIStackBehaviour& b, const Args& args) {
  // The interface does not derive from Component, so this is a cross cast through the object's
  // real class; it gives null for a listener that is no component.
  auto* c = dynamic_cast<Engine::Component*>(&b);
  const Engine::MethodInfo* m = c ? Engine::Registry::FindMethod(*c, "OnUIShowArgs") : nullptr;
  if (!m) return;
  std::string why;
  if (!ArgsMatch(*m, args, why)) {
    Engine::Debug::LogError("OnUIShowArgs of " + c->ToString() + " skipped: " + why);
    return;
  }
  m->invoke(*c, args);
}

void Enter(const UIGroup& group, const Args& args) {
  ForEachBehaviour(group, [&args](IUIStackBehaviour& b) {
    b.OnUIShow(args);
    ShowArgs(b, args);
  });
}

void SetInstancesActive(const UIPage& page, bool active) {
  for (const UIGroupPtr& g : page.Groups)
    for (const UIItem& item : g->Items)
      if (item.Instance) item.Instance->SetActive(active);
}

// Activates before telling, the mirror of Cover, which tells before hiding, so neither callback
// runs on an instance the stack has just switched off.
void Uncover(const UIPage& page) {
  SetInstancesActive(page, true);
  ForEachBehaviour(page, [](IUIStackBehaviour& b) { b.OnUIResume(true); });
}

}  // namespace

// A stack without a canvas still works: UpdateCanvasOrder then counts from order 0 on layer 0.
void UIStack::Awake() {
  ThisCanvas = GetComponent<Engine::Canvas>();
  if (!ThisCanvas) Engine::Debug::LogError("UIStack " + name() + " has no canvas on its object");
}

UIGroupPtr UIStack::Cover(const std::vector<TemplatePtr>& templates, bool /*destroyBefore*/, const Args& args) {
  if (!Pages.empty()) {
    std::shared_ptr<UIPage> below = Pages.back();
    ForEachBehaviour(*below, [](IUIStackBehaviour& b) { b.OnUIPause(true); });
    SetInstancesActive(*below, false);
  }
  auto page = std::make_shared<UIPage>();
  // The page is already on top while the templates spawn, but its group joins it only after Create
  // returns.
  Pages.push_back(page);
  UIGroupPtr group = UIGroup::Create(*this, templates);
  page->Groups.push_back(group);
  // Sorting needs the group on its page and must come before Enter, because OnUIShow is promised
  // sorted canvases.
  UpdateCanvasOrder();
  Enter(*group, args);
  return group;
}

// Starts a page if there is none. Only the top group is paused; groups further down were paused
// when something was laid over them.
UIGroupPtr UIStack::Overlay(const std::vector<TemplatePtr>& templates, const Args& args) {
  if (Pages.empty()) Pages.push_back(std::make_shared<UIPage>());
  std::shared_ptr<UIPage> page = Pages.back();
  if (!page->Groups.empty()) {
    UIGroupPtr below = page->Groups.back();
    ForEachBehaviour(*below, [](IUIStackBehaviour& b) { b.OnUIPause(false); });
  }
  UIGroupPtr group = UIGroup::Create(*this, templates);
  page->Groups.push_back(group);
  UpdateCanvasOrder();
  Enter(*group, args);
  return group;
}

// Expects the caller to have taken the group off its page. Components hear OnUIClose, then
// OnUIDespawn through Despawn; the holder goes last, after kept instances have moved back under
// the pool.
void UIStack::Close(UIGroup& group, bool destroy) {
  ForEachBehaviour(group, [](IUIStackBehaviour& b) { b.OnUIClose(); });
  for (UIItem& item : group.Items)
    if (item.Instance) Despawn(item.Instance.get(), destroy);
  if (group.Holder) Engine::Object::Destroy(group.Holder.get());
}

// Closes one group. On a page holding A and B it closes B and resumes A with false; if A was
// alone, the page goes too and the page below is shown and resumed with true.
void UIStack::Back(bool destroy) {
  if (Pages.empty()) {
    Engine::Debug::LogError("没有任何界面可以回退");
    return;
  }
  std::shared_ptr<UIPage> page = Pages.back();
  if (!page->Groups.empty()) {
    UIGroupPtr top = page->Groups.back();
    // Taken off before Close, so an OnUIClose that itself calls Back does not meet the same group
    // again.
    page->Groups.pop_back();
    Close(*top, destroy);
  }
  if (!page->Groups.empty()) {
    UIGroupPtr below = page->Groups.back();
    ForEachBehaviour(*below, [](IUIStackBehaviour& b) { b.OnUIResume(false); });
    UpdateCanvasOrder();
    return;
  }
  // Removed by identity rather than from the end, since a callback during Close may have pushed
  // another page.
  std::erase(Pages, page);
  if (Pages.empty()) return;
  Uncover(*Pages.back());
  // Has to follow Uncover, because inactive instances are left out of the sorting.
  UpdateCanvasOrder();
}

// The top group goes through Back, so whatever it uncovers is resumed. A group further down is
// taken out where it lies and no other group is told. Returns false for null or a group not on
// this stack.
bool UIStack::CloseGroup(const UIGroupPtr& group) {
  if (!group) return false;
  if (!Pages.empty() && !Pages.back()->Groups.empty() && Pages.back()->Groups.back() == group) {
    Back(true);
    return true;
  }
  for (auto p = Pages.begin(); p != Pages.end(); ++p) {
    auto& groups = (*p)->Groups;
    auto it = std::find(groups.begin(), groups.end(), group);
    if (it == groups.end()) continue;
    groups.erase(it);
    // A page emptied here lies under another one, as a lone group on the top page was handled by
    // Back. The erase invalidates p, so the loop must not go on afterwards.
    if (groups.empty()) Pages.erase(p);
    Close(*group, true);
    UpdateCanvasOrder();
    return true;
  }
  return false;
}

// Closes groups from the top until the target is on top; if it already is, nothing closes and
// nothing is resumed. A null group, or one not on the stack, matches nothing, so every page is
// closed.
void UIStack::BackTo(const UIGroupPtr& group, bool destroy) {
  if (Pages.empty()) {
    Engine::Debug::LogError("fail");
    return;
  }
  bool crossedPage = false;
  bool lastFromTargetPage = false;
  while (Pages.back()->Groups.empty() || Pages.back()->Groups.back() != group) {
    std::shared_ptr<UIPage> page = Pages.back();
    if (!page->Groups.empty()) {
      UIGroupPtr top = page->Groups.back();
      page->Groups.pop_back();
      Close(*top, destroy);
    }
    // Tells whether the group just closed lay directly on a page that still has others; after the
    // loop this means something above the target on its own page was closed.
    lastFromTargetPage = !page->Groups.empty();
    if (page->Groups.empty()) {
      std::erase(Pages, page);
      if (Pages.empty()) return;
      crossedPage = true;
    }
  }
  // Both resumes can happen. With M and D on one page and A on a page above, BackTo(M) closes A,
  // then D; M hears OnUIResume(true) for the page and then OnUIResume(false) for D.
  if (crossedPage) Uncover(*Pages.back());
  if (lastFromTargetPage) ForEachBehaviour(*group, [](IUIStackBehaviour& b) { b.OnUIResume(false); });
  UpdateCanvasOrder();
}

// Numbers the top page from bottom to top. With a base order of 10 and an offset of 5, three
// active items get 10, 15 and 20; an inactive or missing one uses up no number. Covered pages keep
// their old orders until they are on top again.
void UIStack::UpdateCanvasOrder() {
  if (!CreateCanvasPerObject || Pages.empty()) return;
  int baseOrder = ThisCanvas ? ThisCanvas->sortingOrder : 0;
  int layer = ThisCanvas ? ThisCanvas->sortingLayerID : 0;
  int k = 0;
  for (const UIGroupPtr& g : Pages.back()->Groups)
    for (const UIItem& item : g->Items) {
      if (!item.Instance || !item.Instance->activeSelf() || !item.InstanceCanvas) continue;
      Engine::Canvas* c = item.InstanceCanvas.get();
      c->overrideSorting = true;
      c->sortingLayerID = layer;
      c->sortingOrder = baseOrder + CanvasSortOffset * k;
      ++k;
    }
}

}  // namespace ZyUI
