/*
 * Registers the utility components and their fields by name, reads layer records from JSON, and
 * implements what the components do in their lifecycle calls. Most act once, in Awake or Start.
 * ShowFPS keeps running: Start builds its label, Update measures the rate and LateUpdate shows it.
 * Its label_ is null until Start, so the other methods that use it test it first.
 */
#include "foundation/util/wex_components.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string>

#include "engine/core/application.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/scene/camera.h"
#include "engine/scene/static_batching_utility.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "engine/ui/text.h"

using namespace WexUtility;

ENGINE_REGISTER(CommonPlayerSetting, "CommonPlayerSetting", Engine::Behaviour) {
  t.Field("targetFrameRate", &CommonPlayerSetting::targetFrameRate);
  t.Field("neverSleep", &CommonPlayerSetting::neverSleep);
}
ENGINE_REGISTER(DestroyOnAwake, "DestroyOnAwake", Engine::Behaviour) {}
ENGINE_REGISTER(AutoDestroy, "AutoDestroy", Engine::Behaviour) {
  t.Field("delay", &AutoDestroy::delay);
  t.Field("ignoreTimeScale", &AutoDestroy::ignoreTimeScale);
}
ENGINE_REGISTER(StaticBatchThis, "StaticBatchThis", Engine::Behaviour) {}
ENGINE_REGISTER(CubeGizmos, "CubeGizmos", Engine::Behaviour) {}
ENGINE_REGISTER(SphereGizmos, "SphereGizmos", Engine::Behaviour) {}
ENGINE_REGISTER(CameraLayerCull, "CameraLayerCull", Engine::Behaviour) { t.Field("LayerCull", &CameraLayerCull::LayerCull); }
ENGINE_REGISTER(ShowFPS, "ShowFPS", Engine::Behaviour) {
  t.Field("fontSize", &ShowFPS::fontSize);
  t.Field("updateInterval", &ShowFPS::updateInterval);
}

std::string Engine::FieldCodec<LayerCullData>::Validate(const Json& j, const ValidateContext&) {
  if (!j.is_object()) return Detail::KindError("an object {\"Layer\", \"Distance\"}", j);
  // A missing key is accepted, because Read then takes 0. The range of Layer is not checked here
  // but in CameraLayerCull::Start.
  for (const char* k : {"Layer", "Distance"})
    if (j.contains(k) && !j[k].is_number_integer()) return std::string("\"") + k + "\" must be an integer";
  return "";
}

void Engine::FieldCodec<LayerCullData>::Read(const Json& j, LayerCullData& v, BuildContext&) {
  v.Layer = j.value("Layer", 0);
  v.Distance = j.value("Distance", 0);
}

namespace WexUtility {

void CommonPlayerSetting::Awake() {
  Engine::Application::SetTargetFrameRate(targetFrameRate);
  if (neverSleep) Engine::Screen::SetSleepTimeout(Engine::Screen::NeverSleep);
}

// The object is gone before the call that added the component returns, so the caller must not use
// the component pointer it gets.
void DestroyOnAwake::Awake() { Engine::Object::DestroyImmediate(gameObject()); }

void AutoDestroy::Start() {
  // `self` is a parameter and not a capture: a coroutine copies its parameters into its own frame,
  // while captures would die with the temporary lambda at the end of this statement.
  StartCoroutine([](AutoDestroy* self) -> Engine::Routine {
    // Both fields are read once, when the wait begins; changing them later has no effect.
    if (self->ignoreTimeScale) co_await Engine::WaitForSecondsRealtime{self->delay};
    else co_await Engine::WaitForSeconds{self->delay};
    Engine::Object::Destroy(self->gameObject());
  }(this));
}

void StaticBatchThis::Start() { Engine::StaticBatchingUtility::Combine(gameObject()); }

void CameraLayerCull::Start() {
  auto* camera = GetComponent<Engine::Camera>();
  if (!camera) {
    Engine::Debug::LogError(ToString() + ": no camera on this object, the cull distances stay");
    return;
  }
  // Starts at zero, so a layer without a record is passed as 0.
  std::array<float, 32> distances{};
  for (const LayerCullData& d : LayerCull) {
    // Checked before indexing. A throw leaves the loop before the camera is touched, so the valid
    // records are not applied either.
    if (d.Layer < 0 || d.Layer > 31)
      throw std::out_of_range("layer " + std::to_string(d.Layer) + " is outside 0..31");
    // The last record for a layer wins. Bias is read only here, so a later change does not reach
    // this camera.
    distances[d.Layer] = Bias * static_cast<float>(d.Distance);
  }
  camera->SetLayerCullDistances(distances);
}

void ShowFPS::Start() {
  // The label's own root canvas at one canvas unit per pixel, over everything else; it follows
  // this component's activity and goes with it.
  auto* go = Engine::GameObject::Create("ShowFPS Canvas");
  auto* canvas = go->AddComponent<Engine::Canvas>();
  canvas->overrideSorting = true;
  canvas->sortingOrder = 32767;
  go->AddComponent<Engine::CanvasScaler>()->uiScaleMode = Engine::CanvasScaler::ScaleMode::ConstantPixelSize;
  auto* labelGo = Engine::GameObject::Create("Label");
  labelGo->transform()->SetParent(go->transform(), false);
  auto* text = labelGo->AddComponent<Engine::Text>();
  // The canvas lies over everything, and the label must not catch touches meant for what is below.
  text->raycastTarget = false;
  text->font = Engine::ResourceLoaders::Load<Engine::Font>("Fonts/Other");
  auto* rt = text->rectTransform();
  // With anchors and pivot all at the top left, the anchored position is the offset between the
  // two top left corners, and y is negative going down.
  rt->SetAnchorMin({0, 1});
  rt->SetAnchorMax({0, 1});
  rt->SetPivot({0, 1});
  label_ = text;
  // The first OnEnable runs before Start, when there is no label yet, so the canvas gets its state
  // here.
  go->SetActive(isActiveAndEnabled());
}

void ShowFPS::OnEnable() {
  if (label_) label_->transform()->parent()->gameObject()->SetActive(true);
}

void ShowFPS::OnDisable() {
  if (label_) label_->transform()->parent()->gameObject()->SetActive(false);
}

// The canvas is a root object and not a child of this one, so it has to be destroyed explicitly.
void ShowFPS::OnDestroy() {
  if (label_) Engine::Object::Destroy(label_->transform()->parent()->gameObject());
}

void ShowFPS::Update() {
  ++frames;
  float now = Engine::Time::realtimeSinceStartup();
  if (now > lastInterval + updateInterval) {
    // A window ends at the first frame past the interval, so the real elapsed time is the divisor:
    // at 25 frames a second and 0.1 s, 3 frames over 0.12 s give 25.
    fps = static_cast<float>(frames) / (now - lastInterval);
    frames = 0;
    lastInterval = now;
  }
}

void ShowFPS::LateUpdate() {
  if (!label_) return;
  float h = static_cast<float>(Engine::Screen::height());
  // Only the height sets the scale: at 1280 pixels `s` is 2, so font size 16 becomes 32 and the
  // top offset is -1180.
  float s = h / 640.0f;
  char buf[48];
  std::snprintf(buf, sizeof buf, "fps %.2f", fps);
  label_->text = buf;
  label_->fontSize = static_cast<int>(s * static_cast<float>(fontSize));
  // Until the first window ends, fps is 0 and the label is red.
  label_->color = fps < 30 ? Engine::Color::red() : Engine::Color::green();
  auto* rt = label_->rectTransform();
  // Left 100 s, top edge at screen height - 100, measured from the top.
  rt->SetAnchoredPosition({100 * s, -(h - 100)});
  rt->SetSizeDelta({100 * s, 20 * s});
}

}  // namespace WexUtility
