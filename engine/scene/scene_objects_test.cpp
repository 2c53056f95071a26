/*
 * Exercises the scene components inside a TestWorld: camera projection, static batching, animator
 * time and material copies. The tests build small scenes whose expected numbers can be worked out
 * by hand. The last one covers material properties, global shader colours, layer limits and the
 * sleep setting.
 */
#include <gtest/gtest.h>

#include "engine/assets/material.h"
#include "engine/core/game_object.h"
#include "engine/core/test_world.h"
#include "engine/core/time.h"
#include "engine/scene/animator.h"
#include "engine/scene/camera.h"
#include "engine/scene/mesh.h"
#include "engine/scene/static_batching_utility.h"
#include "engine/ui/screen.h"

using namespace Engine;

namespace {

// The tolerance absorbs float rounding from the transform and projection steps, which exact
// comparison would trip over.
void ExpectNear(Vector3 a, Vector3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-3f);
  EXPECT_NEAR(a.y, b.y, 1e-3f);
  EXPECT_NEAR(a.z, b.z, 1e-3f);
}

}  // namespace

TEST(Camera, OrthographicAndPerspectiveProjectionRoundTrip) {
  TestWorld world;
  Screen::SetResolution(800, 400);
  auto* cam = GameObject::Create("Cam")->AddComponent<Camera>();
  cam->transform()->SetPosition({10, 0, -10});
  EXPECT_EQ(Camera::main(), cam);
  EXPECT_FLOAT_EQ(cam->aspect(), 2);
  // Orthographic size 5: the view is 10 high and 20 wide.
  ExpectNear(cam->WorldToScreenPoint({10, 0, 0}), {400, 200, 10});
  // The top right corner: x is 10 right of the camera, the full half width of 5 * 2, so the
  // viewport gives 1 and the screen 800. z is 0 - (-10) = 10.
  ExpectNear(cam->WorldToScreenPoint({20, 5, 0}), {800, 400, 10});
  ExpectNear(cam->ScreenToViewportPoint({200, 100, 3}), {0.25f, 0.25f, 3});
  ExpectNear(cam->ViewportToWorldPoint({1, 1, 10}), {20, 5, 0});

  cam->orthographic = false;
  cam->fieldOfView = 90;  // at depth d the view is 2d high
  // The depth is 10 - (-10) = 20, so the half height is 20. A point 10 up gives 0.5 + 10 / 40 =
  // 0.75 of 400 pixels, which is 300.
  ExpectNear(cam->WorldToScreenPoint({10, 10, 10}), {400, 300, 20});
  ExpectNear(cam->ViewportToWorldPoint({0.5f, 0.75f, 20}), {10, 10, 10});

  // The right half of the screen: x and width are 0.5 * 800 = 400, at full height.
  cam->rect = {0.5f, 0, 0.5f, 1};
  EXPECT_EQ(cam->pixelRect(), (Rect{400, 0, 400, 400}));

  // Disabling takes the camera off the enabled list, and no other camera exists to replace it.
  cam->SetEnabled(false);
  EXPECT_EQ(Camera::main(), nullptr);
}

TEST(StaticBatching, MeshesOfOneMaterialBecomeOneInRootSpace) {
  TestWorld world;
  auto mat = std::make_shared<Material>(nullptr);
  auto other = std::make_shared<Material>(nullptr);
  // Makes a new mesh per call, so the parts share a material but no mesh.
  auto quad = [] {
    auto m = std::make_shared<Mesh>();
    m->vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    m->triangles = {0, 1, 2};
    return m;
  };
  auto* root = GameObject::Create("Root");
  // The offset of 100 must not show up in the batch, whose vertices are relative to root.
  root->transform()->SetPosition({100, 0, 0});
  auto part = [&](const char* name, Vector3 local, const std::shared_ptr<Material>& m) {
    auto* go = GameObject::Create(name);
    go->transform()->SetParent(root->transform(), false);
    go->transform()->SetLocalPosition(local);
    go->AddComponent<MeshFilter>()->sharedMesh = quad();
    auto* r = go->AddComponent<MeshRenderer>();
    r->sharedMaterial = m;
    return go;
  };
  GameObject* a = part("A", {0, 0, 0}, mat);
  part("B", {5, 0, 0}, mat);
  part("C", {9, 0, 0}, other);

  // A and B share one material and C has another; a material with a single renderer still counts
  // as a batch.
  EXPECT_EQ(StaticBatchingUtility::Combine(root), 2);
  const Mesh& batch = *a->GetComponent<MeshFilter>()->sharedMesh;
  ASSERT_EQ(batch.vertices.size(), 6u);
  // Vertex 4 is B's second one: (1, 0, 0) moved by B's local offset of 5 gives x = 6.
  ExpectNear(batch.vertices[4], {6, 0, 0});
  EXPECT_EQ(batch.triangles, (std::vector<int>{0, 1, 2, 3, 4, 5}));
  EXPECT_TRUE(a->GetComponent<MeshRenderer>()->isPartOfStaticBatch);
  EXPECT_EQ(StaticBatchingUtility::Combine(root), 0) << "batched renderers are not batched again";
}

TEST(Animator, NormalisedTimeMovesWithScaledTime) {
  // Ten steps of 0.1 s at time scale 0.5 add 0.5 s, and 0.5 / 2 gives 0.25 of the clip.
  TestWorld world(0.1f);
  auto* anim = GameObject::Create("A")->AddComponent<Animator>();
  anim->Play("Idle", std::make_shared<AnimationClip>(AnimationClip{"idle", 2}));
  Time::SetTimeScale(0.5f);
  world.Step(10);  // one real second, half a second of game time: a quarter of the clip
  AnimatorStateInfo info = anim->GetCurrentAnimatorStateInfo(0);
  EXPECT_EQ(info.name, "Idle");
  EXPECT_NEAR(info.normalizedTime, 0.25f, 1e-4f);
  ASSERT_EQ(anim->GetCurrentAnimatorClipInfo(0).size(), 1u);
  EXPECT_EQ(anim->GetCurrentAnimatorClipInfo(0)[0].clip->name, "idle");
  EXPECT_TRUE(anim->GetCurrentAnimatorClipInfo(1).empty());
}

TEST(MeshRenderer, OwnMaterialIsACopyOfTheShared) {
  TestWorld world;
  auto shared = std::make_shared<Material>(Shader::Find("UI/Default"));
  auto* r = GameObject::Create("R")->AddComponent<MeshRenderer>();
  r->sharedMaterial = shared;
  auto own = r->material();
  own->SetTextureOffset("_MainTex", {1, 0});
  EXPECT_NE(own, shared);
  // A second call must return the same copy, or changes made through the first would be lost.
  EXPECT_EQ(r->material(), own);
  EXPECT_EQ(shared->GetTextureOffset("_MainTex"), Vector2{});
}

TEST(EngineStandIns, MaterialPropertiesGlobalColoursLayersAndSleep) {
  TestWorld world;
  Material m(nullptr);
  EXPECT_EQ(m.GetInt("_Stencil"), 0);
  EXPECT_EQ(m.GetFloat("_StencilComp"), 0);
  m.SetFloat("_StencilComp", 8.7f);
  // Reading a float property as an int drops the fraction rather than rounding: 8.7 gives 8.
  EXPECT_EQ(m.GetInt("_StencilComp"), 8);
  Shader::SetGlobalColor("_Wind", {1, 0.5f, 0, 1});
  EXPECT_EQ(Shader::GetGlobalColor("_Wind"), (Color{1, 0.5f, 0, 1}));
  EXPECT_EQ(Shader::GetGlobalColor("_Other"), Color::clear());

  auto* go = GameObject::Create("G");
  // 31 is the highest layer accepted. -1 and 32 are both refused with the layer unchanged, which
  // accounts for the two errors counted below.
  go->SetLayer(31);
  go->SetLayer(-1);
  EXPECT_EQ(go->layer(), 31);
  go->SetLayer(32);
  EXPECT_EQ(go->layer(), 31);
  EXPECT_EQ(world.log().Count(LogLevel::Error), 2u);

  EXPECT_EQ(Screen::sleepTimeout(), Screen::SystemSetting);
  Screen::SetSleepTimeout(Screen::NeverSleep);
  EXPECT_EQ(Screen::sleepTimeout(), -1);
}
