#include "framework/widgets/TextColor.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/sprite/TextRenderer.h"

void TextColor::Awake() {
  if (auto* renderer = gameObject().GetComponent<engine::MeshRenderer>()) {
    if (engine::Material* material = renderer->material()) material->SetColor(mColor);
    return;
  }
  // Our text meshes and labels draw themselves, with no mesh renderer: their colour is the
  // one their material would carry.
  if (auto* text = gameObject().GetComponent<engine::TextRenderer>()) text->SetColor(mColor);
}
