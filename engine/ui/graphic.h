#pragma once
// Graphic: the base of everything a canvas draws (Image, RawImage, Text).
//   img->color = {1, 1, 1, 0.5f};          // multiplied with the sprite; alpha fades
//   img->raycastTarget = false;            // the pointer goes through it
//   img->material = greyMaterial;          // null: the default "UI/Default"
// A graphic is drawn and hit only under an active, enabled Canvas (the nearest one above it
// decides which), inside its RectTransform's rect. Drawing order is hierarchy order within a
// canvas: later siblings and children are drawn over earlier ones.
#include <memory>

#include "engine/assets/material.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/drawn_fields.h"

namespace Engine {

class Canvas;
class RectTransform;

class Graphic : public Behaviour {
 public:
  Color color = Color::white();
  std::shared_ptr<Material> material;
  bool raycastTarget = true;

  // A second colour multiplied in when drawn: the selectables' colour transitions and a
  // toggle's checkmark set it, leaving `color` to the screen's own code.
  Color tint() const { return tint_; }
  void SetTint(Color c) { tint_ = c; }
  Color drawColor() const { return color * tint_; }

  RectTransform* rectTransform() const;
  // The nearest active, enabled canvas on this object or above it; null when there is none.
  Canvas* canvas() const;
  // Whether the screen point lies inside the rect (the raycaster checks groups and masks).
  virtual bool Raycast(Vector2 screenPoint) const;
  // Sizes the rect to the graphic's own pixel size; nothing for graphics without one.
  virtual void SetNativeSize() {}

 protected:
  void Awake() override;
  // Adds every field the picture depends on; a subclass adds its own after calling this.
  virtual void AddDrawnFields(FieldHash& h) const;

 private:
  Color tint_ = Color::white();
  WatchedFields watch_{this, [](const void* g, FieldHash& h) { static_cast<const Graphic*>(g)->AddDrawnFields(h); }};
  WatchedFields hitWatch_{
      this, [](const void* g, FieldHash& h) { h.Add(static_cast<const Graphic*>(g)->raycastTarget); }, FieldUse::Raycasts};
};

// The RectTransform of an object, replacing its plain transform when it has none.
RectTransform* EnsureRectTransform(GameObject* go);

}  // namespace Engine
