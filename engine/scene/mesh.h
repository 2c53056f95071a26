#pragma once
// Mesh: triangles in an object's local space; MeshFilter holds one, MeshRenderer draws it with a
// material in a sorting layer and order (sorted against canvases the same way).
//   auto mesh = std::make_shared<Mesh>();
//   mesh->vertices = {...}; mesh->triangles = {0, 1, 2};
//   go->AddComponent<MeshFilter>()->sharedMesh = mesh;
//   auto* r = go->AddComponent<MeshRenderer>(); r->sharedMaterial = mat; r->sortingOrder = 3;
//   r->material()        // this renderer's own copy of the shared material, made on first use
//   filter->mesh()       // this object's own copy of the shared mesh, made on first use
// A mesh resource P is P.mesh.json: {"vertices": [[x, y, z], ...], "triangles": [0, 1, 2, ...],
// "uv": [[u, v], ...], "colors": [[r, g, b, a], ...]} (uv and colors optional, one per vertex).
//   std::shared_ptr<Mesh> m = ResourceLoaders::Load<Mesh>("Meshes/DarkHole");  // null when missing
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/material.h"
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace Engine {

class Mesh {
 public:
  std::string name;
  std::vector<Vector3> vertices;
  std::vector<int> triangles;
  std::vector<Vector2> uv;
  std::vector<Color> colors;
  bool isReadable = true;

  void Clear();
};

class MeshFilter : public Component {
 public:
  std::shared_ptr<Mesh> sharedMesh;

  // This object's own copy of the shared mesh (made on first use, null without one), so changes
  // to it leave the resource as it was.
  std::shared_ptr<Mesh> mesh();

 private:
  std::shared_ptr<Mesh> ownMesh_;
};

class MeshRenderer : public Behaviour {
 public:
  std::shared_ptr<Material> sharedMaterial;
  int sortingLayerID = 0;
  int sortingOrder = 0;
  // Part of a static batch: the batch's mesh stands in for this object's own.
  bool isPartOfStaticBatch = false;

  // This renderer's own copy of the shared material (made on first use); later changes of the
  // shared material no longer reach it.
  std::shared_ptr<Material> material();
  void SetMaterial(std::shared_ptr<Material> m) { ownMaterial_ = sharedMaterial = std::move(m); }

  // The enabled renderers on active objects, in the order they became so.
  static const std::vector<MeshRenderer*>& active();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::shared_ptr<Material> ownMaterial_;
};

}  // namespace Engine
