/*
 * Gives a host one usable template, one null one and three paths, one of them leading nowhere, and
 * checks the children and errors that result.
 */
#include "foundation/resources/load_prefab_on_awake.h"

#include <gtest/gtest.h>

#include "engine/assets/resources.h"
#include "engine/core/engine.h"
#include "engine/core/test_world.h"
#include "engine/platform/paths.h"
#include "foundation/util/test_temp_dir.h"

using namespace Engine;

TEST(LoadPrefabOnAwake, MakesListedThenLoadedTemplatesAndGoesOnPastMissingOnes) {
  TestWorld world;
  ZyPlugin::Testing::TempDir data, builtIn;
  Paths::SetPersistentDataPath(data.path());
  Resources::SetRoots({builtIn.path()});
  builtIn.Write("UI/Lamp.template.json", R"({"name": "Lamp", "transform": {"localPosition": [1, 2, 0]}})");
  builtIn.Write("UI/Fan.template.json", R"({"name": "Fan"})");

  auto* host = GameObject::Create("Host");
  // Away from the origin, so that a kept world pose would show: Lamp's local x would be -99
  // instead of 1.
  host->transform()->SetPosition({100, 0, 0});
  // Inactive while the component is added and filled in, so that Awake runs only at the activation
  // below and finds its fields set.
  host->SetActive(false);
  auto* load = host->AddComponent<WexUtility::LoadPrefabOnAwake>();
  load->_asParent = true;
  load->Prefabs = {Template::Parse(nlohmann::json::parse(R"({"name": "Listed"})"), "Listed.template.json"), nullptr};
  load->PrefabsInRes = {"UI/Lamp", "UI/Missing", "UI/Fan"};
  host->SetActive(true);

  Transform* t = host->transform();
  ASSERT_EQ(t->childCount(), 3);
  EXPECT_EQ(t->GetChild(0)->gameObject()->name(), "Listed");
  EXPECT_EQ(t->GetChild(1)->gameObject()->name(), "Lamp");
  EXPECT_EQ(t->GetChild(1)->localPosition(), (Vector3{1, 2, 0})) << "its local placement, not its world pose";
  EXPECT_EQ(t->GetChild(2)->gameObject()->name(), "Fan");
  // One error for the null template and one for the missing path.
  EXPECT_EQ(world.log().Count(LogLevel::Error), 2u);
  EXPECT_TRUE(world.log().Contains(LogLevel::Error, "\"UI/Missing\" loads nothing"));
}
