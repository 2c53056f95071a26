/*
 * Greys graphics by giving them one shared material, and recognises a greyed graphic by that same
 * pointer. The static initializer makes the material before it registers the loader that hands it
 * out by name, so templates and direct calls share one instance. The material a graphic had before
 * is not remembered: the caller passes the one to put back.
 */
#include "ui/effects/ugui_grey.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/core/resource_loaders.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"

ENGINE_REGISTER(TestUGUIGrey, "TestUGUIGrey", Engine::Behaviour) { t.Method("Toggle", &TestUGUIGrey::Toggle); }

namespace {

constexpr int kDontSaveDontUnload = 52;

// At start-up: the material, and the loader through which templates name it (other shader
// names give a new material of that shader).
const bool g_init = [] {
  UGUIGrey::Init();
  Engine::ResourceLoaders::Register<Engine::Material>([](const std::string& path) -> std::shared_ptr<Engine::Material> {
    if (path == "UI/Default-Grey") return UGUIGrey::UI_Default_Grey_Mat;
    auto shader = Engine::Shader::Find(path);
    return shader ? std::make_shared<Engine::Material>(shader) : nullptr;
  });
  return true;
}();

}  // namespace

void UGUIGrey::Init() {
  auto shader = Engine::Shader::Find("UI/Default-Grey");
  if (!shader) Engine::Debug::LogError("没有找到UI/Default-Grey，你是否移除了它?");
  auto mat = std::make_shared<Engine::Material>(shader);
  mat->hideFlags = kDontSaveDontUnload;
  // A second run would make a new instance, and graphics greyed with the earlier one would no
  // longer compare as grey.
  UI_Default_Grey_Mat = mat;
}

bool UGUIGrey::IsGrey(const Engine::Graphic* graphic) {
  // Without the middle test a graphic with a null material would count as grey while the shared
  // pointer is still null.
  return graphic && UI_Default_Grey_Mat && graphic->material == UI_Default_Grey_Mat;
}

void UGUIGrey::SetGreyMaterail(Engine::Graphic* graphic, bool grey, std::shared_ptr<Engine::Material> originMaterial) {
  if (!graphic) return;
  graphic->material = grey ? UI_Default_Grey_Mat : std::move(originMaterial);
}

void UGUIGrey::SetBtnDisableGrey(Engine::Button* button, bool enable, std::optional<Engine::Color>) {
  if (!button) return;
  button->SetInteractable(enable);
  for (Engine::Image* image : button->GetComponentsInChildren<Engine::Image>()) SetGreyMaterail(image, !enable, nullptr);
}

void TestUGUIGrey::Toggle() {
  // May be null on an object without a graphic; both helpers accept that and nothing changes.
  auto* g = GetComponent<Engine::Graphic>();
  UGUIGrey::SetGreyMaterail(g, !UGUIGrey::IsGrey(g), nullptr);
}
