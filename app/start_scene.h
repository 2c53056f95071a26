#pragma once
// The start scene "Menu", as the menu shell builds it (game/shell/menu_scene.h), fitted to the
// screen: ScreenFit on the menu stack's canvas, whose 540 x 960 scaler is the design size, with
// the game area "GameArea" and the safe-area panel "SafeArea" centred on it, and the four bars
// "LeftEdge", "RightEdge", "TopEdge", "BottomEdge" on a canvas of their own, "ScreenBars", over
// every page and dialog and under the fader; they take the touches that land on them.

namespace App {

void RegisterStartScene();

}  // namespace App
