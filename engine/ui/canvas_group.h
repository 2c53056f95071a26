#pragma once
// CanvasGroup: settings for a whole subtree.
//   alpha            multiplies the alpha of every graphic below (0 transparent .. 1 opaque)
//   interactable     false: no selectable below reacts (buttons, toggles, input fields)
//   blocksRaycasts   false: the pointer goes through every graphic below
//   ignoreParentGroups  groups above this one stop counting here
// Groups nest: alphas multiply, the flags must hold at every level.
#include "engine/core/component.h"
#include "engine/ui/drawn_fields.h"

namespace Engine {

class GameObject;

class CanvasGroup : public Behaviour {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  // What the enabled groups on `go` and above it allow.
  static float AlphaAt(const GameObject* go);
  static bool AllowsInteraction(const GameObject* go);
  static bool AllowsRaycasts(const GameObject* go);

 private:
  static const CanvasGroup& Of(const void* self) { return *static_cast<const CanvasGroup*>(self); }
  WatchedFields watch_{this, [](const void* g, FieldHash& h) { h.Add(Of(g).alpha), h.Add(Of(g).ignoreParentGroups); }};
  WatchedFields hitWatch_{
      this, [](const void* g, FieldHash& h) { h.Add(Of(g).blocksRaycasts), h.Add(Of(g).ignoreParentGroups); },
      FieldUse::Raycasts};
  WatchedFields batchWatch_{this,
                           [](const void* g, FieldHash& h) {
                             h.Add(Of(g).alpha), h.Add(Of(g).blocksRaycasts), h.Add(Of(g).ignoreParentGroups);
                           },
                           FieldUse::Batching};
  WatchedFields interactionWatch_{
      this, [](const void* g, FieldHash& h) { h.Add(Of(g).interactable), h.Add(Of(g).ignoreParentGroups); },
      FieldUse::Interaction};
};

}  // namespace Engine
