#pragma once
// Shader and Material. The renderer knows a few shaders by name:
//   "UI/Default"                 the default of every UI graphic
//   "UI/Default-Grey"            the graphic in grey (the disabled look)
//   "Unlit/Sprite/Transparent", "Unlit/Sprite/Opaque"   camera-facing quads
// A material names its shader and carries per-property texture offsets.
//   auto grey = std::make_shared<Material>(Shader::Find("UI/Default-Grey"));
#include <map>
#include <memory>
#include <string>

#include "engine/core/math.h"

namespace Engine {

class Shader {
 public:
  // Null for a name the renderer does not know.
  static std::shared_ptr<Shader> Find(const std::string& name);
  const std::string& name() const { return name_; }
  explicit Shader(std::string name) : name_(std::move(name)) {}

 private:
  std::string name_;
};

class Material {
 public:
  // A material without a shader draws as "UI/Default".
  explicit Material(std::shared_ptr<Shader> shader);
  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::shared_ptr<Shader>& shader() const { return shader_; }
  void SetShader(std::shared_ptr<Shader> shader) { shader_ = std::move(shader); }
  // The shader's name, "UI/Default" when there is none.
  const std::string& shaderName() const;

  Vector2 GetTextureOffset(const std::string& property) const;
  void SetTextureOffset(const std::string& property, Vector2 offset) { offsets_[property] = offset; }

 private:
  std::string name_;
  std::shared_ptr<Shader> shader_;
  std::map<std::string, Vector2> offsets_;
};

}  // namespace Engine
