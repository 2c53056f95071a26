/*
 * Checks the mesh loader against real files in a temporary folder, then the copying done by
 * MeshFilter. A valid file must load with its data intact and give the same pointer when asked for
 * again. Broken files must give null and an error that names the file. The last part uses the
 * loaded mesh to show that editing a filter's copy leaves the resource alone.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/resources.h"
#include "engine/core/engine.h"
#include "engine/core/test_world.h"
#include "engine/scene/mesh.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

struct Folder {
  Folder() {
    std::string pattern = (fs::temp_directory_path() / "mesh-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so it needs the string's writable buffer and not
    // a constant.
    path = ::mkdtemp(pattern.data());
    fs::create_directories(path / "Meshes");
  }
  ~Folder() { fs::remove_all(path); }
  // The temporary stream closes at the end of the statement, so the text is on disk before a load
  // follows.
  void Write(const std::string& name, const std::string& text) const { std::ofstream(path / name) << text; }
  fs::path path;
};

TEST(MeshResource, LoadsCachedAndRefusesBrokenFiles) {
  TestWorld world;
  Folder res;
  Resources::SetRoots({res.path.string()});
  res.Write("Meshes/Tri.mesh.json", R"({"vertices": [[0, 0, 0], [0, 1, 0], [1, 1, 0]], "triangles": [0, 1, 2],
                                      "uv": [[0, 0], [0, 1], [1, 1]], "colors": [[1, 0, 0, 1], [1, 0, 0, 1], [1, 0, 0, 0.5]]})");
  auto tri = ResourceLoaders::Load<Mesh>("Meshes/Tri");
  ASSERT_TRUE(tri);
  EXPECT_EQ(tri->name, "Tri");
  EXPECT_EQ(tri->vertices[2], Vector3(1, 1, 0));
  EXPECT_EQ(tri->triangles, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(tri->colors[2], (Color{1, 0, 0, 0.5f}));
  EXPECT_EQ(ResourceLoaders::Load<Mesh>("Meshes/Tri"), tri);

  // In order: no vertices, a short vertex, an index out of range, an incomplete triple, too many
  // uvs, a colour without alpha, and text that is not JSON.
  for (const char* bad : {R"({"triangles": []})", R"({"vertices": [[0, 0]]})",
                          R"({"vertices": [[0, 0, 0]], "triangles": [0, 0, 1]})",
                          R"({"vertices": [[0, 0, 0]], "triangles": [0, 0]})",
                          R"({"vertices": [[0, 0, 0]], "uv": [[0, 0], [1, 1]]})",
                          R"({"vertices": [[0, 0, 0]], "colors": [[1, 1, 1]]})", "not json"}) {
    res.Write("Meshes/Bad.mesh.json", bad);
    // Clearing the log makes each case produce its own error instead of passing on the previous
    // one's.
    world.log().Clear();
    EXPECT_EQ(ResourceLoaders::Load<Mesh>("Meshes/Bad"), nullptr) << bad;
    EXPECT_TRUE(world.log().Contains(LogLevel::Error, "Bad.mesh.json")) << bad;
  }
  EXPECT_EQ(ResourceLoaders::Load<Mesh>("Meshes/None"), nullptr);

  // A filter's own mesh is a copy: the resource stays as it was.
  auto* filter = GameObject::Create("M")->AddComponent<MeshFilter>();
  EXPECT_EQ(filter->mesh(), nullptr);
  filter->sharedMesh = tri;
  auto own = filter->mesh();
  own->vertices[0] = {5, 5, 5};
  EXPECT_EQ(tri->vertices[0], Vector3(0, 0, 0));
  EXPECT_EQ(filter->mesh(), own);
  // The filter now points at its copy, while tri still holds the original.
  EXPECT_EQ(filter->sharedMesh, own);
}

}  // namespace
}  // namespace Engine
