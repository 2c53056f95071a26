#pragma once
// For the stack's tests: a world with a stack object, templates of one recording component,
// and the log they write ("<object> <callback>").
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/engine.h"
#include "engine/core/test_world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "ui/stack/ui_behaviour.h"
#include "ui/stack/ui_stack.h"

namespace ZyUI::Testing {

using Log = std::vector<std::string>;
inline Log g_log;

class Recorder : public UIBehaviour {
 public:
  void OnUISpawned() override { Write("spawned"); }
  void OnUIDespawn() override { Write("despawn"); }
  void OnUIShow(const Args&) override { Write("show"); }
  void OnUIClose() override { Write("close"); }
  void OnUIPause(bool cover) override { Write(cover ? "pause cover" : "pause overlay"); }
  void OnUIResume(bool fromCover) override { Write(fromCover ? "resume cover" : "resume overlay"); }

 protected:
  void Write(const std::string& what) { g_log.push_back(gameObject()->name() + " " + what); }
};

// A template "<name>" whose root is stretched over its parent and holds `components`.
inline TemplatePtr MakeTemplate(const std::string& name, nlohmann::json components = nlohmann::json::array({{{"type", "Recorder"}}})) {
  nlohmann::json doc = {{"name", name},
                        {"rect", {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"offsetMin", {0, 0}}, {"offsetMax", {0, 0}}}},
                        {"components", components}};
  return Engine::Template::Parse(doc, name + ".template.json");
}

// An object with a rect, a canvas at `order` and a component T.
template <class T>
T* MakeStackObject(const std::string& name, int order = 0) {
  Engine::GameObject* go = Engine::GameObject::Create(name);
  go->AddComponent<Engine::RectTransform>();
  go->AddComponent<Engine::Canvas>()->sortingOrder = order;
  return go->AddComponent<T>();
}

class StackTest : public ::testing::Test {
 protected:
  StackTest() : world(0.01f) {
    g_log.clear();
    stack = MakeStackObject<UIStack>("Stack");
  }
  ~StackTest() override { g_log.clear(); }

  // The log since the last call.
  Log Take() { return std::exchange(g_log, {}); }

  Engine::TestWorld world;
  UIStack* stack = nullptr;
};

}  // namespace ZyUI::Testing
