/*
 * Defines the fixed set of statistics events and sends them with their parameters. Trigger turns a
 * flat argument list into key and value pairs, checks it as a whole and hands it to the host's
 * analytics module, which passes it to the bridge. All lists the events for lookup by id, so a new
 * event needs both a definition and an entry there.
 */
#include "services/analytics/stat_event.h"

#include <algorithm>
#include <typeinfo>

#include "client/client.h"
#include "client/native_module.h"
#include "engine/core/debug.h"
#include "services/analytics/analytcs_module.h"

namespace GameClient {

// In table order: the order of definition is the order of construction.
const StatEvent StatEvent::开局{"开局"};
const StatEvent StatEvent::复活{"复活"};
const StatEvent StatEvent::点击成就{"点击成就"};
const StatEvent StatEvent::进入新手引导{"进入新手引导"};
const StatEvent StatEvent::通过新手引导{"通过新手引导"};
const StatEvent StatEvent::跳过新手引导{"跳过新手引导"};
const StatEvent StatEvent::点击分享{"点击分享"};
const StatEvent StatEvent::点击排行榜{"点击排行榜"};
const StatEvent StatEvent::Level_Start{"Level_Start"};
const StatEvent StatEvent::Level_Success{"Level_Success"};
const StatEvent StatEvent::Level_Failed{"Level_Failed"};
const StatEvent StatEvent::Level_Start_Again{"Level_Start_Again"};
const StatEvent StatEvent::Level_revive{"Level_revive"};
const StatEvent StatEvent::Level_Start_Easy{"Level_Start_Easy"};
const StatEvent StatEvent::Level_Success_Easy{"Level_Success_Easy"};
const StatEvent StatEvent::Level_Start_Normal{"Level_Start_Normal"};
const StatEvent StatEvent::Level_Success_Normal{"Level_Success_Normal"};
const StatEvent StatEvent::Level_Start_Hard{"Level_Start_Hard"};
const StatEvent StatEvent::Level_Success_Hard{"Level_Success_Hard"};
const StatEvent StatEvent::Level_Start_Expert{"Level_Start_Expert"};
const StatEvent StatEvent::Level_Success_Expert{"Level_Success_Expert"};
const StatEvent StatEvent::Ad_Reward_Reopen_Click{"Ad_Reward_Reopen_Click"};
const StatEvent StatEvent::Ad_Reward_Reopen_Finish{"Ad_Reward_Reopen_Finish"};
const StatEvent StatEvent::Ad_Is_Play{"Ad_Is_Play"};
const StatEvent StatEvent::Ad_Is_Replay_Play{"Ad_Is_Replay_Play"};
const StatEvent StatEvent::Ad_Is_Back_Play{"Ad_Is_Back_Play"};
const StatEvent StatEvent::Ad_Is_Win_Play{"Ad_Is_Win_Play"};
const StatEvent StatEvent::Ad_Is_fail_Reopen_Play{"Ad_Is_fail_Reopen_Play"};
const StatEvent StatEvent::Setting_Function_Open{"Setting_Function_Open"};
const StatEvent StatEvent::Setting_Function_Close{"Setting_Function_Close"};

// Built on the first call and kept from then on. It stores addresses, so the events are shared and
// not copied.
const std::vector<const StatEvent*>& StatEvent::All() {
  static const std::vector<const StatEvent*> all{
      &开局, &复活, &点击成就, &进入新手引导, &通过新手引导, &跳过新手引导, &点击分享, &点击排行榜,
      &Level_Start, &Level_Success, &Level_Failed, &Level_Start_Again, &Level_revive,
      &Level_Start_Easy, &Level_Success_Easy, &Level_Start_Normal, &Level_Success_Normal,
      &Level_Start_Hard, &Level_Success_Hard, &Level_Start_Expert, &Level_Success_Expert,
      &Ad_Reward_Reopen_Click, &Ad_Reward_Reopen_Finish, &Ad_Is_Play, &Ad_Is_Replay_Play,
      &Ad_Is_Back_Play, &Ad_Is_Win_Play, &Ad_Is_fail_Reopen_Play,
      &Setting_Function_Open, &Setting_Function_Close};
  return all;
}

// Compares the id exactly, including case, and returns nullptr for an unknown one.
const StatEvent* StatEvent::Find(std::string_view id) {
  for (const StatEvent* e : All())
    if (e->_id == id) return e;
  return nullptr;
}

namespace {

// The key of a pair: a text, else nothing (a null text counts as no key).
const std::string* KeyText(const std::any& key, std::string& scratch) {
  // Points into the any itself without copying, whereas a C string is copied to `scratch`. The
  // result is therefore valid only as long as both the argument and the scratch text live.
  if (key.type() == typeid(std::string)) return &std::any_cast<const std::string&>(key);
  if (key.type() == typeid(const char*)) {
    const char* p = std::any_cast<const char*>(key);
    if (!p) return nullptr;
    scratch = p;
    return &scratch;
  }
  return nullptr;
}

}  // namespace

// Arguments alternate between key and value, as in {"level", 3, "mode", "Hard"}. An odd count
// returns without a log entry, while a bad or repeated key is logged.
void StatEvent::Trigger(const std::vector<std::any>& args) const {
  if (args.size() % 2 != 0) return;
  NativeModule::EventParams dict;
  for (size_t i = 0; i < args.size(); i += 2) {
    // Declared before `key` in the same pass because `key` may point to it; emplace_back copies
    // the text before it goes away.
    std::string scratch;
    const std::string* key = KeyText(args[i], scratch);
    // A bad key is the caller's mistake: the whole report is dropped, never half sent.
    if (!key) {
      Engine::Debug::LogError("StatEvent " + _id + ": argument " + std::to_string(i) + " is no key text; nothing reported");
      return;
    }
    // With {"a", 1, "a", 2} the pass at i = 2 finds "a" already present and gives up the whole
    // report instead of choosing one of the values.
    if (std::any_of(dict.begin(), dict.end(), [key](const auto& kv) { return kv.first == *key; })) {
      Engine::Debug::LogError("StatEvent " + _id + ": the key \"" + *key + "\" is given twice; nothing reported");
      return;
    }
    dict.emplace_back(*key, args[i + 1]);
  }
  // Looked up after the arguments are checked, so a caller's mistake is logged even when there is
  // no host.
  Client* host = Client::Ins();
  if (!host || !host->Analytcs) {
    Engine::Debug::LogError("StatEvent " + _id + ": there is no analytics module to report to");
    return;
  }
  // Without arguments a null goes on in place of the empty list; Event reports an empty map for
  // it.
  host->Analytcs->Event(_id, std::nullopt, args.empty() ? nullptr : &dict, "");
}

}  // namespace GameClient
