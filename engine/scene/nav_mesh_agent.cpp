/*
 * Registers the agent type with stoppingDistance as its one listed field.
 */
#include "engine/scene/nav_mesh_agent.h"

#include "engine/core/registry.h"

ENGINE_REGISTER(Engine::NavMeshAgent, "NavMeshAgent", Engine::Behaviour) {
  t.Field("stoppingDistance", &Engine::NavMeshAgent::stoppingDistance);
}
