#pragma once
// RawImage: a texture drawn over the rect; `uvRect` picks the part of it (0..1, v from the bottom).
#include <memory>

#include "engine/assets/texture.h"
#include "engine/ui/graphic.h"

namespace Engine {

class RawImage : public Graphic {
 public:
  std::shared_ptr<Texture> texture;
  Rect uvRect{0, 0, 1, 1};

  // The texture's size in pixels times the uv rect's; anchors meet.
  void SetNativeSize() override;

 protected:
  void AddDrawnFields(FieldHash& h) const override;
};

}  // namespace Engine
