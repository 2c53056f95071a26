/*
 * Keeps a list of flagged fonts in one surviving UIFontDirty and can hand them to a rebuild
 * function once a frame; UIChangText separately sets and logs a text. OnFontTextureRebuilt adds or
 * flags nodes, and LateUpdate clears the flags of those it has rebuilt.
 */
#include "ui/presentation/ui_font_dirty.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/ui/text.h"

ENGINE_REGISTER(UIFontDirty, "UIFontDirty", Engine::Behaviour) {}
ENGINE_REGISTER(UIChangText, "UIChangText", Engine::Behaviour) { t.Method("OnChangText", &UIChangText::OnChangText); }

void UIFontDirty::Awake() {
  if (m_Instance && m_Instance.get() != this) {
    // The whole object goes, with its other components, and the first instance stays registered.
    Destroy(gameObject());
    return;
  }
  m_Instance = this;
}

// The UI layer keeps no per-font text rebuild to look up ("RebuildForFont"): none is found.
void UIFontDirty::Start() { m_RebuildForFont = nullptr; }

void UIFontDirty::OnFontTextureRebuilt(const std::shared_ptr<Engine::Font>& font) {
  for (FontUpdateNode& node : m_FontUpdateList) {
    if (node.font() == font) {
      node.Validate();
      return;
    }
  }
  m_FontUpdateList.emplace_back(font);
}

void UIFontDirty::LateUpdate() {
  // Start clears the function, so flags stay set unless one is assigned later.
  if (!m_RebuildForFont) return;
  for (FontUpdateNode& node : m_FontUpdateList) {
    // Also skips a node whose font has been freed.
    if (!node.NeedUpdate()) continue;
    m_RebuildForFont(node.font());
    node.Invalidate();
  }
}

void UIChangText::OnEnable() { text = GetComponent<Engine::Text>(); }

void UIChangText::OnChangText(const std::string& languageType) {
  if (!text) return;
  text->text = languageType;
  Engine::Debug::Log(text->text);
}
