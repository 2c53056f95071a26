#pragma once
// For the bridge tests: a clean engine with the desktop Android side installed from the
// repository's settings (or a patched copy), and a host whose start-up has passed the handshake.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "client/client.h"
#include "client/native_module.h"
#include "engine/core/test_world.h"
#include "engine/platform/paths.h"
#include "foundation/util/test_temp_dir.h"
#include "native/desktop.h"

namespace GameClient::Testing {

class BridgeTest : public ::testing::Test {
 protected:
  BridgeTest() {
    Engine::Paths::SetPersistentDataPath(data.path());
    Native::Desktop::Ins().Install({RepoSettings(), nullptr});
  }
  ~BridgeTest() override { Native::Desktop::Ins().Install({RepoSettings(), nullptr}); }

  static std::string RepoSettings() { return std::string(ZY_SOURCE_DIR) + "/resources/native/desktop.json"; }

  // Installs the repository's settings with `patch` laid over them.
  void InstallSettings(const nlohmann::json& patch) {
    std::ifstream in(RepoSettings());
    nlohmann::json doc = nlohmann::json::parse(in);
    doc.merge_patch(patch);
    std::string file = (std::filesystem::path(data.path()) / "desktop.json").string();
    std::ofstream(file) << doc.dump();
    Native::Desktop::Ins().Install({file, nullptr});
  }

  // Steps until the host has started, at most `frames` frames.
  bool StepUntilInited(int frames = 10) {
    for (int i = 0; i < frames && !Client::IsInited(); ++i) world.Step();
    return Client::IsInited();
  }

  // A new host, started through the real handshake.
  NativeModule& StartHost() {
    Client::Create()->Init(nullptr);
    EXPECT_TRUE(StepUntilInited());
    return *Client::Ins()->Native;
  }

  // The callback id the last call of a function sent as its argument `arg`.
  int SentId(int func, size_t arg) { return desktop.CallsOf(func).back().IntArg(arg); }

  Engine::TestWorld world;
  ZyPlugin::Testing::TempDir data;
  Native::Desktop& desktop = Native::Desktop::Ins();
};

}  // namespace GameClient::Testing
