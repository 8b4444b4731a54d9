#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/sprite/Button.h"
#include "engine/sprite/ButtonReceiver.h"
#include "engine/sprite/TextRenderer.h"
#include "framework/core/BoundMethod.h"
#include "framework/widgets/SlicedSpriteController.h"
#include "framework/widgets/SpriteController.h"

// Makes its object a pressable button: the toolkit button (pressed scale 1.1, 0.05 s scale
// time, 0.3 s wait after a press, all on real time) calls this wrapper's `ButtonClick` as its
// receiver, which calls the click listeners in the order they were added. Picture and colour
// changes go to a sprite wrapper added to the same object on first use.
class ButtonController : public engine::ButtonReceiver {
 public:
  enum class SPRITE_TYPE { NONE = 0, SPRITE = 1, SLICED = 2 };
  using ClickAction = std::function<void()>;
  using ClickEventId = int;

  engine::Button* Button();
  // The plain sprite's wrapper; null when the object's sprite is sliced (or absent).
  SpriteController* Sprite();
  engine::TextRenderer* Text() const;
  engine::Sprite* TextSprite() const { return textSprite.get(); }
  SPRITE_TYPE GetSpriteType() const { return spriteType; }

  std::string TextureName();
  void SetTextureName(const std::string& name);
  void SetTextureNameDown(std::string name);
  void SetTextureNamePressed(std::string name);
  void SetTextureNameUp(std::string name);

  // After either, presses deliver their message elsewhere and the click listeners stay silent
  // (a "ButtonClick" message that reaches a wrapper still calls that wrapper's listeners).
  void SetTartget(engine::GameObject* _target);
  void SetMessageName(std::string _name);

  ClickEventId AddClickEvent(ClickAction _callBack);
  // A bound method can be removed again by an equal one.
  ClickEventId AddClickEvent(BoundMethod<> _callBack);
  void RemoveClickEvent(ClickEventId id);
  void RemoveClickEvent(const BoundMethod<>& _callBack);
  // Removes every listener added through AddClickEvent (scene-data listeners stay).
  void RemoveClickEvent();
  // Scene data: a listener bound by the object's builder, never removed.
  void BindSceneClickEvent(ClickAction action);
  std::size_t ClickEventCount() const { return clickEvent.size(); }

  engine::Color Color();
  void SetColor(engine::Color color);
  float ColorR();
  float ColorG();
  float ColorB();
  float ColorA();
  void SetColorR(float v);
  void SetColorG(float v);
  void SetColorB(float v);
  // Also fades the caption and the caption picture, when present.
  void SetColorA(float v);

  void Awake() override;
  bool OnMessage(std::string_view message, const std::any& argument) override;

  // Scene data.
  // The caption: a text mesh or rich label.
  engine::Ref<engine::TextRenderer> text;
  engine::Ref<engine::Sprite> textSprite;
  float targetScale = 1.1f;
  float scaleTime = 0.05f;
  float pressedWaitTime = 0.3f;

 private:
  struct Listener {
    ClickEventId id;
    ClickAction action;
    BoundMethod<> bound;
    bool fromScene;
  };

  void ButtonInit();
  void SpriteInit();
  void ButtonClick() override;
  // One colour channel (0..3) of the wrapper in use; 0 without a sprite.
  float ReadChannel(int channel);
  // Forwards one colour channel write (0..3) to the wrapper in use.
  void WriteChannel(int channel, float v);

  engine::Ref<engine::Button> button;
  engine::Ref<SpriteController> sprite;
  engine::Ref<SlicedSpriteController> slicedSprite;
  std::vector<Listener> clickEvent;
  ClickEventId nextId = 1;
  SPRITE_TYPE spriteType = SPRITE_TYPE::NONE;
  engine::Color colorTemp;
};
