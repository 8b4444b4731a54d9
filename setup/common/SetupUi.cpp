/*
 * Creates the basic interface objects from which the screen templates are put together. Node makes
 * a placed child object; Label, Panel and Picture add a drawing component to one, and Button and
 * Field build on Panel and Label. The returned pointers refer to components on objects already
 * attached to their parent, so callers can go on adjusting them.
 */
#include "setup/common/SetupUi.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/sprite/Button.h"
#include "framework/input/InputFieldCustom.h"
#include "framework/widgets/ButtonController.h"

namespace setup_ui {

// Moves the whole content to the screen depth with one node, so positions below it are relative to
// that depth.
engine::GameObject& ScreenRoot(engine::GameObject& screen) { return *Node(screen, "Root", {0, 0, kScreenDepth}); }

Art MakeArt(const std::string& name, std::vector<std::string> pictures) {
  return engine::SpriteCollection::FromArt(name, pictures);
}

engine::GameObject* Node(engine::GameObject& parent, const std::string& name, engine::Vector3 at) {
  auto* object = engine::GameObject::Create(name, &parent);
  object->transform().SetLocalPosition(at);
  return object;
}

// Rich text is turned off before the text is set, so a caption is taken as plain text.
engine::RichLabel* Label(engine::GameObject& parent, const std::string& name, const std::string& text, int size,
                         engine::Vector3 at, int order, engine::Color color) {
  auto* label = Node(parent, name, at)->AddComponent<engine::RichLabel>();
  label->SetRichText(false);
  label->SetFontSize(size);
  label->SetColor(color);
  label->SetText(text);
  label->SetSortingOrder(order);
  return label;
}

// The art is dereferenced to look the picture up, so it must not be null. The size given here
// replaces the picture's own, which is what sets a panel apart from Picture.
engine::SlicedSprite* Panel(engine::GameObject& parent, const std::string& name, const Art& art,
                            const std::string& picture, engine::Vector3 at, engine::Vector2 size, int order,
                            engine::Color color) {
  auto* sprite = Node(parent, name, at)->AddComponent<engine::SlicedSprite>(art, art->Resolve(picture));
  sprite->SetDimensions(size);
  sprite->SetSortingOrder(order);
  sprite->SetColor(color);
  return sprite;
}

engine::Sprite* Picture(engine::GameObject& parent, const std::string& name, const Art& art,
                        const std::string& picture, engine::Vector3 at, int order, float scale) {
  auto* sprite = Node(parent, name, at)->AddComponent<engine::Sprite>(art, art->Resolve(picture));
  sprite->SetSortingOrder(order);
  // The scale applies to width and height alike; depth stays at 1.
  sprite->SetScale({scale, scale, 1.0f});
  return sprite;
}

ButtonController* Button(engine::GameObject& parent, const std::string& name, const Art& art,
                         const std::string& picture, engine::Vector3 at, engine::Vector2 size,
                         const std::string& text, int textSize, int order, std::function<void()> onClick,
                         engine::Color color) {
  engine::GameObject& object = Panel(parent, name, art, picture, at, size, order, color)->gameObject();
  // A 280 by 100 button gets {-140, -50, 280, 100}, so the touchable area matches the drawn panel.
  object.AddComponent<engine::Button>()->SetHitRect({-size.x / 2, -size.y / 2, size.x, size.y});
  auto* button = object.AddComponent<ButtonController>();
  button->BindSceneClickEvent(std::move(onClick));
  // The caption sits one order above the panel, or it would compete with it for the front. An
  // empty text makes no label, for buttons whose picture says enough.
  if (!text.empty()) Label(object, "Label", text, textSize, {0, 0, 0}, order + 1, engine::Color::white());
  return button;
}

InputFieldCustom* Field(engine::GameObject& parent, const std::string& name, const Art& art, engine::Vector3 at,
                        engine::Vector2 size, int textSize, int order, int characterLimit) {
  engine::GameObject& object = Panel(parent, name, art, "input_box", at, size, order)->gameObject();
  // The object stays inactive while the field is added and filled in, so it isn't enabled before
  // its touch area, limit and text label are set.
  object.SetActive(false);
  auto* field = object.AddComponent<InputFieldCustom>();
  field->touchArea = {size.x, size.y, 10.0f};
  field->characterLimit = characterLimit;
  field->inputText.Reset(Label(object, "Text", "", textSize, {0, 0, 0}, order + 1));
  object.SetActive(true);
  return field;
}

// Adds the base to the order each sprite already has, which keeps their stacking: with base 100,
// orders 1 and 6 become 101 and 106. Call it once per tree, because a second call adds the base
// again. Sprites created later aren't covered.
void ShowInInterface(engine::GameObject& root, int base) {
  // The argument true takes in inactive children too, so covers that start hidden are right when
  // they appear.
  for (auto* sprite : root.GetComponentsInChildren<engine::SpriteRenderer>(true)) {
    sprite->SetPixelsPerUnit(kDisplayPixelsPerUnit);
    sprite->SetSortingOrder(base + sprite->sortingOrder());
  }
}

}  // namespace setup_ui
