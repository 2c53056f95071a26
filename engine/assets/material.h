#pragma once
// Shader and Material. The renderer knows a few shaders by name:
//   "UI/Default"                 the default of every UI graphic
//   "UI/Default-Grey"            the graphic in grey (the disabled look)
//   "Unlit/Sprite/Transparent", "Unlit/Sprite/Opaque"   camera-facing quads
// A material names its shader and carries its properties: texture offsets, a colour, a main
// texture and number properties (0 when unset). Global colours are seen by every shader.
//   auto grey = std::make_shared<Material>(Shader::Find("UI/Default-Grey"));
//   Shader::SetGlobalColor("_Wind", {1, 0, 0, 1});
#include <map>
#include <memory>
#include <string>

#include "engine/core/math.h"

namespace Engine {

class Texture;

class Shader {
 public:
  // Null for a name the renderer does not know.
  static std::shared_ptr<Shader> Find(const std::string& name);
  const std::string& name() const { return name_; }
  explicit Shader(std::string name) : name_(std::move(name)) {}

  // Clear (0, 0, 0, 0) when never set; an engine reset clears them all.
  static void SetGlobalColor(const std::string& property, Color c);
  static Color GetGlobalColor(const std::string& property);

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

  // Multiplied with what the material draws; white by default.
  Color color = Color::white();
  std::shared_ptr<Texture> mainTexture;

  bool HasProperty(const std::string& property) const { return numbers_.count(property) > 0; }
  int GetInt(const std::string& property) const { return static_cast<int>(GetFloat(property)); }
  void SetInt(const std::string& property, int value) { numbers_[property] = static_cast<float>(value); }
  float GetFloat(const std::string& property) const;
  void SetFloat(const std::string& property, float value) { numbers_[property] = value; }

  // How the material is kept: 52 is never saved and never unloaded while unused.
  int hideFlags = 0;

  // Bumped by SetDirty: drawers that cache what a material gives look again.
  int version() const { return version_; }
  void SetDirty() { ++version_; }

 private:
  std::string name_;
  std::shared_ptr<Shader> shader_;
  std::map<std::string, Vector2> offsets_;
  std::map<std::string, float> numbers_;
  int version_ = 0;
};

}  // namespace Engine
