/*
 * Defines attribute classes that hold plain values for whoever looks them up by type on a
 * registered field; they run no checks and act on nothing themselves.
 */
#pragma once
// Field annotations for editing tools; the app only carries their data. Attach them where a
// field is registered:
//   t.Field("FirstFocus", &FocusItem::FirstFocus).Attribute(RenameAttr("首选焦点"));
//   Registry::Of<FocusItem>()->FindField("FirstFocus")->GetAttribute<RenameAttr>()->showName
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/registry.h"

class RenameAttr : public Engine::PropertyAttribute {
 public:
  std::string showName;
  // Stays white when the one-argument constructor is used.
  Engine::Color color = Engine::Color::white();
  explicit RenameAttr(std::string showName_) : showName(std::move(showName_)) {}
  RenameAttr(std::string showName_, Engine::Color color_) : showName(std::move(showName_)), color(color_) {}
};

class WatchAttr : public Engine::PropertyAttribute {
 public:
  std::vector<std::string> ws;
  explicit WatchAttr(std::vector<std::string> ws_) : ws(std::move(ws_)) {}
};

// The constants are ready-made folder prefixes ending in "/"; the constructor takes other text as
// well and does not compare it with them.
class CheckResourceAttr : public Engine::PropertyAttribute {
 public:
  static inline const std::string skillPath = "update/skill/";
  static inline const std::string effectPath = "update/effect/";
  static inline const std::string hudPath = "update/hud/";
  static inline const std::string heroPath = "update/hero/";
  std::string path;
  explicit CheckResourceAttr(std::string path_) : path(std::move(path_)) {}
};

// Carries no data of its own, so its presence on a field is the whole message.
class EnumFlagAttribute : public Engine::PropertyAttribute {};
