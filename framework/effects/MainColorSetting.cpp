/*
 * Pushes one fixed colour into the component that the object's kind names. Awake picks the case by
 * kind and goes through the shared Tint helper, or reaches the component itself where the colour
 * needs another route. The kind must be set before Awake runs, since a later change is not picked
 * up here. A missing component is skipped without a message.
 */
#include "framework/effects/MainColorSetting.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/UiImage.h"
#include "engine/sprite/RichLabel.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/TextMesh.h"

namespace {

// Sets the colour on the object's component of kind T, when it has one.
template <class T>
void Tint(const engine::GameObject& object, engine::Color color) {
  if (T* receiver = object.GetComponent<T>()) receiver->SetColor(color);
}

}  // namespace

void MainColorSetting::Awake() {
  const engine::GameObject& object = gameObject();
  switch (objType) {
    case ObjectType::CAMERA:
      // The colour goes to the background, so Tint does not fit here.
      if (auto* camera = object.GetComponent<engine::Camera>()) camera->SetBackgroundColor(mainColor);
      break;
    case ObjectType::TOOLKIT_SPRITE:
      Tint<engine::Sprite>(object, mainColor);
      break;
    case ObjectType::TEXT_LABEL:
      Tint<engine::RichLabel>(object, mainColor);
      break;
    case ObjectType::SPRITE_RENDERER:
      Tint<engine::SpriteRenderer>(object, mainColor);
      break;
    case ObjectType::UI_IMAGE:
      Tint<engine::UiImage>(object, mainColor);
      break;
    case ObjectType::RENDERER:
      if (auto* renderer = object.GetComponent<engine::MeshRenderer>()) {
        // The colour belongs to the material, and a renderer may have none.
        if (engine::Material* material = renderer->material()) material->SetColor(mainColor);
      }
      break;
    case ObjectType::TEXT_MESH:
      Tint<engine::TextMesh>(object, mainColor);
      break;
    case ObjectType::LIGH:
      Tint<engine::Light>(object, mainColor);
      break;
    // Listed rather than left to a default, so the compiler can warn when a new kind has no case.
    case ObjectType::NONE:
    case ObjectType::GUI_TEXTURE:
    case ObjectType::GUI_TEXT:
      break;
  }
}
