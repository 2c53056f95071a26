#pragma once
// CommonTip: the app-wide toast, a short text that fades in, stays and fades out by itself
// (2 s in all). Its instance comes from the template "UI/CommonTip", spawned once on the tip
// stack and kept; a new toast restarts it.
//   UI::CommonTip::Show(LocalizedUtil::T("Adnotready "));
//   UI::CommonTip::Show();        // the text the template holds
#include <string>

#include "engine/core/ref.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "foundation/util/singleton.h"
#include "engine/tween/tween.h"

namespace UI {

class CommonTip : public Singleton<CommonTip> {
 public:
  Engine::Ref<Engine::CanvasGroup> CanvasGroup;
  Engine::Ref<Engine::Text> Content;

  // Without a tip stack or a loadable toast template: logged, nothing shown.
  static void Show();
  static void Show(const std::string& text);
  // The text as it stands: tags such as <size=N> are shown, not applied (text from outside).
  static void ShowPlain(const std::string& text);

  void OnShow();
  void OnShow(const std::string& text, bool richText = true);

 private:
  // The toast instance, spawned on first use.
  static CommonTip* Instance();

  Tweening::SequencePtr se;
};

}  // namespace UI
