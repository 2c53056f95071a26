// Drawing the real screen on SDL's software renderer, the slowest device the program uses: the
// start scene's Expert board (19 x 26 cells) mid-game, with its bars and background, on a
// 1080 x 1920 phone. A frame where one cell changes, one where nothing changes, and a full redraw
// (the first frame, a resize).
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "app/start_scene.h"
#include "client/client.h"
#include "engine/core/engine.h"
#include "engine/core/test_world.h"
#include "engine/input/input_script.h"
#include "engine/platform/paths.h"
#include "engine/platform/system_info.h"
#include "engine/render/renderer.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "foundation/util/test_temp_dir.h"
#include "game/rules/mod_cell.h"
#include "game/shell/main_game_board.h"
#include "native/desktop.h"

namespace {

using namespace Engine;

constexpr int kWidth = 1080, kHeight = 1920;

class ExpertBoard {
 public:
  ExpertBoard() {
    Paths::SetPersistentDataPath(data_.path());
    Paths::SetStreamingAssetsPath(streaming_.path());
    SystemInfo::SetSystemLanguageOverride("en");
    setenv("ZY_GAMECENTER_BASE_URL", "https://127.0.0.1:1", 1);
    Screen::SetResolution(kWidth, kHeight);
    Native::Desktop::Ins().Install({std::string(ZY_SOURCE_DIR) + "/resources/native/desktop.json", nullptr});
    App::RegisterStartScene();
    Renderer::SetDevice(CreateOffscreenDevice(kWidth, kHeight));
    SceneManager::LoadScene("Menu");
    for (int i = 0; i < 120 && !MainGameBoard::Ins(); ++i) world_.Step();
    world_.StepSeconds(0.6f);
    MainGameBoard::Ins()->OnClickExpert();
    world_.StepSeconds(0.6f);
    Tap(model().CellAt(9, 13)->gameObject());  // lays the mines and opens a first area
    world_.StepSeconds(0.6f);
  }
  ~ExpertBoard() { unsetenv("ZY_GAMECENTER_BASE_URL"); }

  static ModCell& model() { return *GameClient::Client::Ins()->Cell; }
  // A cell still covered, which the benchmark flags and unflags.
  static BoardCell* CoveredCell() {
    for (int y = 0; y < model().heigh; ++y)
      for (int x = 0; x < model().Width; ++x)
        if (model().CellAt(x, y)->IsCovered()) return model().CellAt(x, y);
    return nullptr;
  }

 private:
  void Tap(GameObject* go) {
    Vector3 c[4];
    dynamic_cast<RectTransform*>(go->transform())->GetWorldCorners(c);
    InputScript script;
    script.Tap(0, {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2});
    script.Play();
    world_.Step(script.length() + 1);
  }

  ZyPlugin::Testing::TempDir data_, streaming_;
  TestWorld world_{0.01f};
};

void BM_OneCellChanges(benchmark::State& state) {
  ExpertBoard board;
  BoardCell* cell = ExpertBoard::CoveredCell();
  Renderer::RenderFrame();
  bool flagged = false;
  for (auto _ : state) {
    flagged = !flagged;
    cell->Show(flagged ? cell->signTextures : cell->cellTextures);
    Renderer::RenderFrame();
  }
  state.counters["drawn"] = double(Renderer::drawnFrames());
}
BENCHMARK(BM_OneCellChanges)->Unit(benchmark::kMillisecond);

void BM_NothingChanges(benchmark::State& state) {
  ExpertBoard board;
  Renderer::RenderFrame();
  for (auto _ : state) Renderer::RenderFrame();
  state.counters["drawn"] = double(Renderer::drawnFrames());
}
BENCHMARK(BM_NothingChanges)->Unit(benchmark::kMillisecond);

void BM_FullRedraw(benchmark::State& state) {
  ExpertBoard board;
  Renderer::RenderFrame();  // uploads and text runs are cached from the first frame on
  for (auto _ : state) {
    Renderer::RedrawAll();
    Renderer::RenderFrame();
  }
}
BENCHMARK(BM_FullRedraw)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
