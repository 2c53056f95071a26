/*
 * Records draw calls as commands whose vertices and indices sit in two shared arrays, then
 * compares two recordings to find the pixels that differ. Each command gets its bounds when
 * recorded, cut to its clip and the screen, and one with no visible pixel is never stored, so the
 * later steps can rely on non-empty bounds. Dropping covered commands shifts positions in the
 * list, so it has to come before the comparison, which pairs commands by position. Replaying an
 * area then sends every command that overlaps it to a real device in recorded order, through
 * texture and font pointers that must still be alive.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace Engine {
namespace {

// More separate areas than this are drawn as the one rectangle around them.
constexpr size_t kMaxAreas = 8;

bool Empty(const ClipRect& r) { return r.width <= 0 || r.height <= 0; }

ClipRect Intersect(const ClipRect& a, const ClipRect& b) {
  int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  int x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
  // Clamped so that rectangles apart give an empty one: x 0..4 and 10..14 yield x0 = 10, x1 = 4
  // and width 0, not -6.
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// The box around both, which may hold pixels of neither. An empty input would still stretch it by
// its position, so callers pass only non-empty ones.
ClipRect Union(const ClipRect& a, const ClipRect& b) {
  int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  int x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
  return {x0, y0, x1 - x0, y1 - y0};
}

// Sharing an edge or a corner counts: x 0..4 and 4..8 on the same rows touch and get merged.
bool Touch(const ClipRect& a, const ClipRect& b) {
  return a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height && b.y <= a.y + a.height;
}

// The whole pixels around points, one more on each side for filtering's bleed.
ClipRect Around(float x0, float x1, float y0, float y1) {
  // For x from 3.2 to 7.5, l is 2 and the right edge 9, so the width is 7.
  int l = int(std::floor(x0)) - 1, t = int(std::floor(y0)) - 1;
  return {l, t, int(std::ceil(x1)) + 1 - l, int(std::ceil(y1)) + 1 - t};
}

// Needs at least one point, since the first seeds the minimum and maximum.
ClipRect Around(const Vector2* points, size_t n) {
  float x0 = points[0].x, x1 = x0, y0 = points[0].y, y1 = y0;
  for (size_t i = 1; i < n; ++i) {
    x0 = std::min(x0, points[i].x), x1 = std::max(x1, points[i].x);
    y0 = std::min(y0, points[i].y), y1 = std::max(y1, points[i].y);
  }
  return Around(x0, x1, y0, y1);
}

ClipRect Around(const std::vector<ScreenVertex>& vs) {
  float x0 = vs[0].position.x, x1 = x0, y0 = vs[0].position.y, y1 = y0;
  for (const ScreenVertex& v : vs) {
    x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x);
    y0 = std::min(y0, v.position.y), y1 = std::max(y1, v.position.y);
  }
  return Around(x0, x1, y0, y1);
}

// The result may be empty; both recording methods test for that before they store anything.
ClipRect Bounded(ClipRect r, const std::optional<ClipRect>& clip, const ClipRect& screen) {
  if (clip) r = Intersect(r, *clip);
  return Intersect(r, screen);
}

// Keeps the areas apart from one another, so no pixel is replayed for two of them. With x 0..4 and
// 10..14 in the list, adding 4..10 on the same rows swallows the first, then the second, and
// leaves 0..14. Each merge removes an entry, so the restarts come to an end.
void Add(std::vector<ClipRect>& areas, ClipRect r) {
  if (Empty(r)) return;
  for (auto it = areas.begin(); it != areas.end();) {
    if (Touch(*it, r)) {
      r = Union(*it, r);
      areas.erase(it);
      it = areas.begin();  // the grown rectangle may now touch an earlier one
    } else {
      ++it;
    }
  }
  areas.push_back(r);
}

bool SameRun(const TextRun& a, const TextRun& b) {
  return a.face == b.face && a.px == b.px && a.text == b.text && a.script == b.script && a.rtl == b.rtl &&
         a.x == b.x && a.baseline == b.baseline && a.width == b.width && a.ascent == b.ascent &&
         a.descent == b.descent;
}

bool SameVertex(const ScreenVertex& x, const ScreenVertex& y) {
  return x.position == y.position && x.color == y.color && x.uv == y.uv;
}

}  // namespace

// Textures are compared by id and version, not by pointer, because the older frame's pointer may
// no longer be valid. For the same reason a font pointer only tells text from triangles, and the
// copied face is what gets compared.
bool DrawList::Same(const DrawCommand& a, const DrawList& other, const DrawCommand& b) const {
  if ((a.font != nullptr) != (b.font != nullptr) || a.clip != b.clip || a.bounds != b.bounds) return false;
  if (a.font)
    return a.face == b.face && SameRun(a.run, b.run) && a.box.origin == b.box.origin && a.box.xAxis == b.box.xAxis &&
           a.box.yAxis == b.box.yAxis && a.color == b.color;
  if (a.textureId != b.textureId || a.textureVersion != b.textureVersion || a.shading != b.shading ||
      a.vertexCount != b.vertexCount || a.indexCount != b.indexCount)
    return false;
  // Matching counts were checked above, which std::equal relies on here: it takes the second range
  // to be as long as the first. Indices count from a command's own first vertex, so equal pictures
  // match even when they lie at different places in the two lists' arrays.
  return std::equal(indices_.begin() + a.firstIndex, indices_.begin() + a.firstIndex + a.indexCount,
                    other.indices_.begin() + b.firstIndex) &&
         std::equal(vertices_.begin() + a.firstVertex, vertices_.begin() + a.firstVertex + a.vertexCount,
                    other.vertices_.begin() + b.firstVertex, SameVertex);
}

void DrawList::DrawTriangles(const Texture* texture, Shading shading, const std::vector<ScreenVertex>& vertices,
                             const std::vector<int>& indices, const std::optional<ClipRect>& clip) {
  if (indices.empty() || vertices.empty()) return;
  ClipRect bounds = Bounded(Around(vertices), clip, screen());
  // Leaving before the command is added means that something moving about outside the screen or
  // its clip never makes two frames differ.
  if (Empty(bounds)) return;
  DrawCommand& c = commands_.emplace_back();
  c.texture = texture;
  if (texture) c.textureId = texture->id(), c.textureVersion = texture->version();
  c.shading = shading;
  // The offsets must be read before the inserts below. After one quad of 4 vertices and 6 indices,
  // the next command starts at vertex 4 and index 6, while its indices are stored unshifted, from
  // 0.
  c.firstVertex = uint32_t(vertices_.size()), c.vertexCount = uint32_t(vertices.size());
  c.firstIndex = uint32_t(indices_.size()), c.indexCount = uint32_t(indices.size());
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  indices_.insert(indices_.end(), indices.begin(), indices.end());
  c.clip = clip;
  c.bounds = bounds;
}

void DrawList::DrawTextRun(const Font& font, const TextRun& run, const BoxToScreen& box, Color color,
                           const std::optional<ClipRect>& clip) {
  if (run.face < 0 || run.face >= int(font.faces().size())) return;
  // Glyphs may reach past the run's advance and its line's ascent and descent.
  float pad = float(run.px) * 0.3f + 2;
  // At 10 px the pad is 5, so a run at x = 20 with width 30 is taken to cover 15..55.
  float l = run.x - pad, r = run.x + run.width + pad;
  float t = run.baseline - run.ascent - pad, b = run.baseline + run.descent + pad;
  // All four corners are mapped because the box's axes may be turned, and then two opposite
  // corners would not give its extent.
  Vector2 corners[4] = {box.Map(l, t), box.Map(r, t), box.Map(r, b), box.Map(l, b)};
  ClipRect bounds = Bounded(Around(corners, 4), clip, screen());
  if (Empty(bounds)) return;
  DrawCommand& c = commands_.emplace_back();
  c.font = &font;
  c.face = font.faces()[size_t(run.face)];
  c.run = run;
  c.box = box;
  c.color = color;
  c.clip = clip;
  c.bounds = bounds;
}

// Recognises only an upright quad of 4 vertices and 6 indices. Answering false for another shape
// that does cover costs extra drawing, not a wrong picture.
bool DrawList::CoversScreen(const DrawCommand& c) {
  if (c.font || c.vertexCount != 4 || c.indexCount != 6) return false;
  // A clip larger than the screen is fine, as its intersection with the screen is still the whole
  // screen.
  if (c.clip && Intersect(*c.clip, screen()) != screen()) return false;
  const ScreenVertex* vs = &vertices_[c.firstVertex];
  float x0 = vs[0].position.x, x1 = x0, y0 = vs[0].position.y, y1 = y0;
  for (const ScreenVertex& v : std::span(vs, 4)) {
    if (v.color.a < 1) return false;
    x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x);
    y0 = std::min(y0, v.position.y), y1 = std::max(y1, v.position.y);
  }
  // Upright: every corner sits on the bounding box's corners.
  for (const ScreenVertex& v : std::span(vs, 4))
    if ((v.position.x != x0 && v.position.x != x1) || (v.position.y != y0 && v.position.y != y1)) return false;
  // On a screen 60 wide, a quad from -5 to 70 passes; one from 0.5 to 60 fails, since the first
  // column would show what lies below.
  if (x0 > 0 || y0 > 0 || x1 < float(width()) || y1 < float(height())) return false;
  return !c.texture || IsOpaque(*c.texture);
}

// Walks from the last command down, so the first hit is the topmost cover. With covers at 2 and 6,
// commands 0 to 5 go and 6 becomes the first. The vertex and index arrays stay as they are,
// because the remaining commands hold offsets into them.
void DrawList::DropCovered() {
  for (size_t i = commands_.size(); i-- > 0;) {
    if (CoversScreen(commands_[i])) {
      commands_.erase(commands_.begin(), commands_.begin() + long(i));
      return;
    }
  }
}

std::vector<ClipRect> DrawList::ChangedAreas(const DrawList& before) const {
  if (before.screen() != screen()) return {screen()};
  const auto& a = before.commands_;
  const auto& b = commands_;
  std::vector<ClipRect> areas;
  if (a.size() == b.size()) {
    // Both bounds are added: the old place has to be repainted without the picture, the new one
    // with it.
    for (size_t i = 0; i < a.size(); ++i)
      if (!Same(b[i], before, a[i])) Add(areas, a[i].bounds), Add(areas, b[i].bounds);
  } else {
    // Something appeared or went away: what lies between the common start and end changed.
    size_t head = 0, tail = 0;
    while (head < a.size() && head < b.size() && Same(b[head], before, a[head])) ++head;
    // The tail may not reach into the head, or a command would be matched twice. Going from two
    // identical commands to three, head is 2 and tail stays 0, so just the third counts as
    // changed.
    while (tail < a.size() - head && tail < b.size() - head &&
           Same(b[b.size() - 1 - tail], before, a[a.size() - 1 - tail]))
      ++tail;
    for (size_t i = head; i < a.size() - tail; ++i) Add(areas, a[i].bounds);
    for (size_t i = head; i < b.size() - tail; ++i) Add(areas, b[i].bounds);
  }
  if (areas.size() > kMaxAreas) {
    ClipRect all = areas.front();
    for (const ClipRect& r : areas) all = Union(all, r);
    return {all};
  }
  return areas;
}

// The area is cleared first, so unchanged commands that overlap it are drawn again too, in their
// recorded order.
void DrawList::Replay(RenderDevice& device, Color clear, const ClipRect& area) const {
  device.BeginFrame(clear, area);
  for (const DrawCommand& c : commands_) {
    ClipRect part = Intersect(c.bounds, area);
    if (Empty(part)) continue;
    // Whole inside the area, a command keeps its own clip, so neighbours still share a batch.
    std::optional<ClipRect> clip = part == c.bounds ? c.clip : std::optional<ClipRect>(part);
    if (c.font) device.DrawTextRun(*c.font, c.run, c.box, c.color, clip);
    else {
      // The device takes whole vectors, so each slice is copied into buffers the list keeps;
      // reusing them saves an allocation per command. As they are shared, two replays of one list
      // must not run at the same time.
      replayVertices_.assign(vertices_.begin() + c.firstVertex, vertices_.begin() + c.firstVertex + c.vertexCount);
      replayIndices_.assign(indices_.begin() + c.firstIndex, indices_.begin() + c.firstIndex + c.indexCount);
      device.DrawTriangles(c.texture, c.shading, replayVertices_, replayIndices_, clip);
    }
  }
}

}  // namespace Engine
