#pragma once
// NavMeshAgent: only the two distances of a path; there is no navigation mesh here.
#include "engine/core/component.h"

namespace Engine {

class NavMeshAgent : public Behaviour {
 public:
  float remainingDistance = 0;
  float stoppingDistance = 0;
};

}  // namespace Engine
