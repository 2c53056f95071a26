#pragma once
// UIPool: instances of templates, handed out and taken back. A taken-back instance is either
// destroyed or kept inactive under the pool object for the next spawn of its template, oldest
// first.
//   GameObject* toast = pool->Spawn(tmpl);     // kept or new; active; OnUISpawned heard
//   pool->Despawn(toast, /*destroy=*/false);   // OnUIDespawn heard; kept hidden
#include <deque>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/template.h"

namespace ZyUI {

using TemplatePtr = std::shared_ptr<Engine::Template>;

// The instances of one template.
struct UIPoolObjList {
  TemplatePtr prefab;
  std::vector<Engine::Ref<Engine::GameObject>> _spawned;
  std::deque<Engine::Ref<Engine::GameObject>> _despawned;  // oldest first
};

class UIPool : public Engine::Behaviour {
 public:
  // Null only when the template cannot be instantiated (logged by the engine).
  Engine::GameObject* Spawn(const TemplatePtr& prefab);
  // Nothing for an instance that is gone or not this pool's.
  void Despawn(Engine::GameObject* instance, bool destroy);
  // Forgets every instance; destroys them all when `destroy`.
  void Clean(bool destroy);

 private:
  std::map<const Engine::Template*, std::shared_ptr<UIPoolObjList>> lists_;
  std::unordered_map<Engine::Ref<Engine::GameObject>, std::shared_ptr<UIPoolObjList>> instances_;
};

}  // namespace ZyUI
