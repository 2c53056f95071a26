/*
 * Answers what the canvas groups on an object and its ancestors add up to: an alpha or a yes or
 * no. All three queries share one upward walk and differ only in how they combine the groups.
 */
#include "engine/ui/canvas_group.h"

#include "engine/core/game_object.h"
#include "engine/core/registry.h"

namespace Engine {
namespace {

// Visits the enabled groups from `go` upwards until one ignores its parents.
template <class F>
void ForEachGroup(const GameObject* go, F&& fn) {
  // A null object visits no group, leaving alpha 1 and both permissions true.
  for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) {
    bool stop = false;
    for (CanvasGroup* g : t->gameObject()->GetComponents<CanvasGroup>()) {
      if (!g->enabled()) continue;
      fn(*g);
      // The walk ends only after this object's remaining groups are visited, so their order does
      // not matter.
      stop = stop || g->ignoreParentGroups;
    }
    if (stop) return;
  }
}

}  // namespace

ENGINE_REGISTER(CanvasGroup, "CanvasGroup", Behaviour) {
  t.Field("alpha", &CanvasGroup::alpha);
  t.Field("interactable", &CanvasGroup::interactable);
  t.Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
  t.Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

float CanvasGroup::AlphaAt(const GameObject* go) {
  float a = 1;
  ForEachGroup(go, [&a](const CanvasGroup& g) { a *= g.alpha; });
  return a;
}

bool CanvasGroup::AllowsInteraction(const GameObject* go) {
  bool ok = true;
  ForEachGroup(go, [&ok](const CanvasGroup& g) { ok = ok && g.interactable; });
  return ok;
}

bool CanvasGroup::AllowsRaycasts(const GameObject* go) {
  bool ok = true;
  ForEachGroup(go, [&ok](const CanvasGroup& g) { ok = ok && g.blocksRaycasts; });
  return ok;
}

}  // namespace Engine
