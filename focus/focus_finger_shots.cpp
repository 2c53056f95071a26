// Screenshots of the focus pointer's art over the controls it must read on: a difficulty button
// (pointer at the button's OffsetPos, right of its labels), an icon button, and Expert cells
// (covered, numbers, a flag), with the pointer's template, on a phone and a desktop screen. ZY_SCREENSHOT_DIR names the folder.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/resources.h"
#include "engine/core/template.h"
#include "engine/render/render_device.h"
#include "engine/render/renderer.h"
#include "engine/ui/ui_test_support.h"
#include "focus/focus_finger.h"

namespace ZyPlugin::Focus {
namespace {

using namespace Engine;

// Lays out boxes with the game's sprites in place of real controls, puts pointers on three of them
// and saves one picture per screen size.
class FocusFingerShots : public UITest {
 public:
  static constexpr float kExpertCell = 26;  // the Expert board's cell on a 540 x 960 screen

  // The object must already have an Image, as those made by Box do; the result of GetComponent is
  // used unchecked.
  static Image* Picture(GameObject* go, const char* sprite, bool sliced = false) {
    auto* image = go->GetComponent<Image>();
    image->sprite = ResourceLoaders::Load<Sprite>(sprite);
    if (sliced) image->type = Image::Type::Sliced;
    return image;
  }
  static void Label(Transform* parent, const char* text, int size, Vector2 pos, Vector2 box) {
    GameObject* go = GameObject::Create("Label");
    auto* rt = EnsureRectTransform(go);
    rt->SetParent(parent, false);
    rt->SetAnchoredPosition(pos);
    rt->SetSizeDelta(box);
    auto* t = go->AddComponent<Text>();
    t->text = text;
    t->fontSize = size;
    t->font = ResourceLoaders::Load<Font>("Fonts/Other");
    t->alignment = TextAnchor::MiddleCenter;
    // Keeps the label from catching pointer events over the control it sits on.
    t->raycastTarget = false;
  }
  // The pointer from its template, on the focused point.
  void Focused(GameObject* target, Vector2 offset = {}) {
    auto* item = target->AddComponent<FocusItem>();
    item->OffsetPos = offset;
    Object::Instantiate(Resources::Load<Template>("UI/FocusFinger"));
    FocusFinger* finger = FocusFinger::Ins();
    // Shown by hand, because SetData, which normally activates the graphic, is not called here.
    finger->traContent->gameObject()->SetActive(true);
    // Kept as a pair so that the finger can be placed again whenever the screen size changes.
    pointers.emplace_back(finger->gameObject(), item);
  }
  // Sets the positions directly: a finger without an item returns early from Update and would stay
  // where it was made.
  void PlacePointers() {
    for (auto [finger, item] : pointers) {
      Vector3 p = item->GetFocusPos(false);
      finger->transform()->SetPosition({p.x, p.y, 0});
    }
  }

  std::vector<std::pair<GameObject*, FocusItem*>> pointers;
};

TEST_F(FocusFingerShots, OnAButtonAnIconAndExpertCells) {
  const char* dir = std::getenv("ZY_SCREENSHOT_DIR");
  // Without the variable the test fails instead of being skipped, and stops before a path is built
  // from a null pointer.
  ASSERT_NE(dir, nullptr) << "set ZY_SCREENSHOT_DIR to the folder to write to";
  std::filesystem::create_directories(dir);
  Screen::SetResolution(540, 960);
  world.Step();
  Picture(Box("Background", root(), {0, 0}, {540, 960}), "Sprites/menu_bg");

  GameObject* button = Box("Button_Easy", root(), {0, 300}, {420, 108});
  Picture(button, "Sprites/btn_green", true);
  Label(button->transform(), "Easy", 38, {0, 19}, {420, 54});
  Label(button->transform(), "8 x 10   7 mines   best 01:12", 22, {0, -24}, {388, 36});
  Focused(button, {150, 0});

  GameObject* icon = Box("Button_Setting", root(), {-120, 150}, {84, 84});
  Picture(icon, "Sprites/btn_settings");
  Focused(icon);

  // Seven by five cells of 26 make a board of 182 x 130.
  GameObject* board = Box("Cells", root(), {0, -150}, {kExpertCell * 7, kExpertCell * 5});
  board->GetComponent<Image>()->color = {0.243f, 0.498f, 0.22f, 1};
  const char* sprites[] = {"Sprites/1", "Sprites/2", "Sprites/gezi", "Sprites/qizi", "Sprites/3", "Sprites/empty", "Sprites/1"};
  GameObject* focused = nullptr;
  for (int y = 0; y < 5; ++y) {
    for (int x = 0; x < 7; ++x) {
      // Offsets are counted from the middle cell, so x runs from -78 to 78 and y from -52 to 52,
      // and cell (3, 2) lies at the board's centre.
      Vector2 at{(x - 3) * kExpertCell, (y - 2) * kExpertCell};
      GameObject* cell = Box("Cell", board->transform(), at, {kExpertCell, kExpertCell});
      // Each row starts two sprites further on, so neighbouring rows differ. The focused cell gets
      // index (3 + 4) % 7 = 0, a number, which the pointer must leave readable.
      Picture(cell, sprites[(x + 2 * y) % 7]);
      if (x == 3 && y == 2) focused = cell;
    }
  }
  Focused(focused);

  // The same scene is reused for both sizes; only the resolution, the device and the pointer
  // positions change.
  for (auto [w, h] : {std::pair{540, 960}, std::pair{1280, 720}}) {
    Screen::SetResolution(w, h);
    Renderer::SetDevice(CreateOffscreenDevice(w, h));
    // This step lets the layout take up the new resolution before the focus points are read from
    // it; the one after PlacePointers runs with the fingers in place.
    world.Step();
    PlacePointers();
    world.Step();
    std::string file = "focus_finger_" + std::to_string(w) + "x" + std::to_string(h) + ".png";
    EXPECT_TRUE(Renderer::SaveScreenshot((std::filesystem::path(dir) / file).string()));
    // Drops this size's device, so the next pass starts with none set.
    Renderer::SetDevice(nullptr);
  }
}

}  // namespace
}  // namespace ZyPlugin::Focus
