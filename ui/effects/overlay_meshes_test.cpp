/*
 * Compares the overlay meshes with hand-worked coordinates, then reads pixels of a drawn scene to
 * check the blended result. The vertex tests mostly share one camera setup whose view has round
 * numbers, so that pixels convert to units in one's head. Components are usually added to an
 * inactive object, configured, activated and only then stepped, so that Awake and Start see the
 * finished setup. The dark hole tests share a fixture that also sets the resource roots and puts a
 * scaled parent above the hole.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/test_world.h"
#include "engine/input/input_script.h"
#include "engine/ui/screen.h"
#include "ui/effects/overlay_meshes.h"
#include "ui/effects/overlay_test_scene.h"

using namespace Engine;
using Game::DarkHole;
using ZyPlugin::PotSprite;
using ZyPlugin::QuadMask;

namespace {

::testing::AssertionResult Near(Vector3 a, Vector3 b) {
  // An absolute tolerance, since the corners pass through rotations and projections that do not
  // give exact floats. The failure text prints both points.
  if ((a - b).magnitude() < 1e-4f) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") is not (" << b.x << ", "
                                       << b.y << ", " << b.z << ")";
}

Camera* MakeCamera(bool orthographic) {
  auto* cam = GameObject::Create("Camera")->AddComponent<Camera>();
  cam->orthographic = orthographic;
  return cam;
}

// Screen 1000 x 500; perspective, 90 degrees high, near plane 0.5: the near view is 2 x 1 units.
Camera* WideCamera() {
  // At 90 degrees the view's height is twice its distance: 2 * 0.5 = 1 unit, and the 2:1 screen
  // makes the width 2. A unit at the near plane is thus 500 pixels.
  Screen::SetResolution(1000, 500);
  Camera* cam = MakeCamera(false);
  cam->fieldOfView = 90;
  cam->nearClipPlane = 0.5f;
  return cam;
}

// Returns the component on an inactive object, so its fields can be set before Awake and Start
// run. The caller has to activate the object.
template <class T>
T* Child(Transform* parent, const char* name) {
  auto* go = GameObject::Create(name);
  go->transform()->SetParent(parent, false);
  go->SetActive(false);
  T* c = go->AddComponent<T>();
  return c;
}

TEST(GetWorldCorners, OrthographicAndPerspectiveViews) {
  TestWorld world;
  Screen::SetResolution(200, 100);
  // Orthographic, size 5, a half-wide viewport on a 2:1 screen (aspect 1), rolled 90 degrees.
  Camera* ortho = MakeCamera(true);
  ortho->rect = {0, 0, 0.5f, 1};
  ortho->transform()->SetPosition({1, 2, 3});
  ortho->transform()->SetRotation(Quaternion::Euler(0, 0, 90));
  auto o = QuadMask::GetWorldCorners(*ortho, 4);
  // The first corner, worked through: the local point (-5, -5, 4) rolled by 90 degrees is (5, -5,
  // 4), and adding the position (1, 2, 3) gives (6, -3, 7).
  Vector3 want[4] = {{6, -3, 7}, {-4, -3, 7}, {-4, 7, 7}, {6, 7, 7}};
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(Near(o[size_t(i)], want[i])) << i;

  // Perspective, 90 degrees high on the full 2:1 screen: at depth 2, 8 x 4 units.
  Camera* persp = MakeCamera(false);
  persp->fieldOfView = 90;
  auto p = QuadMask::GetWorldCorners(*persp, 2);
  Vector3 wantP[4] = {{-4, -2, 2}, {-4, 2, 2}, {4, 2, 2}, {4, -2, 2}};
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(Near(p[size_t(i)], wantP[i])) << i;

  // In another object's space.
  auto* frame = GameObject::Create("Frame")->transform();
  frame->SetPosition({0, 0, 2});
  frame->SetLocalScale({2, 2, 2});
  // The corner (-4, -2, 2) less the frame's position is (-4, -2, 0), and halved by its scale of 2
  // it is (-2, -1, 0).
  auto r = QuadMask::GetWorldCorners(*persp, 2, frame);
  EXPECT_TRUE(Near(r[0], {-2, -1, 0}));
  EXPECT_TRUE(Near(r[2], {2, 1, 0}));
}

TEST(QuadMask, BuildsAFrameAndPlacesItsHoleBySreenPixels) {
  TestWorld world;
  Camera* cam = WideCamera();
  auto* mask = Child<QuadMask>(cam->transform(), "Mask");
  mask->Camera = cam;
  // Activated only once the camera is set; otherwise Start would look for a camera on the mask's
  // own object.
  mask->gameObject()->SetActive(true);
  world.Step();
  EXPECT_TRUE(Near(mask->transform()->localPosition(), {0, 0, 0.5f}));
  EXPECT_FLOAT_EQ(mask->cornerScreen.x, 2);
  EXPECT_FLOAT_EQ(mask->cornerScreen.y, 1);
  EXPECT_FLOAT_EQ(mask->screenRate, 500);
  ASSERT_TRUE(mask->mesh);
  EXPECT_EQ(mask->GetComponent<MeshFilter>()->sharedMesh, mask->mesh);
  ASSERT_TRUE(mask->GetComponent<MeshRenderer>());
  EXPECT_EQ(mask->mesh->triangles, (std::vector<int>{5, 4, 0, 5, 0, 1, 6, 5, 1, 6, 1, 2, 7, 6, 2, 7, 2, 3, 4, 7, 3, 4, 3, 0}));
  Vector3 view[4] = {{-1, -0.5f, 0}, {-1, 0.5f, 0}, {1, 0.5f, 0}, {1, -0.5f, 0}};
  // The index modulo 4 checks both halves against the same four corners, because the hole starts
  // out as large as the view.
  for (int i = 0; i < 8; ++i) EXPECT_TRUE(Near(mask->mesh->vertices[size_t(i)], view[i % 4])) << i;  // no hole yet

  // The full screen: the hole's corners on the view's, no frame left.
  mask->Set({0, 0, 1000, 500});
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(Near(mask->mesh->vertices[size_t(4 + i)], view[i])) << i;
  // 100 x 100 pixels on a view 1000 pixels and 2 units wide.
  mask->Set({600, 300, 100, 100});
  // x is (600 / 1000 - 0.5) * 2 = 0.2 and y is (300 / 500 - 0.5) * 1 = 0.1. The side of 100 / 500
  // = 0.2 puts the opposite corner at (0.4, 0.3).
  EXPECT_TRUE(Near(mask->mesh->vertices[4], {0.2f, 0.1f, 0}));
  EXPECT_TRUE(Near(mask->mesh->vertices[6], {0.4f, 0.3f, 0}));
  // Centred on the screen point of a world point: 100 and 50 pixels left of and below it.
  mask->SetByWorld({0, 0, 10}, {200, 100});
  // The point lies on the camera's axis and so projects to (500, 250). The rectangle starts at
  // (400, 200), which is (0.4 - 0.5) * 2 = -0.2 across and (0.4 - 0.5) * 1 = -0.1 up.
  EXPECT_NEAR(mask->rect.x, -0.2f, 1e-5f);
  EXPECT_NEAR(mask->rect.y, -0.1f, 1e-5f);
  EXPECT_NEAR(mask->rect.width, 0.4f, 1e-5f);
  EXPECT_NEAR(mask->rect.height, 0.2f, 1e-5f);
  EXPECT_TRUE(Near(mask->mesh->vertices[5], {-0.2f, 0.1f, 0}));
  EXPECT_TRUE(Near(mask->mesh->vertices[7], {0.2f, -0.1f, 0}));
}

TEST(QuadMask, WithoutACameraBuildsNothing) {
  TestWorld world;
  Camera* cam = WideCamera();
  auto* lost = GameObject::Create("Lost")->AddComponent<QuadMask>();
  // On the camera's own object it finds that camera.
  auto* own = cam->gameObject()->AddComponent<QuadMask>();
  // The mask sits on the camera's object here, so leaving this on would move the camera itself to
  // its near plane. The last expectation checks that it stayed put.
  own->UseCameraZ = false;
  world.Step();
  EXPECT_TRUE(world.log().Contains(LogLevel::Error, "camera not found"));
  EXPECT_EQ(lost->mesh, nullptr);
  EXPECT_EQ(lost->GetComponent<MeshFilter>(), nullptr);
  // Set must return quietly when Start built no mesh.
  lost->Set({0, 0, 10, 10});
  EXPECT_TRUE(own->mesh);
  EXPECT_TRUE(Near(cam->transform()->localPosition(), {0, 0, 0}));
}

// Holds a world, the wide camera and a scaled parent for dark holes. The world is a member, so it
// exists before the constructor body creates its first object.
class DarkHoleTestFixture : public ::testing::Test {
 protected:
  DarkHoleTestFixture() {
    cam_ = WideCamera();
    auto roots = Resources::DefaultRoots();
    // The test data folder goes in front of the default roots, which stay available behind it.
    roots.insert(roots.begin(), std::string(ZY_SOURCE_DIR) + "/ui/effects/testdata");
    Resources::SetRoots(roots);
    // Under a holder of scale 2, which the hole cancels.
    holder_ = GameObject::Create("Holder")->transform();
    holder_->SetParent(cam_->transform(), false);
    holder_->SetLocalScale({2, 2, 2});
  }
  // Builds a hole and activates it last, so that Start already sees the mesh, the camera and
  // Alpha. A null mesh means no MeshFilter is added at all, which is a case of its own.
  DarkHole* Hole(std::shared_ptr<Mesh> mesh, bool withCamera = true) {
    auto* hole = Child<DarkHole>(holder_, "DarkHole");
    if (mesh) hole->gameObject()->AddComponent<MeshFilter>()->sharedMesh = mesh;
    if (withCamera) hole->cam = cam_;
    hole->Alpha = 0.3f;
    hole->gameObject()->SetActive(true);
    return hole;
  }
  static void ExpectAlpha(const Mesh& m, float a) {
    // An ASSERT leaves only this function, not the calling test, but it keeps the loop from
    // passing over an empty colour list.
    ASSERT_EQ(m.colors.size(), 12u);
    for (const Color& c : m.colors) EXPECT_EQ(c, (Color{1, 1, 1, a}));
  }

  TestWorld world_;
  Camera* cam_;
  Transform* holder_;
};

TEST_F(DarkHoleTestFixture, CornersHoleAndAlphaOnTheTwelveVertices) {
  auto resource = ResourceLoaders::Load<Mesh>("Meshes/DarkHole");
  ASSERT_TRUE(resource);
  DarkHole* hole = Hole(resource);
  world_.Step();
  // The near plane at 0.5 plus one unit.
  EXPECT_TRUE(Near(hole->transform()->localPosition(), {0, 0, 1.5f}));
  EXPECT_TRUE(Near(hole->transform()->localScale(), {0.5f, 0.5f, 0.5f}));
  // The view at depth 1.5 is 6 x 3 units.
  EXPECT_FLOAT_EQ(hole->cornerScreen.x, 6);
  EXPECT_FLOAT_EQ(hole->cornerScreen.y, 3);
  // This reference is read again after later Sets, so the test also relies on the filter handing
  // out the same copy each time.
  const Mesh& m = *hole->mesh;
  EXPECT_NE(hole->mesh, resource);  // its own copy: the resource stays
  EXPECT_TRUE(Near(resource->vertices[0], {1, 1, 0}));
  EXPECT_TRUE(Near(m.vertices[0], {3, 1.5f, 0}));
  EXPECT_TRUE(Near(m.vertices[1], {-3, 1.5f, 0}));
  EXPECT_TRUE(Near(m.vertices[2], {3, -1.5f, 0}));
  EXPECT_TRUE(Near(m.vertices[3], {-3, -1.5f, 0}));
  ExpectAlpha(m, 0.3f);

  // 200 x 100 pixels from the screen's centre: 1.2 x 0.6 units from the view's centre.
  hole->Set({500, 250, 200, 100});
  for (int i : {6, 10}) EXPECT_TRUE(Near(m.vertices[size_t(i)], {0, 0, 0})) << i;
  for (int i : {5, 9}) EXPECT_TRUE(Near(m.vertices[size_t(i)], {0, 0.6f, 0})) << i;
  for (int i : {4, 8}) EXPECT_TRUE(Near(m.vertices[size_t(i)], {1.2f, 0.6f, 0})) << i;
  for (int i : {7, 11}) EXPECT_TRUE(Near(m.vertices[size_t(i)], {1.2f, 0, 0})) << i;
  ExpectAlpha(m, 0.3f);
  // Changing Alpha alone alters no vertex colour; the next Set writes it.
  hole->Alpha = 0.8f;
  hole->SetByWorld({0, 0, 10}, {100, 100});
  // 100 pixels are 0.6 units, so a centred square reaches 0.3 to each side.
  EXPECT_TRUE(Near(m.vertices[6], {-0.3f, -0.3f, 0}));
  ExpectAlpha(m, 0.8f);
}

TEST_F(DarkHoleTestFixture, WithoutCameraOrTwelveVerticesNothingChanges) {
  // A copy of the whole mesh, so that removing a vertex leaves the loaded resource at twelve for
  // the other cases.
  auto eleven = std::make_shared<Mesh>(*ResourceLoaders::Load<Mesh>("Meshes/DarkHole"));
  eleven->vertices.pop_back();
  struct Case {
    std::shared_ptr<Mesh> mesh;
    bool camera;
    const char* log;
  };
  // One case for each way to be refused: no camera with a good mesh, no MeshFilter, and a mesh one
  // vertex short.
  for (const Case& c : {Case{ResourceLoaders::Load<Mesh>("Meshes/DarkHole"), false, "camera is null ,darkhole will be disable!"},
                        Case{nullptr, true, "darkhole needs a mesh of 12 vertices, and has none"},
                        Case{eleven, true, "darkhole needs a mesh of 12 vertices, not 11"}}) {
    // Cleared for each case. Holes of earlier cases are still alive, but their Start has already
    // run, so they add nothing to the count.
    world_.log().Clear();
    DarkHole* hole = Hole(c.mesh, c.camera);
    std::vector<Vector3> before = c.mesh ? c.mesh->vertices : std::vector<Vector3>{};
    world_.Step();
    hole->Set({0, 0, 100, 100});
    EXPECT_EQ(world_.log().Count(LogLevel::Error), 2u) << c.log;  // at start and at the Set
    EXPECT_TRUE(world_.log().Contains(LogLevel::Error, c.log)) << c.log;
    // The refusal comes before the object is moved.
    EXPECT_TRUE(Near(hole->transform()->localPosition(), {0, 0, 0})) << c.log;
    auto* filter = hole->GetComponent<MeshFilter>();
    // The case without a mesh has no filter to look at.
    if (c.mesh) {
      EXPECT_EQ(filter->sharedMesh->vertices, before) << c.log;
    }
    EXPECT_EQ(hole->mesh, nullptr) << c.log;
  }
}

TEST_F(DarkHoleTestFixture, InsIsTheLatestLiveHoleAndTheTestComponentFollowsThePointer) {
  auto* follower = GameObject::Create("Follower")->AddComponent<Game::DarkHoleTest>();
  follower->radius = 100;
  world_.Step();  // no hole yet: nothing to move, nothing logged
  EXPECT_EQ(world_.log().Count(LogLevel::Error), 0u);

  DarkHole* first = Hole(ResourceLoaders::Load<Mesh>("Meshes/DarkHole"));
  // Activated last, so its Awake is the last to set ins.
  DarkHole* second = Hole(ResourceLoaders::Load<Mesh>("Meshes/DarkHole"));
  EXPECT_EQ(DarkHole::ins.get(), second);
  InputScript script;
  script.MouseMove(0, {500, 250});
  script.Play();
  world_.Step(2);
  // 100 pixels square around the centre: 0.6 units.
  EXPECT_TRUE(Near(second->mesh->vertices[6], {-0.3f, -0.3f, 0}));
  // The first hole still has its resource's inner vertices, because preparing it at Start writes
  // only the four outer ones.
  EXPECT_TRUE(Near(first->mesh->vertices[6], {-0.5f, -0.5f, 0}));  // only the latest one moves

  Object::Destroy(second->gameObject());
  world_.Step();
  EXPECT_FALSE(DarkHole::ins);  // the latest is gone; the older one is not taken up again
  // The follower runs once more with no hole to move, and must not log an error.
  world_.Step();
  EXPECT_EQ(world_.log().Count(LogLevel::Error), 0u);
}

TEST(QuadMaskTest, FollowsThePointerOrAWorldPoint) {
  TestWorld world;
  Camera* cam = WideCamera();
  auto* mask = Child<QuadMask>(cam->transform(), "Mask");
  mask->Camera = cam;
  // On the mask's own object, since that is where the driver looks for the mask.
  auto* driver = mask->gameObject()->AddComponent<Game::QuadMaskTest>();
  driver->radius = 100;
  mask->gameObject()->SetActive(true);
  InputScript script;
  script.MouseMove(0, {600, 300});
  script.Play();
  world.Step(2);
  // The 100 pixel square around (600, 300) starts at (550, 250): (0.55 - 0.5) * 2 = 0.1 across,
  // and 0 up because 250 is half of 500.
  EXPECT_TRUE(Near(mask->mesh->vertices[4], {0.1f, 0, 0}));
  driver->followMouse = false;
  driver->worldPos = {0, 0, 10};
  // In pixels in spite of its name: the corner falls at (400, 200), which is (-0.2, -0.1).
  driver->worldSize = {200, 100};
  world.Step();
  EXPECT_TRUE(Near(mask->mesh->vertices[4], {-0.2f, -0.1f, 0}));
}

TEST(PotSprite, RebuildsOnlyWhenASetterChangedSomething) {
  TestWorld world;
  auto* sprite = GameObject::Create("Pot")->AddComponent<PotSprite>();
  sprite->SetSize({200, 50});
  EXPECT_TRUE(sprite->_needUpdate);
  world.Step();
  auto* renderer = sprite->GetComponent<MeshRenderer>();
  ASSERT_TRUE(renderer);
  EXPECT_EQ(renderer->sharedMaterial, sprite->_material);
  EXPECT_EQ(sprite->_material->shaderName(), "Unlit/Sprite/Opaque");
  // Later checks read through this reference, so rebuilds have to refill the same mesh object.
  const Mesh& m = *sprite->GetComponent<MeshFilter>()->sharedMesh;
  // 200 x 50 pixels at 100 per unit are 2 x 0.5 units, centred.
  std::vector<Vector3> quad{{-1, -0.25f, 0}, {-1, 0.25f, 0}, {1, 0.25f, 0}, {1, -0.25f, 0}};
  EXPECT_EQ(m.vertices, quad);
  EXPECT_EQ(m.triangles, (std::vector<int>{0, 1, 2, 2, 3, 0}));
  EXPECT_EQ(m.uv, (std::vector<Vector2>{{0, 0}, {0, 1}, {1, 1}, {1, 0}}));
  EXPECT_FALSE(sprite->_needUpdate);

  // The same size, or a colour alone, marks nothing: the mesh is left as it is.
  sprite->mesh->vertices[0] = {9, 9, 9};
  sprite->SetSize({200, 50});
  sprite->Color = Color::red();
  world.Step();
  EXPECT_FALSE(sprite->_needUpdate);
  EXPECT_EQ(m.vertices[0], Vector3(9, 9, 9));
  EXPECT_EQ(m.colors[0], Color::white());

  // Transparent switches the shader at the next rebuild, which also takes the colour and texture.
  auto tex = std::make_shared<Texture>(1, 1);
  sprite->SetTransparent(true);
  sprite->SetTexture(tex);
  // The setters only raise the flag; the material changes in the step that follows.
  EXPECT_EQ(sprite->_material->shaderName(), "Unlit/Sprite/Opaque");
  world.Step();
  EXPECT_EQ(sprite->_material->shaderName(), "Unlit/Sprite/Transparent");
  EXPECT_EQ(sprite->_material->mainTexture, tex);
  // The planted vertex is gone, so the positions were written again along with the colours.
  EXPECT_EQ(m.vertices, quad);
  EXPECT_EQ(m.colors, std::vector<Color>(4, Color::red()));
}

TEST(OverlayScene, MaskedAndHoledPixels) {
  TestWorld world;
  Overlay::Testing::OverlayScene scene(world);
  using namespace Overlay::Testing;
  // Mirrors the row within a picture 300 rows high: a case at y 90 reads row 209.
  auto at = [](int x, int y) { return Renderer::device().ReadPixel(x, 299 - y); };
  // Black laid over a colour at opacity 0.6 leaves 0.4 of it, so a channel of 255 becomes 102.
  // Alpha is fixed at 255 and is not compared below.
  auto scaled = [](Color32 c, float k) {
    return Color32{uint8_t(std::lround(c.r * k)), uint8_t(std::lround(c.g * k)), uint8_t(std::lround(c.b * k)), 255};
  };
  auto near = [](Color32 a, Color32 b) {
    // Allows two steps per channel for rounding in the blend.
    auto close = [](int p, int q) { return std::abs(p - q) <= 2; };
    return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b);
  };
  struct Case {
    const char* what;
    int x, y;
    Color32 want;
  };
  // The colour expected from the texture's clear texel when the opaque shader shows it regardless
  // of alpha. Under the mask its blue drops to 102.
  Color32 clearBlue{0, 0, 255, 255};
  for (const Case& c : {
           // Left: the mask (black at 0.6) with its hole on the green sprite's centre.
           Case{"inside the mask's hole", 100, 90, kGreen},
           Case{"green sprite outside the hole", 50, 90, scaled(kGreen, 0.4f)},
           Case{"background under the mask", 100, 285, scaled(kBackground, 0.4f)},
           Case{"opaque sprite, orange texel", 30, 240, scaled(kOrange, 0.4f)},
           Case{"opaque sprite, clear texel shown whole", 70, 240, scaled(clearBlue, 0.4f)},
           Case{"transparent sprite, clear texel", 170, 240, scaled(kBackground, 0.4f)},
           Case{"transparent sprite, orange texel", 130, 240, scaled(kOrange, 0.4f)},
           // Right: the dark hole (0.5) on the red sprite's centre.
           Case{"inside the dark hole", 300, 150, kRed},
           Case{"red sprite outside the hole", 245, 150, scaled(kRed, 0.5f)},
           Case{"background under the dark hole", 220, 20, scaled(kBackground, 0.5f)},
           // Both cover their viewports to the last pixel, and only those.
           Case{"the mask's corner", 199, 299, scaled(kBackground, 0.4f)},
           Case{"the dark hole's corner", 399, 0, scaled(kBackground, 0.5f)},
       }) {
    Color32 got = at(c.x, c.y);
    // The casts print the channels as numbers; a uint8_t would be streamed as a character.
    EXPECT_TRUE(near(got, c.want)) << c.what << ": " << int(got.r) << "," << int(got.g) << "," << int(got.b);
  }
}

}  // namespace
