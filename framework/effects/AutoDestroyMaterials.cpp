/*
 * Empties mesh renderers' material lists on destruction: a root's Start replaces the instances it
 * finds with one non-root instance per mesh renderer, and OnDestroy does the release.
 */
#include "framework/effects/AutoDestroyMaterials.h"

#include "engine/core/Engine.h"
#include "engine/render/MeshRenderer.h"

void AutoDestroyMaterials::Start() {
  if (!IsRoot) return;
  for (auto* existing : gameObject().GetComponentsInChildren<AutoDestroyMaterials>()) {
    // Cleared before Destroy, so the removed instance's OnDestroy leaves the materials in place.
    existing->IsActive = false;
    gameObject().engine().Destroy(existing);
  }
  for (auto* renderer : gameObject().GetComponentsInChildren<engine::MeshRenderer>()) {
    renderer->gameObject().AddComponent<AutoDestroyMaterials>()->IsRoot = false;
  }
}

void AutoDestroyMaterials::OnDestroy() {
  if (!IsActive) return;
  // The renderer's own material copies are released at once rather than with the renderer.
  if (auto* renderer = gameObject().GetComponent<engine::MeshRenderer>()) renderer->SetSharedMaterials({});
}
