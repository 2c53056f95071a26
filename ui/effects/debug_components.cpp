/*
 * Shows stack callbacks, mask rects and stencil values to someone watching a running scene,
 * through log lines and public fields. The dialog's static entry hands its values to the stack
 * test object, and the dialog built from the templates then logs the callbacks that reach it. The
 * camera, mask and stencil components instead work in Update, from the input axes or from
 * components on their own object.
 */
#include "ui/effects/debug_components.h"

#include <cmath>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/registry.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/text.h"
#include "ui/stack/test_components.h"

ENGINE_REGISTER(ActivePanelDialog, "ActivePanelDialog", ZyUI::UIBehaviour) {
  // The stack calls this method by name, so the string must stay in step with the caller.
  t.Method("OnUIShowArgs", &ActivePanelDialog::OnUIShowArgs);
}
ENGINE_REGISTER(CameraFly, "CameraFly", Engine::Behaviour) {
  t.Field("speed", &CameraFly::speed).Field("boostSpeed", &CameraFly::boostSpeed);
}
ENGINE_REGISTER(DebugRectMask2D, "DebugRectMask2D", Engine::Behaviour) { t.Field("Mask", &DebugRectMask2D::Mask); }
ENGINE_REGISTER(DebugStencilInfo, "DebugStencilInfo", Engine::Behaviour) {}
ENGINE_REGISTER(MulMatParticle, "MulMatParticle", Engine::Behaviour) { t.Field("mats", &MulMatParticle::mats); }
ENGINE_REGISTER(SampleAnimation, "SampleAnimation", Engine::Behaviour) {}
ENGINE_REGISTER(ShowGizmosIcon, "ShowGizmosIcon", Engine::Behaviour) {}

// Does nothing when no UIStackTest exists. The three values travel as one list, which OnUIShow
// receives whole and OnUIShowArgs receives spread out.
void ActivePanelDialog::Show(int score, const std::string& playerName, Engine::GameObject* go) {
  auto* test = Engine::FindObjectOfType<ZyUI::UIStackTest>();
  if (!test) return;
  test->Overlay(test->dialogTemplates, {score, playerName, go});
}

void ActivePanelDialog::Awake() {
  // GetChild(0) needs a child to exist, so a childless dialog goes without an id.
  if (transform()->childCount() == 0) return;
  if (auto* text = transform()->GetChild(0)->gameObject()->GetComponent<Engine::Text>())
    text->text = "id:" + std::to_string(Engine::Random::Range(0, 100));
}

// Logs only the first argument; an empty list leaves the score blank.
void ActivePanelDialog::OnUIShow(const ZyUI::Args& args) {
  Engine::Debug::Log("对话款出现了,得分是" + (args.empty() ? std::string() : ZyUI::MsgTest::ArgText(args[0])));
}

void ActivePanelDialog::OnUIShowArgs(int score, const std::string& playerName, Engine::GameObject* go) {
  Engine::Debug::LogWarning(" 活动对话框显示了 参数是 " + std::to_string(score) + playerName +
                            (go ? go->ToString() : std::string("null")));
}

void ActivePanelDialog::OnUIPause(bool cover) {
  UIBehaviour::OnUIPause(cover);
  Engine::Debug::LogWarning(cover ? "活动界面被覆盖了" : "活动界面被叠加了");
}

void CameraFly::Update() {
  float s = Engine::Input::GetKey(Engine::KeyCode::LeftShift) ? boostSpeed : speed;
  // Local direction, turned to world space below, so a tilted object also climbs or sinks. With
  // one axis at 1, speed 10 and a 0.02 s frame the step is 0.2, or 0.4 at boost speed 20.
  Engine::Vector3 d{Engine::Input::GetAxis("Horizontal"), 0, Engine::Input::GetAxis("Vertical")};
  Engine::Transform* t = transform();
  t->SetPosition(t->position() + t->TransformDirection(d * (s * Engine::Time::deltaTime())));
}

void DebugRectMask2D::Update() {
  // Looked up again each frame until found, so a mask added later is still picked up.
  if (!Mask) Mask = GetComponent<Engine::RectMask2D>();
  if (Mask) MaskRect = Mask->clipRect();
}

void DebugStencilInfo::Update() {
  if (auto* g = GetComponent<Engine::Graphic>()) {
    mat = g->material;
    matName = mat ? mat->name() : "";
    // Without a material every value reads 0. The casts drop the fraction and the float copies
    // come from the ints, so 3.9 shows as 3 in both.
    auto read = [this](const char* p) { return mat ? mat->GetFloat(p) : 0.0f; };
    stencil = static_cast<int>(read("_Stencil"));
    comp = static_cast<int>(read("_StencilComp"));
    compF = static_cast<float>(comp);
    pass = static_cast<int>(read("_StencilOp"));
    passF = static_cast<float>(pass);
    w = static_cast<int>(read("_StencilWriteMask"));
    r = static_cast<int>(read("_StencilReadMask"));
    if (mat) mat->SetDirty();
  }
  // No stencil masks here: every graphic sits at depth 0.
  stencil_Calc = 0;
}
