/*
 * Switches its targets, or its own object, on or off by looking up the current language in a list.
 * Awake does all the work, so the registered fields must be filled before it runs.
 */
#include "foundation/localization/show_by_lang.h"

#include <algorithm>

#include "engine/core/registry.h"
#include "foundation/localization/localization.h"

namespace ZyPlugin::Localization {

ENGINE_REGISTER(ShowByLang, "ShowByLang", Engine::Behaviour) {
  t.Field("langs", &ShowByLang::langs);
  t.Field("show", &ShowByLang::show);
  t.Field("Targets", &ShowByLang::Targets);
}

void ShowByLang::Awake() {
  bool listed = std::find(langs.begin(), langs.end(), Localization::Language()) != langs.end();
  // With an empty `langs` nothing is listed, so `show` true hides and `show` false shows.
  bool active = listed == show;
  if (Targets.empty()) {
    gameObject()->SetActive(active);
    return;
  }
  for (auto& target : Targets) target->SetActive(active);
}

}  // namespace ZyPlugin::Localization
