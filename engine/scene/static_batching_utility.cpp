/*
 * Merges the meshes below a root so that renderers with the same material share one mesh. It first
 * groups the usable renderers by material, then builds one combined mesh per group and hands it to
 * the group's first renderer. The isPartOfStaticBatch flag set on the way makes a later call skip
 * those renderers.
 */
#include "engine/scene/static_batching_utility.h"

#include <map>
#include <vector>

#include "engine/scene/mesh.h"

namespace Engine {

int StaticBatchingUtility::Combine(GameObject* root) {
  if (!root) return 0;
  std::map<const Material*, std::vector<MeshRenderer*>> byMaterial;
  // The map sorts by pointer value, which varies between runs; this list keeps the order in which
  // materials were first met.
  std::vector<const Material*> order;
  for (MeshRenderer* r : root->GetComponentsInChildren<MeshRenderer>()) {
    auto* filter = r->GetComponent<MeshFilter>();
    if (!r->enabled() || r->isPartOfStaticBatch || !filter || !filter->sharedMesh) continue;
    auto [it, added] = byMaterial.try_emplace(r->sharedMaterial.get());
    if (added) order.push_back(r->sharedMaterial.get());
    it->second.push_back(r);
  }
  Matrix4x4 toRoot = root->transform()->worldToLocalMatrix();
  int batches = 0;
  for (const Material* m : order) {
    auto combined = std::make_shared<Mesh>();
    combined->name = "Combined Mesh (root: " + root->name() + ")";
    for (MeshRenderer* r : byMaterial[m]) {
      const Mesh& part = *r->GetComponent<MeshFilter>()->sharedMesh;
      // Applied right to left: the part's local space to world, then world to root.
      Matrix4x4 toBatch = toRoot * r->transform()->localToWorldMatrix();
      // Indices shift by the vertices already there: after a part with 3 vertices, 0, 1, 2 become
      // 3, 4, 5.
      int base = static_cast<int>(combined->vertices.size());
      for (size_t i = 0; i < part.vertices.size(); ++i) {
        combined->vertices.push_back(toBatch.MultiplyPoint(part.vertices[i]));
        // Missing uvs and colours are filled in, so both arrays stay as long as the vertices even
        // when parts differ in what they carry.
        combined->uv.push_back(i < part.uv.size() ? part.uv[i] : Vector2{});
        combined->colors.push_back(i < part.colors.size() ? part.colors[i] : Color::white());
      }
      for (int t : part.triangles) combined->triangles.push_back(base + t);
      r->isPartOfStaticBatch = true;
    }
    // The batch lives on the first renderer; its vertices are in root space, so the batch is drawn
    // with root's placement.
    MeshRenderer* holder = byMaterial[m].front();
    holder->GetComponent<MeshFilter>()->sharedMesh = combined;
    ++batches;
  }
  return batches;
}

}  // namespace Engine
