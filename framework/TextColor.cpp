/*
 * Gives the mesh renderer's material mColor on waking, and does nothing when the renderer or
 * material is missing.
 */
#include "framework/TextColor.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

void TextColor::Awake() {
  auto* renderer = gameObject().GetComponent<engine::MeshRenderer>();
  if (engine::Material* material = renderer ? renderer->material() : nullptr) material->SetColor(mColor);
}
