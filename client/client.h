#pragma once
// Client: the host that lives for the whole run, on the persistent object "Client". It owns
// the layered configuration and the ten client modules, starts the modules one after another,
// makes them ready and tells the app when start-up is complete.
//   GameClient::Client::Create();                        // reads the build configuration
//   GameClient::Client::Ins()->Init([] { ... });         // after the start-up, one frame later at the soonest
//   if (GameClient::Client::IsInited()) Client::Ins()->Config->IntInterval ...
//   Client::Ins()->RestartGame();                        // everything again from the scene "Menu"
// Start-up: wait one frame, load the "Data" tables and the "SaveData" object, run every module's
// Init in order (the next one starts when the previous calls its continuation), then Ready on
// every module, log "[客户端]初始化完成", set Inited and run onDone. A module that never continues
// stops the start-up there; there is no time-out. A continuation runs inside the call that
// invokes it, so modules that continue at once make the whole start-up one frame's work.
#include <functional>
#include <memory>
#include <vector>

#include "client/base_module.h"
#include "client/client_config.h"
#include "client/module_factory.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"

// The modules of the layers above the host are only declared here (module_factory.h).
class ModCell;
class ModGameBoard;

namespace GameClient {

class NativeModule;
class EventModule;
class AdsModule;
class AnalytcsModule;
class LoginModule;
class IAPModule;
class NotificationModule;
class WordFilterModule;

class Client : public Engine::Behaviour {
 public:
  // Makes the object "Client", kept across scene loads, with the host on it.
  static Client* Create();
  // Null before Create and once that host is destroyed.
  static Client* Ins() { return ins_.get(); }
  static bool IsInited() { return Ins() && Ins()->Inited; }

  Client();

  // Logs "客户端开始初始化", adds the ten modules and, unless already inited, starts the start-up.
  void Init(std::function<void()> onDone);
  void AddModules();
  // Makes the slot's module and appends it to modList; a type without a maker leaves it null.
  template <class T>
  void AddModule(T*& mod);

  // Destroys the host's object (its modules are destroyed with it).
  void Destroy();
  // Destroys every root object of every loaded scene and the host, then loads "Menu".
  void RestartGame();

  bool Inited = false;
  std::vector<std::shared_ptr<BaseModule>> modList;
  std::unique_ptr<ClientConfig> Config;

  NativeModule* Native = nullptr;
  EventModule* Event = nullptr;
  AdsModule* Ads = nullptr;
  AnalytcsModule* Analytcs = nullptr;
  LoginModule* Login = nullptr;
  IAPModule* IAP = nullptr;
  NotificationModule* Notification = nullptr;
  WordFilterModule* WordFilter = nullptr;
  ::ModCell* Cell = nullptr;
  ::ModGameBoard* ModGameBoard = nullptr;

  // Pause (true) and resume (false) once start-up is complete: the notification module
  // schedules its notifications on one and cancels them on the other.
  Engine::Event<bool> OnPauseResume;

 protected:
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

 private:
  Engine::Routine StartUp(std::function<void()> onDone);
  void Completed(const std::function<void()>& onDone);

  static inline Engine::Ref<Client> ins_;
};

template <class T>
void Client::AddModule(T*& mod) {
  mod = nullptr;
  auto make = ModuleFactory<T>::Make;
  if (!make) return;
  MadeModule<T> made = make();
  mod = made.typed;
  if (made.module) modList.push_back(std::move(made.module));
}

}  // namespace GameClient
