#include "engine/scene/mesh.h"

#include "engine/core/registry.h"

ENGINE_REGISTER(Engine::MeshFilter, "MeshFilter", Engine::Component) {}
ENGINE_REGISTER(Engine::MeshRenderer, "MeshRenderer", Engine::Behaviour) {
  t.Field("sortingLayerID", &Engine::MeshRenderer::sortingLayerID);
  t.Field("sortingOrder", &Engine::MeshRenderer::sortingOrder);
}

namespace Engine {

void Mesh::Clear() {
  vertices.clear();
  triangles.clear();
  uv.clear();
  colors.clear();
}

std::shared_ptr<Material> MeshRenderer::material() {
  if (!ownMaterial_ || ownMaterial_ != sharedMaterial) {
    ownMaterial_ = sharedMaterial ? std::make_shared<Material>(*sharedMaterial) : std::make_shared<Material>(nullptr);
    sharedMaterial = ownMaterial_;
  }
  return ownMaterial_;
}

}  // namespace Engine
