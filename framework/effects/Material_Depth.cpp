/*
 * Offsets the render queues of the object's mesh renderer, on creation and again on each
 * ChangeDepth call.
 */
#include "framework/effects/Material_Depth.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

void Material_Depth::Awake() { ChangeDepth(DEPTH); }

void Material_Depth::ChangeDepth(int _adjustmentValue) {
  DEPTH = _adjustmentValue;
  auto* renderer = gameObject().GetComponent<engine::MeshRenderer>();
  if (!renderer) return;
  for (engine::Material* material : renderer->materials()) {
    if (!material) continue;
    // Relative to the current queue: 3000 with a depth of 5 becomes 3005, and a second such call
    // makes it 3010.
    material->SetRenderQueue(material->renderQueue() + DEPTH);
    // Ends up with the queue of the last material that is not null.
    RENDER_QUEUE = material->renderQueue();
  }
}
