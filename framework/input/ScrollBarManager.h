#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// A list's scroll bar: a knob between two end markers that shows the scroll position and can be
// dragged. A touch on the knob holds it; a touch on the background holds it and makes it jump to
// the finger. The bar runs left to right and top to bottom. The knob and the background carry
// colliders for the hit tests.
class ScrollBarManager : public engine::Component {
 public:
  engine::Ref<engine::GameObject> scrollStartAnchor;
  engine::Ref<engine::GameObject> scrollEndAnchor;
  engine::Ref<engine::GameObject> knob;
  engine::Ref<engine::GameObject> background;

  void Start() override;
  void Update() override;

  // Distance from the start end to the knob over the bar length (a zero length counts as 1).
  float GetScrollValue() const;
  void SetKnobValue(float value);
  bool GetIsKnobTouch() const { return isKnobTouch; }
  bool GetIsKnobSlide() const { return isKnobSlide; }
  void UpdateBarLength();
  float GetBarLength() const { return barLength; }

 private:
  void PlaceKnobAtFinger();

  bool isKnobTouch = false;
  bool isKnobSlide = false;
  float barLength = 0.0f;
};
