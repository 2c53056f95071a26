// The cameras' mesh renderers: order, colours, the opaque shader, culling, viewports, the
// canvases over them, and frames that draw only when something changed.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/test_world.h"
#include "engine/render/renderer.h"
#include "engine/scene/camera.h"
#include "engine/scene/mesh.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"

namespace Engine {
namespace {

// 100 x 100 pixels; an orthographic camera whose view is 100 x 100 units around the origin, so
// a unit is a pixel (x right, y up from the centre).
class MeshDrawing : public ::testing::Test {
 public:
  MeshDrawing() {
    Screen::SetResolution(100, 100);
    Renderer::SetDevice(CreateOffscreenDevice(100, 100));
    Renderer::SetClearColor(Color::black());
    camera_ = GameObject::Create("Camera")->AddComponent<Camera>();
    camera_->orthographicSize = 50;
  }
  // A quad from (x0, y0) to (x1, y1) at depth z, with uv 0..1 across it.
  MeshRenderer* Quad(float x0, float y0, float x1, float y1, float z, Color color, const char* shader = "Unlit/Sprite/Transparent") {
    GameObject* go = GameObject::Create("Quad");
    go->transform()->SetPosition({0, 0, z});
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices = {{x0, y0, 0}, {x0, y1, 0}, {x1, y1, 0}, {x1, y0, 0}};
    mesh->uv = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    mesh->triangles = {0, 1, 2, 2, 3, 0};
    go->AddComponent<MeshFilter>()->sharedMesh = mesh;
    auto* r = go->AddComponent<MeshRenderer>();
    r->sharedMaterial = std::make_shared<Material>(Shader::Find(shader));
    r->sharedMaterial->color = color;
    return r;
  }
  // The pixel at world (x, y) after a frame.
  Color32 At(int x, int y) {
    world_.Step();
    return Renderer::device().ReadPixel(x + 50, 49 - y);
  }
  static ::testing::AssertionResult Near(Color32 a, Color32 b) {
    auto close = [](int p, int q) { return std::abs(p - q) <= 3; };
    if (close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel " << int(a.r) << "," << int(a.g) << "," << int(a.b) << " wanted "
                                         << int(b.r) << "," << int(b.g) << "," << int(b.b);
  }

  TestWorld world_;
  Camera* camera_;
};

TEST_F(MeshDrawing, SortingLayerThenOrderThenDistanceAndEveryCanvasAbove) {
  MeshRenderer* nearRed = Quad(-40, -40, 0, 0, 5, Color::red());
  MeshRenderer* farGreen = Quad(-30, -30, 10, 10, 9, Color::green());  // same order, farther: below
  MeshRenderer* blue = Quad(-20, -20, 20, 20, 20, {0, 0, 1, 1});
  blue->sortingOrder = 1;
  EXPECT_TRUE(Near(At(-35, -35), {255, 0, 0}));
  EXPECT_TRUE(Near(At(-25, -25), {255, 0, 0}));
  EXPECT_TRUE(Near(At(5, 5), {0, 0, 255}));
  EXPECT_TRUE(Near(At(-25, 5), {0, 255, 0}));
  farGreen->sortingLayerID = 1;  // a later sorting layer beats any order
  EXPECT_TRUE(Near(At(-25, -25), {0, 255, 0}));
  EXPECT_TRUE(Near(At(5, 5), {0, 255, 0}));

  // A canvas covers the meshes whatever their order.
  nearRed->sortingOrder = 1000;
  GameObject* canvas = GameObject::Create("Canvas");
  auto* crt = canvas->AddComponent<RectTransform>();
  canvas->AddComponent<Canvas>();
  GameObject* cover = GameObject::Create("Cover");
  auto* rt = cover->AddComponent<RectTransform>();
  rt->SetParent(crt, false);
  rt->SetAnchorMin({0, 0}), rt->SetAnchorMax({0, 0}), rt->SetPivot({0, 0});
  rt->SetAnchoredPosition({0, 0}), rt->SetSizeDelta({20, 20});
  cover->AddComponent<Image>()->color = {1, 1, 1, 1};
  EXPECT_TRUE(Near(At(-35, -35), {255, 255, 255}));
  EXPECT_TRUE(Near(At(-25, -35), {255, 0, 0}));
}

TEST_F(MeshDrawing, VertexTimesMaterialTimesOffsetTextureAndTheOpaqueShader) {
  // Two texels: left half-transparent green, right yellow, drawn without filtering.
  auto tex = std::make_shared<Texture>(2, 1);
  tex->SetPixel(0, 0, {0, 255, 0, 128});
  tex->SetPixel(1, 0, {255, 255, 0, 255});
  tex->SetFilterMode(FilterMode::Point);
  MeshRenderer* q = Quad(-40, -10, -10, 10, 5, {0.5f, 1, 1, 1});
  q->gameObject()->GetComponent<MeshFilter>()->sharedMesh->colors.assign(4, Color{1, 0.5f, 1, 1});
  q->gameObject()->GetComponent<MeshFilter>()->sharedMesh->uv = {{0, 0}, {0, 1}, {0.5f, 1}, {0.5f, 0}};
  q->sharedMaterial->mainTexture = tex;
  q->sharedMaterial->SetTextureOffset("_MainTex", {0.5f, 0});  // the right texel
  EXPECT_TRUE(Near(At(-25, 0), {127, 127, 0}));

  // Half-transparent green over black: blended, or whole with the opaque shader.
  MeshRenderer* t = Quad(10, -10, 40, 10, 5, Color::white());
  t->gameObject()->GetComponent<MeshFilter>()->sharedMesh->uv = {{0, 0}, {0, 1}, {0.5f, 1}, {0.5f, 0}};
  t->sharedMaterial->mainTexture = tex;
  EXPECT_TRUE(Near(At(25, 0), {0, 128, 0}));
  t->sharedMaterial->SetShader(Shader::Find("Unlit/Sprite/Opaque"));
  t->sharedMaterial->color = {1, 1, 1, 0.2f};  // alpha of the colours goes too
  EXPECT_TRUE(Near(At(25, 0), {0, 255, 0}));

  // Untextured and without texture coordinates: the colours alone, blended.
  MeshRenderer* veil = Quad(-50, -50, 50, 50, 1, {0, 0, 0, 0.6f});
  veil->sortingOrder = 1;
  veil->gameObject()->GetComponent<MeshFilter>()->sharedMesh->uv.clear();
  EXPECT_TRUE(Near(At(25, 0), {0, 102, 0}));
}

TEST_F(MeshDrawing, CamerasByDepthInTheirViewportsCullingByLayerDistance) {
  MeshRenderer* red = Quad(-50, -50, 50, 50, 10, Color::red());
  // A second camera over the left half, drawn after the first: it sees a green quad far away.
  auto* left = GameObject::Create("Left")->AddComponent<Camera>();
  left->transform()->SetPosition({1000, 0, 0});
  left->orthographicSize = 50;
  left->rect = {0, 0, 0.5f, 1};
  left->depth = 1;
  MeshRenderer* green = Quad(950, -50, 1050, 50, 10, Color::green());
  EXPECT_TRUE(Near(At(-25, 0), {0, 255, 0}));
  EXPECT_TRUE(Near(At(25, 0), {255, 0, 0}));
  left->depth = -1;  // drawn first now: the first camera's red covers its half too
  EXPECT_TRUE(Near(At(-25, 0), {255, 0, 0}));
  left->depth = 1;

  // Layer 3 is cut at 8 units for the first camera; other layers reach the far plane.
  std::array<float, 32> cull{};
  cull[3] = 8;
  camera_->SetLayerCullDistances(cull);
  red->gameObject()->SetLayer(3);
  EXPECT_TRUE(Near(At(25, 0), {0, 0, 0}));
  red->transform()->SetPosition({0, 0, 7});
  EXPECT_TRUE(Near(At(25, 0), {255, 0, 0}));
  camera_->farClipPlane = 5;
  green->gameObject()->SetLayer(3);
  EXPECT_TRUE(Near(At(-25, 0), {0, 255, 0}));  // the other camera's distances are its own
}

TEST_F(MeshDrawing, FramesDrawOnlyWhenAMeshOrItsMaterialChanged) {
  world_.Step(2);
  int64_t idle = Renderer::drawnFrames();
  world_.Step(3);
  EXPECT_EQ(Renderer::drawnFrames(), idle);  // no mesh: nothing drawn

  MeshRenderer* q = Quad(-10, -10, 10, 10, 5, Color::red());
  world_.Step();
  int64_t drawn = Renderer::drawnFrames();
  EXPECT_GT(drawn, idle);
  world_.Step(3);
  EXPECT_EQ(Renderer::drawnFrames(), drawn);
  q->gameObject()->GetComponent<MeshFilter>()->sharedMesh->vertices[2] = {30, 30, 0};
  EXPECT_TRUE(Near(At(25, 25), {255, 0, 0}));
  q->sharedMaterial->color = Color::green();
  EXPECT_TRUE(Near(At(0, 0), {0, 255, 0}));
  camera_->orthographicSize = 25;  // everything twice as big
  EXPECT_TRUE(Near(At(-15, -15), {0, 255, 0}));
}

}  // namespace
}  // namespace Engine
