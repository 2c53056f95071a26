#pragma once
// UpdateManager: the patch updater on the persistent object "UpdateManager(AUTO)", made on
// first use. This build has no patch server: switched off (as the menu starts it) a check does
// nothing at all; switched on, every check answers OnPassUpdate one frame later, and nothing
// is ever downloaded.
//   UpdateManager::Ins()->Init(versionCode, false);
//   UpdateManager::Ins()->CheckUpdate(url, extra, this);
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "foundation/json/j_object.h"
#include "backend/update/i_update_listener.h"

namespace ZyPlugin::Update {

class UpdateManager : public Engine::Behaviour {
 public:
  static UpdateManager* Ins();

  bool isEnable = false;
  int VersionCode = 0;
  std::string CheckUpdateUrl;
  Data::Json::JObject::Ptr CustomData;
  // A component; once it is destroyed its answers are dropped.
  Engine::Ref<IUpdateListener> Listener;

  void Init(int versionCode, bool enable);
  void CheckUpdate(const std::string& url, Data::Json::JObject::Ptr customData, IUpdateListener* listener);
  void GotoPatchUpdate() {}
  void GoToMainUpdate() {}

 protected:
  void OnDestroy() override;

 private:
  Engine::Routine AnswerNextFrame(Engine::Ref<IUpdateListener> listener);

  static inline Engine::Ref<UpdateManager> ins_;
};

}  // namespace ZyPlugin::Update
