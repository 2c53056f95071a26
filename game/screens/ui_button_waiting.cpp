/*
 * Registers a component that adds no fields or methods to Behaviour.
 */
#include "game/screens/ui_button_waiting.h"

#include "engine/core/registry.h"

ENGINE_REGISTER(UIButtonWaiting, "UIButtonWaiting", Engine::Behaviour) {}
