/*
 * Draws the canvas graphics: it walks the collected batches in order, turns images into meshes and
 * texts into laid-out runs, and hands both to the render device. Geometry is built in each
 * graphic's local space and converted to device pixels only when it is submitted. World matrices
 * are shared within one call, while text layouts are kept across frames and dropped once unused.
 * Mesh modifiers get their turn between building and submitting, and the return value tells the
 * caller whether any ran.
 */
#include "engine/render/canvas_renderer.h"

#include <cmath>
#include <map>
#include <unordered_map>

#include "engine/core/time.h"
#include "engine/core/game_object.h"
#include "engine/core/guard.h"
#include "engine/render/mesh_modifier.h"
#include "engine/render/ui_mesh.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_batches.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace Engine {
namespace {

// World space is screen pixels with y up; devices count y down.
struct ToScreen {
  Matrix4x4 world;
  float height;
  // With a device height of 1080, a world y of 1000 lands at 80.
  Vector2 Point(float x, float y) const {
    Vector3 w = world.MultiplyPoint({x, y, 0});
    return {w.x, height - w.y};
  }
  // A direction has no position, so the height plays no part and only the sign of y changes.
  Vector2 Vector(float x, float y) const {
    Vector3 w = world.MultiplyVector({x, y, 0});
    return {w.x, -w.y};
  }
};

std::optional<ClipRect> ClipOf(const CanvasDrawItem& it, float height) {
  if (!it.clipped) return std::nullopt;
  int x0 = int(std::floor(it.clip.xMin())), x1 = int(std::ceil(it.clip.xMax()));
  // The flip swaps the edges: yMax gives the top and yMin the bottom.
  int top = int(std::floor(height - it.clip.yMax())), bottom = int(std::ceil(height - it.clip.yMin()));
  return ClipRect{x0, top, x1 - x0, bottom - top};
}

bool IsGrey(const Graphic& g) { return g.material && g.material->shaderName() == "UI/Default-Grey"; }

void Submit(RenderDevice& d, const UIMesh& mesh, const ToScreen& to, const Texture* texture, bool grey,
            const std::optional<ClipRect>& clip) {
  if (mesh.indices.empty()) return;
  std::vector<ScreenVertex> vs;
  vs.reserve(mesh.vertices.size());
  // The v coordinate is flipped along with y, so 0.25 becomes 0.75.
  for (const UIVertex& v : mesh.vertices) vs.push_back({to.Point(v.position.x, v.position.y), v.color, {v.uv.x, 1 - v.uv.y}});
  d.DrawTriangles(texture, grey ? Shading::Grey : Shading::Normal, vs, mesh.indices, clip);
}

// The part of the rect a sprite keeps when its shape is preserved, placed by the pivot.
Rect PreserveAspect(Rect r, Vector2 size, Vector2 pivot) {
  // No ratio can be formed from an empty side, so the rect is left whole.
  if (size.x <= 0 || size.y <= 0 || r.width <= 0 || r.height <= 0) return r;
  float spriteRatio = size.x / size.y, rectRatio = r.width / r.height;
  // A 200 by 100 sprite in a 100 by 100 rect compares 2 with 1: the width stays and the height
  // becomes 50. With pivot.y at 0.5, half of the spare 50 goes below, moving y up by 25.
  if (spriteRatio > rectRatio) {
    float h = r.width / spriteRatio;
    r.y += (r.height - h) * pivot.y;
    r.height = h;
  } else {
    float w = r.height * spriteRatio;
    r.x += (r.width - w) * pivot.x;
    r.width = w;
  }
  return r;
}

void BuildImage(UIMesh& m, const Image& img, const CanvasDrawItem& it, Rect r, Vector2 pivot) {
  Color c = it.color();
  const auto& sprite = img.activeSprite();
  // Without a texture the image is a plain quad in the item's colour; DrawItem passes a null
  // texture for it.
  if (!sprite || !sprite->texture()) {
    AddSimple(m, r, {0, 0, 1, 1}, c);
    return;
  }
  Vector2 texSize{float(sprite->texture()->width()), float(sprite->texture()->height())};
  Rect uv = UVRectOf(sprite->rect(), texSize);
  Vector4 border = sprite->border();
  switch (img.type) {
    case Image::Type::Sliced:
      // With no border there is nothing to slice, so the image becomes one stretched quad.
      if (border.x + border.y + border.z + border.w > 0) {
        // Borders are pixels of the sprite; the canvas counts reference pixels per unit.
        float k = (it.canvas ? it.canvas->referencePixelsPerUnit() : 100) / sprite->pixelsPerUnit();
        // With 100 reference pixels per unit and a sprite of 200 pixels per unit, k is 0.5.
        AddSliced(m, r, sprite->rect(), texSize, border, c, img.fillCenter, k);
        return;
      }
      AddSimple(m, r, uv, c);
      return;
    case Image::Type::Filled:
      switch (img.fillMethod) {
        case Image::FillMethod::Horizontal: AddHorizontalFill(m, r, uv, c, img.fillOrigin, img.fillAmount()); return;
        case Image::FillMethod::Vertical: AddVerticalFill(m, r, uv, c, img.fillOrigin, img.fillAmount()); return;
        case Image::FillMethod::Radial90:
          AddRadialFill(m, r, uv, c, RadialKind::Radial90, img.fillOrigin, img.fillAmount(), img.fillClockwise);
          return;
        case Image::FillMethod::Radial180:
          AddRadialFill(m, r, uv, c, RadialKind::Radial180, img.fillOrigin, img.fillAmount(), img.fillClockwise);
          return;
        case Image::FillMethod::Radial360:
          AddRadialFill(m, r, uv, c, RadialKind::Radial360, img.fillOrigin, img.fillAmount(), img.fillClockwise);
          return;
      }
      // Reached only by a fill method without a case above. The mesh then stays empty, and Submit
      // skips it unless a modifier adds to it.
      return;
    case Image::Type::Simple:
      // Only simple images honour preserveAspect; sliced and filled ones take the whole rect.
      AddSimple(m, img.preserveAspect ? PreserveAspect(r, sprite->rect().size(), pivot) : r, uv, c);
      return;
  }
}

TextLayoutSettings SettingsOf(const Text& t, float pxPerUnit) {
  TextLayoutSettings s;
  s.fontSize = float(t.fontSize) * pxPerUnit;
  // The alignment is read as rows of three: 5 gives hAlign 2 and vAlign 1, so the order of the
  // enum's values matters here.
  int a = int(t.alignment);
  s.hAlign = a % 3;
  s.vAlign = a / 3;
  s.wrap = t.horizontalOverflow == HorizontalWrapMode::Wrap;
  s.truncate = t.verticalOverflow == VerticalWrapMode::Truncate;
  s.lineSpacing = t.lineSpacing;
  s.richText = t.supportRichText;
  // The font size above is already scaled, so tags get the same factor to match it.
  s.tagScale = pxPerUnit;
  return s;
}

// Texts are laid out again only when something that shapes them changed.
struct CachedLayout {
  // The fields up to rich form the key. A new setting read by SettingsOf must be added here and to
  // the comparison in CachedTextLayout, or a change to it would leave the old layout on screen.
  std::string text;
  std::shared_ptr<Font> font;  // held, so a new font never takes a freed one's address
  int fontSize = 0;
  float px = 0, width = 0, height = 0, lineSpacing = 0;
  int alignment = 0, wrap = 0, truncate = 0, rich = 0;
  int64_t usedFrame = 0;
  TextLayoutResult result;
};

// Keyed by instance ID. A std::map keeps references to its entries valid while others are added.
std::map<int64_t, CachedLayout>& LayoutCache() {
  static std::map<int64_t, CachedLayout> cache;
  return cache;
}

const TextLayoutResult& CachedTextLayout(const Text& t, float px, float w, float h, TextShaper& shaper) {
  // A text seen for the first time gets an empty entry here. Its null font can't match, because
  // DrawText has already turned away texts without one, so the first lookup lays the text out.
  CachedLayout& c = LayoutCache()[t.GetInstanceID()];
  c.usedFrame = Time::frameCount();
  // Sizes are compared exactly, so a text whose scale changes every frame is laid out every frame.
  bool same = c.text == t.text && c.font == t.font && c.fontSize == t.fontSize && c.px == px && c.width == w &&
              c.height == h && c.lineSpacing == t.lineSpacing && c.alignment == int(t.alignment) &&
              c.wrap == int(t.horizontalOverflow) && c.truncate == int(t.verticalOverflow) &&
              c.rich == int(t.supportRichText);
  if (!same) {
    // Values follow the declaration order of CachedLayout's fields. The whole entry is replaced,
    // so usedFrame has to be carried over.
    c = CachedLayout{t.text, t.font, t.fontSize, px, w, h, t.lineSpacing, int(t.alignment),
                     int(t.horizontalOverflow), int(t.verticalOverflow), int(t.supportRichText), c.usedFrame,
                     LayoutTextComponent(t, px, w, h, shaper)};
  }
  return c.result;
}

void TrimLayoutCache() {
  int64_t now = Time::frameCount();
  // An entry last used in frame 100 survives frame 160 and goes in 161. This also clears out texts
  // that no longer exist.
  std::erase_if(LayoutCache(), [now](const auto& e) { return now - e.second.usedFrame > 60; });
}

void DrawText(RenderDevice& d, const Text& t, const CanvasDrawItem& it, const ToScreen& to, Rect r,
              const std::optional<ClipRect>& clip) {
  TextShaper* shaper = d.shaper();
  if (!t.font || t.text.empty() || !shaper) return;
  // Text is drawn at the pixel size it has on screen, so it stays sharp at any canvas scale.
  Vector2 xAxis = to.Vector(1, 0);
  // The length on screen of one local unit along x: at a scale of 1.5, font size 20 is laid out at
  // 30 pixels.
  float px = xAxis.magnitude();
  // A text squeezed flat on either axis shows nothing, and a px near zero would blow up the
  // divisions below.
  if (px <= 1e-4f || to.Vector(0, 1).magnitude() <= 1e-4f) return;
  const TextLayoutResult& layout = CachedTextLayout(t, px, r.width * px, r.height * px, *shaper);
  // The box starts at the upper left corner, and one layout pixel steps 1/px local units right or
  // down. Rotation is carried by these two vectors, and so is a y scale that differs from x, since
  // px measures x alone.
  BoxToScreen box{to.Point(r.xMin(), r.yMax()), to.Vector(1 / px, 0), to.Vector(0, -1 / px)};
  Color c = it.color();
  for (const TextRun& run : layout.runs) d.DrawTextRun(*t.font, run, box, c, clip);
}

// World matrices of one frame: siblings share their parents' instead of each walking up.
class WorldMatrices {
 public:
  // The parent's matrix multiplies from the left. Known entries are not refreshed when a transform
  // moves, so DrawCanvases makes a new object for each call.
  const Matrix4x4& Of(const Transform* t) {
    auto [it, added] = known_.try_emplace(t);
    if (added) {
      Matrix4x4 local = Matrix4x4::TRS(t->localPosition(), t->localRotation(), t->localScale());
      it->second = t->parent() ? Of(t->parent()) * local : local;
    }
    return it->second;
  }

 private:
  std::unordered_map<const Transform*, Matrix4x4> known_;
};

// True when a mesh modifier reshaped the graphic.
bool DrawItem(RenderDevice& d, const CanvasDrawItem& it, float height, WorldMatrices& world) {
  // The batch holds only graphics with a RectTransform.
  auto* rt = static_cast<RectTransform*>(it.graphic->transform());
  ToScreen to{world.Of(rt), height};
  Rect r = rt->rect();
  auto clip = ClipOf(it, height);
  UIMesh mesh;
  const Texture* texture = nullptr;
  // Images first: most graphics are.
  if (auto* img = dynamic_cast<const Image*>(it.graphic)) {
    BuildImage(mesh, *img, it, r, rt->pivot());
    if (img->activeSprite()) texture = img->activeSprite()->texture().get();
  } else if (auto* text = dynamic_cast<const Text*>(it.graphic)) {
    DrawText(d, *text, it, to, r, clip);
    // Text goes out as runs and has no mesh to reshape, so modifiers on it are not called.
    return false;
  } else if (auto* raw = dynamic_cast<const RawImage*>(it.graphic)) {
    AddSimple(mesh, r, raw->uvRect, it.color());
    texture = raw->texture.get();
  }
  bool modified = false;
  // While no modifier is live, the component lookup on every graphic is skipped.
  if (MeshModifier::live() > 0) {
    for (MeshModifier* m : it.graphic->gameObject()->GetComponents<MeshModifier>()) {
      auto* b = dynamic_cast<Behaviour*>(m);
      // A modifier that is no Behaviour has no enabled flag and runs regardless. The comma keeps
      // modified = true under the same if, so it is set for each modifier called, whatever that
      // one changed.
      if (!b || b->enabled()) Guard("ModifyMesh", [&] { m->ModifyMesh(mesh); }), modified = true;
    }
  }
  // A graphic of any other kind arrives with an empty mesh and draws only what a modifier added.
  Submit(d, mesh, to, texture, IsGrey(*it.graphic), clip);
  return modified;
}

}  // namespace

TextLayoutResult LayoutTextComponent(const Text& t, float pxPerUnit, float boxWidth, float boxHeight,
                                     TextShaper& shaper) {
  if (!t.font) return {};
  return LayoutText(t.text, *t.font, SettingsOf(t, pxPerUnit), boxWidth, boxHeight, shaper);
}

// Measures in local units, at a scale of 1. The component's own overflow settings are overridden:
// a wrapWidth of 0 or less turns wrapping off, and truncation is off because the box height passed
// is 0.
Vector2 MeasureText(const Text& t, float wrapWidth, TextShaper& shaper) {
  if (!t.font) return {};
  TextLayoutSettings s = SettingsOf(t, 1);
  s.wrap = wrapWidth > 0;
  s.truncate = false;
  TextLayoutResult r = LayoutText(t.text, *t.font, s, wrapWidth, 0, shaper);
  return {r.width, r.height};
}

bool DrawCanvases(RenderDevice& device) {
  float height = float(device.height());
  WorldMatrices world;
  bool modified = false;
  // The |= does not short-circuit, so items are still drawn after one has reported a modifier.
  for (const CanvasBatch& b : CollectCanvasBatches())
    for (const CanvasDrawItem& it : b.items) modified |= DrawItem(device, it, height, world);
  // Trimming comes after drawing, when the texts just drawn already carry this frame's number.
  TrimLayoutCache();
  return modified;
}

}  // namespace Engine
