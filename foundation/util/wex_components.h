#pragma once
// The utility kit's scene components; each acts only where a scene or template holds it.
//   CommonPlayerSetting  on creation: the target frame rate and, with neverSleep, no screen sleep
//   DestroyOnAwake       on creation: destroys its object at once
//   AutoDestroy          destroys its object `delay` seconds after its start (real time with ignoreTimeScale)
//   StaticBatchThis      at its start: batches its subtree's meshes
//   CameraLayerCull      at its start: per-layer cull distances (times Bias) for the camera beside it
//   ShowFPS              a frame-rate label on a canvas of its own (see show_fps below)
//   CubeGizmos, SphereGizmos   markers for editor drawing; nothing in the app
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/registry.h"
#include "foundation/util/singleton.h"

namespace Engine {
class Text;
}

namespace WexUtility {

class CommonPlayerSetting : public Engine::Behaviour {
 public:
  int targetFrameRate = 60;
  bool neverSleep = true;

 protected:
  void Awake() override;
};

class DestroyOnAwake : public Engine::Behaviour {
 protected:
  void Awake() override;
};

class AutoDestroy : public Engine::Behaviour {
 public:
  float delay = 5;
  bool ignoreTimeScale = false;

 protected:
  void Start() override;
};

class StaticBatchThis : public Engine::Behaviour {
 protected:
  void Start() override;
};

class CubeGizmos : public Engine::Behaviour {};
class SphereGizmos : public Engine::Behaviour {};

struct LayerCullData {
  int Layer = 0;
  int Distance = 0;
};

class CameraLayerCull : public Singleton<CameraLayerCull> {
 public:
  std::vector<LayerCullData> LayerCull;
  static inline float Bias = 1;

 protected:
  // A Layer outside 0..31 throws std::out_of_range (logged by the frame loop).
  void Start() override;
};

// Frame rate over windows of `updateInterval` real seconds, shown as "fps 59.94": green from 30
// up, red below. Sized for the screen: `fontSize` is at a 640-pixel-high screen.
class ShowFPS : public Engine::Behaviour {
 public:
  int fontSize = 16;
  float updateInterval = 0.1f;
  float lastInterval = 0;
  int frames = 0;
  float fps = 0;

  // The label (made at start); null before.
  Engine::Text* label() const { return label_.get(); }

 protected:
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  Engine::Ref<Engine::Text> label_;
};

}  // namespace WexUtility

template <>
struct Engine::FieldCodec<WexUtility::LayerCullData> {
  static std::string Validate(const Json& j, const ValidateContext&);
  static void Read(const Json& j, WexUtility::LayerCullData& v, BuildContext&);
  static void Copy(const WexUtility::LayerCullData& s, WexUtility::LayerCullData& d, const CloneContext&) { d = s; }
};
