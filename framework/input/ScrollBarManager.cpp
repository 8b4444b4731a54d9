/*
 * Turns touches into a knob position and the knob position into a scroll value, and back. Update
 * tracks whether the knob is held, and PlaceKnobAtFinger keeps it between the two markers. The bar
 * length is cached, so UpdateBarLength has to run again after a marker moves.
 */
#include "framework/input/ScrollBarManager.h"

#include <algorithm>

#include "framework/geometry/CalcManager.h"
#include "framework/input/TouchManager.h"

namespace {
// std::clamp needs its lower bound first, so the bounds are sorted and the markers may lie either
// way round.
float Limit(float v, float a, float b) { return std::clamp(v, std::min(a, b), std::max(a, b)); }
}  // namespace

void ScrollBarManager::Start() { UpdateBarLength(); }

void ScrollBarManager::UpdateBarLength() {
  if (!scrollStartAnchor || !scrollEndAnchor) return;
  barLength = CalcManager::Length(scrollStartAnchor->transform().position(), scrollEndAnchor->transform().position());
}

void ScrollBarManager::Update() {
  engine::Ref<TouchManager> touch = TouchManager::Instance();
  if (!touch) return;
  if (touch->CheckTouchDown()) {
    if (knob && touch->CheckHitObject(knob.get())) {
      isKnobTouch = true;
    } else if (background && touch->CheckHitObject(background.get())) {
      isKnobTouch = true;
      PlaceKnobAtFinger();
    }
  }
  if (touch->CheckTouchUp()) {
    isKnobTouch = false;
    isKnobSlide = false;
  } else if (isKnobTouch) {
    // The slide flag follows this frame's movement; a finger at rest keeps the hold but not the
    // slide.
    isKnobSlide = touch->CheckTouchMove();
    if (isKnobSlide) PlaceKnobAtFinger();
  }
}

void ScrollBarManager::PlaceKnobAtFinger() {
  if (!knob || !scrollStartAnchor || !scrollEndAnchor) return;
  engine::Vector3 finger = TouchManager::Instance()->GetTouchPos();
  engine::Vector3 start = scrollStartAnchor->transform().position();
  engine::Vector3 end = scrollEndAnchor->transform().position();
  engine::Vector3 p = knob->transform().position();
  p.x = Limit(finger.x, start.x, end.x);
  p.y = Limit(finger.y, end.y, start.y);
  knob->transform().SetPosition(p);
}

float ScrollBarManager::GetScrollValue() const {
  if (!knob || !scrollStartAnchor) return 0.0f;
  // Keeps the division valid when the markers coincide or the length was not measured yet.
  float length = barLength == 0.0f ? 1.0f : barLength;
  return CalcManager::Length(scrollStartAnchor->transform().position(), knob->transform().position()) / length;
}

void ScrollBarManager::SetKnobValue(float value) {
  if (!knob || !scrollStartAnchor || !scrollEndAnchor) return;
  engine::Vector3 start = scrollStartAnchor->transform().position();
  engine::Vector3 end = scrollEndAnchor->transform().position();
  // Values outside 0 to 1 are clamped, so an overrun list leaves the knob on a marker.
  knob->transform().SetPosition(start + (end - start) * std::clamp(value, 0.0f, 1.0f));
}
