#include "client/client.h"

#include <cxxabi.h>

#include <cstdlib>
#include <exception>
#include <string>

#include "client/text_resource.h"
#include "engine/core/debug.h"
#include "engine/core/guard.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "foundation/util/async_ext.h"
#include "foundation/util/cache_file.h"

namespace GameClient {
namespace {

using ZyPlugin::Data::Json::JObject;
using ZyPlugin::Data::JsonLiteDB::JsonLiteDB;

std::string ModuleName(const BaseModule& module) {
  int status = 0;
  char* d = abi::__cxa_demangle(typeid(module).name(), nullptr, nullptr, &status);
  std::string name = status == 0 && d ? d : typeid(module).name();
  std::free(d);
  return name;
}

// The "Data" tables; an empty set, with an error log, when they are missing or unreadable, so
// that start-up goes on.
BaseModule::Db LoadTables() {
  auto db = std::make_shared<JsonLiteDB>();
  auto text = LoadTextResource("Data");
  if (!text) {
    Engine::Debug::LogError("[客户端]the table resource \"Data\" is missing; the modules get an empty table set");
    return db;
  }
  try {
    auto json = JObject::Parse(*text);
    if (!json) {
      Engine::Debug::LogError("[客户端]\"Data\" is not a JSON object; the modules get an empty table set");
      return db;
    }
    db->Load(*json);
  } catch (const std::exception& e) {
    Engine::Debug::LogError(std::string("[客户端]\"Data\" cannot be read; the modules get an empty table set: ") + e.what());
    db->Reset();
  }
  return db;
}

// The "SaveData" object; "{}" without the file, an empty object with an error log when it is not one.
BaseModule::Json LoadSave() {
  std::string text;
  if (!CacheFile::Read("SaveData", text)) text = "{}";
  try {
    if (auto json = JObject::Parse(text)) return json;
    Engine::Debug::LogError("[客户端]\"SaveData\" is not a JSON object; the modules get an empty object");
  } catch (const std::exception& e) {
    Engine::Debug::LogError(std::string("[客户端]\"SaveData\" cannot be read; the modules get an empty object: ") + e.what());
  }
  return JObject::New();
}

}  // namespace

Client* Client::Create() {
  auto* go = Engine::GameObject::Create("Client");
  Engine::Object::DontDestroyOnLoad(go);
  auto* client = go->AddComponent<Client>();
  ins_ = client;
  return client;
}

Client::Client() : Config(ClientConfig::Load()) {}

void Client::Init(std::function<void()> onDone) {
  Engine::Debug::Log("客户端开始初始化");
  AddModules();
  if (!Inited) StartCoroutine(StartUp(std::move(onDone)));
}

void Client::AddModules() {
  AddModule(Native);
  AddModule(Event);
  AddModule(Ads);
  AddModule(Analytcs);
  AddModule(Login);
  AddModule(IAP);
  AddModule(Notification);
  AddModule(WordFilter);
  AddModule(Cell);
  AddModule(ModGameBoard);
}

Engine::Routine Client::StartUp(std::function<void()> onDone) {
  co_await Engine::NextFrame{};
  BaseModule::Db db = LoadTables();
  BaseModule::Json save = LoadSave();
  // A module may continue after the host is gone; the completion then has no host to finish.
  Engine::Ref<Client> self(this);
  AsyncExt::ForEachAsync<std::shared_ptr<BaseModule>>(
      modList,
      [db, save](std::shared_ptr<BaseModule> module, std::function<void()> next) { module->Init(db, save, std::move(next)); },
      [self, onDone] {
        if (self) self->Completed(onDone);
      });
}

void Client::Completed(const std::function<void()>& onDone) {
  auto modules = modList;
  // One module that fails to get ready must not keep the others, or the menu, from starting.
  for (auto& module : modules) Engine::GuardWith([&] { return ModuleName(*module) + ".Ready"; }, [&] { module->Ready(); });
  Engine::Debug::Log("[客户端]初始化完成");
  Inited = true;
  if (onDone) onDone();
}

void Client::Destroy() { Engine::Object::Destroy(gameObject()); }

void Client::RestartGame() {
  for (int i = 0; i < Engine::SceneManager::sceneCount(); ++i)
    for (Engine::GameObject* root : Engine::SceneManager::GetSceneAt(i).GetRootGameObjects()) Engine::Object::Destroy(root);
  Destroy();
  Engine::SceneManager::LoadScene("Menu");
}

void Client::OnDestroy() {
  // The game-service client outlives the host: its configuration event must not reach this one.
  Config->DetachServerConfig();
  auto modules = modList;
  for (auto& module : modules) module->Destroy();
  if (ins_.get() == this) ins_.Reset();
}

void Client::OnApplicationPause(bool paused) {
  if (IsInited()) OnPauseResume.Invoke(paused);
}

}  // namespace GameClient
