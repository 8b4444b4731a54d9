#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"

namespace engine {

class GameObject;
class ScrollBar;

// A vertical screen-space scroll view. The content object moves along local y between
// `contentTop` (its first row at the top of the viewport) and contentTop + the part of the
// content that does not fit; a drag that starts inside `viewport` (local units of this object)
// moves it with the finger, and on release it goes on with the release speed, which decays by
// `decelerationRate` per second. Movement types: unrestricted, elastic (pulled past an end it
// resists and springs back over about `elasticity` seconds) and clamped. Runs on real time.
class ScrollView : public Component {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  Ref<GameObject> content;
  Rect viewport{-300, -200, 600, 400};
  float contentTop = 0.0f;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;
  bool inertia = true;
  float decelerationRate = 0.135f;
  Ref<ScrollBar> verticalScrollbar;

  float contentHeight() const { return contentHeight_; }
  void SetContentHeight(float height);
  // Content y past contentTop: 0 at the top, up to the hidden part of the content.
  float scrollOffset() const;
  void SetScrollOffset(float offset);
  float velocity() const { return velocity_; }
  bool dragging() const { return fingerId_ >= 0; }
  // Ends a drag and any motion at once, where the content stands.
  void StopMovement();

  void Update() override;
  void OnDisable() override { StopMovement(); }

 private:
  float MaxOffset() const;
  // How far the offset lies past the nearer end (negative above the top).
  float Overshoot(float offset) const;
  void FollowTouches(float dt);
  void Coast(float dt);
  void UpdateScrollbar();
  bool InViewport(Vector2 screen) const;
  float LocalY(Vector2 screen) const;

  float contentHeight_ = 0.0f;
  float velocity_ = 0.0f;
  int fingerId_ = -1;
  float dragStartY_ = 0.0f;
  float dragStartOffset_ = 0.0f;
  float previousOffset_ = 0.0f;
};

}  // namespace engine
