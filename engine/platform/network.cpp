/*
 * Keeps one process-wide reachability flag, which an engine reset turns back on.
 */
#include "engine/platform/network.h"

#include <atomic>

#include "engine/core/reset.h"

namespace Engine {
namespace {

// Web-request threads may ask too.
std::atomic<bool> g_reachable{true};

// Initialising this constant is what registers the reset handler.
const bool g_resets = [] {
  AddResetHandler([] { g_reachable = true; });
  return true;
}();

}  // namespace

bool Network::InternetReachable() { return g_reachable; }

void Network::SetInternetReachable(bool reachable) { g_reachable = reachable; }

}  // namespace Engine
