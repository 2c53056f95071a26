/*
 * Checks rect layout on a 720 by 1280 screen: anchors, pivots, nesting, canvas scaling, resize
 * notices, reparenting, templates and native size. Tests build rects under root() with Child,
 * change them through the public setters and compare world corners, which are screen pixels. The
 * expected numbers follow from the screen centre at (360, 640), where default anchors put a rect.
 */
#include "engine/ui/rect_transform.h"

#include "engine/ui/ui_test_support.h"

namespace Engine {
namespace {

class RectTransformTest : public UITest {
 protected:
  RectTransform* Child(Transform* parent, const char* name = "Child") {
    GameObject* go = GameObject::Create(name);
    auto* rt = go->AddComponent<RectTransform>();
    // Not keeping the world position leaves the layout defaults in force: each child starts
    // centred on its parent at 100 by 100.
    rt->SetParent(parent, false);
    return rt;
  }
  // Built from two opposite corners, so it holds for rects that aren't rotated.
  static Rect World(const RectTransform* rt) {
    Vector3 c[4];
    rt->GetWorldCorners(c);
    return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
  }
};

// World corners pass through matrices, so they are compared with a small tolerance.
void ExpectRect(Rect actual, Rect expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3);
  EXPECT_NEAR(actual.y, expected.y, 1e-3);
  EXPECT_NEAR(actual.width, expected.width, 1e-3);
  EXPECT_NEAR(actual.height, expected.height, 1e-3);
}

TEST_F(RectTransformTest, RootCanvasCoversTheScreen) {
  auto* rt = canvas->rectTransform();
  ExpectRect(World(rt), {0, 0, 720, 1280});
  // Its own rect is relative to the central pivot, hence the start at minus half the size.
  EXPECT_EQ(rt->rect(), Rect(-360, -640, 720, 1280));
}

TEST_F(RectTransformTest, StretchAnchorsWithOffsets) {
  RectTransform* rt = Child(root());
  rt->SetAnchorMin({0, 0});
  rt->SetAnchorMax({1, 1});
  rt->SetOffsetMin({10, 20});
  rt->SetOffsetMax({-30, -40});
  // The margins come off the screen size: 720 - 10 - 30 and 1280 - 20 - 40.
  EXPECT_EQ(rt->rect().size(), Vector2(680, 1220));
  Vector3 c[4];
  rt->GetWorldCorners(c);
  EXPECT_EQ(c[0], Vector3(10, 20, 0));    // bottom-left
  EXPECT_EQ(c[1], Vector3(10, 1240, 0));  // top-left
  EXPECT_EQ(c[2], Vector3(690, 1240, 0)); // top-right
  EXPECT_EQ(c[3], Vector3(690, 20, 0));   // bottom-right
  // The size delta is offsetMax minus offsetMin, and with a central pivot the anchored position is
  // their midpoint: (10 - 30) / 2 and (20 - 40) / 2.
  EXPECT_EQ(rt->sizeDelta(), Vector2(-40, -60));
  EXPECT_EQ(rt->anchoredPosition(), Vector2(-10, -10));
}

TEST_F(RectTransformTest, PivotsAndNesting) {
  RectTransform* parent = Child(root(), "Parent");
  parent->SetAnchorMin({0, 0});
  parent->SetAnchorMax({0, 0});
  parent->SetPivot({1, 1});
  parent->SetAnchoredPosition({300, 400});
  parent->SetSizeDelta({200, 100});
  // The pivot is the top-right corner at (300, 400), so the rect starts one size below and left of
  // it.
  ExpectRect(World(parent), {100, 300, 200, 100});

  RectTransform* child = Child(parent);
  child->SetAnchorMin({0, 0.5f});
  child->SetAnchorMax({1, 0.5f});
  child->SetPivot({0.5f, 0});
  child->SetSizeDelta({-20, 50});
  // The width is 200 - 20, centred in the parent from x = 110. The bottom edge sits on the
  // parent's middle line, 300 + 50.
  ExpectRect(World(child), {110, 350, 180, 50});

  RectTransform* corner = Child(root(), "Corner");
  corner->SetPivot({0, 0});
  corner->SetAnchoredPosition({50, 60});
  corner->SetSizeDelta({100, 200});
  // Default anchors measure from the screen centre: 360 + 50 and 640 + 60.
  ExpectRect(World(corner), {410, 700, 100, 200});
}

TEST_F(RectTransformTest, ScaledCanvas) {
  auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
  scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = {360, 640};
  // The scaler's factor is read after a step; 720 / 360 and 1280 / 640 both give 2.
  world.Step();
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2);
  EXPECT_EQ(canvas->rectTransform()->rect().size(), Vector2(360, 640));
  RectTransform* rt = Child(root());
  rt->SetAnchorMin({1, 1});
  rt->SetAnchorMax({1, 1});
  rt->SetPivot({1, 1});
  rt->SetAnchoredPosition({-10, -10});
  rt->SetSizeDelta({100, 50});
  // The top-right corner is 10 units, so 20 pixels, in from the screen's at (700, 1260), and the
  // size doubles to 200 by 100.
  ExpectRect(World(rt), {500, 1160, 200, 100});
}

TEST_F(RectTransformTest, ScalerMatchesWidthHeightOrABlend) {
  CanvasScaler scaler;
  scaler.uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler.referenceResolution = {1080, 1920};
  struct Case {
    float match;
    Vector2 screen;
    float factor;
  };
  // Match 0 takes the width ratio and 1 the height ratio, 1440 / 1920. The blend is geometric: the
  // square root of 0.6667 * 0.75 is 0.70711, where a plain average would give 0.7083.
  for (Case c : {Case{0, {720, 1280}, 720.0f / 1080}, Case{1, {720, 1440}, 0.75f}, Case{0.5f, {720, 1440}, 0.70711f}}) {
    scaler.matchWidthOrHeight = c.match;
    EXPECT_NEAR(scaler.ComputeScaleFactor(c.screen), c.factor, 1e-4) << c.match;
  }
  scaler.screenMatchMode = CanvasScaler::ScreenMatchMode::Expand;
  // Expand takes the smaller of the two ratios, here the width's.
  EXPECT_NEAR(scaler.ComputeScaleFactor({720, 1440}), 720.0f / 1080, 1e-5);
}

// Logs the dimension changes it hears.
class SizeProbe : public Behaviour {
 public:
  Log* log = nullptr;

 protected:
  void OnRectTransformDimensionsChange() override {
    auto* rt = dynamic_cast<RectTransform*>(transform());
    // Notices wait for the whole layout, so the width read here is already the new one.
    log->push_back(name() + " " + std::to_string(int(rt->rect().width)));
  }
};

TEST_F(RectTransformTest, ScreenResizeReachesStretchedRects) {
  canvas->gameObject()->AddComponent<SizeProbe>()->log = &log;
  RectTransform* stretched = Child(root(), "Stretched");
  stretched->SetAnchorMin({0, 0});
  stretched->SetAnchorMax({1, 1});
  stretched->SetSizeDelta({0, 0});
  stretched->gameObject()->AddComponent<SizeProbe>()->log = &log;
  RectTransform* fixed = Child(stretched, "Fixed");
  fixed->gameObject()->AddComponent<SizeProbe>()->log = &log;
  fixed->SetAnchoredPosition({0, 100});
  Screen::SetResolution(1080, 1920);
  // The fixed rect moves but keeps its size, so it logs nothing, and the parent comes before its
  // child.
  EXPECT_EQ(log, (Log{"Canvas 1080", "Stretched 1080"}));
  ExpectRect(World(stretched), {0, 0, 1080, 1920});
  // The new centre is (540, 960): 540 - 50 and 960 + 100 - 50.
  ExpectRect(World(fixed), {490, 1010, 100, 100});  // still 100 above the centre
}

TEST_F(RectTransformTest, LocalPositionAndReparenting) {
  RectTransform* a = Child(root(), "A");
  a->SetAnchorMin({0, 0});
  a->SetAnchorMax({0, 0});
  a->SetPivot({0, 0});
  a->SetSizeDelta({200, 200});
  a->SetAnchoredPosition({100, 100});
  RectTransform* b = Child(root(), "B");
  b->SetSizeDelta({50, 50});
  b->SetLocalPosition({-10, 20, 5});  // from the parent's pivot (the screen centre)
  EXPECT_EQ(b->anchoredPosition(), Vector2(-10, 20));

  b->SetParent(a, true);  // keeps its place on screen
  // The centre was at (350, 660) on screen and stays there; half the size comes off each way.
  ExpectRect(World(b), {325, 635, 50, 50});
  // The centre of A is at (200, 200), so the offset is 350 - 200 and 660 - 200.
  EXPECT_EQ(b->anchoredPosition(), Vector2(150, 460));  // from the centre of A
  b->SetParent(root(), false);  // keeps its anchored position
  EXPECT_EQ(b->anchoredPosition(), Vector2(150, 460));
  // The kept offset now counts from the screen centre: 360 + 150 - 25 and 640 + 460 - 25.
  ExpectRect(World(b), {485, 1075, 50, 50});
}

TEST_F(RectTransformTest, TemplateOffsetsUseThePivotWhateverTheKeyOrder) {
  // The offsets stand first in the text and the pivot after them, so applying keys in text order
  // would use the default pivot.
  auto tpl = Template::Parse(Json::parse(R"({
    "name": "Panel",
    "rect": {"offsetMax": [-10, -10], "offsetMin": [10, 10], "pivot": [0, 0], "anchorMin": [0, 0], "anchorMax": [1, 1]},
    "children": [{"name": "Label", "rect": {"anchoredPosition": [5, 0], "sizeDelta": [20, 10], "localScale": [1, 1, 0]}}]
  })"), "Test/Panel.template.json");
  GameObject* panel = Object::Instantiate(*tpl, root());
  auto* rt = dynamic_cast<RectTransform*>(panel->transform());
  ASSERT_NE(rt, nullptr);
  ExpectRect(World(rt), {10, 10, 700, 1260});
  auto* label = dynamic_cast<RectTransform*>(rt->Find("Label"));
  ASSERT_NE(label, nullptr);
  // The panel's centre is (360, 640). Adding 5 to x and taking off half of 20 by 10 gives (355,
  // 635); the zero z scale doesn't matter.
  ExpectRect(World(label), {355, 635, 20, 10});
}

TEST_F(RectTransformTest, TemplateLocalPositionWinsOverTheLayout) {
  auto tpl = Template::Parse(Json::parse(R"({
    "name": "Cell",
    "rect": {"localPosition": [3, 4, 0], "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "sizeDelta": [1, 1]}
  })"), "Test/Cell.template.json");
  GameObject* cell = Object::Instantiate(*tpl, root());
  EXPECT_EQ(cell->transform()->localPosition(), Vector3(3, 4, 0));
  auto* rt = dynamic_cast<RectTransform*>(cell->transform());
  // The local position counts from the canvas's centre, the anchors from its corner: 3 + 360 and 4
  // + 640.
  EXPECT_EQ(rt->anchoredPosition(), Vector2(363, 644));  // from the canvas's bottom-left corner
}

TEST_F(RectTransformTest, SetSizeWithCurrentAnchorsAndNativeSize) {
  RectTransform* rt = Child(root());
  rt->SetAnchorMin({0, 0});
  rt->SetAnchorMax({0.5f, 1});
  rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
  EXPECT_EQ(rt->rect().width, 100);
  // The anchors span 360 of the 720, so the delta is 100 - 360.
  EXPECT_EQ(rt->sizeDelta().x, -260);

  auto* img = rt->gameObject()->AddComponent<Image>();
  img->sprite = Sprite::Create(std::make_shared<Texture>(64, 32), {0, 0, 48, 24});
  img->SetNativeSize();
  // Native size is the sprite's 48 by 24 part, not the 64 by 32 texture, and the stretched anchors
  // collapse to the minimum.
  EXPECT_EQ(rt->anchorMax(), rt->anchorMin());
  EXPECT_EQ(rt->rect().size(), Vector2(48, 24));
}

}  // namespace
}  // namespace Engine
