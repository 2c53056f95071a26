/*
 * Drives small visual effects by changing sorting orders, meshes, materials, transforms and shader
 * globals. Most components do their work in a per-frame update, scaled by frame time where they
 * move something, while the two image effects rewrite the mesh passed to ModifyMesh and depend on
 * the vertex order of a simple image. Components that need a starting value or a reference fetch
 * it in Awake or Start, before the updates use it.
 */
#include "ui/effects/effect_components.h"

#include <cmath>
#include <stdexcept>

#include "engine/assets/material.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/core/time.h"
#include "engine/scene/mesh.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

ENGINE_REGISTER(UIEffectOrder, "UIEffectOrder", Engine::Behaviour) {
  t.Field("addSortingOrder", &UIEffectOrder::addSortingOrder);
  t.Field("once", &UIEffectOrder::once);
}
ENGINE_REGISTER(UVMove, "UVMove", Engine::Behaviour) {
  t.Field("Speed", &UVMove::Speed);
  t.Field("PropertyName", &UVMove::PropertyName);
  t.Field("Renderer", &UVMove::Renderer);
  t.Field("SharedMaterial", &UVMove::SharedMaterial);
}
ENGINE_REGISTER(ClipImageByMoveVert, "ClipImageByMoveVert", Engine::Behaviour) {
  t.Field("LT", &ClipImageByMoveVert::LT).Field("LB", &ClipImageByMoveVert::LB);
  t.Field("RT", &ClipImageByMoveVert::RT).Field("RB", &ClipImageByMoveVert::RB);
}
ENGINE_REGISTER(SoulStoneClipEffect, "SoulStoneClipEffect", Engine::Behaviour) {}
ENGINE_REGISTER(AnimatorCheckEnd, "AnimatorCheckEnd", Engine::Behaviour) { t.Field("animator", &AnimatorCheckEnd::animator); }
ENGINE_REGISTER(RawImagePot, "RawImagePot", Engine::RawImage) { t.Field("OriginSize", &RawImagePot::OriginSize); }
ENGINE_REGISTER(Rotate, "Rotate", Engine::Behaviour) {
  t.Field("eulerAngle", &Rotate::eulerAngle);
  t.Field("timeScale", &Rotate::timeScale);
}
ENGINE_REGISTER(Move, "Move", Engine::Behaviour) { t.Field("speed", &Move::speed); }
ENGINE_REGISTER(Game::DontDestroyThis, "DontDestroyThis", Engine::Behaviour) {}
ENGINE_REGISTER(Game::AtsMobileVegatation, "AtsMobileVegatation", Engine::Behaviour) {
  t.Field("Wind", &Game::AtsMobileVegatation::Wind);
  t.Field("WindFrequency", &Game::AtsMobileVegatation::WindFrequency);
  t.Field("GrassWindFrequency", &Game::AtsMobileVegatation::GrassWindFrequency);
}

namespace {

// Logged by both image effects when the mesh is not exactly two triangles; the mesh is then left
// as it came.
constexpr const char* kNotSimple = "这个组件只能用在simple的image上";

}  // namespace

// Records the orders as authored. The two vectors run in parallel by index, so they must grow
// together. Renderers added below this object later are not included.
void UIEffectOrder::Awake() {
  for (Engine::MeshRenderer* r : GetComponentsInChildren<Engine::MeshRenderer>()) {
    renderers.push_back(r);
    originSortOrder.push_back(r->sortingOrder);
  }
  if (auto* c = GetComponent<Engine::Canvas>()) {
    selfCanvas = c;
    selfCanvasOriginOrder = c->sortingOrder;
  }
}

void UIEffectOrder::LateUpdate() {
  // The search starts at the parent, so a canvas on this object is never taken as the base; it is
  // shifted itself further down.
  canvas = nullptr;
  for (Engine::Transform* t = transform()->parent(); t; t = t->parent())
    if (auto* c = t->gameObject()->GetComponent<Engine::Canvas>()) {
      canvas = c;
      break;
    }
  // Returning here skips the disabling at the end, so even with once set the component tries
  // again, and logs again, next frame.
  if (!canvas) {
    Engine::Debug::LogError("canvas not found in parent");
    return;
  }
  // Adding to the recorded orders, not the current ones, keeps repeated runs from piling up.
  // Canvas order 10, addSortingOrder 1 and an authored order of 2 give 13 every time.
  int base = canvas->sortingOrder + addSortingOrder;
  for (size_t i = 0; i < renderers.size(); ++i) {
    // One destroyed since creation is passed over; the rest are still sorted.
    Engine::MeshRenderer* r = renderers[i].get();
    if (!r) continue;
    r->sortingLayerID = canvas->sortingLayerID;
    r->sortingOrder = base + originSortOrder[i];
  }
  if (selfCanvas) selfCanvas->sortingOrder = base + selfCanvasOriginOrder;
  if (once) SetEnabled(false);
}

void UVMove::Awake() {
  if (!Renderer) Renderer = GetComponent<Engine::MeshRenderer>();
}

void UVMove::Update() {
  // The offset accumulates even while there is no renderer. A Speed of 0.5 on one axis reaches 1.5
  // after three seconds.
  _offset += Speed * Engine::Time::deltaTime();
  Engine::MeshRenderer* r = Renderer.get();
  if (!r) return;
  std::shared_ptr<Engine::Material> m = SharedMaterial ? r->sharedMaterial : r->material();
  if (m) m->SetTextureOffset(PropertyName, _offset);
}

void ClipImageByMoveVert::ModifyMesh(Engine::UIMesh& mesh) {
  if (!isActiveAndEnabled()) return;
  list = mesh.TriangleStream();
  if (list.size() != 6) {
    Engine::Debug::LogError(kNotSimple);
    return;
  }
  // Two triangles share a diagonal, so the lower left corner is stored at 0 and 5 and the upper
  // right at 2 and 3. Both copies must get the same shift or the image tears along the diagonal.
  auto add = [this](int i, Engine::Vector2 d) { list[i].position += d; };
  add(5, LB);
  add(0, LB);
  add(1, LT);
  add(2, RT);
  add(3, RT);
  add(4, RB);
  mesh.SetTriangleStream(list);
}

void SoulStoneClipEffect::ModifyMesh(Engine::UIMesh& mesh) {
  if (!isActiveAndEnabled()) return;
  list = mesh.TriangleStream();
  if (list.size() != 6) {
    Engine::Debug::LogError(kNotSimple);
    return;
  }
  // Vertices 0 and 2 are opposite corners, which is enough to rebuild the whole rectangle and its
  // texture range. The colour of vertex 0 is used for all new vertices.
  Engine::Vector2 o = list[0].position, size = list[2].position - o;
  Engine::Vector2 p = list[0].uv, q = list[2].uv;
  float hw = (q.x - p.x) / half, hh = (q.y - p.y) / half;
  Engine::Vector2 c{p.x + hw, p.y + hh};
  Engine::Color k = list[0].color;
  // Corner positions as fractions of the rectangle, four for each of two quads that meet along the
  // line from (0.25, 0) to (0.75, 1). On a 100 by 80 image at the origin the first point is (0,
  // 20). The same fractions pick the texture point: 0.25 lands at centre minus half of hw, a
  // quarter of the way across, so the picture is cut and not squeezed.
  static constexpr float ab[8][2] = {{0, sort}, {0, 1}, {longer, 1}, {sort, 0}, {longer, 1}, {1, longer}, {1, 0}, {sort, 0}};
  mesh.Clear();
  for (const auto& f : ab)
    mesh.vertices.push_back({{o.x + f[0] * size.x, o.y + f[1] * size.y}, k, {c.x + (2 * f[0] - 1) * hw, c.y + (2 * f[1] - 1) * hh}});
  mesh.indices = {0, 1, 2, 2, 3, 0, 4, 5, 6, 6, 7, 4};
}

void AnimatorCheckEnd::Start() {
  if (!animator) animator = GetComponent<Engine::Animator>();
}

void AnimatorCheckEnd::Update() {
  if (!animator) return;
  Engine::AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
  float t = info.normalizedTime;
  // The end is the last tenth of a loop, or a step into a later loop in case a long frame jumps
  // over that tenth. Going from 0.85 to 0.92 reports; so does 0.85 to 1.05, through the whole part
  // rising from 0 to 1.
  bool end = std::fmod(t, 1.0f) >= 0.9f || std::trunc(t) > std::trunc(_lastNormalizedTime);
  if (end) {
    // One report per end: after 0.92, frames at 0.97 and 1.02 stay silent, and a frame at 1.1
    // clears the flag for the next loop.
    if (!thisAnimAlreadyEnd) {
      thisAnimAlreadyEnd = true;
      auto clips = animator->GetCurrentAnimatorClipInfo(0);
      if (clips.empty()) throw std::logic_error(ToString() + ": no clip plays on layer 0 at the loop's end");
      OnAnimatorStateEnd(info, clips.front());
    }
  } else {
    thisAnimAlreadyEnd = false;
  }
  // Must come after the comparison above, which needs the previous frame's time.
  _lastNormalizedTime = t;
}

void RawImagePot::SetOriginSize() {
  Engine::RectTransform* rt = rectTransform();
  // With both anchors at one point the size delta is the actual size; with stretched anchors it
  // would be added to the parent's span.
  rt->SetAnchorMax(rt->anchorMin());
  rt->SetSizeDelta(OriginSize);
}

void Rotate::Update() {
  // With timeScale off, the turning ignores slowed or paused game time.
  float dt = timeScale ? Engine::Time::deltaTime() : Engine::Time::unscaledDeltaTime();
  Engine::Transform* t = transform();
  // Multiplying on the right turns about the object's own axes. An angle of 90 over a 0.5 s step
  // adds 45.
  t->SetLocalRotation(t->localRotation() * Engine::Quaternion::Euler(eulerAngle * dt));
}

void Move::Update() {
  Engine::Transform* t = transform();
  t->SetPosition(t->position() + t->TransformDirection(speed * Engine::Time::deltaTime()));
}

namespace Game {

void DontDestroyThis::Awake() { Engine::Object::DontDestroyOnLoad(gameObject()); }

void AtsMobileVegatation::Start() {
  Engine::Color c{Wind.x, Wind.y, Wind.z, Wind.w};
  Engine::Shader::SetGlobalColor("_Wind", c);
  Engine::Shader::SetGlobalColor("_GrassWind", c);
}

void AtsMobileVegatation::Update() {
  float t = Engine::Time::realtimeSinceStartup();
  float w = std::sin(t * WindFrequency), g = std::sin(t * GrassWindFrequency);
  // The sine swings the first three components between plus and minus their set values, while the
  // fourth stays constant. At the default frequencies a full swing takes about 8.4 s, and 4.2 s
  // for grass. These are shader globals, so with several instances the last to update wins.
  Engine::Shader::SetGlobalColor("_Wind", {Wind.x * w, Wind.y * w, Wind.z * w, Wind.w});
  Engine::Shader::SetGlobalColor("_GrassWind", {Wind.x * g, Wind.y * g, Wind.z * g, Wind.w});
}

}  // namespace Game
