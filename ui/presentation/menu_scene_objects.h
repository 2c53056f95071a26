#pragma once
// The presentation objects of the start scene "Menu", for the scene's builder to call
// (game/shell/menu_scene.cpp does, between the menu background and the Utility):
//   UI::AddMenuSceneObjects();
// It adds an event system (when the scene has none) and one object from each template:
//   "UI/ModMenu"       the menu and dialog stack, canvas order 0 (its instances step by 20)
//   "UI/Black"         the black fader, order 700, hidden
//   "UI/WaitTip"       the busy indicator, order 750, hidden
//   "UI/ModTip"        the tip stack, order 800, where the toast appears
//   "UI/AudioManager"  the music, effects and voice channels
namespace UI {

void AddMenuSceneObjects();

}  // namespace UI
