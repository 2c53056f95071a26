#pragma once
// Meshes in front of a camera, under every canvas:
//   ZyPlugin::QuadMask   covers the camera's whole view at its near plane with a frame whose
//                        rectangular hole can sit over any screen rectangle (dim all but one thing)
//   Game::DarkHole       the same with the twelve-vertex mesh of its object's MeshFilter
//                        (resource "Meshes/DarkHole") and one transparency for every vertex
//   ZyPlugin::PotSprite  a texture on a quad sized in pixels at 100 pixels per world unit, with
//                        its own unlit material
//   Game::DarkHoleTest, Game::QuadMaskTest   move the holes with the pointer, every frame
// They act where a scene or template holds them; nothing in the game does.
//   mask->Set({x, y, w, h});                             // screen pixels, origin bottom left
//   mask->SetByWorld(target->position(), {200, 100});    // centred on a world point
// QuadMask and DarkHole expect their object on the camera's axis, with its orientation (an
// unrotated child of the camera): corners are made relative by position only.
#include <array>
#include <memory>
#include <vector>

#include "engine/assets/material.h"
#include "engine/assets/texture.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/camera.h"
#include "engine/scene/mesh.h"

namespace ZyPlugin {

class QuadMask : public Engine::Behaviour {
 public:
  // The camera on this object when unset.
  Engine::Ref<Engine::Camera> Camera;
  std::shared_ptr<Engine::Material> Material;
  // At start, sit at the camera's near plane.
  bool UseCameraZ = true;
  // The hole in local units: lower-left corner relative to the view's centre, and size.
  Engine::Rect rect{0, 0, 0, 0};
  std::shared_ptr<Engine::Mesh> mesh;
  // 0-3 the view's corners, 4-7 the hole's: bottom-left, top-left, top-right, bottom-right.
  std::array<Engine::Vector3, 8> verts{};
  // The view's width and height at the near plane, in world units.
  Engine::Vector2 cornerScreen;
  // Pixels per world unit across the view.
  float screenRate = 0;

  void Set(Engine::Rect screenRect);
  void SetByWorld(Engine::Vector3 worldPos, Engine::Vector2 wh);

  // The corners of `cam`'s view at `depth`: bottom-left, top-left, top-right, bottom-right; in
  // world space, or in `relativeTo`'s local space.
  static std::array<Engine::Vector3, 4> GetWorldCorners(const Engine::Camera& cam, float depth,
                                                        const Engine::Transform* relativeTo = nullptr);
  static Engine::Vector2 screenSize();

 protected:
  void Start() override;
};

class PotSprite : public Engine::Behaviour {
 public:
  const std::shared_ptr<Engine::Texture>& Texture() const { return _texture; }
  void SetTexture(std::shared_ptr<Engine::Texture> t);
  Engine::Vector2 Size() const { return _size; }
  void SetSize(Engine::Vector2 size);
  bool Transparent() const { return _transparent; }
  void SetTransparent(bool transparent);

  std::shared_ptr<Engine::Texture> _texture;
  // Applied at the next rebuild; changing it alone rebuilds nothing.
  Engine::Color Color = Engine::Color::white();
  Engine::Vector2 _size{100, 100};
  bool _transparent = false;
  bool _needUpdate = false;
  std::shared_ptr<Engine::Mesh> mesh;
  std::array<Engine::Vector3, 4> vertices{};
  std::array<int, 6> triangles{};
  std::array<Engine::Vector2, 4> uv{};
  std::array<Engine::Color, 4> colors{};
  std::shared_ptr<Engine::Material> _material;

 protected:
  void Start() override;
  void LateUpdate() override;
};

}  // namespace ZyPlugin

namespace Game {

class DarkHole : public Engine::Behaviour {
 public:
  // The latest dark hole created; null once it is destroyed.
  static inline Engine::Ref<DarkHole> ins;

  Engine::Ref<Engine::Camera> cam;
  float Alpha = 0.5f;
  Engine::Rect rect{0, 0, 0, 0};
  Engine::Vector2 cornerScreen;
  float screenRate = 0;
  std::shared_ptr<Engine::Mesh> mesh;
  // 0 top-right, 1 top-left, 2 bottom-right, 3 bottom-left corner of the view; the hole's corners
  // twice: 4 and 8 top-right, 5 and 9 top-left, 6 and 10 bottom-left, 7 and 11 bottom-right.
  std::vector<Engine::Vector3> verts;

  void Set(Engine::Rect screenRect);
  void SetByWorld(Engine::Vector3 worldPos, Engine::Vector2 wh);

 protected:
  void Awake() override { ins = this; }
  void Start() override { Prepare(); }

 private:
  // Places the object and the view's corners; false, with an error log, when it cannot.
  bool Prepare();
};

class DarkHoleTest : public Engine::Behaviour {
 public:
  float radius = 50;

 protected:
  void Update() override;
};

class QuadMaskTest : public Engine::Behaviour {
 public:
  bool followMouse = true;
  float radius = 50;
  Engine::Vector3 worldPos;
  Engine::Vector2 worldSize{100, 100};

 protected:
  void Update() override;
};

}  // namespace Game
