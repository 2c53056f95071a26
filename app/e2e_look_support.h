#pragma once
// For the look checks: every keyed text of an instance fits its box.
//   E2E::ExpectTextsFit(Game::Find("MainGameBoard"), "menu en 540x960");
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/localization/text_helper.h"

namespace E2E {

inline float Width(const Engine::Text& t) {
  return dynamic_cast<Engine::RectTransform*>(t.transform())->rect().width;
}
inline float Height(const Engine::Text& t) {
  return dynamic_cast<Engine::RectTransform*>(t.transform())->rect().height;
}

// Every text of the instance that takes its words from a key, fitting its box.
inline void ExpectTextsFit(Engine::GameObject* root, const std::string& where) {
  ASSERT_NE(root, nullptr) << where;
  for (auto* helper : root->GetComponentsInChildren<ZyLocalization::TextHelper>(true)) {
    helper->Refresh();  // hidden objects, such as the open buttons of locked boards, are texted when shown
    auto* t = helper->GetComponent<Engine::Text>();
    if (t->text.empty()) continue;
    ASSERT_GT(t->preferredHeight(), 0) << "texts are measured";
    // One line always shows whole, however tall its script's line is. Lines are laid out in
    // pixels, so a box only just too small drops its last line at some screen sizes.
    bool oneLine = t->preferredWidth() <= Width(*t) && t->text.find('\n') == std::string::npos;
    bool fits = oneLine || t->preferredHeight() <= Height(*t);
    EXPECT_TRUE(fits) << where << " " << helper->Key << " needs " << t->preferredWidth() << " x " << t->preferredHeight()
                      << " in " << Width(*t) << " x " << Height(*t) << ": " << t->text;
  }
}

}  // namespace E2E
