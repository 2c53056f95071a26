#pragma once
// MeshModifier: a component that changes a graphic's triangles after they are built and before
// they are drawn (the UI effects that move or cut an image's corners).
//   class Skew : public Engine::Behaviour, public Engine::MeshModifier {
//     void ModifyMesh(Engine::UIMesh& mesh) override {
//       auto stream = mesh.TriangleStream();      // a simple image: BL, TL, TR, TR, BR, BL
//       stream[1].position.x += 5;
//       mesh.SetTriangleStream(stream);
//     }
//   };
// Enabled modifiers on the graphic's object run in component order, every frame it is drawn.
#include "engine/render/ui_mesh.h"

namespace Engine {

class MeshModifier {
 public:
  MeshModifier() { ++live_; }
  MeshModifier(const MeshModifier&) { ++live_; }
  MeshModifier& operator=(const MeshModifier&) = default;
  virtual ~MeshModifier() { --live_; }
  virtual void ModifyMesh(UIMesh& mesh) = 0;

  // How many exist: while none does, the renderer asks no graphic for its modifiers.
  static int live() { return live_; }

 private:
  static inline int live_ = 0;
};

}  // namespace Engine
