#include "backend/update/update_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/registry.h"

ENGINE_REGISTER(ZyPlugin::Update::UpdateManager, "UpdateManager", Engine::Behaviour) {}

namespace ZyPlugin::Update {

UpdateManager* UpdateManager::Ins() {
  if (!ins_) {
    Engine::GameObject* go = Engine::GameObject::Create("UpdateManager(AUTO)");
    Engine::Object::DontDestroyOnLoad(go);
    ins_ = go->AddComponent<UpdateManager>();
  }
  return ins_.get();
}

void UpdateManager::Init(int versionCode, bool enable) {
  isEnable = enable;
  VersionCode = versionCode;
}

void UpdateManager::CheckUpdate(const std::string& url, Data::Json::JObject::Ptr customData,
                                IUpdateListener* listener) {
  if (!isEnable) return;
  CheckUpdateUrl = url;
  CustomData = std::move(customData);
  Listener = listener;
  StartCoroutine(AnswerNextFrame(Listener));
}

Engine::Routine UpdateManager::AnswerNextFrame(Engine::Ref<IUpdateListener> listener) {
  co_await Engine::NextFrame{};
  if (listener) listener->OnPassUpdate();
}

void UpdateManager::OnDestroy() {
  if (ins_.get() == this) ins_.Reset();
}

}  // namespace ZyPlugin::Update
