#pragma once
namespace UI {

// The game's sound effects: the index into AudioManager::SoundList; UnKnown plays nothing.
enum class SoundEnum : int { UnKnown = -1, minebomb = 0, eliminate = 1 };

}  // namespace UI
