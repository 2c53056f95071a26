/*
 * Computes the vertices of screen-covering frames with a rectangular hole, and of a quad sized in
 * pixels. A hole travels from a world point to screen pixels (Centred), from pixels to local units
 * (ToLocal), and from there into the mesh's vertices. ToLocal relies on cornerScreen and
 * screenRate, which QuadMask measures once in Start and DarkHole measures again on each Set.
 * PotSprite works differently: its setters only raise a flag, and LateUpdate does the rebuild.
 */
#include "ui/effects/overlay_meshes.h"

#include <string>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/ui/screen.h"
#include "foundation/util/transform_extension_methods.h"

// The mesh, verts, cornerScreen and screenRate are not registered, since Start derives them from
// the camera.
ENGINE_REGISTER(ZyPlugin::QuadMask, "QuadMask", Engine::Behaviour) {
  t.Field("Camera", &ZyPlugin::QuadMask::Camera);
  t.Field("Material", &ZyPlugin::QuadMask::Material);
  t.Field("UseCameraZ", &ZyPlugin::QuadMask::UseCameraZ);
  t.Field("rect", &ZyPlugin::QuadMask::rect);
}
// Values written straight into these fields bypass the setters and their flag. Start raises the
// flag itself, so the first rebuild picks them up.
ENGINE_REGISTER(ZyPlugin::PotSprite, "PotSprite", Engine::Behaviour) {
  t.Field("_texture", &ZyPlugin::PotSprite::_texture);
  t.Field("Color", &ZyPlugin::PotSprite::Color);
  t.Field("_size", &ZyPlugin::PotSprite::_size);
  t.Field("_transparent", &ZyPlugin::PotSprite::_transparent);
}
ENGINE_REGISTER(Game::DarkHole, "DarkHole", Engine::Behaviour) {
  t.Field("cam", &Game::DarkHole::cam);
  t.Field("Alpha", &Game::DarkHole::Alpha);
}
ENGINE_REGISTER(Game::DarkHoleTest, "DarkHoleTest", Engine::Behaviour) { t.Field("radius", &Game::DarkHoleTest::radius); }
ENGINE_REGISTER(Game::QuadMaskTest, "QuadMaskTest", Engine::Behaviour) {
  t.Field("followMouse", &Game::QuadMaskTest::followMouse);
  t.Field("radius", &Game::QuadMaskTest::radius);
  t.Field("worldPos", &Game::QuadMaskTest::worldPos);
  t.Field("worldSize", &Game::QuadMaskTest::worldSize);
}

using Engine::Rect;
using Engine::Vector2;
using Engine::Vector3;

namespace {

float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }

// A screen rectangle in local units of a view `cornerScreen` wide and high at `rate` pixels per
// unit; both sides go by the horizontal rate.
Rect ToLocal(const Engine::Camera& cam, Rect r, Vector2 cornerScreen, float rate) {
  // Subtracting a half moves the origin to the view's centre. On a screen of 1000 x 500 with a
  // view of 2 x 1 units and a rate of 500, the rectangle (600, 300, 100, 100) has its corner at
  // viewport (0.6, 0.6) and becomes (0.2, 0.1, 0.2, 0.2).
  Vector3 v = cam.ScreenToViewportPoint({r.x, r.y, 0});
  return {cornerScreen.x * (v.x - 0.5f), (v.y - 0.5f) * cornerScreen.y, r.width / rate, r.height / rate};
}

// Both arguments are in pixels and the point's z is dropped: (500, 250) with a size of (200, 100)
// gives (400, 200, 200, 100).
Rect Centred(Vector3 screen, Vector2 wh) { return {screen.x - wh.x / 2, screen.y - wh.y / 2, wh.x, wh.y}; }

}  // namespace

namespace ZyPlugin {

std::array<Vector3, 4> QuadMask::GetWorldCorners(const Engine::Camera& cam, float depth,
                                                 const Engine::Transform* relativeTo) {
  std::array<Vector3, 4> c;
  if (cam.orthographic) {
    float s = cam.orthographicSize;
    // The screen's aspect times the viewport's: 200 x 100 pixels with a half-wide viewport give 2
    // * 0.5 = 1. The casts keep the division from being done in integers.
    float a = float(Engine::Screen::width()) / float(Engine::Screen::height()) * (cam.rect.width / cam.rect.height);
    const Engine::Transform* t = cam.transform();
    Vector3 local[4] = {{-a * s, -s, depth}, {-a * s, s, depth}, {a * s, s, depth}, {a * s, -s, depth}};
    // Only the camera's rotation and position are applied, so a scale on its transform does not
    // widen the view.
    for (int i = 0; i < 4; ++i) c[size_t(i)] = t->rotation() * local[i] + t->position();
  } else {
    const Vector3 viewport[4] = {{0, 0, depth}, {0, 1, depth}, {1, 1, depth}, {1, 0, depth}};
    for (int i = 0; i < 4; ++i) c[size_t(i)] = cam.ViewportToWorldPoint(viewport[i]);
  }
  if (relativeTo)
    for (Vector3& p : c) p = relativeTo->InverseTransformPoint(p);
  return c;
}

Vector2 QuadMask::screenSize() { return {float(Engine::Screen::width()), float(Engine::Screen::height())}; }

void QuadMask::Start() {
  if (!Camera) Camera = GetComponent<Engine::Camera>();
  // Returning here leaves mesh null, which is what Set checks before it touches anything.
  if (!Camera) {
    Engine::Debug::LogError("camera not found");
    return;
  }
  // Has to come before the position is read below, because the corners are stored relative to it.
  if (UseCameraZ) transform()->SetLocalPosition({0, 0, Camera->nearClipPlane});
  std::array<Vector3, 4> corners = GetWorldCorners(*Camera, Camera->nearClipPlane);
  Vector3 at = transform()->position();
  // World offsets with z dropped: the mesh lies flat in the object's own plane.
  for (Vector3& c : corners) c = {c.x - at.x, c.y - at.y, 0};
  cornerScreen = {Distance(corners[1], corners[2]), Distance(corners[0], corners[1])};
  // The rate comes from the camera's pixel rectangle, not the whole screen, so a camera with a
  // partial viewport still scales correctly. For example, 1000 pixels over 2 units give 500.
  screenRate = Camera->pixelRect().width / cornerScreen.x;
  // The hole starts out as large as the view. The four strips then have no area and nothing is
  // covered until the first Set.
  for (size_t i = 0; i < 4; ++i) verts[i] = verts[i + 4] = corners[i];
  mesh = std::make_shared<Engine::Mesh>();
  mesh->vertices.assign(verts.begin(), verts.end());
  // Four strips between the view and the hole: left, top, right, bottom.
  mesh->triangles = {5, 4, 0, 5, 0, 1, 6, 5, 1, 6, 1, 2, 7, 6, 2, 7, 2, 3, 4, 7, 3, 4, 3, 0};
  auto* filter = gameObject()->GetComponent<Engine::MeshFilter>();
  if (!filter) filter = gameObject()->AddComponent<Engine::MeshFilter>();
  auto* renderer = gameObject()->GetComponent<Engine::MeshRenderer>();
  if (!renderer) renderer = gameObject()->AddComponent<Engine::MeshRenderer>();
  // The filter shares this very mesh object, so Set can change the vertices later without
  // assigning the mesh again.
  filter->sharedMesh = mesh;
  renderer->sharedMaterial = Material;
}

void QuadMask::Set(Rect screenRect) {
  // A call made before Start has built the mesh, or after it found no camera, is dropped and not
  // kept for later.
  if (!mesh || !Camera) return;
  rect = ToLocal(*Camera, screenRect, cornerScreen, screenRate);
  // Each strip joins corner i to corner i + 4, so the hole must be written in the same order round
  // as the view's corners. The triangles never change.
  verts[4] = {rect.x, rect.y, 0};
  verts[5] = {rect.x, rect.y + rect.height, 0};
  verts[6] = {rect.x + rect.width, rect.y + rect.height, 0};
  verts[7] = {rect.x + rect.width, rect.y, 0};
  mesh->vertices.assign(verts.begin(), verts.end());
}

// wh is in screen pixels, so the hole keeps its size on screen however far away the point is.
void QuadMask::SetByWorld(Vector3 worldPos, Vector2 wh) {
  if (!Camera) return;
  Set(Centred(Camera->WorldToScreenPoint(worldPos), wh));
}

void PotSprite::SetTexture(std::shared_ptr<Engine::Texture> t) {
  // Compares pointers: drawing new content into the same texture object does not trigger a
  // rebuild.
  if (t == _texture) return;
  _texture = std::move(t);
  _needUpdate = true;
}

void PotSprite::SetSize(Vector2 size) {
  if (size == _size) return;
  _size = size;
  _needUpdate = true;
}

void PotSprite::SetTransparent(bool transparent) {
  if (transparent == _transparent) return;
  _transparent = transparent;
  // The shader is swapped in LateUpdate, so several setter calls in one frame cost a single
  // rebuild.
  _needUpdate = true;
}

namespace {
const char* ShaderName(bool transparent) { return transparent ? "Unlit/Sprite/Transparent" : "Unlit/Sprite/Opaque"; }
}  // namespace

void PotSprite::Start() {
  _material = std::make_shared<Engine::Material>(Engine::Shader::Find(ShaderName(_transparent)));
  auto* renderer = gameObject()->GetComponent<Engine::MeshRenderer>();
  if (!renderer) renderer = gameObject()->AddComponent<Engine::MeshRenderer>();
  renderer->sharedMaterial = _material;
  auto* filter = gameObject()->GetComponent<Engine::MeshFilter>();
  if (!filter) filter = gameObject()->AddComponent<Engine::MeshFilter>();
  mesh = std::make_shared<Engine::Mesh>();
  filter->sharedMesh = mesh;
  vertices = {};
  triangles = {0, 1, 2, 2, 3, 0};
  // In the order of the vertices LateUpdate writes: bottom-left, top-left, top-right,
  // bottom-right.
  uv = {Vector2{0, 0}, Vector2{0, 1}, Vector2{1, 1}, Vector2{1, 0}};
  colors.fill(Color);
  // The mesh is still empty here; this makes the first LateUpdate fill it whether or not a setter
  // was called.
  _needUpdate = true;
}

void PotSprite::LateUpdate() {
  if (!_needUpdate || !mesh) return;
  // 100 pixels per world unit.
  float w = _size.x * 0.01f, h = _size.y * 0.01f;
  // Centred on the object's origin. A size of 200 x 50 is 2 x 0.5 units, so the corners lie at
  // plus and minus 1 and 0.25.
  vertices = {Vector3{-w / 2, -h / 2, 0}, Vector3{-w / 2, h / 2, 0}, Vector3{w / 2, h / 2, 0}, Vector3{w / 2, -h / 2, 0}};
  colors.fill(Color);
  mesh->vertices.assign(vertices.begin(), vertices.end());
  mesh->triangles.assign(triangles.begin(), triangles.end());
  mesh->uv.assign(uv.begin(), uv.end());
  mesh->colors.assign(colors.begin(), colors.end());
  // The shader is replaced inside the existing material, so the renderer's reference to it stays
  // good.
  _material->SetShader(Engine::Shader::Find(ShaderName(_transparent)));
  _material->mainTexture = _texture;
  _needUpdate = false;
}

}  // namespace ZyPlugin

namespace Game {

// Runs at Start and again on each Set, so a changed camera, viewport or mesh is taken up. Both
// checks come before the first change: on failure the transform, the vertices and the mesh field
// stay as they were.
bool DarkHole::Prepare() {
  if (!cam) {
    Engine::Debug::LogError("camera is null ,darkhole will be disable!");
    return false;
  }
  // The vertices below are those of the dark-hole mesh; another mesh would be torn apart.
  auto* filter = GetComponent<Engine::MeshFilter>();
  // mesh() gives this object its own copy. Writing to the shared mesh instead would deform the
  // loaded resource for its other users.
  std::shared_ptr<Engine::Mesh> m = filter ? filter->mesh() : nullptr;
  if (!m || m->vertices.size() != 12) {
    Engine::Debug::LogError("darkhole needs a mesh of 12 vertices, " +
                            (m ? "not " + std::to_string(m->vertices.size()) : std::string("and has none")));
    return false;
  }
  mesh = m;
  float depth = cam->nearClipPlane + 1;
  transform()->SetLocalPosition({0, 0, depth});
  // The corners below are offsets in world units. Under a parent of scale 2 the local scale
  // becomes 0.5; without that the frame would come out twice as large as the view.
  TransformExtensionMethods::CounteractLocalScale(transform());
  Vector3 c00 = cam->ViewportToWorldPoint({0, 0, depth}), c01 = cam->ViewportToWorldPoint({0, 1, depth});
  Vector3 c11 = cam->ViewportToWorldPoint({1, 1, depth}), c10 = cam->ViewportToWorldPoint({1, 0, depth});
  Vector3 at = transform()->position();
  for (Vector3* c : {&c00, &c01, &c11, &c10}) *c = {c->x - at.x, c->y - at.y, 0};
  cornerScreen = {Distance(c01, c11), Distance(c00, c01)};
  screenRate = cam->pixelRect().width / cornerScreen.x;
  verts = mesh->vertices;
  // This mesh orders its outer corners differently from QuadMask. Vertices 4 to 11 keep the values
  // they had until Set writes them.
  verts[0] = c11, verts[1] = c01, verts[2] = c10, verts[3] = c00;
  mesh->vertices = verts;
  // Assigning exactly twelve colours works for a mesh that came without any, and applies a changed
  // Alpha.
  mesh->colors.assign(12, Engine::Color{1, 1, 1, Alpha});
  return true;
}

void DarkHole::Set(Rect screenRect) {
  if (!Prepare()) return;
  rect = ToLocal(*cam, screenRect, cornerScreen, screenRate);
  Vector3 bl{rect.x, rect.y, 0}, tl{rect.x, rect.y + rect.height, 0};
  Vector3 tr{rect.x + rect.width, rect.y + rect.height, 0}, br{rect.x + rect.width, rect.y, 0};
  // Every hole corner is stored twice; both copies have to move together or the mesh would split
  // along the hole's edge.
  verts[6] = verts[10] = bl;
  verts[5] = verts[9] = tl;
  verts[4] = verts[8] = tr;
  verts[7] = verts[11] = br;
  mesh->vertices = verts;
  std::vector<Engine::Color> colors = mesh->colors;
  for (Engine::Color& c : colors) c = {1, 1, 1, Alpha};
  mesh->colors = colors;
}

void DarkHole::SetByWorld(Vector3 worldPos, Vector2 wh) {
  // Set makes the same check, but the camera is already needed here to project the point.
  if (!cam) {
    Engine::Debug::LogError("camera is null ,darkhole will be disable!");
    return;
  }
  Set(Centred(cam->WorldToScreenPoint(worldPos), wh));
}

void DarkHoleTest::Update() {
  // Only while a dark hole lives.
  DarkHole* hole = DarkHole::ins.get();
  if (!hole) return;
  Vector3 p = Engine::Input::mousePosition();
  // radius serves as the full side of the square: 50 reaches 25 pixels to each side of the
  // pointer.
  hole->Set(Centred(p, {radius, radius}));
}

void QuadMaskTest::Update() {
  // The mask is looked up on this component's own object each frame, so the two have to sit
  // together.
  auto* mask = GetComponent<ZyPlugin::QuadMask>();
  if (!mask) return;
  if (followMouse) mask->Set(Centred(Engine::Input::mousePosition(), {radius, radius}));
  else mask->SetByWorld(worldPos, worldSize);
}

}  // namespace Game
