/*
 * Builds ready-made title screen objects under a given parent, with pictures from one shared
 * collection. Panel and Picture create the object, its sprite and the matching wrapper; Button and
 * PictureButton build on them and add a hit area and a click handler through MakeButton. Cover is
 * a stretched Picture, while Label needs no art and is static.
 */
#include "framework/widgets/TitleWidgets.h"

#include "engine/sprite/Button.h"
#include "engine/sprite/RichLabel.h"
#include "engine/sprite/SlicedSprite.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteCollection.h"
#include "framework/audio/AudioManager.h"
#include "framework/widgets/ButtonController.h"
#include "framework/widgets/SlicedSpriteController.h"
#include "framework/widgets/SpriteController.h"

TitleWidgets::TitleWidgets(std::string collection)
    : art_(engine::SpriteCollection::FromArt(std::move(collection), {})) {}

// The position is local to the parent. The picture name is resolved to its entry in the collection
// here, and the size sets the sprite's dimensions instead of scaling the object.
engine::GameObject* TitleWidgets::Panel(engine::GameObject& parent, const std::string& name,
                                        const std::string& picture, engine::Vector3 at, engine::Vector2 size,
                                        int order) const {
  auto* object = engine::GameObject::Create(name, &parent);
  object->transform().SetLocalPosition(at);
  auto* sprite = object->AddComponent<engine::SlicedSprite>(art_, art_->Resolve(picture));
  sprite->SetDimensions(size);
  sprite->SetSortingOrder(order);
  object->AddComponent<SlicedSpriteController>();
  return object;
}

engine::GameObject* TitleWidgets::Picture(engine::GameObject& parent, const std::string& name,
                                          const std::string& picture, engine::Vector3 at, int order) const {
  auto* object = engine::GameObject::Create(name, &parent);
  object->transform().SetLocalPosition(at);
  object->AddComponent<engine::Sprite>(art_, art_->Resolve(picture))->SetSortingOrder(order);
  object->AddComponent<SpriteController>();
  return object;
}

namespace {
ButtonController* MakeButton(engine::GameObject& object, engine::Vector2 size, std::function<void()> handler) {
  // The rectangle is given as corner, width and height, centred on the object: a size of 200 by 80
  // becomes (-100, -40, 200, 80).
  object.AddComponent<engine::Button>()->SetHitRect({-size.x / 2, -size.y / 2, size.x, size.y});
  auto* button = object.AddComponent<ButtonController>();
  button->BindSceneClickEvent(std::move(handler));
  return button;
}
}  // namespace

// One size serves both the drawn panel and the hit area, so the two always start out equal.
ButtonController* TitleWidgets::Button(engine::GameObject& parent, const std::string& name,
                                       const std::string& picture, engine::Vector3 at, engine::Vector2 size,
                                       int order, std::function<void()> handler) const {
  return MakeButton(*Panel(parent, name, picture, at, size, order), size, std::move(handler));
}

// Here the size sets just the hit area; the picture keeps its own size, so the touchable region
// may be larger or smaller than what is drawn.
ButtonController* TitleWidgets::PictureButton(engine::GameObject& parent, const std::string& name,
                                              const std::string& picture, engine::Vector3 at, engine::Vector2 size,
                                              int order, std::function<void()> handler) const {
  return MakeButton(*Picture(parent, name, picture, at, order), size, std::move(handler));
}

engine::RichLabel* TitleWidgets::Label(engine::GameObject& parent, const std::string& name,
                                       const std::string& text, int fontSize, engine::Vector3 at, int order,
                                       engine::Color color) {
  auto* object = engine::GameObject::Create(name, &parent);
  object->transform().SetLocalPosition(at);
  auto* label = object->AddComponent<engine::RichLabel>();
  label->SetFontSize(fontSize);
  label->SetColor(color);
  label->SetText(text);
  label->SetSortingOrder(order);
  return label;
}

// The collection must contain a picture named "white". The cover sits at the parent's origin, so
// it fills the screen only under a centred, unscaled parent.
engine::GameObject* TitleWidgets::Cover(engine::GameObject& parent, const std::string& name, engine::Color color,
                                        int order) const {
  // A flat 16-pixel picture stretched over the design screen, with a plain sprite so its colour
  // can be read and tweened through a sprite controller.
  auto* cover = Picture(parent, name, "white", {0, 0, 0}, order);
  // 750 / 16 gives a scale of 46.875 across and 1334 / 16 gives 83.375 down. Another size for the
  // flat picture would need another divisor.
  cover->transform().SetLocalScale({kScreenWidth / 16.0f, kScreenHeight / 16.0f, 1});
  // Picture has just added the controller, so the lookup finds it.
  cover->GetComponent<SpriteController>()->SetColor(color);
  return cover;
}

// The manager is asked for on each call and not kept, so this works whenever one exists.
void PlayButtonSound() {
  if (auto audio = AudioManager::Instance()) audio->SePlay(AudioManager::SE_INDEX::BUTTON_COMMON);
}
