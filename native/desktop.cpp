/*
 * Plays the Android side of the bridge inside the desktop program. DefineClasses publishes classes
 * whose methods first record the call and then run the function's behaviour; that behaviour queues
 * its answers with After or AfterSeconds. Tick, hooked into the input phase, later sends the due
 * ones through the proxy the app has set. Desktop is a thin facade over one DesktopCore, and tests
 * use it to read the record, block functions or script answers. Install must come first, as it
 * loads the settings the rest depends on.
 */
#include "native/desktop.h"

#include <cstdlib>

#include "engine/core/application.h"
#include "engine/core/debug.h"
#include "engine/core/guard.h"
#include "engine/core/player_loop.h"
#include "engine/core/reset.h"
#include "engine/core/time.h"
#include "native/desktop_core.h"
#include "native/desktop_functions.h"
#include "native/java_lang.h"

namespace Native {
namespace {

constexpr int kBridgeClassName = 2;  // entry class getV: the bridge class's name
constexpr int kCallbackName = 3;     // bridge class getV: the callback interface's name

// Describes the first HashMap among the arguments and ignores further ones. The entries are turned
// into text at once because the recorded arguments share their objects with the app, which may
// change the map later.
std::vector<MapEntry> MapOf(const Args& args) {
  for (const auto& a : args) {
    if (a.kind() != Value::Kind::Object) continue;
    auto* map = dynamic_cast<const HashMap*>(a.AsObject().get());
    if (!map) continue;
    std::vector<MapEntry> out;
    for (const auto& e : map->Entries()) {
      out.push_back({e.key ? e.key->ToString() : "null", e.value ? e.value->ClassName() : "null",
                     e.value ? e.value->ToString() : "null"});
    }
    return out;
  }
  return {};
}

}  // namespace

// Settings are loaded first, since the store and the class names come from them. The options, the
// frame hook and the reset handler stay. The frame and time counters go back to 0 together with
// the pending list, whose due values are counted from them.
void DesktopCore::Reset() {
  settings = DesktopSettings::Load(options.settingsFile);
  store.Reset(settings);
  // The classes are built again only when there is no bridge yet or the package id has changed;
  // otherwise the existing bridge object stays valid.
  if (!bridge || bridgeClass != settings.packageId + ".bridge.NativeBridge") DefineClasses();
  proxy.reset();
  loaded = false;
  frame = 0;
  time = 0;
  pending.clear();
  calls.clear();
  refused.clear();
  held.clear();
  hasHandshakeOverride = false;
  handshakeOverride.clear();
  bannerFinish = -1;
}

void DesktopCore::DefineClasses() {
  const std::string entryName = settings.packageId + ".AppActivity";
  bridgeClass = settings.packageId + ".bridge.NativeBridge";
  callbackInterface = settings.packageId + ".bridge.NativeCallback";

  auto entry = std::make_shared<Class>(entryName);
  entry->AddStatic("loadAll", {{}, Type::Void}, [this, entryName](const Args& a) {
    Record(entryName, "loadAll", -1, a);
    loaded = true;
    return Value();
  });
  entry->AddStatic("getV", {{Type::Int}, Type::String}, [this, entryName](const Args& a) {
    Record(entryName, "getV", -1, a);
    return a[0].AsInt() == kBridgeClassName ? Value(bridgeClass) : Value();
  });

  auto cls = std::make_shared<Class>(bridgeClass);
  cls->AddStatic("getFunc", {{Type::Int}, Type::String}, [this](const Args& a) {
    Record(bridgeClass, "getFunc", -1, a);
    // Looked up at call time, so Refuse works after the classes are defined. A refused number
    // gives an empty text, an unknown one an empty Value.
    if (refused.count(a[0].AsInt())) return Value("");
    const auto* f = DesktopFunctions::Find(a[0].AsInt());
    return f ? Value(f->method) : Value();
  });
  cls->AddStatic("getV", {{Type::Int}, Type::String}, [this](const Args& a) {
    Record(bridgeClass, "getV", -1, a);
    return a[0].AsInt() == kCallbackName ? Value(callbackInterface) : Value();
  });
  for (const auto& f : DesktopFunctions::Table()) {
    // The lambda keeps a reference to the table entry, so the table has to outlive the classes.
    auto run = [this, &f](const Args& a) {
      Record(bridgeClass, f.method, f.number, a);
      // Set before the behaviour runs so that After and AfterSeconds drop its work. Release clears
      // the flag on every way out, exceptions included; left set, it would silence later answers
      // too.
      holding = held.count(f.number) > 0;
      struct Release {
        bool& flag;
        ~Release() { flag = false; }
      } release{holding};
      return f.run(*this, f, a);
    };
    // Number 0 is the static that hands out the bridge object, so it has to be callable without
    // one.
    if (f.number == 0) {
      cls->AddStatic(f.method, f.sig, run);
    } else {
      cls->AddMethod(f.method, f.sig, [run](Object&, const Args& a) { return run(a); });
    }
  }
  bridge = std::make_shared<Object>(cls);
  DefineClass(entry);
  DefineClass(cls);
}

void DesktopCore::Record(const std::string& target, const std::string& method, int func, const Args& args) {
  calls.push_back({frame, target, method, func, args, MapOf(args)});
}

void DesktopCore::Tick(double unscaledDeltaSeconds) {
  ++frame;
  time += unscaledDeltaSeconds;
  std::vector<Pending> due, waiting;
  // The due work is split off and pending replaced before anything runs, because an answer may
  // queue more work. That lands in the new list and waits for a later Tick.
  for (auto& p : pending) (frame >= p.dueFrame && time >= p.dueTime ? due : waiting).push_back(std::move(p));
  pending = std::move(waiting);
  for (auto& p : due) Engine::Guard("[Native] answer", p.fn);
}

void DesktopCore::HookIntoEngine() {
  // A repeated Install gets here again; a second hook would count each frame twice.
  if (frameHook) return;
  frameHook = Engine::PlayerLoop::AddHook(Engine::Phase::Input, [this] { Tick(Engine::Time::unscaledDeltaTime()); });
  Engine::AddResetHandler([this] { Reset(); });
}

void DesktopCore::After(int frames, std::function<void()> fn) {
  if (holding) return;
  // Queued at frame 5 with 0 frames, the work is due at frame 6, never inside the call that asked
  // for it. A due time of 0 is already met.
  pending.push_back({frame + std::max(frames, 1), 0, std::move(fn)});
}

void DesktopCore::AfterSeconds(double seconds, std::function<void()> fn) {
  if (holding) return;
  // Both limits must be reached. Queued at frame 10 and time 1.0 for 0.05 seconds, with steps of
  // 0.02, it runs at frame 13, when the time is 1.06.
  pending.push_back({frame + 1, time + seconds, std::move(fn)});
}

// Does not look at holding, so a test can answer a held function itself. With 0 or fewer frames it
// runs before returning to the caller.
void DesktopCore::Scripted(int inFrames, std::function<void()> fn) {
  if (inFrames <= 0) {
    fn();
  } else {
    pending.push_back({frame + inFrames, 0, std::move(fn)});
  }
}

std::string DesktopCore::HandshakeAnswer() const {
  // The separate flag lets a test set even an empty answer; testing the text would fall back to
  // the settings.
  if (hasHandshakeOverride) return handshakeOverride;
  nlohmann::json answer = {{"Config", settings.handshakeConfig}};
  if (settings.loginData.is_object()) answer["LoginData"] = settings.loginData;
  return answer.dump();
}

void DesktopCore::SendCallback(std::int32_t id, const std::string& content) {
  if (!proxy) {
    Engine::Debug::LogWarning("[Native] no callback set: answer to " + std::to_string(id) + " dropped");
    return;
  }
  auto p = proxy;  // the app may set another one while this one runs
  Engine::Guard("[Native] onCallback", [&] { p->Call("onCallback", {id, content}); });
}

void DesktopCore::SendEvent(const std::string& evt, const std::string& content) {
  if (!proxy) {
    Engine::Debug::LogWarning("[Native] no callback set: event " + evt + " dropped");
    return;
  }
  auto p = proxy;
  Engine::Guard("[Native] onEvent", [&] { p->Call("onEvent", {evt, content}); });
}

void DesktopCore::PauseApp(bool paused) {
  Engine::Debug::Log(paused ? "[Native] app paused" : "[Native] app resumed");
  Engine::Application::SetPaused(paused);
}

void DesktopCore::OpenUrl(const std::string& url) {
  if (options.openUrl) Engine::Guard("[Native] open URL", [&] { options.openUrl(url); });
}

// The facade.

Desktop& Desktop::Ins() {
  static Desktop desktop;
  return desktop;
}

Desktop::Desktop() : core_(*new DesktopCore) {}  // lives for the process, like the Android side

std::string Desktop::SettingsFile(const std::string& resourcesRoot, const std::string& commandLine) {
  if (!commandLine.empty()) return commandLine;
  // A variable that is set but empty counts as not set.
  if (const char* env = std::getenv("ZY_NATIVE_SETTINGS"); env && *env) return env;
  return resourcesRoot + "/native/desktop.json";
}

std::string Desktop::MethodName(int func) {
  const auto* f = DesktopFunctions::Find(func);
  return f ? f->method : "";
}

void Desktop::Install(DesktopOptions options) {
  // Stored before Reset, which reads the settings file's path from the options.
  core_.options = std::move(options);
  core_.Reset();
  core_.HookIntoEngine();
}

const std::string& Desktop::PackageId() const { return core_.settings.packageId; }
const std::string& Desktop::BridgeClassName() const { return core_.bridgeClass; }
const std::string& Desktop::CallbackInterfaceName() const { return core_.callbackInterface; }
int Desktop::Frame() const { return core_.frame; }
const std::vector<CallRecord>& Desktop::Calls() const { return core_.calls; }

std::vector<CallRecord> Desktop::CallsOf(int func) const {
  std::vector<CallRecord> out;
  for (const auto& c : core_.calls) {
    if (c.func == func) out.push_back(c);
  }
  return out;
}

std::vector<CallRecord> Desktop::StaticCalls(std::string_view method) const {
  std::vector<CallRecord> out;
  for (const auto& c : core_.calls) {
    // The function number 0 is left out although it is a static; CallsOf(0) finds it. Both classes
    // have a getV, so for that name the target tells the records apart.
    if (c.func < 0 && c.method == method) out.push_back(c);
  }
  return out;
}

// Refuse and Hold last until the next Reset, which Install and every engine reset also cause, so
// set them after those.
void Desktop::Refuse(int func) { core_.refused.insert(func); }
void Desktop::Hold(int func) { core_.held.insert(func); }

void Desktop::Answer(std::int32_t callbackId, std::string content, int inFrames) {
  core_.Scripted(inFrames, [this, callbackId, content = std::move(content)] { core_.SendCallback(callbackId, content); });
}

void Desktop::PushEvent(std::string evt, std::string content, int inFrames) {
  core_.Scripted(inFrames,
                 [this, evt = std::move(evt), content = std::move(content)] { core_.SendEvent(evt, content); });
}

void Desktop::SetHandshakeAnswer(std::string content) {
  core_.handshakeOverride = std::move(content);
  core_.hasHandshakeOverride = true;
}

void Desktop::Reset() { core_.Reset(); }

}  // namespace Native
