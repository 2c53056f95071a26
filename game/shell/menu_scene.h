#pragma once
// The start scene "Menu", built in this order: the menu background (MainBGManager, "UI/MainBG"),
// the presentation objects (event system, the menu stack ModMenu whose start begins the
// program's start-up, the fader, the tip stack, the busy indicator, the audio manager), then
// the scene's Utility (timers and the back key) and the interstitial pacing AdManager.
//   Engine::SceneManager::RegisterBuilder("Menu", BuildMenuScene);

void BuildMenuScene();
