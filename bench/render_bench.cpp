// Drawing an Expert board (19 x 26 = 494 cells of 96-pixel sprites shown at about 26 pixels)
// with a few texts on SDL's software renderer, the slowest device the program uses.
#include <benchmark/benchmark.h>

#include "engine/assets/resources.h"
#include "engine/core/engine.h"
#include "engine/core/test_world.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "engine/ui/text.h"

namespace {

using namespace Engine;

RectTransform* Node(const char* name, Transform* parent, Vector2 pos, Vector2 size) {
  GameObject* go = GameObject::Create(name);
  auto* rt = go->AddComponent<RectTransform>();
  if (parent) rt->SetParent(parent, false);
  rt->SetAnchorMin({0, 0});
  rt->SetAnchorMax({0, 0});
  rt->SetPivot({0, 0});
  rt->SetAnchoredPosition(pos);
  rt->SetSizeDelta(size);
  return rt;
}

void BuildBoard() {
  RectTransform* canvas = Node("Canvas", nullptr, {0, 0}, {540, 960});
  canvas->gameObject()->AddComponent<Canvas>();
  const char* sprites[] = {"Sprites/gezi", "Sprites/empty", "Sprites/1", "Sprites/2", "Sprites/qizi"};
  for (int y = 0; y < 26; ++y)
    for (int x = 0; x < 19; ++x) {
      auto* img = Node("Cell", canvas, {12 + x * 27.0f, 140 + y * 27.0f}, {27, 27})->gameObject()->AddComponent<Image>();
      img->sprite = Resources::Load<Sprite>(sprites[(x * 7 + y * 3) % 5]);
    }
  for (const char* label : {"007", "00:42"}) {
    auto* t = Node("Label", canvas, {20, 880}, {200, 60})->gameObject()->AddComponent<Text>();
    t->font = Resources::Load<Font>("Fonts/Other");
    t->fontSize = 40;
    t->text = label;
  }
}

void BM_RenderExpertBoard(benchmark::State& state) {
  TestWorld world;
  Screen::SetResolution(540, 960);
  Renderer::SetDevice(CreateOffscreenDevice(540, 960));
  BuildBoard();
  Renderer::RenderFrame();  // uploads and text runs are cached from the first frame on
  for (auto _ : state) Renderer::RenderFrame();
}
BENCHMARK(BM_RenderExpertBoard)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
