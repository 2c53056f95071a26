/*
 * Projects the triangles of active mesh renderers to pixels and hands them to the device as flat
 * screen triangles, one camera after another. No depth goes along with them, so whatever is drawn
 * later covers what came before, and the sorting of cameras and items alone decides what is seen.
 * A separate hash of the fields that shape the picture lets a caller tell whether meshes changed;
 * a new field that affects drawing has to be added there too, or setting it would go unnoticed.
 */
#include "engine/render/mesh_drawing.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/assets/material.h"
#include "engine/assets/texture.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/scene/camera.h"
#include "engine/scene/mesh.h"
#include "engine/ui/drawn_fields.h"

namespace Engine {
namespace {

// Sorts a copy, and stably, so cameras of equal depth keep their order from one frame to the next.
std::vector<Camera*> CamerasByDepth() {
  std::vector<Camera*> cams = Camera::allCameras();
  std::stable_sort(cams.begin(), cams.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  return cams;
}

// Turns a rectangle measured from the bottom into one measured from the top. At height 100, y = 10
// with height 30 becomes top 60 and bottom 90. Fractions round outward, so partly covered pixels
// stay inside.
ClipRect ViewportOf(const Camera& cam, float height) {
  Rect r = cam.pixelRect();
  int x0 = int(std::floor(r.x)), x1 = int(std::ceil(r.x + r.width));
  int top = int(std::floor(height - (r.y + r.height))), bottom = int(std::ceil(height - r.y));
  return {x0, top, x1 - x0, bottom - top};
}

// A projected corner meant for a pixel edge lands a hair short of it (399.9998): the software
// renderer's fixed point would then leave the last column out.
float Snap(float v) {
  // Only values within 0.001 of a whole number move; 12.4 stays as it is.
  float r = std::round(v);
  return std::abs(v - r) < 1e-3f ? r : v;
}

struct Item {
  MeshRenderer* renderer;
  Mesh* mesh;
  float depth;
};

// The three vectors are the caller's scratch space, cleared here and reused from item to item to
// save allocations.
void DrawItem(RenderDevice& d, const Camera& cam, const Item& it, const ClipRect& clip, float height,
              std::vector<ScreenVertex>& vs, std::vector<int>& idx, std::vector<float>& depths) {
  const Mesh& m = *it.mesh;
  const Material& mat = *it.renderer->sharedMaterial;
  bool opaque = mat.shaderName() == "Unlit/Sprite/Opaque";
  Vector2 offset = mat.GetTextureOffset("_MainTex");
  // Colours and texture coordinates count only with one entry per vertex; otherwise white and (0,
  // 0) stand in, which also keeps the indexing below in range.
  bool colored = m.colors.size() == m.vertices.size(), mapped = m.uv.size() == m.vertices.size();
  Matrix4x4 toWorld = it.renderer->transform()->localToWorldMatrix();
  vs.clear(), idx.clear(), depths.clear();
  for (size_t i = 0; i < m.vertices.size(); ++i) {
    Vector3 s = cam.WorldToScreenPoint(toWorld.MultiplyPoint(m.vertices[i]));
    Color c = (colored ? m.colors[i] : Color::white()) * mat.color;
    if (opaque) c.a = 1;
    // The offset is added before v is flipped: v = 0.5 with an offset of 0.25 gives 0.75, then
    // 0.25 after the flip.
    Vector2 uv = (mapped ? m.uv[i] : Vector2{}) + offset;
    Vector2 at{Snap(s.x), Snap(height - s.y)};
    // Untextured, every point of the white picture is the same; a software renderer drops
    // triangles whose points all share one, so spread them over it.
    if (!mat.mainTexture) uv = {std::clamp(at.x / float(d.width()), 0.f, 1.f), std::clamp(at.y / height, 0.f, 1.f)};
    else uv.y = 1 - uv.y;
    vs.push_back({at, c, uv});
    depths.push_back(s.z);
  }
  int n = int(m.vertices.size());
  // One or two indices left over at the end are ignored.
  for (size_t t = 0; t + 2 < m.triangles.size(); t += 3) {
    const int* tri = &m.triangles[t];
    // A single corner behind the camera or with an index out of range drops the whole triangle; it
    // is not cut at the camera plane. The range tests come first because depths is indexed with
    // the same number.
    bool shown = true;
    // Behind the camera a point has no place on the screen.
    for (int k = 0; k < 3; ++k) shown = shown && tri[k] >= 0 && tri[k] < n && depths[size_t(tri[k])] >= 0;
    if (shown) idx.insert(idx.end(), tri, tri + 3);
  }
  d.DrawTriangles(mat.mainTexture.get(), opaque ? Shading::Opaque : Shading::Normal, vs, idx, clip);
}

}  // namespace

void DrawMeshes(RenderDevice& d) {
  const std::vector<MeshRenderer*>& renderers = MeshRenderer::active();
  if (renderers.empty()) return;
  float height = float(d.height());
  std::vector<Item> items;
  std::vector<ScreenVertex> vs;
  std::vector<int> idx;
  std::vector<float> depths;
  for (Camera* cam : CamerasByDepth()) {
    items.clear();
    for (MeshRenderer* r : renderers) {
      auto* filter = r->GetComponent<MeshFilter>();
      // DrawItem uses the mesh and material without checking, so renderers lacking either must be
      // left out here.
      if (!filter || !filter->sharedMesh || !r->sharedMaterial) continue;
      // Measured at the object's position, not its vertices, so a large mesh is culled whole and
      // sorted by that one point.
      float depth = cam->WorldToViewportPoint(r->transform()->position()).z;
      float limit = cam->layerCullDistances()[size_t(r->gameObject()->layer())];
      // With a limit of 8, depth 10 is skipped and 7 drawn.
      if (depth > (limit > 0 ? limit : cam->farClipPlane)) continue;
      items.push_back({r, filter->sharedMesh.get(), depth});
    }
    // Stable, so items equal in all three keys do not swap places between frames and cause
    // needless redraws.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
      if (a.renderer->sortingLayerID != b.renderer->sortingLayerID)
        return a.renderer->sortingLayerID < b.renderer->sortingLayerID;
      if (a.renderer->sortingOrder != b.renderer->sortingOrder) return a.renderer->sortingOrder < b.renderer->sortingOrder;
      return a.depth > b.depth;
    });
    ClipRect clip = ViewportOf(*cam, height);
    for (const Item& it : items) DrawItem(d, *cam, it, clip, height, vs, idx, depths);
  }
}

uint64_t MeshesPrint() {
  const std::vector<MeshRenderer*>& renderers = MeshRenderer::active();
  if (renderers.empty()) return 0;
  // Placements are counted by SceneChanges; these are the fields set directly.
  FieldHash h;
  for (Camera* c : Camera::allCameras()) {
    h.Add(c), h.Add(c->orthographic), h.Add(c->orthographicSize), h.Add(c->fieldOfView);
    h.Add(c->nearClipPlane), h.Add(c->farClipPlane), h.Add(c->rect), h.Add(c->depth), h.Add(c->layerCullDistances());
  }
  for (MeshRenderer* r : renderers) {
    h.Add(r), h.Add(r->sortingLayerID), h.Add(r->sortingOrder), h.Add(r->gameObject()->layer());
    if (const Material* m = r->sharedMaterial.get()) {
      h.Add(m), h.Add(m->color), h.Add(m->shaderName()), h.Add(m->GetTextureOffset("_MainTex"));
      h.Add(m->mainTexture.get());
      // The version makes changed pixels count even though the texture's pointer stays the same.
      if (m->mainTexture) h.Add(m->mainTexture->version());
    }
    auto* filter = r->GetComponent<MeshFilter>();
    if (const Mesh* mesh = filter ? filter->sharedMesh.get() : nullptr) {
      h.Add(mesh);
      // Mesh contents are hashed value by value, since they can be edited in place behind an
      // unchanged pointer. The cost grows with the vertex count, and a mesh shared by two
      // renderers is walked twice.
      for (const Vector3& v : mesh->vertices) h.Add(v);
      for (int i : mesh->triangles) h.Add(i);
      for (const Vector2& v : mesh->uv) h.Add(v);
      for (const Color& c : mesh->colors) h.Add(c);
    }
  }
  // Setting the lowest bit keeps 0 free to mean that no mesh renderer is active: a hash of 0 comes
  // back as 1.
  return h.value() | 1;
}

}  // namespace Engine
