/*
 * Steps a TestWorld through scene loads and compares g_log, where Marker callbacks write their
 * order, with the expected sequence. The log is shared by the tests, so those that read it clear
 * it first. Builders and loaders registered here outlive their test's world.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/test_world.h"

namespace Engine {
namespace {

std::vector<std::string> g_log;

class Marker : public Behaviour {
 protected:
  void Start() override { g_log.push_back(name() + ":Start"); }
  void OnDestroy() override { g_log.push_back(name() + ":OnDestroy"); }
};
ENGINE_REGISTER(Marker, "Marker", Behaviour) {}

TEST(SceneTest, LoadSceneAtTheEndOfTheFrameKeepsDontDestroyOnLoadObjects) {
  TestWorld world;
  g_log.clear();
  SceneManager::RegisterBuilder("Level", [] { GameObject::Create("LevelRoot")->AddComponent<Marker>(); });
  GameObject::Create("Old")->AddComponent<Marker>();
  GameObject* keep = GameObject::Create("Keep");
  keep->AddComponent<Marker>();
  GameObject* child = GameObject::Create("KeepChild");
  child->transform()->SetParent(keep->transform());
  Object::DontDestroyOnLoad(child);  // moves its root
  std::vector<std::string> loaded;
  auto sub = SceneManager::sceneLoaded().Subscribe([&](Scene s) { loaded.push_back(s.name()); });

  struct Loader : Behaviour {
    void Update() override {
      // Requesting the load in the middle of a frame shows that it is deferred: Old can still be
      // found on the next line.
      SceneManager::LoadScene("Level");
      g_log.push_back(std::string("after LoadScene: ") + (GameObject::Find("Old") ? "Old still here" : "Old gone"));
      Object::Destroy(this);
    }
  };
  GameObject::Create("Loader")->AddComponent<Loader>();
  world.Step();
  EXPECT_EQ(loaded, (std::vector<std::string>{"Level"}));
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Level");
  EXPECT_EQ(SceneManager::sceneCount(), 1);
  auto roots = SceneManager::GetActiveScene().GetRootGameObjects();
  ASSERT_EQ(roots.size(), 1u);
  EXPECT_EQ(roots[0]->name(), "LevelRoot");
  EXPECT_EQ(keep->scene().name(), "DontDestroyOnLoad");
  EXPECT_NE(GameObject::Find("Keep/KeepChild"), nullptr);
  // LevelRoot was built at the end of the first step, so its Start comes in this second one. Keep
  // logs Start but no OnDestroy, because it outlived the load.
  world.Step();
  EXPECT_EQ(g_log, (std::vector<std::string>{"Old:Start", "Keep:Start", "after LoadScene: Old still here",
                                             "Old:OnDestroy", "LevelRoot:Start"}));

  // With neither a builder nor a scene file, the load logs an error and Level stays active.
  SceneManager::LoadScene("NoSuchScene");
  world.Step();
  EXPECT_TRUE(world.log().Contains(LogLevel::Error, "Scene 'NoSuchScene' couldn't be loaded"));
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Level");
}

TEST(SceneTest, SceneFilesComeThroughTheLoader) {
  TestWorld world;
  g_log.clear();
  ResourceLoaders::Register<SceneAsset>([](const std::string& name) -> std::shared_ptr<SceneAsset> {
    // The loader stays registered after this test, so it must return null for other names;
    // otherwise an unknown scene name used elsewhere would load.
    if (name != "FromFile") return nullptr;
    auto doc = nlohmann::json::parse(R"({"objects": [
        {"name": "Canvas", "children": [{"name": "Menu", "components": [{"type": "Marker"}]}]},
        {"name": "Manager", "components": [{"type": "Marker"}]}]})");
    return std::make_shared<SceneAsset>(SceneAsset{Template::ParseScene(doc, name + ".scene.json")});
  });
  SceneManager::LoadScene("FromFile");
  // The first step loads the scene at its end and the second runs Start on the new objects.
  world.Step(2);
  auto roots = SceneManager::GetActiveScene().GetRootGameObjects();
  // The two entries of "objects" become two roots, Canvas and Manager in file order; Menu is a
  // child and not counted.
  ASSERT_EQ(roots.size(), 2u);
  EXPECT_EQ(roots[1]->name(), "Manager");
  EXPECT_NE(GameObject::Find("Canvas/Menu"), nullptr);
  EXPECT_EQ(g_log, (std::vector<std::string>{"Menu:Start", "Manager:Start"}));
  // Marker is registered with an empty field list, so the "x" key matches nothing and parsing
  // throws.
  EXPECT_THROW(Template::ParseScene(nlohmann::json::parse(R"({"objects": [{"name": "A", "components": [{"type": "Marker", "x": 1}]}]})"), "S.scene.json"),
               TemplateError);
}

TEST(SceneTest, TestWorldLeavesNothingBehind) {
  Ref<GameObject> survivor;
  {
    TestWorld world;
    GameObject* go = GameObject::Create("Persistent");
    Object::DontDestroyOnLoad(go);
    go->AddComponent<Marker>();
    // The Ref outlives the inner block, so it can show that ending a TestWorld destroys even a
    // DontDestroyOnLoad object.
    survivor = go;
    world.Step();
  }
  EXPECT_FALSE(survivor);
  TestWorld world;
  EXPECT_EQ(FindObjectOfType<Marker>(), nullptr);
  // The first world ran one step, so a count of 0 shows that time was reset as well.
  EXPECT_EQ(Time::frameCount(), 0);
  EXPECT_EQ(SceneManager::GetActiveScene().rootCount(), 0);
}

}  // namespace
}  // namespace Engine
