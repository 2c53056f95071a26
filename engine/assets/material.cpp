/*
 * Keeps the process-wide table of global shader colours, the fixed set of known shaders and the
 * property lookups of materials. Lookups use find, so reading an unset property gives a default
 * and adds no entry. The colour table is emptied by a reset handler that is registered during
 * static initialisation.
 */
#include "engine/assets/material.h"

#include <array>

#include "engine/core/reset.h"

namespace Engine {
namespace {

std::map<std::string, Color>& Globals() {
  // A function-local static is built on first use, so it does not depend on the initialisation
  // order of other files.
  static std::map<std::string, Color> g;
  return g;
}

const bool g_reset = [] {
  AddResetHandler([] { Globals().clear(); });
  return true;
}();

}  // namespace

void Shader::SetGlobalColor(const std::string& property, Color c) { Globals()[property] = c; }

Color Shader::GetGlobalColor(const std::string& property) {
  auto it = Globals().find(property);
  return it == Globals().end() ? Color::clear() : it->second;
}

float Material::GetFloat(const std::string& property) const {
  auto it = numbers_.find(property);
  return it == numbers_.end() ? 0 : it->second;
}

std::shared_ptr<Shader> Shader::Find(const std::string& name) {
  // One instance per name, so materials can compare shaders by pointer.
  static const std::array<std::shared_ptr<Shader>, 4> known = {
      std::make_shared<Shader>("UI/Default"), std::make_shared<Shader>("UI/Default-Grey"),
      std::make_shared<Shader>("Unlit/Sprite/Transparent"), std::make_shared<Shader>("Unlit/Sprite/Opaque")};
  for (const auto& s : known)
    if (s->name() == name) return s;
  return nullptr;
}

Material::Material(std::shared_ptr<Shader> shader) : shader_(std::move(shader)) {
  // The name is copied once here; a later SetShader leaves it as it was.
  if (shader_) name_ = shader_->name();
}

const std::string& Material::shaderName() const {
  // Static because the function returns a reference, which has to outlive the call.
  static const std::string fallback = "UI/Default";
  return shader_ ? shader_->name() : fallback;
}

Vector2 Material::GetTextureOffset(const std::string& property) const {
  auto it = offsets_.find(property);
  return it == offsets_.end() ? Vector2{} : it->second;
}

}  // namespace Engine
