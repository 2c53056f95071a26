#pragma once
// For the overlay-mesh tests and screenshots: a 400 x 300 screen seen by two cameras.
//   left half   orthographic, 100 px per unit: an opaque and a transparent PotSprite of one
//               two-by-two texture (two of its texels clear), and a green PotSprite under a
//               QuadMask (black at 0.6) whose hole of 60 x 60 px sits on the sprite's centre
//   right half  perspective: a red PotSprite under a DarkHole (alpha 0.5, black material) whose
//               hole of 90 x 90 px sits on the sprite's centre
#include <memory>

#include "engine/assets/resources.h"
#include "engine/core/engine.h"
#include "engine/core/test_world.h"
#include "engine/render/render_device.h"
#include "engine/render/renderer.h"
#include "engine/ui/screen.h"
#include "ui/effects/overlay_meshes.h"

namespace Overlay::Testing {

inline constexpr Engine::Color32 kBackground{38, 38, 38, 255};
inline constexpr Engine::Color32 kGreen{40, 180, 90, 255};
inline constexpr Engine::Color32 kRed{220, 60, 60, 255};
inline constexpr Engine::Color32 kOrange{250, 150, 30, 255};
inline constexpr Engine::Color32 kClearBlue{0, 0, 255, 0};

inline std::shared_ptr<Engine::Texture> Plain(Engine::Color32 c) {
  auto t = std::make_shared<Engine::Texture>(1, 1);
  t->SetPixel(0, 0, c);
  return t;
}

inline ZyPlugin::PotSprite* Sprite(Engine::Vector3 at, Engine::Vector2 px, std::shared_ptr<Engine::Texture> tex,
                                   bool transparent) {
  auto* go = Engine::GameObject::Create("PotSprite");
  go->transform()->SetPosition(at);
  auto* s = go->AddComponent<ZyPlugin::PotSprite>();
  s->_size = px;
  s->_transparent = transparent;
  s->_texture = std::move(tex);
  return s;
}

struct OverlayScene {
  Engine::Camera* left = nullptr;
  Engine::Camera* right = nullptr;
  ZyPlugin::QuadMask* mask = nullptr;
  Game::DarkHole* hole = nullptr;
  ZyPlugin::PotSprite* underMask = nullptr;
  ZyPlugin::PotSprite* underHole = nullptr;

  // Builds the scene and steps `world` once, so every component has started; then the holes.
  explicit OverlayScene(Engine::TestWorld& world) {
    Engine::Screen::SetResolution(400, 300);
    Engine::Renderer::SetDevice(Engine::CreateOffscreenDevice(400, 300));
    Engine::Renderer::SetClearColor({kBackground.r / 255.f, kBackground.g / 255.f, kBackground.b / 255.f, 1});
    auto roots = Engine::Resources::DefaultRoots();
    roots.insert(roots.begin(), std::string(ZY_SOURCE_DIR) + "/ui/effects/testdata");
    Engine::Resources::SetRoots(roots);

    left = Engine::GameObject::Create("Left")->AddComponent<Engine::Camera>();
    left->transform()->SetPosition({0, 0, -10});
    left->orthographicSize = 1.5f;
    left->rect = {0, 0, 0.5f, 1};
    auto checker = std::make_shared<Engine::Texture>(2, 2);
    checker->SetPixels32({kOrange, kClearBlue, kClearBlue, kOrange});
    checker->SetFilterMode(Engine::FilterMode::Point);
    Sprite({-0.5f, 0.7f, 0}, {80, 80}, checker, false);
    Sprite({0.5f, 0.7f, 0}, {80, 80}, checker, true);
    underMask = Sprite({0, -0.6f, 0}, {120, 120}, Plain(kGreen), false);
    auto* maskGo = Engine::GameObject::Create("Mask");
    maskGo->transform()->SetParent(left->transform(), false);
    maskGo->SetActive(false);
    mask = maskGo->AddComponent<ZyPlugin::QuadMask>();
    mask->Camera = left;
    mask->Material = std::make_shared<Engine::Material>(Engine::Shader::Find("Unlit/Sprite/Transparent"));
    mask->Material->color = {0, 0, 0, 0.6f};
    maskGo->SetActive(true);

    right = Engine::GameObject::Create("Right")->AddComponent<Engine::Camera>();
    right->transform()->SetPosition({10, 0, -10});
    right->orthographic = false;
    right->rect = {0.5f, 0, 0.5f, 1};
    right->depth = 1;
    underHole = Sprite({10, 0, -6}, {200, 200}, Plain(kRed), false);
    auto* holeGo = Engine::GameObject::Create("DarkHole");
    holeGo->transform()->SetParent(right->transform(), false);
    holeGo->SetActive(false);
    holeGo->AddComponent<Engine::MeshFilter>()->sharedMesh = Engine::ResourceLoaders::Load<Engine::Mesh>("Meshes/DarkHole");
    auto* holeRenderer = holeGo->AddComponent<Engine::MeshRenderer>();
    holeRenderer->sharedMaterial = std::make_shared<Engine::Material>(Engine::Shader::Find("Unlit/Sprite/Transparent"));
    holeRenderer->sharedMaterial->color = Engine::Color::black();
    hole = holeGo->AddComponent<Game::DarkHole>();
    hole->cam = right;
    holeGo->SetActive(true);

    world.Step();
    Engine::Vector3 c = left->WorldToScreenPoint(underMask->transform()->position());
    mask->Set({c.x - 30, c.y - 30, 60, 60});
    hole->SetByWorld(underHole->transform()->position(), {90, 90});
    world.Step();
  }
};

}  // namespace Overlay::Testing
