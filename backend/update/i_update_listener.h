#pragma once
// IUpdateListener: what the patch updater reports, later, on the main thread.
#include <string>

namespace ZyPlugin::Update {

class IUpdateListener {
 public:
  virtual ~IUpdateListener() = default;
  // The check found nothing to do.
  virtual void OnPassUpdate() = 0;
  virtual void OnFindMainUpdate(const std::string& info) = 0;
  virtual void OnFindPatchUpdate(const std::string& info, float size) = 0;
  virtual void OnPatchDownloadProgress(const std::string& patchName, float currentProgress, int currentPatch,
                                       int totalPatch) = 0;
  virtual void OnPatchDownloadFail(const std::string& error) = 0;
  virtual void OnPatchDownloadFinish() = 0;
  virtual void OnVerifyStart() = 0;
  virtual void OnVerifyFail() = 0;
  virtual void OnVerifySuccess() = 0;
  virtual void OnError(const std::string& error) = 0;
};

}  // namespace ZyPlugin::Update
