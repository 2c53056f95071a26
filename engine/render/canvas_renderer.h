#pragma once
// Draws what the canvases hold (CollectCanvasBatches) onto a device: images (simple, sliced,
// filled), raw images and texts, with the canvas groups' alpha, the masks' clipping and the
// grey shader; mesh modifiers on a graphic reshape its triangles first. Private to
// engine/render; Renderer::RenderFrame calls it.
#include "engine/render/render_device.h"

namespace Engine {

// True when something drawn hangs on more than the watched fields (a mesh modifier's own state),
// so the next frame must look again.
bool DrawCanvases(RenderDevice& device);

class Text;

// Lays out a text as the renderer draws it, at `pxPerUnit` pixels per canvas unit in a box of
// pixels. Empty when the text has no font.
TextLayoutResult LayoutTextComponent(const Text& text, float pxPerUnit, float boxWidth, float boxHeight,
                                     TextShaper& shaper);
// The text's size in canvas units, on lines broken at `wrapWidth` (unbroken when <= 0).
Vector2 MeasureText(const Text& text, float wrapWidth, TextShaper& shaper);

}  // namespace Engine
