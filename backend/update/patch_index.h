#pragma once
// The patch-update records: the server's answer types, one patch file, the patch index (the
// server's answer or the local record of installed files) and the full-package record.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/json/j_object.h"

namespace ZyPlugin::Update {

enum class UpdateType { NoUpdate = 0, MainPak = 1, Patch = 2 };

struct Patch {
  int Version = 0;
  float Size = 0;
  std::string MD5;  // empty: the file is to be deleted

  Patch() = default;
  Patch(int version, float size, std::string md5) : Version(version), Size(size), MD5(std::move(md5)) {}
  explicit Patch(const Data::Json::JObject::Ptr& jobj);

  bool NeedDelete() const { return MD5.empty(); }
  Data::Json::JObject::Ptr ToJObject() const;
};

// File name -> patch, in insertion order.
class PatchMap {
 public:
  using Entry = std::pair<std::string, Patch>;
  const Patch* Find(const std::string& name) const;
  // Adds at the end, or replaces in place.
  void Set(const std::string& name, const Patch& patch);
  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

  static Data::Json::JObject::Ptr DicToJObj(const PatchMap& dic);
  static PatchMap CreateDicFromJObj(const Data::Json::JObject::Ptr& jobj);

 private:
  std::vector<Entry> entries_;
};

// The address parts of the default templates; each is a setting (update_settings.h).
std::string DefaultPatchBaseURL();
std::string DefaultMainPakURL();

class PatchIndex {
 public:
  int Version = -1;
  int PatchVersion = 0;
  std::optional<std::string> PatchBaseURL;  // composite template: {0} file name, {1} version
  std::optional<std::string> PatchInfo;
  PatchMap Patches;

  PatchIndex();
  PatchIndex(int versionCode, const Data::Json::JObject::Ptr& jobj);

  float TotalPatchSize() const { return totalPatchSize_; }
  void CalcTotalSize();
  void UpdatePatch(const std::string& name, const Patch& patch);
  void SetNewPatches(PatchMap patches);

  // The local index file's object: Version, PatchVersion, PatchBaseURL, Patches.
  Data::Json::JObject::Ptr ToFileObject() const;
  // Encrypts and writes the index file atomically; false with an error log on failure.
  bool WriteToFile() const;
  // Entries whose downloaded file is missing, altered, unreadable or not deleted as it should be.
  PatchMap VerifyPatches() const;
  static PatchMap FilterUpdatePatch(const PatchIndex& local, const PatchIndex& server);

 private:
  float totalPatchSize_ = 0;
};

struct MainPakIndex {
  int Version = 10000;
  std::string URL;
  std::string Info = "默认整包更新公告";

  MainPakIndex();
  MainPakIndex(int versionCode, const Data::Json::JObject::Ptr& jobj);
};

// {0} = name percent-encoded outside the characters of a URL path segment, {1} = version.
std::string FormatPatchURL(const std::string& format, const std::string& name, int version);

}  // namespace ZyPlugin::Update
