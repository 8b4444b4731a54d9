/*
 * Turns the frame's touches into clicks with a small state machine that Update steps: LookForPress
 * claims a finger, FollowPress grows the object while it is held, AnimateBack shrinks it and
 * decides whether a click results, and Waiting swallows presses for a while. Only Update and
 * outside callers call Click, and Update does nothing after it, because the receiver may destroy
 * the button. All timing is measured from stateStart_, which is reset when a press begins, ends or
 * finishes its scale-back.
 */
#include "engine/sprite/Button.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/sprite/ButtonReceiver.h"
#include "engine/input/Input.h"
#include "engine/sprite/PointerMapping.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/TextRenderer.h"

namespace engine {
namespace {

// Frame times add up in floats: a wait of 0.05 s after three 1/60 s frames must count as over.
constexpr double kTimeSlack = 1e-5;

}  // namespace

GameObject* Button::target() const { return targetSet_ ? target_.get() : &gameObject(); }

// receiverSet_ records the choice apart from the reference, so a receiver that dies later leaves
// the button silent instead of falling back to the message.
void Button::SetReceiver(ButtonReceiver* receiver) {
  receiver_.Reset(receiver);
  receiverSet_ = receiver != nullptr;
}

void Button::SetTarget(GameObject* target) {
  target_.Reset(target);
  // The flag tells a target set to null, which gets no message, from one never set, which means
  // the button's own object.
  targetSet_ = true;
  SetReceiver(nullptr);
}

void Button::SetMessageName(std::string name) {
  messageName_ = std::move(name);
  SetReceiver(nullptr);
}

void Button::SetSpriteNames(std::string down, std::string up, std::string pressed) {
  downSprite_ = std::move(down);
  upSprite_ = std::move(up);
  pressedSprite_ = std::move(pressed);
  UpdateSpriteIds();
}

// The ids are looked up once and kept, so call this again after the sprite or its collection
// changes. An empty name or an absent sprite gives -1, which ShowSprite ignores.
void Button::UpdateSpriteIds() {
  Sprite* sprite = gameObject().GetComponent<Sprite>();
  auto find = [sprite](const std::string& name) {
    return name.empty() || !sprite ? -1 : sprite->GetSpriteIdByName(name);
  };
  downId_ = find(downSprite_);
  upId_ = find(upSprite_);
  pressedId_ = find(pressedSprite_);
}

void Button::ShowSprite(int id) {
  if (id < 0) return;
  if (Sprite* sprite = gameObject().GetComponent<Sprite>()) sprite->SetSprite(id);
}

// An explicitly set area wins, then the sprite's bounds, then the text's; with none of them the
// button cannot be hit.
std::optional<Rect> Button::hitRect() const {
  if (hitRect_) return hitRect_;
  if (const Sprite* sprite = gameObject().GetComponent<Sprite>()) return sprite->localRect();
  if (const TextRenderer* text = gameObject().GetComponent<TextRenderer>()) return text->localRect();
  return std::nullopt;
}

bool Button::HitTest(Vector2 screen) const {
  std::optional<Rect> area = hitRect();
  if (!area) return false;
  // Testing in local space lets the rectangle follow the object's position, rotation and scale,
  // including the press scaling itself.
  Vector3 local = transform().InverseTransformPoint(PointerMapping::ScreenToWorld(screen, gameObject()));
  // Rectangles of negative size (mirrored sprites) still cover their area.
  float x0 = std::min(area->xMin(), area->xMax()), x1 = std::max(area->xMin(), area->xMax());
  float y0 = std::min(area->yMin(), area->yMax()), y1 = std::max(area->yMin(), area->yMax());
  return local.x >= x0 && local.x <= x1 && local.y >= y0 && local.y <= y1;
}

void Button::Click() {
  // The choice rests on the flag, not on the live pointer, so a destroyed receiver ends here and
  // no message goes out.
  if (receiverSet_) {
    if (ButtonReceiver* r = receiver_.get()) r->ButtonClick();
    return;
  }
  // The receiver may destroy this button or rename its message: work on copies.
  Ref<GameObject> receiver(target());
  std::string message = messageName_;
  if (GameObject* r = receiver.get(); r && !message.empty()) r->SendMessage(message);
}

void Button::Update() {
  double now = Time::RealtimeExact();
  switch (state_) {
    case State::Idle:
      LookForPress(now);
      break;
    // Clicks are told from here, so the way from the frame's touches to the receiver is one call.
    case State::Held:
      if (FollowPress(now)) Click();
      break;
    case State::Releasing:
    case State::Cancelling:
      if (AnimateBack(now)) Click();
      break;
    case State::Waiting:
      if (now + kTimeSlack >= stateStart_ + pressedWaitTime_) {
        // The same frame's touches are examined at once, so a touch that begins just as the wait
        // runs out still counts.
        state_ = State::Idle;
        LookForPress(now);
      }
      break;
  }
}

void Button::LookForPress(double now) {
  for (const Touch& touch : Input::touches()) {
    if (touch.phase != TouchPhase::Began || !HitTest(touch.position)) continue;
    state_ = State::Held;
    fingerId_ = touch.fingerId;
    stateStart_ = now;
    // Each later scale is computed from this base, so factors do not compound from frame to frame.
    baseScale_ = transform().localScale();
    factor_ = 1.0f;
    ShowSprite(downId_);
    return;
  }
}

bool Button::FollowPress(double now) {
  const Touch* touch = nullptr;
  for (const Touch& t : Input::touches()) {
    if (t.fingerId == fingerId_) touch = &t;
  }
  // A finger no longer listed, a cancelled touch and a touch outside the area all count as not
  // over, and the press is then cancelled.
  bool over = touch && touch->phase != TouchPhase::Canceled && HitTest(touch->position);
  if (!over || touch->phase == TouchPhase::Ended) {
    state_ = over ? State::Releasing : State::Cancelling;
    stateStart_ = now;
    // The way back starts from the scale reached so far, so a quick tap does not jump to full size
    // first.
    fromFactor_ = factor_;
    ShowSprite(upId_);
    // Running the first step now lets a zero scaleTime_ complete the click in the frame of the
    // release.
    return AnimateBack(now);
  }
  // With the defaults, one 1/60 s frame gives t of about 0.33 and a factor of about 1.033.
  float t = scaleTime_ > 0 ? static_cast<float>((now - stateStart_ + kTimeSlack) / scaleTime_) : 1.0f;
  SetScaleFactor(1.0f + (pressedScale_ - 1.0f) * std::clamp(t, 0.0f, 1.0f));
  return false;
}

bool Button::AnimateBack(double now) {
  double elapsed = now - stateStart_ + kTimeSlack;
  float t = scaleTime_ > 0 ? static_cast<float>(elapsed / scaleTime_) : 1.0f;
  SetScaleFactor(fromFactor_ + (1.0f - fromFactor_) * std::clamp(t, 0.0f, 1.0f));
  if (t < 1.0f) return false;
  bool clicked = state_ == State::Releasing;
  // The state is settled before true is returned, so the receiver finds the button already waiting
  // and nothing needs writing after the click.
  state_ = clicked ? State::Waiting : State::Idle;
  stateStart_ = now;
  fingerId_ = -1;
  if (clicked) ShowSprite(pressedId_);
  return clicked;
}

void Button::SetScaleFactor(float factor) {
  factor_ = factor;
  transform().SetLocalScale({baseScale_.x * factor, baseScale_.y * factor, baseScale_.z * factor});
}

void Button::OnDisable() {
  // A press cut short must give back its scale. In Idle and Waiting the scale is left alone, since
  // baseScale_ may be out of date by then.
  if (state_ == State::Held || state_ == State::Releasing || state_ == State::Cancelling) SetScaleFactor(1.0f);
  state_ = State::Idle;
  fingerId_ = -1;
}

}  // namespace engine
