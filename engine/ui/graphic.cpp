/*
 * Supplies what drawn elements share: their rect, the canvas they belong to and the hash of the
 * fields their picture depends on. Awake gives the object a RectTransform, which the rect hit test
 * then uses.
 */
#include "engine/ui/graphic.h"

#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"

namespace Engine {

ENGINE_REGISTER(Graphic, "Graphic", Behaviour) {
  t.Field("color", &Graphic::color);
  t.Field("material", &Graphic::material);
  t.Field("raycastTarget", &Graphic::raycastTarget);
}

RectTransform* EnsureRectTransform(GameObject* go) {
  if (auto* rt = dynamic_cast<RectTransform*>(go->transform())) return rt;
  return go->AddComponent<RectTransform>();
}

RectTransform* Graphic::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

Canvas* Graphic::canvas() const {
  // The walk starts at the graphic's own object and passes over disabled canvases.
  for (Transform* t = transform(); t; t = t->parent())
    for (Canvas* c : t->gameObject()->GetComponents<Canvas>())
      if (c->isActiveAndEnabled()) return c;
  return nullptr;
}

bool Graphic::Raycast(Vector2 screenPoint) const {
  return RectTransformUtility::RectangleContainsScreenPoint(rectTransform(), screenPoint);
}

void Graphic::Awake() { EnsureRectTransform(gameObject()); }

void Graphic::AddDrawnFields(FieldHash& h) const {
  h.Add(color);
  h.Add(tint_);
  // Hashing the shader name besides the address catches a shader change on the same material.
  h.Add(material.get());
  if (material) h.Add(material->shaderName());
}

}  // namespace Engine
