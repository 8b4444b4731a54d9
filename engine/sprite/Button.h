#pragma once
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class ButtonReceiver;
class GameObject;

// The toolkit button. A press begins when a touch begins over the button's area and scales the
// object up to `pressedScale` over `scaleTime`; it completes when that finger leaves the screen
// still over the button: the object scales back over `scaleTime`, then the click is told, then
// for `pressedWaitTime` new presses are ignored. A click is told one of two ways: to the
// receiver, by a direct call of its `ButtonClick`, while one is set; otherwise as the message
// (default "ButtonClick" to the button's own object). A finger that slides off the button
// before it is lifted delivers nothing. All times are real time, so buttons answer while the
// game is paused.
class Button : public Component {
 public:
  float pressedScale() const { return pressedScale_; }
  void SetPressedScale(float scale) { pressedScale_ = scale; }
  float scaleTime() const { return scaleTime_; }
  void SetScaleTime(float seconds) { scaleTime_ = seconds; }
  float pressedWaitTime() const { return pressedWaitTime_; }
  void SetPressedWaitTime(float seconds) { pressedWaitTime_ = seconds; }

  // The component called on each click; it replaces the message until the target or the
  // message name is set. A receiver that has been destroyed hears nothing and nothing is sent.
  ButtonReceiver* receiver() const { return receiver_.get(); }
  void SetReceiver(ButtonReceiver* receiver);

  // The object the click message goes to; nullptr: no message. Until set, the button's own
  // object. Setting it, or the message name, drops the receiver.
  GameObject* target() const;
  void SetTarget(GameObject* target);
  const std::string& messageName() const { return messageName_; }
  void SetMessageName(std::string name);

  // Pictures shown while held ("down"), released ("up") and just clicked ("pressed") on the
  // object's sprite; empty names leave the picture alone.
  void SetSpriteNames(std::string down, std::string up, std::string pressed);
  const std::string& downSpriteName() const { return downSprite_; }
  const std::string& upSpriteName() const { return upSprite_; }
  const std::string& pressedSpriteName() const { return pressedSprite_; }
  // Looks the three names up again in the sprite's collection.
  void UpdateSpriteIds();

  // The touchable area in local units; by default the bounds of the object's sprite or text.
  void SetHitRect(Rect localRect) { hitRect_ = localRect; }
  std::optional<Rect> hitRect() const;
  bool HitTest(Vector2 screen) const;

  bool isPressed() const { return state_ == State::Held; }
  bool isWaiting() const { return state_ == State::Waiting; }
  // Tells the click at once, as a completed press does.
  void Click();

  void Update() override;
  void OnDisable() override;

 private:
  enum class State { Idle, Held, Releasing, Cancelling, Waiting };

  void LookForPress(double now);
  // Both answer whether the press has just completed as a click.
  bool FollowPress(double now);
  bool AnimateBack(double now);
  void SetScaleFactor(float factor);
  void ShowSprite(int id);

  float pressedScale_ = 1.1f;
  float scaleTime_ = 0.05f;
  float pressedWaitTime_ = 0.3f;
  Ref<ButtonReceiver> receiver_;
  bool receiverSet_ = false;
  Ref<GameObject> target_;
  bool targetSet_ = false;
  std::string messageName_ = "ButtonClick";
  std::string downSprite_, upSprite_, pressedSprite_;
  int downId_ = -1, upId_ = -1, pressedId_ = -1;
  std::optional<Rect> hitRect_;

  State state_ = State::Idle;
  int fingerId_ = -1;
  double stateStart_ = 0.0;
  float factor_ = 1.0f;        // current press scaling
  float fromFactor_ = 1.0f;    // where the scale-back started
  Vector3 baseScale_{1, 1, 1};
};

}  // namespace engine
