#pragma once
// Draws the mesh renderers (engine/scene) onto a device, camera by camera in order of depth,
// each clipped to its camera's viewport and drawn before the canvases, which all lie over them.
// Within a camera: by sorting layer, then order, then the farther first. A renderer's layer is
// left out beyond the camera's cull distance for that layer (the far plane when 0). Colours are
// vertex colour x material colour x the main texture (moved by its "_MainTex" offset);
// "Unlit/Sprite/Opaque" drops every alpha. Private to engine/render; Renderer::RenderFrame calls
// it.
#include <cstdint>

#include "engine/render/render_device.h"

namespace Engine {

void DrawMeshes(RenderDevice& device);
// What the meshes, their materials and the cameras are made of, folded into one number; 0, at no
// cost, while no mesh renderer is active.
uint64_t MeshesPrint();

}  // namespace Engine
