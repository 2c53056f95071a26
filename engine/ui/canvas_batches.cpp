/*
 * Walks the tree under each self-sorting canvas and lists the graphics to draw, each with the
 * alpha, raycast flag and clip in force there. Those settings start from the objects above the
 * canvas and are refined on the way down. The result is cached under a key of scene changes and
 * watched fields.
 */
#include "engine/ui/canvas_batches.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/scene_changes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/drawn_fields.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform_utility.h"

namespace Engine {
namespace {

// Passed down the walk by value, so what one branch changes never reaches its siblings.
struct Context {
  Canvas* canvas = nullptr;
  float alpha = 1;
  bool blocks = true;
  bool clipped = false;
  Rect clip;
};

Rect Intersect(Rect a, Rect b) {
  float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
  float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
  // Rects that do not meet get size 0 instead of a negative size.
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

bool Overlaps(Rect a, Rect b) {
  return a.xMin() < b.xMax() && a.xMax() > b.xMin() && a.yMin() < b.yMax() && a.yMax() > b.yMin();
}

// The groups and masks of one object.
void ApplySettings(GameObject* go, Context& c) {
  for (CanvasGroup* g : go->GetComponents<CanvasGroup>()) {
    if (!g->enabled()) continue;
    // An alpha of 0.4 under 0.5 gives 0.2, or 0.4 when the group ignores its parents. Clipping is
    // not reset by that flag.
    c.alpha = g->ignoreParentGroups ? g->alpha : c.alpha * g->alpha;
    c.blocks = g->ignoreParentGroups ? g->blocksRaycasts : c.blocks && g->blocksRaycasts;
  }
  for (RectMask2D* m : go->GetComponents<RectMask2D>()) {
    if (!m->enabled()) continue;
    c.clip = c.clipped ? Intersect(c.clip, m->clipRect()) : m->clipRect();
    c.clipped = true;
  }
}

// Groups and masks above the batch's canvas still count inside it.
Context ContextAbove(Canvas* canvas) {
  std::vector<GameObject*> above;
  for (Transform* t = canvas->transform()->parent(); t; t = t->parent()) above.push_back(t->gameObject());
  Context c;
  // Goes from the root down, because a group that ignores its parents must discard what was
  // gathered before it.
  for (auto it = above.rbegin(); it != above.rend(); ++it) ApplySettings(*it, c);
  return c;
}

void Walk(Transform* t, Context c, CanvasBatch& batch) {
  GameObject* go = t->gameObject();
  if (!go->activeInHierarchy()) return;
  for (Canvas* cv : go->GetComponents<Canvas>()) {
    if (!cv->enabled()) continue;
    // Leaves out the whole subtree; SortedCanvases lists this canvas separately, so walking on
    // would draw it twice.
    if (cv != batch.canvas && cv->overrideSorting) return;  // a batch of its own
    c.canvas = cv;
  }
  ApplySettings(go, c);
  // An object's graphics are added before its children's, so children draw over their parent.
  for (Graphic* g : go->GetComponents<Graphic>()) {
    if (!g->enabled() || !g->rectTransform()) continue;
    if (c.clipped && !Overlaps(RectTransformUtility::WorldBounds(g->rectTransform()), c.clip)) continue;
    batch.items.push_back({g, c.canvas, c.alpha, c.blocks, c.clipped, c.clip});
  }
  for (int i = 0; i < t->childCount(); ++i) Walk(t->GetChild(i), c, batch);
}

}  // namespace

Color CanvasDrawItem::color() const {
  Color c = graphic->drawColor();
  c.a *= alpha;
  return c;
}

std::vector<CanvasBatch> CollectCanvasBatches() {
  // The walk's answer depends only on the tree, the placements and the groups' and canvases'
  // fields: while those stay, the last answer stands (a graphic's own look is read when drawn).
  static std::vector<CanvasBatch> last;
  static std::optional<std::pair<uint64_t, uint64_t>> lastKey;
  std::pair<uint64_t, uint64_t> key{SceneChanges::count(), FieldsPrint(FieldUse::Batching)};
  // On the first call `lastKey` is empty and equals no key, so the walk runs.
  if (lastKey == key) return last;
  std::vector<CanvasBatch> out;
  for (Canvas* canvas : Canvas::SortedCanvases()) {
    CanvasBatch b;
    b.canvas = canvas;
    // ContextAbove stops short of the canvas's own object, whose groups and masks Walk applies;
    // including them in both would multiply its alpha twice.
    Walk(canvas->transform(), ContextAbove(canvas), b);
    out.push_back(std::move(b));
  }
  last = out;
  lastKey = key;
  return out;
}

}  // namespace Engine
