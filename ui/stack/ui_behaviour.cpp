/*
 * Registers the common screen base, with no fields or methods.
 */
#include "ui/stack/ui_behaviour.h"

#include "engine/core/registry.h"

ENGINE_REGISTER(ZyUI::UIBehaviour, "UIBehaviour", Engine::Behaviour) {}
