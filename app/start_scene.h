#pragma once
// The start scene "Menu": the menu shell's builder (game/shell/menu_scene.h) and the interstitial
// pacing AdManager.

namespace App {

void RegisterStartScene();

}  // namespace App
