/*
 * Connects a toolkit button with click listeners and with the picture on the same object. The
 * button is found or added once, in Awake or at the first call that needs it, and reports presses
 * to this object, which runs the listeners. Picture and colour calls first go through SpriteInit,
 * which picks a plain or a sliced wrapper; spriteType then decides where each call is sent.
 */
#include "framework/widgets/ButtonController.h"

#include <algorithm>
#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/sprite/SlicedSprite.h"

namespace {

// typeid compares the exact type, so a component of a class derived from engine::Sprite does not
// count as plain.
bool HasPlainSprite(const engine::GameObject& object) {
  return std::any_of(object.components().begin(), object.components().end(),
                     [](const auto& c) { return typeid(*c) == typeid(engine::Sprite); });
}

}  // namespace

void ButtonController::Awake() { ButtonInit(); }

engine::TextRenderer* ButtonController::Text() const { return text.get(); }

void ButtonController::ButtonInit() {
  // Makes repeated calls harmless. It also means that the scale and time fields are handed over
  // once: changing them later does not reach the button.
  if (button) return;
  engine::Button* b = gameObject().GetComponent<engine::Button>();
  if (!b) b = gameObject().AddComponent<engine::Button>();
  button.Reset(b);
  b->SetPressedWaitTime(pressedWaitTime);
  b->SetScaleTime(scaleTime);
  b->SetPressedScale(targetScale);
  b->SetReceiver(this);
  // Empty names: the picture does not change while the button is held.
  b->SetSpriteNames("", "", "");
}

engine::Button* ButtonController::Button() {
  ButtonInit();
  return button.get();
}

void ButtonController::SpriteInit() {
  // A choice once made is kept. While nothing suitable is found the type stays NONE, and the next
  // call looks again.
  if (spriteType != SPRITE_TYPE::NONE) return;
  if (!sprite && HasPlainSprite(gameObject())) {
    sprite.Reset(gameObject().AddComponent<SpriteController>());
    spriteType = SPRITE_TYPE::SPRITE;
  }
  if (!slicedSprite && gameObject().GetComponent<engine::SlicedSprite>()) {
    slicedSprite.Reset(gameObject().AddComponent<SlicedSpriteController>());
    // Runs after the plain check, so an object with both kinds of sprite ends as SLICED.
    spriteType = SPRITE_TYPE::SLICED;
  }
}

SpriteController* ButtonController::Sprite() {
  SpriteInit();
  return sprite.get();
}

std::string ButtonController::TextureName() {
  SpriteInit();
  if (spriteType == SPRITE_TYPE::SLICED) return slicedSprite->TextureName();
  if (spriteType == SPRITE_TYPE::SPRITE) return sprite->TextureName();
  return {};
}

// Without a sprite the name is dropped, not remembered for later.
void ButtonController::SetTextureName(const std::string& name) {
  SpriteInit();
  if (spriteType == SPRITE_TYPE::SLICED) slicedSprite->SetTextureName(name);
  if (spriteType == SPRITE_TYPE::SPRITE) sprite->SetTextureName(name);
}

void ButtonController::SetTextureNameDown(std::string name) {
  engine::Button* b = Button();
  // The toolkit takes the names together in the order down, up, pressed, so each of these setters
  // passes the other two back unchanged.
  b->SetSpriteNames(std::move(name), b->upSpriteName(), b->pressedSpriteName());
  b->UpdateSpriteIds();
}

void ButtonController::SetTextureNamePressed(std::string name) {
  engine::Button* b = Button();
  b->SetSpriteNames(b->downSpriteName(), b->upSpriteName(), std::move(name));
  b->UpdateSpriteIds();
}

void ButtonController::SetTextureNameUp(std::string name) {
  engine::Button* b = Button();
  b->SetSpriteNames(b->downSpriteName(), std::move(name), b->pressedSpriteName());
  b->UpdateSpriteIds();
}

void ButtonController::SetTartget(engine::GameObject* _target) { Button()->SetTarget(_target); }

void ButtonController::SetMessageName(std::string _name) { Button()->SetMessageName(std::move(_name)); }

ButtonController::ClickEventId ButtonController::AddClickEvent(ClickAction _callBack) {
  // Ids start at 1 and grow by one for each listener. Scene listeners use up numbers too, so the
  // ids a caller receives may have gaps.
  clickEvent.push_back({nextId, std::move(_callBack), {}, false});
  return nextId++;
}

ButtonController::ClickEventId ButtonController::AddClickEvent(BoundMethod<> _callBack) {
  // The action runs its own copy of the method, while the parameter moves into the entry's bound
  // field, where removal can compare it.
  BoundMethod<> call = _callBack;
  clickEvent.push_back({nextId, [call] { call(); }, std::move(_callBack), false});
  return nextId++;
}

void ButtonController::RemoveClickEvent(ClickEventId id) {
  std::erase_if(clickEvent, [id](const Listener& l) { return !l.fromScene && l.id == id; });
}

void ButtonController::RemoveClickEvent(const BoundMethod<>& _callBack) {
  // Takes out only the first match: a method added twice needs two removals. Listeners added as
  // plain actions have no bound method to compare and are passed over.
  auto it = std::find_if(clickEvent.begin(), clickEvent.end(),
                         [&](const Listener& l) { return !l.fromScene && l.bound && l.bound == _callBack; });
  if (it != clickEvent.end()) clickEvent.erase(it);
}

void ButtonController::RemoveClickEvent() {
  std::erase_if(clickEvent, [](const Listener& l) { return !l.fromScene; });
}

void ButtonController::BindSceneClickEvent(ClickAction action) {
  clickEvent.push_back({nextId++, std::move(action), {}, true});
}

bool ButtonController::OnMessage(std::string_view message, const std::any&) {
  // Any other message is answered with false, and the argument is not used.
  if (message != "ButtonClick") return false;
  ButtonClick();
  return true;
}

void ButtonController::ButtonClick() {
  // A copy: a listener may re-bind the button's listeners while it runs.
  std::vector<Listener> listeners = clickEvent;
  for (const Listener& l : listeners) {
    // Calling an empty std::function would throw, so such entries are skipped.
    if (l.action) l.action();
  }
}

engine::Color ButtonController::Color() {
  SpriteInit();
  if (spriteType == SPRITE_TYPE::SLICED) return slicedSprite->Color();
  if (spriteType == SPRITE_TYPE::SPRITE) return sprite->Color();
  return engine::Color::white();
}

void ButtonController::SetColor(engine::Color color) {
  SpriteInit();
  if (spriteType == SPRITE_TYPE::SLICED) slicedSprite->SetColor(color);
  if (spriteType == SPRITE_TYPE::SPRITE) sprite->SetColor(color);
}

float ButtonController::ReadChannel(int channel) {
  SpriteInit();
  // Color() answers white when there is no sprite, so without this check the channels would not
  // read 0.
  if (spriteType == SPRITE_TYPE::NONE) return 0.0f;
  engine::Color c = Color();
  const float channels[] = {c.r, c.g, c.b, c.a};
  return channels[channel];
}

float ButtonController::ColorR() { return ReadChannel(0); }
float ButtonController::ColorG() { return ReadChannel(1); }
float ButtonController::ColorB() { return ReadChannel(2); }
float ButtonController::ColorA() { return ReadChannel(3); }

// Reads the whole colour, replaces one channel and writes it back, so the other three keep their
// values. The channel indexes the array unchecked and must be 0 to 3.
void ButtonController::WriteChannel(int channel, float v) {
  SpriteInit();
  if (spriteType == SPRITE_TYPE::NONE) return;
  engine::Color c = Color();
  float* channels[] = {&c.r, &c.g, &c.b, &c.a};
  *channels[channel] = v;
  SetColor(c);
}

void ButtonController::SetColorR(float v) { WriteChannel(0, v); }
void ButtonController::SetColorG(float v) { WriteChannel(1, v); }
void ButtonController::SetColorB(float v) { WriteChannel(2, v); }

void ButtonController::SetColorA(float v) {
  WriteChannel(3, v);
  // Caption and caption picture take only the new alpha and keep their own red, green and blue.
  // This happens even when the button has no sprite.
  if (engine::TextRenderer* caption = Text()) {
    colorTemp = caption->color();
    colorTemp.a = v;
    caption->SetColor(colorTemp);
  }
  if (textSprite) {
    colorTemp = textSprite->color();
    colorTemp.a = v;
    textSprite->SetColor(colorTemp);
  }
}
