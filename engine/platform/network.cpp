#include "engine/platform/network.h"

#include <atomic>

namespace Engine {
namespace {

// Web-request threads may ask too.
std::atomic<bool> g_reachable{true};

}  // namespace

bool Network::InternetReachable() { return g_reachable; }

void Network::SetInternetReachable(bool reachable) { g_reachable = reachable; }

}  // namespace Engine
