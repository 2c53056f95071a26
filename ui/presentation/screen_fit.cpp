/*
 * Fits the game area to the screen in design units, showing bars where the screen's shape passes a
 * limit. Update() retries Check() until the first fit; after that, size changes lead to Resize(),
 * which works out the scale, bars and game area, then the safe area clipped to it, then the
 * FullScreen panels. Each step reads what the one before has set, so the order matters.
 */
#include "ui/presentation/screen_fit.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "ui/presentation/full_screen.h"

ENGINE_REGISTER(UI::ScreenFit, "ScreenFit", Engine::Behaviour) {
  t.Field("Canvas", &UI::ScreenFit::Canvas);
  t.Field("Tall", &UI::ScreenFit::Tall);
  t.Field("Wide", &UI::ScreenFit::Wide);
  t.Field("BottomMargin", &UI::ScreenFit::BottomMargin);
  t.Field("GameArea", &UI::ScreenFit::GameArea);
  t.Field("SafeArea", &UI::ScreenFit::SafeArea);
  t.Field("LeftEdge", &UI::ScreenFit::LeftEdge);
  t.Field("RightEdge", &UI::ScreenFit::RightEdge);
  t.Field("TopEdge", &UI::ScreenFit::TopEdge);
  t.Field("BottomEdge", &UI::ScreenFit::BottomEdge);
}

namespace UI {
namespace {

using Engine::Rect;
using Engine::RectTransform;
using Engine::Vector2;

Engine::Ref<ScreenFit>& Instance() {
  static Engine::Ref<ScreenFit> ins;
  return ins;
}

// The shortest text that reads back as the same float: 1080, 1169.28.
std::string Number(float v) {
  char buf[32];
  auto end = std::to_chars(buf, buf + sizeof buf, v).ptr;
  return std::string(buf, end);
}

std::string Text(Rect r) {
  char buf[128];
  std::snprintf(buf, sizeof buf, "(x:%.2f, y:%.2f, width:%.2f, height:%.2f)", r.x, r.y, r.width, r.height);
  return buf;
}

void SetSize(RectTransform& rt, Vector2 size) {
  rt.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, size.x);
  rt.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, size.y);
}

void ShowBar(const Engine::Ref<RectTransform>& bar, RectTransform::Axis axis, float size) {
  bar->SetSizeWithCurrentAnchors(axis, size);
  bar->gameObject()->SetActive(true);
}

}  // namespace

ScreenFit* ScreenFit::Ins() { return Instance().get(); }

Vector2 ScreenFit::GetMainGameViewSize() {
  return {float(Engine::Screen::width()), float(Engine::Screen::height())};
}

void ScreenFit::Awake() { Instance() = this; }

// Clears the shared reference only if it still names this object, so destroying an older instance
// does not drop a newer one.
void ScreenFit::OnDestroy() {
  if (Instance().get() == this) Instance() = nullptr;
}

// Leaves the check to the next Update(), so a component enabled again refits if the screen has
// changed meanwhile.
void ScreenFit::OnEnable() { dimensionCheckDue_ = true; }

void ScreenFit::Update() {
  if (!fited && Check()) {
    Resize();
    fited = true;
  }
  if (dimensionCheckDue_) {
    dimensionCheckDue_ = false;
    OnRectTransformDimensionsChange();
  }
}

void ScreenFit::OnRectTransformDimensionsChange() {
  if (fited) Resize();
}

bool ScreenFit::Check() {
  if (!Canvas || !Canvas->GetComponent<Engine::CanvasScaler>() || !GameArea || !LeftEdge || !RightEdge || !TopEdge ||
      !BottomEdge)
    return false;
  // Heights over widths: the defaults give about 2.165 for Tall and 1.333 for Wide, which is in
  // order.
  if (Tall.y / Tall.x < Wide.y / Wide.x) {
    Engine::Debug::LogError("ScreenFit: Tall rate < Wide rate!");
    return false;
  }
  // A NaN width means the safe area is not measured yet, so Update() tries again next frame.
  return !std::isnan(Engine::Screen::safeArea().width);
}

void ScreenFit::Resize() {
  const Vector2 size = GetMainGameViewSize();
  // Must come before the bars are hidden: a repeated size would otherwise take them away or redo
  // the whole fit.
  if (size == lastSize) return;
  lastSize = size;
  Engine::Debug::Log("ScreenFit: " + Number(size.x) + " x " + Number(size.y));
  // All bars go off first, because the branches below only switch on the pair they need.
  for (auto* bar : {&LeftEdge, &RightEdge, &TopEdge, &BottomEdge})
    if (*bar) (*bar)->gameObject()->SetActive(false);
  if (!Canvas || !GameArea) return;
  auto* scaler = Canvas->GetComponent<Engine::CanvasScaler>();
  if (!scaler) return;

  const Vector2 design = scaler->referenceResolution;
  const float W = design.x, H = design.y, w = size.x, h = size.y;
  float scale;
  // Taller than the design: the width is kept and `scale` is design units per pixel. With a 1080 x
  // 1920 design, a 1080 x 2400 screen has scale 1 and a limit of 2338.56 units, so each bar is
  // 30.72 rounded up to 31.
  if (H / W < h / w) {
    scale = W / w;
    const float tall = Tall.y / Tall.x;
    if (h / w >= tall) {
      const float bar = std::ceil(((h * scale) - tall * W) * 0.5f);
      ShowBar(TopEdge, RectTransform::Axis::Vertical, bar);
      ShowBar(BottomEdge, RectTransform::Axis::Vertical, bar);
      SetSize(*GameArea, {W, tall * W});
    } else {
      SetSize(*GameArea, {W, h * scale});
    }
  } else {
    scale = H / h;
    const float r = Wide.y / Wide.x;
    // Strict, unlike the tall limit, so a screen of exactly 3 x 4 gets no bars. For 1920 x 1080
    // the width is 3413.33 units, the game area 1440, and each side bar 986.67 rounded up to 987.
    if (h / w < r) {
      const float bar = std::ceil(((w * scale) - H / r) * 0.5f);
      ShowBar(LeftEdge, RectTransform::Axis::Horizontal, bar);
      ShowBar(RightEdge, RectTransform::Axis::Horizontal, bar);
      SetSize(*GameArea, {H / r, H});
    } else {
      SetSize(*GameArea, {w * scale, H});
    }
  }
  if (SafeArea) PlaceSafeArea(scale, design);
  FullScreen::PlaceAll();
}

void ScreenFit::PlaceSafeArea(float scale, Vector2 design) {
  const float W = design.x, H = design.y;
  const Rect game = GameArea->rect();
  Rect rect = GetSafeAreaRect(scale, game);
  // A safe area that misses the game area would leave the panel scale 0 and a size of 0 / 0,
  // and every FullScreen side that follows it collapsed: the game area stands in for it.
  if (!(rect.width > 0 && rect.height > 0)) rect = game;
  SafeArea->SetAnchoredPosition(rect.center());
  if (rect.width >= W && rect.height >= H) {
    SafeArea->SetLocalScale(Engine::Vector3::one());
    SetSize(*SafeArea, rect.size());
    return;
  }
  // The smaller ratio becomes the scale, and the size is divided by it so the panel still covers
  // the same area. For 1000 x 2000 units and a 1080 x 1920 design, the scale is 0.926 and the size
  // 1080 x 2160.
  const float sx = rect.width / W, sy = rect.height / H;
  if (sx < sy) {
    SafeArea->SetLocalScale({sx, sx, 1});
    SetSize(*SafeArea, {W, rect.height / sx});
  } else {
    SafeArea->SetLocalScale({sy, sy, 1});
    SetSize(*SafeArea, {rect.width / sy, H});
  }
}

Rect ScreenFit::GetSafeAreaRect(float scale, Rect gameRect) {
  Rect area = Engine::Screen::safeArea();
  Engine::Debug::Log("SafeArea: " + Text(area));
  // Moves the bottom edge to the screen's while the top edge stays: y 100 and height 2150 become y
  // 0 and height 2250.
  if (!BottomMargin && area.y > 0) {
    area.height += area.y;
    area.y = 0;
  }
  const Vector2 screen = GetMainGameViewSize();
  // Screen pixels count from the bottom-left corner, while the game area's rect is centred, so
  // half the screen is taken off before scaling.
  const Vector2 position = (area.position() - screen / 2) * scale;
  const Vector2 extent = area.size() * scale;
  const Rect r(position.x, position.y, extent.x, extent.y);
  // Rects that only touch at an edge do not count as overlapping.
  const bool overlaps = r.xMax() > gameRect.xMin() && r.xMin() < gameRect.xMax() && r.yMax() > gameRect.yMin() &&
                        r.yMin() < gameRect.yMax();
  if (!overlaps) return {};
  const float x0 = std::max(r.xMin(), gameRect.xMin()), y0 = std::max(r.yMin(), gameRect.yMin());
  const float x1 = std::min(r.xMax(), gameRect.xMax()), y1 = std::min(r.yMax(), gameRect.yMax());
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace UI
