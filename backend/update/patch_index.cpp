/*
 * Turns server answers and the local record from JSON into patch tables and back, and decides from
 * them what has to be fetched. An index from the server and one read back from the local file go
 * through the same constructor. FilterUpdatePatch picks work by comparing versions, VerifyPatches
 * by looking at the files themselves, and both return a table a download walk can take as it is.
 * The setters of the index recompute its cached total size; after a direct change to Patches,
 * CalcTotalSize has to be called.
 */
#include "backend/update/patch_index.h"

#include <cstdio>
#include <exception>

#include "backend/update/update_settings.h"
#include "engine/core/debug.h"
#include "engine/platform/atomic_file.h"
#include "foundation/crypto/des_util.h"
#include "foundation/crypto/md5_util.h"
#include "foundation/resources/res_manager.h"
#include "foundation/resources/u_resources.h"

namespace ZyPlugin::Update {

using Data::Json::JObject;

// A record without "MD5" gets an empty one, which NeedDelete reads as an order to delete:
// {"Version": 2} alone means "delete, as of version 2".
Patch::Patch(const JObject::Ptr& jobj) {
  Version = (*jobj)["Version"]->OptInt(0);
  Size = (*jobj)["Size"]->OptFloat(0);
  MD5 = (*jobj)["MD5"]->OptString("");
}

JObject::Ptr Patch::ToJObject() const {
  auto o = JObject::New();
  o->Set("Version", Version);
  o->Set("Size", Size);
  o->Set("MD5", MD5);
  return o;
}

// The pointer leads into the vector, so a later Set that appends can leave it dangling; use it
// before the map changes.
const Patch* PatchMap::Find(const std::string& name) const {
  for (const auto& [key, patch] : entries_)
    if (key == name) return &patch;
  return nullptr;
}

void PatchMap::Set(const std::string& name, const Patch& patch) {
  for (auto& [key, value] : entries_)
    if (key == name) {
      value = patch;
      return;
    }
  entries_.emplace_back(name, patch);
}

JObject::Ptr PatchMap::DicToJObj(const PatchMap& dic) {
  auto o = JObject::New();
  for (const auto& [name, patch] : dic) o->Set(name, patch.ToJObject());
  return o;
}

PatchMap PatchMap::CreateDicFromJObj(const JObject::Ptr& jobj) {
  PatchMap dic;
  if (!jobj) return dic;
  for (const auto& [name, value] : *jobj) {
    // A value that is no object still keeps its name in the map, as a default Patch: version 0
    // and, having no MD5, a delete entry.
    auto member = value->GetObject();
    dic.Set(name, Patch(member ? member : JObject::New()));
  }
  return dic;
}

std::string DefaultPatchBaseURL() { return UpdateSettings::Load().patchBaseUrl + "/PatchDownload/{0}-{1}"; }
std::string DefaultMainPakURL() { return UpdateSettings::Load().mainBaseUrl + "/MainDownload/110.apk"; }

PatchIndex::PatchIndex() : PatchBaseURL(DefaultPatchBaseURL()), PatchInfo("默认补丁包更新公告") {}

// A missing "Version" counts as the caller's own. "URL" and "Info" stay unset when missing rather
// than taking the defaults of the other constructor; a walk then refuses to download for want of
// an address.
PatchIndex::PatchIndex(int versionCode, const JObject::Ptr& jobj) {
  Version = (*jobj)["Version"]->OptInt(versionCode);
  PatchVersion = (*jobj)["PatchVersion"]->OptInt(0);
  PatchBaseURL = (*jobj)["URL"]->GetString();
  PatchInfo = (*jobj)["Info"]->GetString();
  Patches = PatchMap::CreateDicFromJObj((*jobj)["Patches"]->GetObject());
  CalcTotalSize();
}

void PatchIndex::CalcTotalSize() {
  totalPatchSize_ = 0;
  for (const auto& [name, patch] : Patches)
    if (!patch.NeedDelete()) totalPatchSize_ += patch.Size;
}

void PatchIndex::UpdatePatch(const std::string& name, const Patch& patch) {
  Patches.Set(name, patch);
  CalcTotalSize();
}

void PatchIndex::SetNewPatches(PatchMap patches) {
  Patches = std::move(patches);
  CalcTotalSize();
}

JObject::Ptr PatchIndex::ToFileObject() const {
  auto o = JObject::New();
  o->Set("Version", Version);
  o->Set("PatchVersion", PatchVersion);
  o->Set("PatchBaseURL", PatchBaseURL ? *PatchBaseURL : std::string());
  o->Set("Patches", PatchMap::DicToJObj(Patches));
  return o;
}

bool PatchIndex::WriteToFile() const {
  std::string error;
  // Encryption can throw while the write reports through its result; both fill error and meet in
  // the one log line below.
  try {
    std::string text = Security::DESUtil::DefaultEncrypt(ToFileObject()->ToString());
    if (Engine::WriteFileAtomically(ResManager::FullDownloadDir() + ".patchIndex", text, error)) return true;
  } catch (const std::exception& e) {
    error = e.what();
  }
  Engine::Debug::LogError("[Update] the patch index could not be written: " + error);
  return false;
}

PatchMap PatchIndex::VerifyPatches() const {
  PatchMap broken;
  for (const auto& [name, patch] : Patches) {
    auto file = UResources::ReqFile(name);
    bool ok;
    // For a delete entry the test is reversed: it is in order only while no file of that name is
    // found.
    if (patch.NeedDelete()) {
      ok = !file;
    } else if (!file) {
      ok = false;
    } else {
      try {
        ok = Security::MD5Util::EqualIgnoreCase(Security::MD5Util::GetMD5ForFile(*file), patch.MD5);
      } catch (const std::exception& e) {
        Engine::Debug::LogWarning("[Update] " + name + " cannot be read: " + e.what());
        ok = false;  // unreadable counts as broken, so it is fetched again
      }
    }
    if (!ok) broken.Set(name, patch);
  }
  return broken;
}

PatchMap PatchIndex::FilterUpdatePatch(const PatchIndex& local, const PatchIndex& server) {
  PatchMap taken;
  // Keeps the server's order. A delete entry is taken whatever the local version is, and an equal
  // version is skipped even if the MD5 differs. Names only the local record knows are not looked
  // at.
  for (const auto& [name, patch] : server.Patches) {
    const Patch* mine = local.Patches.Find(name);
    if (!mine || patch.NeedDelete() || mine->Version < patch.Version) taken.Set(name, patch);
  }
  return taken;
}

MainPakIndex::MainPakIndex() : URL(DefaultMainPakURL()) {}

MainPakIndex::MainPakIndex(int versionCode, const JObject::Ptr& jobj) {
  Version = (*jobj)["Version"]->OptInt(versionCode);
  URL = (*jobj)["URL"]->OptString("");
  Info = (*jobj)["Info"]->OptString("");
}

namespace {

bool IsPathChar(unsigned char c) {
  if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return true;
  switch (c) {
    case '-': case '.': case '_': case '~': case '!': case '$': case '&': case '\'': case '(': case ')':
    case '*': case '+': case ',': case ';': case '=': case ':': case '@':
      return true;
    default:
      return false;
  }
}

std::string PercentEncode(const std::string& text) {
  std::string out;
  // Taken as unsigned so that bytes from 0x80 up print as two hex digits: the UTF-8 bytes of "é"
  // become "%C3%A9".
  for (unsigned char c : text) {
    if (IsPathChar(c)) {
      out += char(c);
    } else {
      char hex[4];
      std::snprintf(hex, sizeof hex, "%%%02X", c);
      out += hex;
    }
  }
  return out;
}

}  // namespace

std::string FormatPatchURL(const std::string& format, const std::string& name, int version) {
  std::string out;
  for (size_t i = 0; i < format.size(); ++i) {
    char c = format[i];
    // Doubled braces are tested before the placeholders, so "{{0}}" comes out as the literal
    // "{0}". A single brace that starts no placeholder is copied, and inserted text is never
    // scanned again.
    if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
      out += c;
      ++i;
    } else if (format.compare(i, 3, "{0}") == 0) {
      out += PercentEncode(name);
      i += 2;
    } else if (format.compare(i, 3, "{1}") == 0) {
      out += std::to_string(version);
      i += 2;
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace ZyPlugin::Update
