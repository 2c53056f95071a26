#pragma once
// LoadPrefabOnAwake: on creation, instantiates its templates, then those it loads by resource
// path (downloaded ones first, as every load), in order; with `_asParent` each goes under this
// object at its own local placement. One that loads nothing is logged and the rest still come.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/template.h"

namespace WexUtility {

class LoadPrefabOnAwake : public Engine::Behaviour {
 public:
  bool _asParent = false;
  std::vector<std::shared_ptr<Engine::Template>> Prefabs;
  std::vector<std::string> PrefabsInRes;

 protected:
  void Awake() override;
};

}  // namespace WexUtility
