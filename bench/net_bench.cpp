// 8,000 headless frames (fixed 1/60 s steps, as `--frames` runs them) with the game-service client
// uploading to a backend that never answers: a loopback port that accepts and stays silent, and
// a name whose lookup hangs for 5 s, as on a dead network. Requests time out after 5 ms of real
// time, so several end during the run. A frame that waited for the network would show as wall
// time far above CPU time; the "wall/cpu" counter is their ratio.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <time.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "backend/gamecenter/zy_game_center.h"
#include "engine/core/engine.h"
#include "engine/core/test_world.h"
#include "engine/platform/paths.h"
#include "testsupport/held_resolver.h"
#include "testsupport/test_server.h"

namespace {

using ZyPlugin::ZyGameCenter::JObject;
using ZyPlugin::ZyGameCenter::ZyGameCenter;

constexpr int kFrames = 8000;

struct BenchConfig : ZyPlugin::ZyGameCenter::ZyGameConfig {
  std::optional<std::string> AppID() const override { return "bench"; }
  std::optional<std::string> UDID() const override { return "bench-device"; }
  std::optional<std::string> PkgType() const override { return "bench"; }
  std::optional<std::string> PkgVersion() const override { return "1"; }
  JObject::Ptr DeviceInfo() const override { return JObject::New(); }
};

double ThreadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Runs the frames against `origin` ("" for no backend) and reports wall and CPU seconds.
void RunFrames(benchmark::State& state, const std::string& origin) {
  auto dir = std::filesystem::temp_directory_path() / ("zy-net-bench-" + std::to_string(::getpid()));
  setenv("ZY_GAMECENTER_BASE_URL", origin.c_str(), 1);
  setenv("ZY_GAMECENTER_CONNECT_TIMEOUT", "0.005", 1);
  for (auto _ : state) {
    std::filesystem::remove_all(dir);
    Engine::TestWorld world;
    Engine::Paths::SetPersistentDataPath(dir.string());
    ZyGameCenter::Init(std::make_shared<BenchConfig>());
    size_t failed = 0;
    auto wall = std::chrono::steady_clock::now();
    double cpu = ThreadCpuSeconds();
    for (int i = 0; i < kFrames; ++i) world.Step();
    double cpuSeconds = ThreadCpuSeconds() - cpu;
    double wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall).count();
    for (const auto& e : world.log().Entries()) failed += e.message.rfind("[ZyGameCenter] Report failed", 0) == 0;
    state.counters["wall_s"] = wallSeconds;
    state.counters["cpu_s"] = cpuSeconds;
    state.counters["wall/cpu"] = wallSeconds / cpuSeconds;
    state.counters["timed_out"] = static_cast<double>(failed);
  }
  std::filesystem::remove_all(dir);
  unsetenv("ZY_GAMECENTER_BASE_URL");
  unsetenv("ZY_GAMECENTER_CONNECT_TIMEOUT");
}

void BM_HeadlessFrames_NoBackend(benchmark::State& state) { RunFrames(state, ""); }

void BM_HeadlessFrames_SilentBackend(benchmark::State& state) {
  TestSupport::SilentPort silent;
  RunFrames(state, "https://127.0.0.1:" + std::to_string(silent.port()));
}

void BM_HeadlessFrames_HangingLookup(benchmark::State& state) {
  TestSupport::HeldResolver resolver(std::chrono::seconds(5));
  RunFrames(state, "https://gamecenter.held.test");
}

BENCHMARK(BM_HeadlessFrames_NoBackend)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_HeadlessFrames_SilentBackend)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_HeadlessFrames_HangingLookup)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
