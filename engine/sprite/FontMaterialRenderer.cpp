/*
 * Holds a shared font material and copies its face colour to the object's TextRenderer when set;
 * later material changes are not followed.
 */
#include "engine/sprite/FontMaterialRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/sprite/TextRenderer.h"

namespace engine {

void FontMaterialRenderer::SetSharedMaterial(std::shared_ptr<const FontMaterial> material) {
  material_ = std::move(material);
  if (!material_) return;
  if (auto* text = gameObject().GetComponent<TextRenderer>()) text->SetColor(material_->faceColor);
}

}  // namespace engine
