#pragma once
// The reset of process-wide state: the program's start and every test world begin from it.
//   Engine::AddResetHandler([] { g_reachable = true; });   // once, from the layer that owns the state
#include <functional>

namespace Engine {

// Functions other layers register once to clear their own state on every engine reset.
void AddResetHandler(std::function<void()> handler);
// Destroys everything and resets the engine, then runs every reset handler in the order added.
void ResetEngine();

}  // namespace Engine
