#pragma once
// Shows or hides objects by the current language, once, when the component is created:
// active when the language is listed and `show` is true, or unlisted and `show` is false.
// Applies to `Targets`, or to its own object when that list is empty.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "foundation/localization/language_enum.h"

namespace ZyPlugin::Localization {

class ShowByLang : public Engine::Behaviour {
 public:
  std::vector<LanguageEnum> langs;
  bool show = false;
  std::vector<Engine::Ref<Engine::GameObject>> Targets;

 protected:
  void Awake() override;
};

}  // namespace ZyPlugin::Localization
