#pragma once
// Developer components for trying the stack in a scene; nothing in the game uses them.
//   MsgTest      logs every pool and stack callback it hears
//   UIPoolTest   spawns its template from its pool ("ins"), takes it back keeping it ("despawn")
//                or destroying it ("destroy"); bind buttons to those methods
//   UIStackTest  a stack with the five steps of a walk through it (ShowMain "主界面", OverlayDialog
//                "叠加对话框并传参", CoverNew "覆盖新界面", BackOne "回到上一层界面", BackToMain "回到主界面")
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "ui/stack/ui_behaviour.h"
#include "ui/stack/ui_pool.h"
#include "ui/stack/ui_stack.h"

namespace ZyUI {

class MsgTest : public Engine::Behaviour, public IUIPoolBehaviour, public IUIStackBehaviour {
 public:
  void OnUISpawned() override;
  void OnUIDespawn() override;
  void OnUIShow(const Args& args) override;
  void OnUIClose() override;
  void OnUIPause(bool cover) override;
  void OnUIResume(bool fromCover) override;

  // The text of one argument as the log shows it.
  static std::string ArgText(const std::any& arg);
};

class UIPoolTest : public Engine::Behaviour {
 public:
  Engine::Ref<UIPool> pool;
  TemplatePtr prefab;

  void Ins();
  void DespawnKeep();
  void DespawnDestroy();

 private:
  Engine::Ref<Engine::GameObject> instance_;
};

class UIStackTest : public UIStack {
 public:
  std::vector<TemplatePtr> mainTemplates;    // two
  std::vector<TemplatePtr> dialogTemplates;  // the test dialog
  std::vector<TemplatePtr> coverTemplates;   // two others

  void ShowMain();
  void OverlayDialog();
  void CoverNew();
  void BackOne();
  void BackToMain();

 private:
  UIGroupPtr main_;
};

}  // namespace ZyUI
