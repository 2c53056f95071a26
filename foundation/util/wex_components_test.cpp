/*
 * Runs the utility components in test worlds with a chosen frame step and checks their effect on
 * the label, the camera, the settings and the objects. Fields are set between AddComponent and the
 * first step, in time for components that read them in Start. One that reads them in Awake is
 * added to an inactive object instead.
 */
#include "foundation/util/wex_components.h"

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/test_world.h"
#include "engine/core/time.h"
#include "engine/scene/camera.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "engine/ui/text.h"

using namespace Engine;
using namespace WexUtility;

TEST(ShowFPS, RealTimeAverageColourAndSizeForTheScreen) {
  struct Case {
    float step;
    const char* label;
    Color color;
  } cases[] = {{1.0f / 60, "fps 60.00", Color::green()}, {1.0f / 20, "fps 20.00", Color::red()}};
  for (const Case& c : cases) {
    // The frame step is fixed when the world is made, so each rate needs its own world.
    TestWorld world(c.step);
    Screen::SetResolution(720, 1280);
    auto* fps = GameObject::Create("FPS")->AddComponent<ShowFPS>();
    fps->fontSize = 16;
    world.StepSeconds(1);
    ASSERT_NE(fps->label(), nullptr);
    EXPECT_EQ(fps->label()->text, c.label);
    EXPECT_EQ(fps->label()->color, c.color);
    // A height of 1280 is twice the reference 640, so the font size and the 100 by 20 box double,
    // and the y offset is -(1280 - 100).
    EXPECT_EQ(fps->label()->fontSize, 32);
    Rect r = fps->label()->rectTransform()->rect();
    EXPECT_EQ(r.size(), (Vector2{200, 40}));
    EXPECT_EQ(fps->label()->rectTransform()->anchoredPosition(), (Vector2{200, -1180}));
  }
}

TEST(AutoDestroy, ScaledOrRealDelay) {
  TestWorld world(0.1f);
  Time::SetTimeScale(0.5f);
  // A Ref turns false once its object is destroyed, which a plain pointer could not show.
  Ref<GameObject> scaled = GameObject::Create("Scaled");
  scaled->AddComponent<AutoDestroy>()->delay = 1;
  Ref<GameObject> real = GameObject::Create("Real");
  auto* r = real->AddComponent<AutoDestroy>();
  r->delay = 1;
  r->ignoreTimeScale = true;
  // At time scale 0.5 this is about 0.6 s of game time, short of the delay of 1; the next second
  // brings it above 1.
  world.StepSeconds(1.25f);
  EXPECT_FALSE(real);
  EXPECT_TRUE(scaled) << "half a second of game time so far";
  world.StepSeconds(1);
  EXPECT_FALSE(scaled);
}

TEST(WexComponents, CullDistancesSettingsAndImmediateDestruction) {
  TestWorld world;
  CameraLayerCull::Bias = 2;
  auto* go = GameObject::Create("Cam");
  auto* cam = go->AddComponent<Camera>();
  auto* cull = go->AddComponent<CameraLayerCull>();
  cull->LayerCull = {{3, 10}, {8, 5}, {3, 20}};
  world.Step();
  EXPECT_EQ(cam->layerCullDistances()[3], 40) << "the later record wins, times Bias";
  EXPECT_EQ(cam->layerCullDistances()[8], 10);
  EXPECT_EQ(cam->layerCullDistances()[0], 0);
  EXPECT_EQ(CameraLayerCull::Ins(), cull);

  // It has a camera so that Start gets past the camera check and reaches the layer range check,
  // where 32 is the first value refused.
  auto* bad = GameObject::Create("Bad")->AddComponent<Camera>()->gameObject()->AddComponent<CameraLayerCull>();
  bad->LayerCull = {{32, 1}};
  world.Step();
  EXPECT_EQ(world.log().Count(LogLevel::Exception), 1u);

  // Without a camera: logged, nothing else.
  GameObject::Create("NoCam")->AddComponent<CameraLayerCull>();
  world.Step();
  EXPECT_TRUE(world.log().Contains(LogLevel::Error, "no camera"));
  // Bias is static and would carry over into later tests.
  CameraLayerCull::Bias = 1;

  auto* setting = GameObject::Create("Setting");
  // On an active object Awake would run inside AddComponent, before the rate of 30 is set.
  setting->SetActive(false);
  setting->AddComponent<CommonPlayerSetting>()->targetFrameRate = 30;
  setting->SetActive(true);
  EXPECT_EQ(Application::targetFrameRate(), 30);
  EXPECT_EQ(Screen::sleepTimeout(), Screen::NeverSleep);

  Ref<GameObject> gone = GameObject::Create("Gone");
  // The pointer returned here is not used, as the object is already destroyed.
  gone->AddComponent<DestroyOnAwake>();
  EXPECT_FALSE(gone) << "before the end of the frame";
}
