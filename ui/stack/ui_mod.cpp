/*
 * Resolves resource names to templates and passes them on to the stack or pool underneath. Loading
 * is finished before the stack is touched, so a bad name leaves pages and instances as they were.
 */
#include "ui/stack/ui_mod.h"

#include <optional>

#include "engine/core/debug.h"
#include "engine/core/registry.h"
#include "foundation/localization/l_resources.h"

ENGINE_REGISTER(ZyUI::UIMod<>, "UIMod", ZyUI::UIStack) {}

namespace ZyUI {
namespace {

TemplatePtr Load(const std::string& name) {
  TemplatePtr t = ZyPlugin::Localization::LResources::Load<Engine::Template>(name);
  if (!t) Engine::Debug::LogError("UI template \"" + name + "\" loads nothing");
  return t;
}

// Every template, or nothing when one is missing.
std::optional<std::vector<TemplatePtr>> LoadAll(const std::vector<std::string>& names) {
  // With {"UI/B", "UI/Missing"} the first name loads, the second ends the loop and no list comes
  // back, so B is not spawned either.
  std::vector<TemplatePtr> out;
  for (const std::string& n : names) {
    TemplatePtr t = Load(n);
    if (!t) return std::nullopt;
    out.push_back(std::move(t));
  }
  return out;
}

}  // namespace

UIGroupPtr UIMod<void>::Cover(const std::vector<std::string>& names, bool destroyBefore, const Args& args) {
  auto templates = LoadAll(names);
  // The optional tells a failed load from an empty name list, which still opens a group without
  // items.
  return templates ? UIStack::Cover(*templates, destroyBefore, args) : nullptr;
}

UIGroupPtr UIMod<void>::Overlay(const std::vector<std::string>& names, const Args& args) {
  auto templates = LoadAll(names);
  return templates ? UIStack::Overlay(*templates, args) : nullptr;
}

Engine::GameObject* UIMod<void>::Spawn(const std::string& name) {
  TemplatePtr t = Load(name);
  return t ? UIPool::Spawn(t) : nullptr;
}

void UIMod<>::OnDestroy() {
  // Only its own entry is cleared, so a stack that offered itself later stays reachable when an
  // older one goes.
  if (menu_.get() == this) menu_.Reset();
  if (tips_.get() == this) tips_.Reset();
  UIStack::OnDestroy();
}

}  // namespace ZyUI
