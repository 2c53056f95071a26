#pragma once
// StaticBatchingUtility::Combine(root): the meshes under `root` (active renderers with a mesh)
// that share a material become one mesh in root's space, held by the first renderer of each
// material; the others are marked as part of the batch and keep their own mesh unused.
#include "engine/core/game_object.h"

namespace Engine {

class StaticBatchingUtility {
 public:
  // The number of batches made.
  static int Combine(GameObject* root);
};

}  // namespace Engine
