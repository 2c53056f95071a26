/*
 * Loads meshes from JSON and gives filters and renderers private copies of shared assets on
 * demand. The loader registered at start-up finds the file, looks in the cache, and otherwise
 * parses and checks the text before storing the result. Enabled renderers keep themselves in a
 * static list that active() exposes. The reset handler empties both that list and the cache.
 */
#include "engine/scene/mesh.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/assets/resources.h"
#include "engine/core/debug.h"
#include "engine/core/registry.h"
#include "engine/core/reset.h"

ENGINE_REGISTER(Engine::MeshFilter, "MeshFilter", Engine::Component) {
  t.Field("sharedMesh", &Engine::MeshFilter::sharedMesh);
}
ENGINE_REGISTER(Engine::MeshRenderer, "MeshRenderer", Engine::Behaviour) {
  t.Field("sharedMaterial", &Engine::MeshRenderer::sharedMaterial);
  t.Field("sortingLayerID", &Engine::MeshRenderer::sortingLayerID);
  t.Field("sortingOrder", &Engine::MeshRenderer::sortingOrder);
}

namespace Engine {
namespace {

template <size_t N>
bool ReadFloats(const nlohmann::json& j, float (&out)[N]) {
  // The length must match exactly: [0, 0] is refused for a float[3], and so is an array of four.
  // On failure the output may be partly written, so callers drop it.
  if (!j.is_array() || j.size() != N) return false;
  for (size_t i = 0; i < N; ++i) {
    if (!j[i].is_number()) return false;
    out[i] = j[i].get<float>();
  }
  return true;
}

std::shared_ptr<Mesh> ParseMesh(const std::string& text, const std::string& file, const std::string& name) {
  // With exceptions turned off, broken text gives a discarded value, which is no object and so
  // fails the check below.
  auto doc = nlohmann::json::parse(text, nullptr, false);
  auto bad = [&](const std::string& why) {
    Debug::LogError("mesh " + file + ": " + why);
    return nullptr;
  };
  if (!doc.is_object() || !doc.contains("vertices") || !doc["vertices"].is_array()) return bad("no \"vertices\" array");
  auto mesh = std::make_shared<Mesh>();
  mesh->name = name;
  for (const auto& v : doc["vertices"]) {
    float f[3];
    if (!ReadFloats(v, f)) return bad("a vertex is not [x, y, z]");
    mesh->vertices.push_back({f[0], f[1], f[2]});
  }
  size_t n = mesh->vertices.size();
  if (doc.contains("triangles")) {
    const auto& t = doc["triangles"];
    if (!t.is_array() || t.size() % 3 != 0) return bad("\"triangles\" is not a list of index triples");
    for (const auto& i : t) {
      // Indices must lie in 0..n-1, so code that walks the triangles can index vertices directly.
      // With one vertex, [0, 0, 1] is refused because of the 1.
      if (!i.is_number_integer() || i.get<int64_t>() < 0 || size_t(i.get<int64_t>()) >= n)
        return bad("a triangle names no vertex");
      mesh->triangles.push_back(i.get<int>());
    }
  }
  if (doc.contains("uv")) {
    // The count must equal the vertex count, so that uv[i] belongs to vertices[i]; the colours
    // follow the same rule.
    if (!doc["uv"].is_array() || doc["uv"].size() != n) return bad("\"uv\" is not one [u, v] per vertex");
    for (const auto& v : doc["uv"]) {
      float f[2];
      if (!ReadFloats(v, f)) return bad("\"uv\" is not one [u, v] per vertex");
      mesh->uv.push_back({f[0], f[1]});
    }
  }
  if (doc.contains("colors")) {
    if (!doc["colors"].is_array() || doc["colors"].size() != n) return bad("\"colors\" is not one colour per vertex");
    for (const auto& v : doc["colors"]) {
      float f[4];
      if (!ReadFloats(v, f)) return bad("\"colors\" is not one [r, g, b, a] per vertex");
      mesh->colors.push_back({f[0], f[1], f[2], f[3]});
    }
  }
  return mesh;
}

std::vector<MeshRenderer*>& Active() {
  static std::vector<MeshRenderer*> active;
  return active;
}

std::map<std::string, std::shared_ptr<Mesh>>& Cache() {
  static std::map<std::string, std::shared_ptr<Mesh>> cache;
  return cache;
}

const bool g_registered = [] {
  ResourceLoaders::Register<Mesh>([](const std::string& path) -> std::shared_ptr<Mesh> {
    std::string file = Resources::FindFile(path, ".mesh.json");
    if (file.empty()) return nullptr;
    // The key is the file found, not the requested path, and a hit returns the same shared object,
    // so a change made through it reaches the other holders.
    if (auto it = Cache().find(file); it != Cache().end()) return it->second;
    std::ifstream in(file, std::ios::binary);
    size_t slash = path.find_last_of('/');
    auto mesh = ParseMesh(std::string(std::istreambuf_iterator<char>(in), {}), file,
                          slash == std::string::npos ? path : path.substr(slash + 1));
    // A failed parse is not stored, so the next load reads the file again and can succeed once it
    // is corrected.
    if (mesh) Cache().emplace(file, mesh);
    return mesh;
  });
  AddResetHandler([] {
    Cache().clear();
    Active().clear();
  });
  return true;
}();

}  // namespace

void Mesh::Clear() {
  vertices.clear();
  triangles.clear();
  uv.clear();
  colors.clear();
}

std::shared_ptr<Mesh> MeshFilter::mesh() {
  if (!sharedMesh) return nullptr;
  // Pointing sharedMesh at the copy as well makes later calls return it unchanged. Assigning
  // another sharedMesh breaks the equality, and the next call copies that one.
  if (ownMesh_ != sharedMesh) ownMesh_ = sharedMesh = std::make_shared<Mesh>(*sharedMesh);
  return ownMesh_;
}

std::shared_ptr<Material> MeshRenderer::material() {
  // The null test matters when both pointers are empty and therefore equal: a renderer without a
  // shared material still gets a new Material. After SetMaterial the two pointers match, so the
  // given material is returned uncopied.
  if (!ownMaterial_ || ownMaterial_ != sharedMaterial) {
    ownMaterial_ = sharedMaterial ? std::make_shared<Material>(*sharedMaterial) : std::make_shared<Material>(nullptr);
    sharedMaterial = ownMaterial_;
  }
  return ownMaterial_;
}

const std::vector<MeshRenderer*>& MeshRenderer::active() { return Active(); }
void MeshRenderer::OnEnable() { Active().push_back(this); }
void MeshRenderer::OnDisable() { std::erase(Active(), this); }

}  // namespace Engine
