#pragma once
// Small visual-effect components that templates and scenes carry.
//   UIEffectOrder        puts the mesh renderers below it in front of the nearest canvas above
//   UVMove               scrolls a material's texture offset
//   ClipImageByMoveVert  moves the four corners of a simple image
//   SoulStoneClipEffect  cuts two opposite corners off a simple image
//   AnimatorCheckEnd     reports each loop's end of the animator's current state
//   RawImagePot          a raw image that can go back to its original size
//   Rotate, Move         constant turning and motion about and along the object's own axes
//   Game::DontDestroyThis      keeps its object across scene loads
//   Game::AtsMobileVegatation  the global wind colours of the vegetation shaders
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/mesh_modifier.h"
#include "engine/scene/animator.h"
#include "engine/ui/raw_image.h"

namespace Engine {
class Canvas;
class MeshRenderer;
}  // namespace Engine

class UIEffectOrder : public Engine::Behaviour {
 public:
  int addSortingOrder = 1;
  bool once = true;
  Engine::Ref<Engine::Canvas> canvas;
  std::vector<Engine::Ref<Engine::MeshRenderer>> renderers;
  std::vector<int> originSortOrder;
  Engine::Ref<Engine::Canvas> selfCanvas;
  int selfCanvasOriginOrder = 0;

 protected:
  void Awake() override;
  void LateUpdate() override;
};

class UVMove : public Engine::Behaviour {
 public:
  Engine::Vector2 Speed;
  std::string PropertyName = "_MainTex";
  Engine::Ref<Engine::MeshRenderer> Renderer;
  bool SharedMaterial = true;
  Engine::Vector2 _offset;

 protected:
  void Awake() override;
  void Update() override;
};

class ClipImageByMoveVert : public Engine::Behaviour, public Engine::MeshModifier {
 public:
  Engine::Vector2 LT, LB, RT, RB;
  void ModifyMesh(Engine::UIMesh& mesh) override;

 private:
  std::vector<Engine::UIVertex> list;
};

class SoulStoneClipEffect : public Engine::Behaviour, public Engine::MeshModifier {
 public:
  static constexpr float half = 2, sort = 0.25f, longer = 0.75f;
  void ModifyMesh(Engine::UIMesh& mesh) override;

 private:
  std::vector<Engine::UIVertex> list;
};

class AnimatorCheckEnd : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::Animator> animator;
  std::function<void(const Engine::AnimatorStateInfo&, const Engine::AnimatorClipInfo&)> OnAnimatorStateEnd = [](auto&, auto&) {};
  float _lastNormalizedTime = 0;
  bool thisAnimAlreadyEnd = false;

 protected:
  void Start() override;
  void Update() override;
};

class RawImagePot : public Engine::RawImage {
 public:
  Engine::Vector2 OriginSize{100, 100};
  void SetOriginSize();
};

class Rotate : public Engine::Behaviour {
 public:
  Engine::Vector3 eulerAngle;
  bool timeScale = true;

 protected:
  void Update() override;
};

class Move : public Engine::Behaviour {
 public:
  Engine::Vector3 speed{0, 0, 10};

 protected:
  void Update() override;
};

namespace Game {

class DontDestroyThis : public Engine::Behaviour {
 protected:
  void Awake() override;
};

class AtsMobileVegatation : public Engine::Behaviour {
 public:
  Engine::Vector4 Wind{0.85f, 0.075f, 0.4f, 0.5f};
  float WindFrequency = 0.75f;
  float GrassWindFrequency = 1.5f;

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace Game
