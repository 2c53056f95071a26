#pragma once
// For the client tests: a clean engine with the persistent-data folder in a temporary folder,
// and recorder modules that can stand in every slot of the host. In a ClientWorld the bridge
// module continues at once, without asking the Android side (the bridge tests have their own).
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "client/base_module.h"
#include "client/client.h"
#include "client/native_module.h"
#include "engine/core/test_world.h"
#include "engine/core/time.h"
#include "engine/platform/paths.h"
#include "foundation/util/test_temp_dir.h"

namespace GameClient::Testing {

class InstantNative : public NativeModule {
 public:
  void Init(Db, Json, std::function<void()> cb) override { cb(); }
};

class ClientWorld {
 public:
  ClientWorld() : savedNative_(ModuleFactory<NativeModule>::Make) {
    Engine::Paths::SetPersistentDataPath(data.path());
    ModuleFactory<NativeModule>::Make = [] {
      auto m = std::make_shared<InstantNative>();
      return MadeModule<NativeModule>{m.get(), m};
    };
  }
  ~ClientWorld() { ModuleFactory<NativeModule>::Make = savedNative_; }
  ClientWorld(const ClientWorld&) = delete;
  ClientWorld& operator=(const ClientWorld&) = delete;

  Engine::TestWorld world;
  ZyPlugin::Testing::TempDir data;

 private:
  MadeModule<NativeModule> (*savedNative_)();
};

// What the recorder modules did, in order: "Init Native", "Ready Native", "Destroy Native", ...
struct Record {
  static std::vector<std::string>& Lines() {
    static std::vector<std::string> lines;
    return lines;
  }
  static void Add(std::string line) { Lines().push_back(std::move(line)); }
};

class RecorderModule : public BaseModule {
 public:
  explicit RecorderModule(std::string name) : name_(std::move(name)) {}

  void Init(Db db, Json json, std::function<void()> cb) override {
    Record::Add("Init " + name_);
    initFrame = Engine::Time::frameCount();
    this->db = db;
    this->json = json;
    if (hold) continuation = std::move(cb);
    else cb();
  }
  void Ready() override { Record::Add("Ready " + name_); }
  void Destroy() override {
    Record::Add("Destroy " + name_);
    continuation = nullptr;  // it holds the start-up's loop, which holds this module
  }
  std::optional<std::string> ToJsonKey() override { return name_; }
  Json ToJsonValue() override { return nullptr; }

  bool hold = false;  // keep the continuation instead of calling it
  std::function<void()> continuation;
  void Continue() { std::exchange(continuation, nullptr)(); }
  int64_t initFrame = -1;
  Db db;
  Json json;

 private:
  std::string name_;
};

template <class T> struct SlotName;
template <> struct SlotName<NativeModule> { static constexpr const char* value = "Native"; };
template <> struct SlotName<EventModule> { static constexpr const char* value = "Event"; };
template <> struct SlotName<AdsModule> { static constexpr const char* value = "Ads"; };
template <> struct SlotName<AnalytcsModule> { static constexpr const char* value = "Analytcs"; };
template <> struct SlotName<LoginModule> { static constexpr const char* value = "Login"; };
template <> struct SlotName<IAPModule> { static constexpr const char* value = "IAP"; };
template <> struct SlotName<NotificationModule> { static constexpr const char* value = "Notification"; };
template <> struct SlotName<WordFilterModule> { static constexpr const char* value = "WordFilter"; };
template <> struct SlotName<::ModCell> { static constexpr const char* value = "Cell"; };
template <> struct SlotName<::ModGameBoard> { static constexpr const char* value = "ModGameBoard"; };

// While alive, every slot of a new host gets a RecorderModule named after its slot (the typed
// slot fields stay null); Made() lists them in the order the host made them.
class RecorderSlots {
 public:
  RecorderSlots() {
    std::apply([](auto&... s) { (Swap(s), ...); }, saved_);
    Made().clear();
    Record::Lines().clear();
  }
  ~RecorderSlots() { std::apply([](auto&... s) { (Restore(s), ...); }, saved_); }
  RecorderSlots(const RecorderSlots&) = delete;
  RecorderSlots& operator=(const RecorderSlots&) = delete;

  static std::vector<std::shared_ptr<RecorderModule>>& Made() {
    static std::vector<std::shared_ptr<RecorderModule>> made;
    return made;
  }
  static RecorderModule& Slot(const std::string& name) {
    for (auto& m : Made())
      if (m->ToJsonKey() == name) return *m;
    throw std::out_of_range("no recorder " + name);
  }

 private:
  template <class T>
  struct Saved {
    using Type = T;
    MadeModule<T> (*make)() = nullptr;
  };
  template <class T>
  static MadeModule<T> MakeRecorder() {
    auto m = std::make_shared<RecorderModule>(SlotName<T>::value);
    Made().push_back(m);
    return {nullptr, m};
  }
  template <class S>
  static void Swap(S& s) {
    using T = typename S::Type;
    s.make = ModuleFactory<T>::Make;
    ModuleFactory<T>::Make = &MakeRecorder<T>;
  }
  template <class S>
  static void Restore(const S& s) {
    ModuleFactory<typename S::Type>::Make = s.make;
  }

  std::tuple<Saved<NativeModule>, Saved<EventModule>, Saved<AdsModule>, Saved<AnalytcsModule>, Saved<LoginModule>,
             Saved<IAPModule>, Saved<NotificationModule>, Saved<WordFilterModule>, Saved<::ModCell>,
             Saved<::ModGameBoard>>
      saved_;
};

}  // namespace GameClient::Testing
