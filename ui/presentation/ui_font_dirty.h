#pragma once
// UIFontDirty: one per run (a second one removes its own object). It keeps a node per font whose
// glyph texture was rebuilt and, once a frame after the updates, asks the UI layer's per-font
// text rebuild to refresh the texts of each font flagged since the last frame.
// Texts draw each run straight from the font's faces here: no glyph texture is rebuilt and the UI
// layer has no per-font rebuild, so m_RebuildForFont stays empty and the component does nothing
// beyond keeping its nodes.
//   FontUpdateNode node(font);     // validated: NeedUpdate() while the font lives
// UIChangText: a text setter for a template's controls (OnChangText sets the text and logs it).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/font.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace Engine {
class Text;
}

class FontUpdateNode {
 public:
  explicit FontUpdateNode(const std::shared_ptr<Engine::Font>& font) : m_FontRebuilt(font) { Validate(); }

  std::shared_ptr<Engine::Font> font() const { return m_FontRebuilt.lock(); }
  bool NeedUpdate() const { return m_FontTextureRebuilt && !m_FontRebuilt.expired(); }
  void Validate() { m_FontTextureRebuilt = !m_FontRebuilt.expired(); }
  void Invalidate() { m_FontTextureRebuilt = false; }

  std::weak_ptr<Engine::Font> m_FontRebuilt;
  bool m_FontTextureRebuilt = false;
};

class UIFontDirty : public Engine::Behaviour {
 public:
  using RebuildForFont = std::function<void(const std::shared_ptr<Engine::Font>&)>;

  std::vector<FontUpdateNode> m_FontUpdateList;
  RebuildForFont m_RebuildForFont;
  static inline Engine::Ref<UIFontDirty> m_Instance;

  void OnFontTextureRebuilt(const std::shared_ptr<Engine::Font>& font);

 protected:
  void Awake() override;
  void Start() override;
  void LateUpdate() override;
};

class UIChangText : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::Text> text;

  void OnChangText(const std::string& languageType);

 protected:
  void OnEnable() override;
};
