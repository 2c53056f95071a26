#pragma once
// UpdateManager: the patch updater on the persistent object "UpdateManager(AUTO)", made on
// first use. It asks the update server (https only: the check carries the device id) whether a
// full package, a patch set or nothing is new, downloads patch files one at a time into the
// download folder, checks each against its MD5 before it replaces anything, and records them in
// the DES-encrypted ".patchIndex". Switched off, nothing is checked, read or written.
//   UpdateManager::Ins()->Init(versionCode, enable);
//   UpdateManager::Ins()->CheckUpdate(url, extra, listener);   // listener: a component
#include <memory>
#include <optional>
#include <string>

#include "backend/update/i_update_listener.h"
#include "backend/update/patch_index.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "foundation/json/j_object.h"

namespace ZyPlugin::Update {

class UpdateManager : public Engine::Behaviour {
 public:
  static constexpr const char* INDEX_FILE_NAME = ".patchIndex";
  // Walks one CheckUpdate may start; a server that keeps asking for more is refused after this.
  static constexpr int MAX_WALKS = 2;

  static UpdateManager* Ins();
  static std::string Full_Index_File_Path();

  bool isEnable = false;
  int VersionCode = 0;
  std::string CheckUpdateUrl;
  Data::Json::JObject::Ptr CustomData;
  // A component; once it is gone (a restart) its calls are skipped.
  Engine::Ref<IUpdateListener> Listener;

  void Init(int versionCode, bool enable);
  void CheckUpdate(const std::string& url, Data::Json::JObject::Ptr customData, IUpdateListener* listener);
  void GotoPatchUpdate();
  void GoToMainUpdate();
  int PatchVersionCode() const { return _patchIndexLocal ? _patchIndexLocal->PatchVersion : -1; }

 protected:
  void OnDestroy() override;

 private:
  void PostCheck();
  void OnCheckAnswer(const std::optional<std::string>& error, const std::string& body);
  void DownloadNext(std::shared_ptr<PatchMap> set, size_t index);
  void FinishWalk();
  bool RefuseName(const std::string& name, std::string& why) const;
  void Fail(const std::string& error);
  IUpdateListener* L() const { return Listener ? Listener.get() : nullptr; }

  std::optional<MainPakIndex> _mainPakIndexFromServer;
  std::optional<PatchIndex> _patchIndexNew;
  std::optional<PatchIndex> _patchIndexLocal;
  UpdateType _updateType = UpdateType::NoUpdate;
  int walks_ = 0;        // walks since the caller's last CheckUpdate
  int generation_ = 0;   // bumped by every check and walk, so stale completions are dropped

  static inline Engine::Ref<UpdateManager> ins_;
};

}  // namespace ZyPlugin::Update
