/*
 * Drives the small UI and scene effect components through a TestWorld and checks what they leave
 * behind in materials, sorting orders, vertices, callbacks and the log. Each test creates its
 * TestWorld first, builds objects by code or from a template, then either calls a component
 * directly or steps the world so that its frame methods run. Frame length and time scale decide
 * the expected numbers in the animator and movement tests, so changing a step count or a TestWorld
 * argument changes those numbers too.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/test_world.h"
#include "engine/render/ui_mesh.h"
#include "engine/scene/animator.h"
#include "engine/scene/mesh.h"
#include "engine/ui/ui.h"
#include "ui/effects/effect_components.h"
#include "ui/effects/ugui_grey.h"

using namespace Engine;

namespace {

// A null parent leaves the object at the root, which is how the canvases are made. The false
// argument keeps the child's local placement instead of its world placement.
GameObject* Child(const char* name, GameObject* parent) {
  auto* go = GameObject::Create(name);
  if (parent) go->transform()->SetParent(parent->transform(), false);
  return go;
}

}  // namespace

TEST(UGUIGrey, GraphicsAndButtonsGoGreyAndBack) {
  TestWorld world;
  ASSERT_NE(UGUIGrey::UI_Default_Grey_Mat, nullptr);
  EXPECT_EQ(UGUIGrey::UI_Default_Grey_Mat->shaderName(), "UI/Default-Grey");
  EXPECT_EQ(UGUIGrey::UI_Default_Grey_Mat->hideFlags, 52);

  auto* canvas = Child("Canvas", nullptr);
  canvas->AddComponent<Canvas>();
  auto* plate = Child("Plate", canvas);
  auto* own = plate->AddComponent<Image>();
  auto* button = plate->AddComponent<Button>();
  auto* icon = Child("Icon", plate)->AddComponent<Image>();
  auto* hidden = Child("Hidden", plate);
  auto* hiddenImage = hidden->AddComponent<Image>();
  // Deactivated before the button call below, which is expected to pass this image by.
  hidden->SetActive(false);
  auto* label = Child("Label", plate)->AddComponent<Text>();

  UGUIGrey::SetGreyMaterail(icon, true, nullptr);
  EXPECT_TRUE(UGUIGrey::IsGrey(icon));
  // With a null third argument, switching grey off leaves the icon with no material at all.
  UGUIGrey::SetGreyMaterail(icon, false, nullptr);
  EXPECT_FALSE(UGUIGrey::IsGrey(icon));
  EXPECT_EQ(icon->material, nullptr);

  // Disabling has to reach both the button's own image and the active image one level down, while
  // the Text stays ungreyed.
  UGUIGrey::SetBtnDisableGrey(button, false, Color::red());
  EXPECT_FALSE(button->interactable());
  EXPECT_TRUE(UGUIGrey::IsGrey(own));
  EXPECT_TRUE(UGUIGrey::IsGrey(icon));
  EXPECT_FALSE(UGUIGrey::IsGrey(hiddenImage)) << "inactive images are left";
  EXPECT_FALSE(UGUIGrey::IsGrey(label));
  EXPECT_EQ(label->color, Color::white()) << "the label colour is not applied";
  UGUIGrey::SetBtnDisableGrey(button, true);
  EXPECT_TRUE(button->interactable());
  EXPECT_FALSE(UGUIGrey::IsGrey(own));
  EXPECT_FALSE(UGUIGrey::IsGrey(icon));

  // The test component's method flips its graphic.
  auto* toggle = icon->gameObject()->AddComponent<TestUGUIGrey>();
  // The method is looked up by its name in a string, so a rename breaks this only at run time.
  Registry::Invoke(*toggle, "Toggle");
  EXPECT_TRUE(UGUIGrey::IsGrey(icon));
  Registry::Invoke(*toggle, "Toggle");
  EXPECT_FALSE(UGUIGrey::IsGrey(icon));
}

TEST(UGUIGrey, ATemplateNamesTheSharedMaterial) {
  TestWorld world;
  // Materials are given by shader name. The child with the plain shader shows that the grey test
  // tells the two apart and that a child does not take on its parent's material.
  auto t = Template::Parse(nlohmann::json::parse(R"({"name": "Plate", "components": [
      {"type": "Image", "material": "UI/Default-Grey"}],
      "children": [{"name": "Plain", "components": [{"type": "Image", "material": "UI/Default"}]}]})"),
                           "Plate.template.json");
  GameObject* go = Object::Instantiate(t);
  EXPECT_TRUE(UGUIGrey::IsGrey(go->GetComponent<Image>()));
  Image* plain = go->transform()->Find("Plain")->gameObject()->GetComponent<Image>();
  EXPECT_FALSE(UGUIGrey::IsGrey(plain));
  EXPECT_EQ(plain->material->shaderName(), "UI/Default");
}

TEST(UIEffectOrder, PutsRenderersInFrontOfTheCanvasOnceAndSkipsDestroyedOnes) {
  TestWorld world;
  auto* canvasGo = Child("Canvas", nullptr);
  auto* canvas = canvasGo->AddComponent<Canvas>();
  // The expected orders are canvas order plus own order plus one: 10 + 0 + 1 = 11 for a, and 10 +
  // 2 + 1 = 13 for b, so the renderers keep their order among themselves.
  canvas->sortingOrder = 10;
  canvas->sortingLayerID = 2;
  auto* effect = Child("Effect", canvasGo);
  auto* a = Child("A", effect)->AddComponent<MeshRenderer>();
  auto* b = Child("B", effect)->AddComponent<MeshRenderer>();
  auto* gone = Child("Gone", effect)->AddComponent<MeshRenderer>();
  b->sortingOrder = 2;
  auto* order = effect->AddComponent<UIEffectOrder>();
  // Destroyed after the ordering component was added but before its first frame. The step must get
  // past the missing renderer without logging an exception.
  Object::DestroyImmediate(gone->gameObject());
  world.Step();
  EXPECT_EQ(a->sortingOrder, 11);
  EXPECT_EQ(b->sortingOrder, 13);
  EXPECT_EQ(a->sortingLayerID, 2);
  EXPECT_FALSE(order->enabled());
  EXPECT_EQ(world.log().Count(LogLevel::Exception), 0u);

  // The component disabled itself after its one pass, so a later change of the canvas order no
  // longer reaches the renderers.
  canvas->sortingOrder = 20;
  world.Step();
  EXPECT_EQ(a->sortingOrder, 11) << "sorted once";

  auto* lone = Child("Lone", nullptr);
  auto* lonely = lone->AddComponent<UIEffectOrder>();
  // Without a canvas the component stays enabled and tries again each frame: two steps, two
  // errors.
  world.Step(2);
  EXPECT_EQ(world.log().Count(LogLevel::Error), 2u);
  EXPECT_TRUE(world.log().Contains(LogLevel::Error, "canvas not found in parent"));
  EXPECT_TRUE(lonely->enabled());
}

TEST(MeshModifiers, CornerMovesHexagonAndRefusal) {
  TestWorld world;
  auto* go = GameObject::Create("Img");
  auto* clip = go->AddComponent<ClipImageByMoveVert>();
  clip->LT = {5, 0};
  UIMesh m;
  AddSimple(m, {0, 0, 100, 100}, {0, 0, 1, 1}, Color::white());
  // The stream lists two triangles as six points. Only entry 1 uses the corner that LT moves, so
  // the other five must come out as they went in.
  auto before = m.TriangleStream();
  clip->ModifyMesh(m);
  auto after = m.TriangleStream();
  ASSERT_EQ(after.size(), 6u);
  for (size_t i = 0; i < 6; ++i) {
    Vector2 expect = before[i].position + (i == 1 ? Vector2{5, 0} : Vector2{});
    EXPECT_EQ(after[i].position, expect) << i;
    EXPECT_EQ(after[i].uv, before[i].uv);
  }

  auto* soul = go->AddComponent<SoulStoneClipEffect>();
  UIMesh hex;
  AddSimple(hex, {0, 0, 100, 100}, {0, 0, 1, 1}, Color::red());
  // The lower-left and upper-right corners are cut off 25 units along each side, a quarter of 100.
  // The six outline points are split into two quads along the line from (75, 100) to (25, 0); both
  // quads store those two ends, which makes eight vertices.
  soul->ModifyMesh(hex);
  ASSERT_EQ(hex.vertices.size(), 8u);
  std::vector<Vector2> corners;
  for (const UIVertex& v : hex.vertices) corners.push_back(v.position);
  EXPECT_EQ(corners, (std::vector<Vector2>{{0, 25}, {0, 100}, {75, 100}, {25, 0}, {75, 100}, {100, 75}, {100, 0}, {25, 0}}));
  EXPECT_EQ(hex.indices, (std::vector<int>{0, 1, 2, 2, 3, 0, 4, 5, 6, 6, 7, 4}));
  // Vertex 5 sits at (100, 75), so its uv is the same fraction of the rectangle: (1, 0.75).
  EXPECT_EQ(hex.vertices[5].uv, (Vector2{1, 0.75f})) << "the picture is cropped, not stretched";
  EXPECT_EQ(hex.vertices[2].color, Color::red());

  UIMesh sliced;
  AddSliced(sliced, {0, 0, 100, 100}, {0, 0, 30, 30}, {30, 30}, {10, 10, 10, 10}, Color::white());
  auto slicedBefore = sliced.vertices;
  // Both modifiers refuse a sliced mesh and log one error each, hence the count of two below.
  soul->ModifyMesh(sliced);
  clip->ModifyMesh(sliced);
  EXPECT_EQ(sliced.vertices.size(), slicedBefore.size());
  EXPECT_EQ(world.log().Count(LogLevel::Error), 2u);
  EXPECT_TRUE(world.log().Contains(LogLevel::Error, "这个组件只能用在simple的image上"));
}

TEST(AnimatorCheckEnd, ReportsEachLoopOnceAndAJumpAtTheLoopChange) {
  // At 0.05 seconds a frame and a clip of one second, a frame advances the normalized time by
  // 0.05. A report can therefore come up to a frame after the 0.9 mark, which the 0.06 tolerance
  // allows for.
  TestWorld world(0.05f);
  auto* go = GameObject::Create("Anim");
  auto* anim = go->AddComponent<Animator>();
  anim->Play("Spin", std::make_shared<AnimationClip>(AnimationClip{"spin", 1}));
  auto* check = go->AddComponent<AnimatorCheckEnd>();
  std::vector<float> reports;
  check->OnAnimatorStateEnd = [&](const AnimatorStateInfo& info, const AnimatorClipInfo& clip) {
    EXPECT_EQ(clip.clip->name, "spin");
    reports.push_back(info.normalizedTime);
  };
  world.StepSeconds(3);
  ASSERT_EQ(reports.size(), 3u);
  for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(reports[i], 0.9f + static_cast<float>(i), 0.06f);

  reports.clear();
  // Half way through a loop, before the mark at 3.9, so nothing is due yet.
  anim->SetNormalizedTime(3.5f);
  world.Step(2);  // the first of these frames still sees the loop change from 2.99 and stays quiet
  anim->SetNormalizedTime(4.2f);  // past 3.9 in one frame
  // The step adds 0.05 to 4.2, so the single report carries 4.25.
  world.Step();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_NEAR(reports[0], 4.25f, 1e-3f);
}

TEST(MovingEffects, TextureOffsetAndRotationFollowTheirClocks) {
  TestWorld world(0.1f);
  auto* go = GameObject::Create("Water");
  auto* renderer = go->AddComponent<MeshRenderer>();
  // The offset is read back from the shared material, so the renderer needs one before the first
  // step.
  renderer->sharedMaterial = std::make_shared<Material>(nullptr);
  auto* uv = go->AddComponent<UVMove>();
  uv->Speed = {0.5f, 0};
  // Three seconds at 0.5 per second give 1.5; a wrapped offset would read 0.5.
  world.StepSeconds(3);
  EXPECT_NEAR(renderer->sharedMaterial->GetTextureOffset("_MainTex").x, 1.5f, 1e-3f) << "not wrapped";

  // At half speed, 20 steps of 0.1 seconds are two real seconds but one scaled second. At 10
  // degrees per second the scaled object turns 10 degrees and the one that ignores the scale turns
  // 20.
  Time::SetTimeScale(0.5f);
  auto* scaled = GameObject::Create("Scaled")->AddComponent<Rotate>();
  scaled->eulerAngle = {0, 0, 10};
  auto* real = GameObject::Create("Real")->AddComponent<Rotate>();
  real->eulerAngle = {0, 0, 10};
  real->timeScale = false;
  world.Step(20);  // two real seconds
  EXPECT_NEAR(scaled->transform()->localEulerAngles().z, 10, 0.05f);
  EXPECT_NEAR(real->transform()->localEulerAngles().z, 20, 0.05f);

  // Back to full speed, so that the ten steps below make one whole second.
  Time::SetTimeScale(1);
  auto* mover = GameObject::Create("Mover");
  // A quarter turn about y points the forward axis along world x, so the distance shows up in x.
  mover->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
  mover->AddComponent<Move>();
  world.Step(10);
  EXPECT_NEAR(mover->transform()->position().x, 10, 1e-3f) << "along its own forward axis";

  auto* wind = GameObject::Create("Wind")->AddComponent<Game::AtsMobileVegatation>();
  world.Step();
  // Read after the step, so that it matches the time the component used for the colours in that
  // frame.
  float t = Time::realtimeSinceStartup();
  Color w = Shader::GetGlobalColor("_Wind"), g = Shader::GetGlobalColor("_GrassWind");
  EXPECT_NEAR(w.r, 0.85f * std::sin(t * 0.75f), 1e-4f);
  EXPECT_NEAR(g.b, 0.4f * std::sin(t * 1.5f), 1e-4f);
  EXPECT_EQ(w.a, 0.5f) << "alpha unscaled";
  EXPECT_EQ(wind->Wind.w, 0.5f);
}
