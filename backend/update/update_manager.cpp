/*
 * Drives an update as a loop of checks and walks. PostCheck asks the server, OnCheckAnswer stores
 * the answer and tells the listener, and the listener starts the work with GotoPatchUpdate or
 * GoToMainUpdate. DownloadNext then takes one entry after another, and FinishWalk records the new
 * level and checks again, until an answer with type 0 finds the files in order. Init has to come
 * first, since nothing runs while isEnable is false. Each check and walk raises generation_, and a
 * completion carrying an older number does nothing.
 */
#include "backend/update/update_manager.h"

#include <cctype>
#include <exception>
#include <filesystem>

#include "backend/update/update_settings.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/platform/atomic_file.h"
#include "engine/platform/url_opener.h"
#include "engine/platform/web_request.h"
#include "foundation/crypto/des_file_util.h"
#include "foundation/crypto/md5_util.h"
#include "foundation/http/http_manager.h"
#include "foundation/resources/res_manager.h"
#include "foundation/resources/u_resources.h"
#include "foundation/util/persistent_path.h"

ENGINE_REGISTER(ZyPlugin::Update::UpdateManager, "UpdateManager", Engine::Behaviour) {}

namespace ZyPlugin::Update {

namespace fs = std::filesystem;
using Data::Json::JObject;

namespace {

Engine::WebRequestOptions Options() {
  UpdateSettings s = UpdateSettings::Load();
  return {.connectTimeout = s.connectTimeout, .idleTimeout = s.idleTimeout};
}

void ClearDownloadDir() {
  std::error_code ec;
  fs::path dir = ResManager::FullDownloadDir();
  // With the error code overload a missing folder gives an empty loop instead of an exception. One
  // entry that can't be deleted is logged and the rest are still tried.
  for (const auto& entry : fs::directory_iterator(dir, ec)) {
    std::error_code rm;
    fs::remove_all(entry.path(), rm);
    if (rm) Engine::Debug::LogError("[Update] cannot delete " + entry.path().string() + ": " + rm.message());
  }
  ResManager::Ins()->ReadDownloadDir();
}

}  // namespace

UpdateManager* UpdateManager::Ins() {
  // The reference turns false once the component is gone, so the next call builds a new object;
  // that one needs its own Init.
  if (!ins_) {
    Engine::GameObject* go = Engine::GameObject::Create("UpdateManager(AUTO)");
    Engine::Object::DontDestroyOnLoad(go);
    ins_ = go->AddComponent<UpdateManager>();
  }
  return ins_.get();
}

std::string UpdateManager::Full_Index_File_Path() { return ResManager::FullDownloadDir() + INDEX_FILE_NAME; }

void UpdateManager::Init(int versionCode, bool enable) {
  isEnable = enable;
  if (!enable) {
    _patchIndexLocal.reset();  // switched off there is no local index: the patch level reads -1
    return;
  }
  VersionCode = versionCode;
  _patchIndexLocal.reset();
  if (auto file = UResources::ReqFile(INDEX_FILE_NAME)) {
    try {
      auto obj = JObject::Parse(Security::DESFileUtil::DefaultRead(*file));
      if (!obj) throw std::runtime_error("not a JSON object");
      _patchIndexLocal.emplace(VersionCode, obj);
      // Only an index of the running version keeps the folder. No index, an unreadable one or one
      // of another version all fall through to the clearing below, because files without a
      // matching record can't be judged.
      if (_patchIndexLocal->Version == VersionCode) return;
    } catch (const std::exception& e) {
      // Nothing in the folder can be trusted without its record: start again from nothing.
      Engine::Debug::LogError(std::string("[Update] the patch index cannot be read, downloads are cleared: ") +
                              e.what());
    }
  }
  ClearDownloadDir();
  _patchIndexLocal.emplace();
}

void UpdateManager::CheckUpdate(const std::string& url, JObject::Ptr customData, IUpdateListener* listener) {
  if (!isEnable) return;
  CheckUpdateUrl = url;
  CustomData = std::move(customData);
  Listener = listener;
  // Reset here and not in PostCheck: the check after a walk goes through PostCheck too, and
  // resetting there would make MAX_WALKS count to one forever.
  walks_ = 0;
  PostCheck();
}

void UpdateManager::PostCheck() {
  // Raised before the address is tested, so even a refused check drops the answer to an earlier
  // one.
  int generation = ++generation_;
  if (CheckUpdateUrl.rfind("https://", 0) != 0) {
    if (auto* l = L()) l->OnError("Update check needs an https address");
    return;
  }
  auto p = JObject::New();
  p->Set("version", VersionCode);
  p->Set("patchVersion", _patchIndexLocal ? _patchIndexLocal->PatchVersion : 0);
  if (CustomData)
    for (const auto& [key, value] : *CustomData) p->Set(key, value->Copy());
  Engine::WebForm form;
  form.AddField("P", p->ToString());
  Engine::Ref<UpdateManager> self = this;
  Http::HttpManager::Post(
      CheckUpdateUrl, form,
      [self, generation](const std::optional<std::string>& error, const std::shared_ptr<Engine::WebRequest>& www) {
        if (!self || self->generation_ != generation) return;
        self->OnCheckAnswer(error, www ? www->text() : std::string());
      },
      nullptr, 0, Options());
}

void UpdateManager::OnCheckAnswer(const std::optional<std::string>& error, const std::string& body) {
  if (error) {
    if (auto* l = L()) l->OnError(*error);
    return;
  }
  // Text that is no JSON may throw and JSON that is no object may give null; both leave reply null
  // and end in the same error.
  JObject::Ptr reply;
  try {
    reply = JObject::Parse(body);
  } catch (const std::exception&) {
  }
  if (!reply) {
    if (auto* l = L()) l->OnError("Response format error!");
    return;
  }
  if (auto e = (*reply)["E"]->GetString()) {
    if (auto* l = L()) l->OnError(*e);
    return;
  }
  auto answer = (*reply)["P"]->GetObject();
  // A reply without "P" acts like an empty answer: type 0, which verifies the local files.
  if (!answer) answer = JObject::New();
  int type = (*answer)["Type"]->OptInt(0);
  _updateType = static_cast<UpdateType>(type);
  switch (type) {
    case 2:
      _patchIndexNew.emplace(VersionCode, answer);
      // The listener may call GotoPatchUpdate from inside this call, so _updateType and
      // _patchIndexNew must be set by now. The size covers each file in the answer, also those the
      // walk will skip as already current.
      if (auto* l = L()) l->OnFindPatchUpdate(_patchIndexNew->PatchInfo.value_or(""), _patchIndexNew->TotalPatchSize());
      break;
    case 1:
      _mainPakIndexFromServer.emplace(VersionCode, answer);
      if (auto* l = L()) l->OnFindMainUpdate(_mainPakIndexFromServer->Info);
      break;
    case 0: {
      _patchIndexNew.emplace(VersionCode, answer);
      if (auto* l = L()) l->OnVerifyStart();
      PatchMap broken = _patchIndexLocal ? _patchIndexLocal->VerifyPatches() : PatchMap();
      if (broken.empty()) {
        if (auto* l = L()) l->OnVerifySuccess();
        if (auto* l = L()) l->OnPassUpdate();
      } else {
        // The broken entries come from the local record, while the address and patch level come
        // from the answer. They are put in before the listener hears of them, since it may start
        // the walk at once; OnVerifyFail then arrives with that walk already begun.
        _patchIndexNew->SetNewPatches(std::move(broken));
        if (auto* l = L())
          l->OnFindPatchUpdate(_patchIndexNew->PatchInfo.value_or(""), _patchIndexNew->TotalPatchSize());
        if (auto* l = L()) l->OnVerifyFail();
      }
      break;
    }
    default:
      break;
  }
}

void UpdateManager::GotoPatchUpdate() {
  if (!isEnable || !_patchIndexNew || !_patchIndexLocal) return;
  ++generation_;
  // Walks 1 and 2 pass, the third fails before it fetches anything.
  if (++walks_ > MAX_WALKS) {
    Fail("The server keeps asking for patches: the update stops");
    return;
  }
  // A repair set is used unfiltered: its versions equal the local ones, so the filter would drop
  // the very files that are broken. The walk gets its own copy, shared with its callbacks, so a
  // new answer can't change it midway.
  auto set = std::make_shared<PatchMap>(_updateType != UpdateType::NoUpdate
                                            ? PatchIndex::FilterUpdatePatch(*_patchIndexLocal, *_patchIndexNew)
                                            : _patchIndexNew->Patches);
  DownloadNext(std::move(set), 0);
}

bool UpdateManager::RefuseName(const std::string& name, std::string& why) const {
  bool control = false;
  for (unsigned char c : name)
    if (c < 0x20 || c == 0x7f) control = true;
  // The folder is flat, so both separators are refused, as is ".." anywhere, even in "..x". The
  // index name is refused because a patch of that name would overwrite the record.
  if (name.empty() || name == "." || name == INDEX_FILE_NAME || control || name.find('/') != std::string::npos ||
      name.find('\\') != std::string::npos || name.find("..") != std::string::npos ||
      !Files::CheckRelative("[Update] patch file", name, ResManager::FullDownloadDir())) {
    why = "Refused patch file name: " + name;
    return true;
  }
  return false;
}

// Ends the walk only because its callers return right after it. Entries already taken stay
// recorded, so a later filtered walk skips them if their version is unchanged.
void UpdateManager::Fail(const std::string& error) {
  Engine::Debug::LogError("[Update] " + error);
  if (auto* l = L()) l->OnPatchDownloadFail(error);
}

// Delete entries go on by direct recursion, downloads from their completion callback, so one
// request of a walk runs at a time. An empty set goes straight to FinishWalk.
void UpdateManager::DownloadNext(std::shared_ptr<PatchMap> set, size_t index) {
  if (index >= set->size()) {
    FinishWalk();
    return;
  }
  const auto& [name, patch] = *std::next(set->begin(), long(index));
  int i = int(index) + 1, total = int(set->size());
  std::string why;
  if (RefuseName(name, why)) {
    Fail(why);
    return;
  }
  if (patch.NeedDelete()) {
    if (auto file = UResources::ReqFile(name)) {
      std::error_code ec;
      fs::remove(*file, ec);
      if (ec) {
        Fail("Cannot delete " + name + ": " + ec.message());
        return;
      }
    }
    if (auto* l = L()) l->OnPatchDownloadProgress(name, 1, i, total);
    // The delete entry stays in the record, so later verifies still notice if the file comes back.
    _patchIndexLocal->UpdatePatch(name, patch);
    _patchIndexLocal->WriteToFile();
    DownloadNext(std::move(set), index + 1);
    return;
  }
  // Tested only when a file has to be fetched: an answer made of delete entries needs no address.
  if (!_patchIndexNew->PatchBaseURL || _patchIndexNew->PatchBaseURL->empty()) {
    Fail("The update answer gives no download address (\"URL\")");
    return;
  }
  std::string url = FormatPatchURL(*_patchIndexNew->PatchBaseURL, name, patch.Version);
  int generation = generation_;
  // Shared by both callbacks: a progress report that comes after the completion is dropped, so it
  // can't follow the failure or the next file.
  auto done = std::make_shared<bool>(false);
  Engine::Ref<UpdateManager> self = this;
  Http::HttpManager::Get(
      url,
      [self, set, index, generation, done](const std::optional<std::string>& error,
                                           const std::shared_ptr<Engine::WebRequest>& www) {
        *done = true;
        if (!self || self->generation_ != generation) return;
        const auto& [name, patch] = *std::next(set->begin(), long(index));
        if (error) {
          self->Fail("Download of " + name + " failed: " + *error);
          return;
        }
        std::string body = www ? www->text() : std::string();
        // Checked before anything is replaced: a truncated or altered file never reaches the folder.
        if (!Security::MD5Util::EqualIgnoreCase(Security::MD5Util::GetMD5(body), patch.MD5)) {
          self->Fail("Download of " + name + " does not match its MD5");
          return;
        }
        std::string writeError;
        if (!Engine::WriteFileAtomically(ResManager::FullDownloadDir() + name, body, writeError)) {
          self->Fail("Cannot write " + name + ": " + writeError);
          return;
        }
        // Recorded only after the write succeeded. The other way round, a failed write would leave
        // an index that claims a version the folder doesn't hold.
        self->_patchIndexLocal->UpdatePatch(name, patch);
        self->_patchIndexLocal->WriteToFile();
        self->DownloadNext(set, index + 1);
      },
      [self, name, i, total, generation, done](float progress) {
        if (*done || !self || self->generation_ != generation) return;
        if (auto* l = self->L()) l->OnPatchDownloadProgress(name, progress, i, total);
      },
      0, Options());
}

void UpdateManager::FinishWalk() {
  // A fresh index carries version -1 until a walk gets here. If the first walk breaks off, the
  // next Init finds -1 in the file and clears the folder.
  _patchIndexLocal->Version = VersionCode;
  _patchIndexLocal->PatchVersion = _patchIndexNew->PatchVersion;
  _patchIndexLocal->WriteToFile();
  // The folder is read again before OnPatchDownloadFinish, so a listener that loads files there
  // meets the new listing.
  ResManager::Ins()->ReadDownloadDir();
  if (auto* l = L()) l->OnPatchDownloadFinish();
  PostCheck();
}

void UpdateManager::GoToMainUpdate() {
  if (!isEnable || !_mainPakIndexFromServer) return;
  Engine::UrlOpener::OpenURL(_mainPakIndexFromServer->URL);
}

void UpdateManager::OnDestroy() {
  // Only the registered instance clears the reference; another component of this type must not
  // unregister it.
  if (ins_.get() == this) ins_.Reset();
}

}  // namespace ZyPlugin::Update
