#pragma once
// UIButtonWaiting: a marker component of the board templates, without behaviour.
#include "engine/core/component.h"

class UIButtonWaiting : public Engine::Behaviour {};
