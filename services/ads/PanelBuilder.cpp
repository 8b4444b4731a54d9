/*
 * Builds the parts of a panel in code: each method but MakeButton creates a child object under the
 * given parent and adds one drawing component, and MakeButton makes an existing object clickable.
 * Sorting orders are offsets from the builder's base order, so a whole panel moves in front or
 * behind by changing that one number.
 */
#include "services/ads/PanelBuilder.h"

#include "engine/sprite/Button.h"
#include "engine/sprite/SlicedSprite.h"
#include "engine/sprite/Sprite.h"

namespace {
constexpr engine::Vector2 kScreenCover{1400, 2000};
}

// "white" is named here because Dimmer resolves it whatever other sprites the panel uses.
PanelBuilder::PanelBuilder(std::string collectionName, int baseOrder)
    : art_(engine::SpriteCollection::FromArt(std::move(collectionName), {"white"})), baseOrder_(baseOrder) {}

// Black at the given alpha tints the white sprite, so 0 is clear and 1 hides what lies behind.
engine::GameObject* PanelBuilder::Dimmer(engine::GameObject& parent, float alpha, int order) {
  auto* object = engine::GameObject::Create("TouchBlock", &parent);
  auto* sprite = object->AddComponent<engine::SlicedSprite>(art_, art_->Resolve("white"));
  sprite->SetDimensions(kScreenCover);
  sprite->SetColor({0, 0, 0, alpha});
  sprite->SetSortingOrder(baseOrder_ + order);
  return object;
}

engine::GameObject* PanelBuilder::Panel(engine::GameObject& parent, const char* name, const std::string& sprite,
                                        engine::Vector3 at, engine::Vector2 size, int order) {
  auto* object = engine::GameObject::Create(name, &parent);
  object->transform().SetLocalPosition(at);
  auto* sliced = object->AddComponent<engine::SlicedSprite>(art_, art_->Resolve(sprite));
  sliced->SetDimensions(size);
  sliced->SetSortingOrder(baseOrder_ + order);
  return object;
}

// Unlike Panel, this takes no size, so the sprite keeps its own.
engine::GameObject* PanelBuilder::Picture(engine::GameObject& parent, const char* name, const std::string& sprite,
                                          engine::Vector3 at, int order) {
  auto* object = engine::GameObject::Create(name, &parent);
  object->transform().SetLocalPosition(at);
  object->AddComponent<engine::Sprite>(art_, art_->Resolve(sprite))->SetSortingOrder(baseOrder_ + order);
  return object;
}

engine::RichLabel* PanelBuilder::Label(engine::GameObject& parent, const char* name, const std::string& text,
                                       int fontSize, engine::Vector3 at, int order, engine::Color color) {
  auto* object = engine::GameObject::Create(name, &parent);
  object->transform().SetLocalPosition(at);
  auto* label = object->AddComponent<engine::RichLabel>();
  label->SetFontSize(fontSize);
  label->SetColor(color);
  label->SetText(text);
  label->SetSortingOrder(baseOrder_ + order);
  return label;
}

// The hit area is centred on the object: a size of 200 by 80 gives the rectangle -100, -40, 200,
// 80. An empty action binds nothing, which leaves the click event to the caller through the
// returned controller.
ButtonController* PanelBuilder::MakeButton(engine::GameObject& object, engine::Vector2 size,
                                           std::function<void()> action) {
  object.AddComponent<engine::Button>()->SetHitRect({-size.x / 2, -size.y / 2, size.x, size.y});
  auto* controller = object.AddComponent<ButtonController>();
  if (action) controller->BindSceneClickEvent(std::move(action));
  return controller;
}
