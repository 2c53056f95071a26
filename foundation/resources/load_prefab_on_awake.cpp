/*
 * Creates objects when its own object awakes, from the templates it holds and from those it loads
 * by path. Both lists go through one lambda, which logs a failure and returns, so the loops carry
 * on with the next entry.
 */
#include "foundation/resources/load_prefab_on_awake.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "foundation/resources/u_resources.h"

ENGINE_REGISTER(WexUtility::LoadPrefabOnAwake, "LoadPrefabOnAwake", Engine::Behaviour) {
  t.Field("_asParent", &WexUtility::LoadPrefabOnAwake::_asParent);
  t.Field("Prefabs", &WexUtility::LoadPrefabOnAwake::Prefabs);
  t.Field("PrefabsInRes", &WexUtility::LoadPrefabOnAwake::PrefabsInRes);
}

namespace WexUtility {

void LoadPrefabOnAwake::Awake() {
  auto make = [this](const std::shared_ptr<Engine::Template>& prefab, const std::string& what) {
    if (!prefab) {
      Engine::Debug::LogError(ToString() + ": " + what + " loads nothing, skipped");
      return;
    }
    // Instantiated under its parent with its local placement: the template's own pose.
    Engine::GameObject* ins = Engine::Object::Instantiate(prefab, _asParent ? transform() : nullptr);
    if (!ins) Engine::Debug::LogError(ToString() + ": " + what + " made no object, skipped");
  };
  // The log names these by index, as a null template has no name to give.
  for (size_t i = 0; i < Prefabs.size(); ++i) make(Prefabs[i], "template " + std::to_string(i));
  // Each path is loaded only when its turn comes, after the earlier objects have been made.
  for (const std::string& path : PrefabsInRes)
    make(ZyPlugin::Update::UResources::Load<Engine::Template>(path), "\"" + path + "\"");
}

}  // namespace WexUtility
