#pragma once
// The SDL back end of the renderer. Private to engine/render and app/: SDL types appear here.
//   auto d = Sdl::CreateWindowDevice(window);     // draws into a window, presented each frame
//   auto d = CreateOffscreenDevice(540, 960);      // software surface, for screenshots and tests
#include <SDL.h>

#include <memory>

#include "engine/render/render_device.h"

namespace Engine::Sdl {

// Null (with an error log) when the window has no usable renderer.
std::unique_ptr<RenderDevice> CreateWindowDevice(SDL_Window* window);

}  // namespace Engine::Sdl
