#pragma once
// The start scene "Menu". Until the game's own Menu.scene.json exists under the resource roots,
// a placeholder stands in: one object whose component logs "Menu scene started".

namespace App {

void RegisterStartScene();

}  // namespace App
