/*
 * Runs delayed actions as coroutines on an object that survives scene loads, so an action can fire
 * after its scene has gone.
 */
#include "client/game_tool.h"

#include "engine/core/game_object.h"
#include "engine/core/registry.h"

namespace GameClient {

void GameTool::Awake() {
  Singleton<GameTool>::Awake();
  Engine::Object::DontDestroyOnLoad(gameObject());
}

void GameTool::DelayAction(float delay, std::function<void()> onDone) {
  StartCoroutine(DelayRoutine(delay, std::move(onDone)));
}

// The action is taken by value so that the suspended routine owns it.
Engine::Routine GameTool::DelayRoutine(float delay, std::function<void()> onDone) {
  co_await Engine::WaitForSeconds{delay};
  if (onDone) onDone();
}

}  // namespace GameClient

ENGINE_REGISTER(GameClient::GameTool, "GameTool", Engine::Behaviour) {}
