#pragma once
// The desktop Android side: the entry class "<PackageId>.AppActivity", the bridge class and its bridge
// object with every function number, answering from the settings file; scriptable for tests.
//
// Time: the engine's frame loop ticks it once per frame (input phase), paused or not. Every answer
// to the app goes out from a frame or from a script call on the main thread, never inside the bridge
// call that caused it: callbacks through the proxy's onCallback(int, String), events through
// onEvent(String, String). A full-screen ad pauses the app through Engine::Application::SetPaused.
// Every engine reset (TestWorld) resets it too.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "native/object.h"

namespace Native {

struct DesktopOptions {
  std::string settingsFile;  // see SettingsFile()
  // Opens an address in the system browser; only http and https addresses are passed on.
  std::function<void(const std::string& url)> openUrl;
};

// One value of a java.util.HashMap argument, as it was when the call came.
struct MapEntry {
  std::string key;
  std::string type;  // "java.lang.Integer", ...
  std::string text;  // Java's toString of the value
};

struct CallRecord {
  int frame = 0;          // Frame() when the call came
  std::string target;     // the class name
  std::string method;     // the Android-side method name
  int func = -1;          // function number (0: the bridge class's static getting the object), -1 other statics
  Args args;              // as passed; objects are shared, not copied
  std::vector<MapEntry> map;  // a java.util.HashMap argument's entries, in put order

  std::int32_t IntArg(size_t i) const { return args.at(i).AsInt(); }
  const std::string& StringArg(size_t i) const { return args.at(i).AsString(); }
};

class DesktopCore;

class Desktop {
 public:
  static Desktop& Ins();

  // The file to read: the command line's path when given, else $ZY_NATIVE_SETTINGS, else
  // <resourcesRoot>/native/desktop.json.
  static std::string SettingsFile(const std::string& resourcesRoot, const std::string& commandLine = "");

  // Reads the settings and defines the classes. Again later: new options, everything reset.
  void Install(DesktopOptions options);
  // The app's package id; the entry class is PackageId() + ".AppActivity".
  const std::string& PackageId() const;
  const std::string& BridgeClassName() const;
  const std::string& CallbackInterfaceName() const;
  // The Android-side method name of a function number ("" for an unused number).
  static std::string MethodName(int func);

  // Frames the stand-in has seen since its last reset.
  int Frame() const;

  // Scripting for tests.
  const std::vector<CallRecord>& Calls() const;
  std::vector<CallRecord> CallsOf(int func) const;                    // bridge-object calls of one number
  std::vector<CallRecord> StaticCalls(std::string_view method) const;  // class statics by method name
  void Refuse(int func);  // getFunc answers "" for it
  // Calls of the function are only recorded: no callback, event or pause comes of them.
  void Hold(int func);
  // onCallback(id, content) after that many frames; 0 = now. Twice = two answers.
  void Answer(std::int32_t callbackId, std::string content, int inFrames = 0);
  void PushEvent(std::string evt, std::string content, int inFrames = 0);
  // The text the handshake answers with, in place of the settings' one.
  void SetHandshakeAnswer(std::string content);
  // Rereads the settings and forgets calls, scripts, pending answers, purchases and the callback proxy.
  void Reset();

 private:
  Desktop();
  DesktopCore& core_;
};

}  // namespace Native
