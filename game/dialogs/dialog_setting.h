#pragma once
// DialogSetting: the older settings dialog, with only the sound and vibration switches. Nothing
// opens it. Closing it starts the board's clock again when it stands, then raises the close
// request (Back(true)).
//   DialogSetting::Show();
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/event.h"
#include "ui/presentation/reverse_ui_events.h"

namespace Engine {
class GameObject;
}

class DialogSetting : public Engine::Behaviour {
 public:
  using OnReverseUIHandler = UI::OnReverseUIHandler;
  static inline UI::ReverseUIEvent ReverseUIEvent;
  // The clock hears it and starts.
  static inline Engine::Event<> OnContinueGameTimeEvent;

  Engine::Ref<Engine::GameObject> toggleOffVibrator;
  Engine::Ref<Engine::GameObject> toggleOnVibrator;
  Engine::Ref<Engine::GameObject> toggleOffSound;
  Engine::Ref<Engine::GameObject> toggleOnSound;

  static void Show();
  void OnClose();

 protected:
  void OnEnable() override;

 private:
  UI::Action closeBack_ = [] { BackOne(); };
  static void BackOne();
};
