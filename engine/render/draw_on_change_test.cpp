// Frames draw only where the picture changed, and what an opaque full-screen picture covers
// is left out; the pixels stay those of a full redraw.
#include <gtest/gtest.h>

#include <functional>

#include "engine/assets/resources.h"
#include "engine/core/engine.h"
#include "engine/core/test_world.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "engine/ui/text.h"

namespace Engine {
namespace {

// With anchors and pivot at (0, 0), position and size are plain units from the parent's lower-left
// corner, so the expected pixels can be read off the numbers. A null parent makes a root object.
RectTransform* Box(const char* name, Transform* parent, Vector2 pos, Vector2 size) {
  GameObject* go = GameObject::Create(name);
  auto* rt = go->AddComponent<RectTransform>();
  if (parent) rt->SetParent(parent, false);
  rt->SetAnchorMin({0, 0});
  rt->SetAnchorMax({0, 0});
  rt->SetPivot({0, 0});
  rt->SetAnchoredPosition(pos);
  rt->SetSizeDelta(size);
  return rt;
}

// 60 x 40: a grey background, a square and a cell picture, a label, and a second canvas sorted above.
class DrawOnChange : public ::testing::Test {
 public:
  // The device matches the screen resolution, and the closing step draws the first frame, so each
  // test starts from a picture already on the device.
  DrawOnChange() {
    Screen::SetResolution(60, 40);
    Renderer::SetDevice(CreateOffscreenDevice(60, 40));
    canvas_ = Box("Canvas", nullptr, {0, 0}, {60, 40});
    canvas_->gameObject()->AddComponent<Canvas>();
    background_ = Image(canvas_, {0, 0}, {60, 40}, {0.5f, 0.5f, 0.5f, 1});
    left_ = Image(canvas_, {4, 4}, {10, 10}, Color::red());
    right_ = Image(canvas_, {40, 20}, {10, 10}, Color::green());
    right_->sprite = Resources::Load<Sprite>("Sprites/gezi");  // a fill needs a sprite
    label_ = Box("Label", canvas_, {4, 24}, {30, 14})->gameObject()->AddComponent<Text>();
    label_->font = Resources::Load<Font>("Fonts/Other");
    label_->fontSize = 10;
    label_->text = "12";
    RectTransform* top = Box("Top", nullptr, {0, 0}, {60, 40});
    auto* c = top->gameObject()->AddComponent<Canvas>();
    c->overrideSorting = true;
    c->sortingOrder = 1;
    topCanvas_ = c;
    topSquare_ = Image(top, {20, 4}, {8, 8}, Color{0, 0, 1, 1});
    // Present from the first frame, so that the "alphaOfAGroup" case changes one field of a group
    // and adds no component.
    groupOnLeft_ = left_->gameObject()->AddComponent<CanvasGroup>();
    world_.Step();
  }
  ::Engine::Image* Image(Transform* parent, Vector2 pos, Vector2 size, Color c) {
    // Inside this class the method's name hides the type, hence ::Engine::Image.
    auto* img = Box("Image", parent, pos, size)->gameObject()->AddComponent<::Engine::Image>();
    img->color = c;
    return img;
  }
  // Every pixel the same as a device that draws the whole scene afresh.
  void ExpectSameAsFullRedraw(const std::string& what) {
    // The pixels are copied out first because the new device set below replaces the one that holds
    // them.
    std::vector<Color32> partial;
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 60; ++x) partial.push_back(Renderer::device().ReadPixel(x, y));
    Renderer::SetDevice(CreateOffscreenDevice(60, 40));
    Renderer::RenderFrame();
    int differing = 0;
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 60; ++x) {
        // Rows were pushed one after another, so pixel (5, 2) is entry 2 * 60 + 5 = 125.
        Color32 a = partial[size_t(y * 60 + x)], b = Renderer::device().ReadPixel(x, y);
        // Adds 1 for a pixel that differs in red, green or blue. Counting gives one failure with a
        // total instead of up to 2400 messages.
        differing += a.r != b.r || a.g != b.g || a.b != b.b;
      }
    EXPECT_EQ(differing, 0) << what;
  }

  TestWorld world_;
  RectTransform* canvas_ = nullptr;
  ::Engine::Image *background_ = nullptr, *left_ = nullptr, *right_ = nullptr, *topSquare_ = nullptr;
  Text* label_ = nullptr;
  Canvas* topCanvas_ = nullptr;
  CanvasGroup* groupOnLeft_ = nullptr;
};

// The counter is compared with a value read at the start, as the constructor's step has already
// drawn.
TEST_F(DrawOnChange, AFrameWithoutChangesDrawsNothing) {
  int64_t drawn = Renderer::drawnFrames();
  world_.Step(5);
  EXPECT_EQ(Renderer::drawnFrames(), drawn);
}

using Change = std::pair<const char*, void (*)(DrawOnChange&)>;
// The changes are plain functions outside the class that take the fixture by reference, which is
// why its members are public.
class EachChange : public DrawOnChange, public ::testing::WithParamInterface<Change> {};

// Of the three steps the first has to draw the change and the other two have to find nothing new,
// so the count rises by exactly one.
TEST_P(EachChange, DrawsOnceAndMatchesAFullRedraw) {
  int64_t drawn = Renderer::drawnFrames();
  GetParam().second(*this);
  world_.Step(3);
  EXPECT_EQ(Renderer::drawnFrames(), drawn + 1);
  // Has to follow the count check, because the comparison renders a frame of its own.
  ExpectSameAsFullRedraw(GetParam().first);
}

// The names end up in the test names, so they must be unique and hold only letters, digits and
// underscores.
const Change kChanges[] = {
    {"colour", [](DrawOnChange& t) { t.left_->color = Color::white(); }},
    {"position", [](DrawOnChange& t) { t.right_->rectTransform()->SetAnchoredPosition({30, 2}); }},
    {"size", [](DrawOnChange& t) { t.left_->rectTransform()->SetSizeDelta({20, 3}); }},
    {"active", [](DrawOnChange& t) { t.right_->gameObject()->SetActive(false); }},
    {"text", [](DrawOnChange& t) { t.label_->text = "13"; }},
    {"group", [](DrawOnChange& t) { t.left_->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.3f; }},
    {"sorting", [](DrawOnChange& t) { t.topCanvas_->sortingOrder = -1; }},
    {"fill",
     [](DrawOnChange& t) {
       // Three fields change before the next step, yet they must add up to a single drawn frame.
       t.right_->type = ::Engine::Image::Type::Filled;
       t.right_->fillMethod = ::Engine::Image::FillMethod::Radial360;
       t.right_->SetFillAmount(0.4f);
     }},
    {"sprite", [](DrawOnChange& t) { t.right_->overrideSprite = Resources::Load<Sprite>("Sprites/3"); }},
    {"tint", [](DrawOnChange& t) { t.left_->SetTint({0, 0, 0, 1}); }},
    {"order", [](DrawOnChange& t) { t.left_->transform()->SetAsFirstSibling(); }},
    {"disabled", [](DrawOnChange& t) { t.left_->SetEnabled(false); }},
    {"fontSize", [](DrawOnChange& t) { t.label_->fontSize = 14; }},
    {"alphaOfAGroup",
     [](DrawOnChange& t) {
       // No field of the image itself changes here; the difference comes only through the group
       // above its colour.
       t.groupOnLeft_->alpha = 0.2f;
     }},
    {"twoPlaces",
     [](DrawOnChange& t) {
       // Even with a pixel of margin, the square at x 4..14 and the one at 20..28 do not touch, so
       // one frame has to repaint two separate areas.
       t.left_->color = Color::black();
       t.topSquare_->color = Color::white();
     }},
};
INSTANTIATE_TEST_SUITE_P(Kinds, EachChange, ::testing::ValuesIn(kChanges),
                         [](const auto& info) { return std::string(info.param.first); });

// The cover is the last child of the upper canvas, opaque and 60 x 40, so everything else is
// dropped from the recorded frame. Turning the square blue beneath it therefore leaves two equal
// frames and the count stands still. At alpha 0.5 the cover no longer hides anything, the lower
// commands return, and the final comparison also proves that the blue set earlier shows through.
TEST_F(DrawOnChange, WhatAnOpaqueFullScreenPictureCoversIsLeftOut) {
  Box("Cover", topCanvas_->transform(), {0, 0}, {60, 40})->gameObject()->AddComponent<::Engine::Image>()->color = Color::white();
  world_.Step();
  int64_t drawn = Renderer::drawnFrames();
  left_->color = Color{0, 0, 1, 1};
  world_.Step();
  EXPECT_EQ(Renderer::drawnFrames(), drawn) << "hidden below the cover";
  topCanvas_->transform()->Find("Cover")->GetComponent<::Engine::Image>()->color = {1, 1, 1, 0.5f};
  world_.Step();
  EXPECT_EQ(Renderer::drawnFrames(), drawn + 1);
  ExpectSameAsFullRedraw("a see-through cover");
}

TEST_F(DrawOnChange, AResizeAndAnAskedRedrawDrawTheWholeScreen) {
  int64_t drawn = Renderer::drawnFrames();
  // Nothing in the scene has changed, so the request alone must account for the extra frame.
  Renderer::RedrawAll();
  world_.Step();
  EXPECT_EQ(Renderer::drawnFrames(), drawn + 1);
  // The step after this has to bring the device to the new size and draw once more, which makes
  // two frames since the start.
  Screen::SetResolution(80, 50);
  world_.Step();
  EXPECT_EQ(Renderer::device().width(), 80);
  EXPECT_EQ(Renderer::drawnFrames(), drawn + 2);
  ExpectSameAsFullRedraw("a new surface after the resize");
}

}  // namespace
}  // namespace Engine
