#pragma once
// The start scene "Menu", as the menu shell builds it (game/shell/menu_scene.h).

namespace App {

void RegisterStartScene();

}  // namespace App
