/*
 * Turns pool and stack callbacks into log lines and exposes methods without parameters that drive
 * a pool or a stack. The registrations publish the fields a scene fills and the methods it can
 * call by name. Between calls the pool component remembers one instance and the stack component
 * one group, so a spawn has to come before a despawn, and ShowMain before BackToMain, for these to
 * have a target.
 */
#include "ui/stack/test_components.h"

#include <sstream>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/registry.h"

ENGINE_REGISTER(ZyUI::MsgTest, "MsgTest", Engine::Behaviour) {}
ENGINE_REGISTER(ZyUI::UIPoolTest, "UIPoolTest", Engine::Behaviour) {
  t.Field("pool", &ZyUI::UIPoolTest::pool).Field("prefab", &ZyUI::UIPoolTest::prefab);
  t.Method("ins", &ZyUI::UIPoolTest::Ins);
  t.Method("despawn", &ZyUI::UIPoolTest::DespawnKeep);
  t.Method("destroy", &ZyUI::UIPoolTest::DespawnDestroy);
}
ENGINE_REGISTER(ZyUI::UIStackTest, "UIStackTest", ZyUI::UIStack) {
  t.Field("mainTemplates", &ZyUI::UIStackTest::mainTemplates);
  t.Field("dialogTemplates", &ZyUI::UIStackTest::dialogTemplates);
  t.Field("coverTemplates", &ZyUI::UIStackTest::coverTemplates);
  t.Method("ShowMain", &ZyUI::UIStackTest::ShowMain);
  t.Method("OverlayDialog", &ZyUI::UIStackTest::OverlayDialog);
  t.Method("CoverNew", &ZyUI::UIStackTest::CoverNew);
  t.Method("BackOne", &ZyUI::UIStackTest::BackOne);
  t.Method("BackToMain", &ZyUI::UIStackTest::BackToMain);
}

namespace ZyUI {
namespace {

// Streams the value, so 45.0 gives "45" where std::to_string would give "45.000000".
template <class N>
std::string Number(N n) {
  std::ostringstream out;
  out << n;
  return out.str();
}

}  // namespace

// The pointer form of any_cast yields null unless the stored type matches exactly, so the types
// are tried one by one. A GameObject stored under its own pointer type misses the Object branch
// and needs one for itself.
std::string MsgTest::ArgText(const std::any& a) {
  if (auto* s = std::any_cast<std::string>(&a)) return *s;
  if (auto* s = std::any_cast<const char*>(&a)) return *s;
  if (auto* i = std::any_cast<int>(&a)) return std::to_string(*i);
  if (auto* b = std::any_cast<bool>(&a)) return *b ? "True" : "False";
  if (auto* f = std::any_cast<float>(&a)) return Number(*f);
  if (auto* d = std::any_cast<double>(&a)) return Number(*d);
  if (auto* o = std::any_cast<Engine::Object*>(&a)) return *o ? (*o)->ToString() : "null";
  if (auto* g = std::any_cast<Engine::GameObject*>(&a)) return *g ? (*g)->ToString() : "null";
  // A type not listed above shows the implementation's name for it; an empty any shows "null".
  return a.has_value() ? a.type().name() : "null";
}

void MsgTest::OnUISpawned() { Engine::Debug::Log(ToString() + " OnUISpawned"); }
void MsgTest::OnUIDespawn() { Engine::Debug::Log(ToString() + " OnUIDespawn"); }
void MsgTest::OnUIClose() { Engine::Debug::Log(ToString() + " OnUIClose"); }
void MsgTest::OnUIPause(bool cover) { Engine::Debug::Log(ToString() + " OnUIPause " + (cover ? "True" : "False")); }
// The value follows without a space; MsgTestWritesEveryCallback looks for exactly
// "OnUIResumeFalse".
void MsgTest::OnUIResume(bool fromCover) { Engine::Debug::Log(ToString() + " OnUIResume" + (fromCover ? "True" : "False")); }

void MsgTest::OnUIShow(const Args& args) {
  std::string text;
  for (const std::any& a : args) text += ArgText(a);
  Engine::Debug::Log(ToString() + " OnUIShow : " + text);
}

void UIPoolTest::Ins() {
  if (pool) instance_ = pool->Spawn(prefab);
}

void UIPoolTest::DespawnKeep() {
  // The pool drops the instance from its table on the first call, so repeating the call at once
  // changes nothing.
  if (pool) pool->Despawn(instance_.get(), false);
}

void UIPoolTest::DespawnDestroy() {
  if (pool) pool->Despawn(instance_.get(), true);
}

void UIStackTest::ShowMain() {
  // The cast stores exactly Engine::Object*, which ArgText looks for; a plain UIStackTest* would
  // end at the type name instead.
  main_ = Cover(mainTemplates, false, {std::string("this is args"), 12, 45.0, static_cast<Engine::Object*>(this)});
}

void UIStackTest::OverlayDialog() { Overlay(dialogTemplates, {123, std::string("args"), gameObject()}); }

void UIStackTest::CoverNew() { Cover(coverTemplates, false, {}); }

void UIStackTest::BackOne() { Back(true); }

void UIStackTest::BackToMain() { BackTo(main_, true); }

}  // namespace ZyUI
