/*
 * Moves a content object by touch and by its own momentum. Update notes the current offset, lets a
 * finger drag the content and, when no drag is under way, coasts it or springs it back. Movement
 * goes through SetScrollOffset, which writes the content's position and then the scroll bar; the
 * offset is read back from that position and not stored. The speed measured during a drag is what
 * coasting starts from.
 */
#include "engine/sprite/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/sprite/PointerMapping.h"
#include "engine/sprite/ScrollBar.h"

namespace engine {

namespace {
// Below this speed (units per second) a coasting content stops.
constexpr float kRestSpeed = 1.0f;

// The resistance of a stretch past an end: the further, the less the content follows.
float RubberDelta(float overStretch, float viewSize) {
  // A view height of zero would divide by zero. In a view of 400, a pull of 400 past the end shows
  // as about 142, and no pull shows as more than the view's height.
  if (viewSize <= 0.0f) return 0.0f;
  return (1.0f - 1.0f / (std::abs(overStretch) * 0.55f / viewSize + 1.0f)) * viewSize *
         (overStretch < 0.0f ? -1.0f : 1.0f);
}
}  // namespace

void ScrollView::SetContentHeight(float height) {
  contentHeight_ = std::max(0.0f, height);
  UpdateScrollbar();
}

float ScrollView::MaxOffset() const { return std::max(0.0f, contentHeight_ - viewport.height); }

float ScrollView::scrollOffset() const { return content ? content->transform().localPosition().y - contentTop : 0.0f; }

void ScrollView::SetScrollOffset(float offset) {
  if (!content) return;
  // Only the clamped mode limits the offset here; the others may stand past an end.
  if (movementType == MovementType::Clamped) offset = std::clamp(offset, 0.0f, MaxOffset());
  Vector3 at = content->transform().localPosition();
  at.y = contentTop + offset;
  content->transform().SetLocalPosition(at);
  UpdateScrollbar();
}

// With 300 units hidden, -20 gives -20, 350 gives 50, and an offset from 0 to 300 gives 0.
float ScrollView::Overshoot(float offset) const {
  if (offset < 0.0f) return offset;
  if (offset > MaxOffset()) return offset - MaxOffset();
  return 0.0f;
}

void ScrollView::StopMovement() {
  velocity_ = 0.0f;
  fingerId_ = -1;
}

bool ScrollView::InViewport(Vector2 screen) const {
  Vector3 local = transform().InverseTransformPoint(PointerMapping::ScreenToWorld(screen, gameObject()));
  return local.x >= viewport.xMin() && local.x <= viewport.xMax() && local.y >= viewport.yMin() &&
         local.y <= viewport.yMax();
}

float ScrollView::LocalY(Vector2 screen) const {
  return transform().InverseTransformPoint(PointerMapping::ScreenToWorld(screen, gameObject())).y;
}

void ScrollView::Update() {
  if (!content) return;
  const float dt = Time::UnscaledDeltaTime();
  // Must be read before the touches move the content: the drag speed is the change from this value
  // over dt.
  previousOffset_ = scrollOffset();
  FollowTouches(dt);
  // A lifted finger has been cleared by now, so coasting starts in the same update.
  if (!dragging()) Coast(dt);
}

void ScrollView::FollowTouches(float dt) {
  for (const Touch& touch : Input::touches()) {
    // The first finger to press inside the viewport owns the drag; others are ignored until it
    // lifts.
    if (fingerId_ < 0 && touch.phase == TouchPhase::Began && InViewport(touch.position)) {
      fingerId_ = touch.fingerId;
      velocity_ = 0.0f;
      dragStartY_ = LocalY(touch.position);
      dragStartOffset_ = scrollOffset();
      continue;
    }
    if (touch.fingerId != fingerId_) continue;
    if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
      fingerId_ = -1;
      return;
    }
    // Measured from where the press began, not from the last frame, so rounding does not add up
    // over a long drag.
    float offset = dragStartOffset_ + LocalY(touch.position) - dragStartY_;
    if (movementType == MovementType::Elastic) {
      const float over = Overshoot(offset);
      // Swaps the raw stretch for the damped one: 100 past the end of a 400 view becomes about 48.
      offset -= over - RubberDelta(over, viewport.height);
    }
    SetScrollOffset(offset);
    if (dt > 0.0f) velocity_ = (scrollOffset() - previousOffset_) / dt;
  }
}

void ScrollView::Coast(float dt) {
  float offset = scrollOffset();
  const float over = movementType == MovementType::Elastic ? Overshoot(offset) : 0.0f;
  if (over != 0.0f) {
    // Spring back to the nearer end; the release speed is spent on the stretch.
    velocity_ = 0.0f;
    // With dt 0.02 and elasticity 0.1 a fifth of the remaining stretch goes in this update, so the
    // return slows near the end; the last half unit is taken at once so that it finishes.
    const float step = elasticity > 0.0f ? std::min(1.0f, dt / elasticity) : 1.0f;
    float back = over * step;
    if (std::abs(over - back) < 0.5f) back = over;
    SetScrollOffset(offset - back);
    return;
  }
  if (!inertia || velocity_ == 0.0f) {
    velocity_ = 0.0f;
    return;
  }
  // Raising the rate to dt makes the decay independent of frame rate: at 0.135, 13.5% of the speed
  // is left after one second.
  velocity_ *= std::pow(decelerationRate, dt);
  if (std::abs(velocity_) < kRestSpeed) velocity_ = 0.0f;
  offset += velocity_ * dt;
  if (movementType == MovementType::Clamped && (offset < 0.0f || offset > MaxOffset())) velocity_ = 0.0f;
  SetScrollOffset(offset);
}

void ScrollView::UpdateScrollbar() {
  if (!verticalScrollbar) return;
  const float hidden = MaxOffset();
  verticalScrollbar->SetSize(contentHeight_ > 0.0f ? std::min(1.0f, viewport.height / contentHeight_) : 1.0f);
  // SetValue clamps, so the handle rests at its end while the content is stretched past it.
  verticalScrollbar->SetValue(hidden > 0.0f ? scrollOffset() / hidden : 0.0f);
}

}  // namespace engine
