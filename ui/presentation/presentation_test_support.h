#pragma once
// For the presentation tests: a clean engine with the preference file in a temporary folder and
// the presentation objects of the scene "Menu" built from their templates.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/test_world.h"
#include "engine/platform/paths.h"
#include "foundation/util/test_temp_dir.h"
#include "ui/presentation/menu_scene_objects.h"
#include "ui/presentation/stand_ins/mod_stacks.h"

namespace UI::Testing {

class PresentationTest : public ::testing::Test {
 protected:
  explicit PresentationTest(bool withSceneObjects = true) : world(0.01f) {
    Engine::Paths::SetPersistentDataPath(data.path());
    if (withSceneObjects) AddMenuSceneObjects();
  }

  Engine::TestWorld world;
  ZyPlugin::Testing::TempDir data;
};

class BareTest : public PresentationTest {
 protected:
  BareTest() : PresentationTest(false) {}
};

}  // namespace UI::Testing
