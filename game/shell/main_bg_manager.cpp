/*
 * Switches the menu background between its dimmed and its opaque look; both handlers set fixed
 * values, so repeating a call changes nothing more.
 */
#include "game/shell/main_bg_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/ui/image.h"

ENGINE_REGISTER(MainBGManager, "MainBGManager", Engine::Behaviour) {
  t.Field("flower", &MainBGManager::flower);
  t.Field("word", &MainBGManager::word);
  t.Field("hide", &MainBGManager::hide);
}

namespace {

// Replaces the whole colour, so a tint from the template is lost; unset references are skipped.
void Dim(std::initializer_list<Engine::Image*> images, float alpha) {
  for (Engine::Image* image : images)
    if (image) image->color = {1, 1, 1, alpha};
}

}  // namespace

void MainBGManager::onMainBoardCover() {
  Dim({flower.get(), word.get()}, 0.58f);
  for (auto& go : hide)
    if (go) go->SetActive(false);
}

void MainBGManager::onMainBoardResume() {
  Dim({flower.get(), word.get()}, 1);
  for (auto& go : hide)
    if (go) go->SetActive(true);
}
