#pragma once
// The start scene "Menu". Until the game's own Menu.scene.json exists under the resource roots,
// the client layer's builder stands in: the menu shell's start-up steps that exist so far
// (language, text tables, the client host and its start-up) and the scene's Utility.

namespace App {

void RegisterStartScene();

}  // namespace App
