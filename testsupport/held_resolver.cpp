#include "testsupport/held_resolver.h"

#include <dlfcn.h>
#include <netdb.h>

#include <condition_variable>
#include <cstring>
#include <mutex>
#include <string_view>

namespace TestSupport {
namespace {

struct HoldState {
  std::mutex mutex;
  std::condition_variable released;
  bool active = false;
  int generation = 0;  // a new holder or a release wakes every waiter
  std::chrono::milliseconds hold{0};
  int waiting = 0;
  int started = 0;
};

// Never destroyed: a detached resolver thread may still wait here when the program ends.
HoldState& State() {
  static auto* state = new HoldState;
  return *state;
}

bool IsHeld(const char* node) {
  std::string_view name = node ? node : "";
  std::string_view suffix = HeldResolver::kSuffix;
  return name.size() > suffix.size() && name.substr(name.size() - suffix.size()) == suffix;
}

int Hold() {
  HoldState& s = State();
  std::unique_lock lock(s.mutex);
  if (!s.active) return EAI_AGAIN;
  int generation = s.generation;
  ++s.waiting;
  ++s.started;
  s.released.wait_for(lock, s.hold, [&] { return s.generation != generation; });
  --s.waiting;
  return EAI_AGAIN;
}

using GetAddrInfo = int (*)(const char*, const char*, const addrinfo*, addrinfo**);

}  // namespace

HeldResolver::HeldResolver(std::chrono::milliseconds hold) {
  HoldState& s = State();
  std::lock_guard lock(s.mutex);
  s.active = true;
  s.hold = hold;
  s.started = 0;
}

HeldResolver::~HeldResolver() {
  HoldState& s = State();
  std::lock_guard lock(s.mutex);
  s.active = false;
  ++s.generation;
  s.released.notify_all();
}

int HeldResolver::waiting() const {
  std::lock_guard lock(State().mutex);
  return State().waiting;
}

int HeldResolver::started() const {
  std::lock_guard lock(State().mutex);
  return State().started;
}

}  // namespace TestSupport

// Takes the place of the C library's lookup for the whole program (libcurl's included).
extern "C" int getaddrinfo(const char* node, const char* service, const addrinfo* hints, addrinfo** res) {
  if (TestSupport::IsHeld(node)) return TestSupport::Hold();
  static auto next = reinterpret_cast<TestSupport::GetAddrInfo>(dlsym(RTLD_NEXT, "getaddrinfo"));
  return next(node, service, hints, res);
}
