#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class GameObject;

// A vertical scroll bar: `value` 0 at the top of the content, 1 at its end; `size` the share of
// the content the viewport shows (0..1). The handle object moves along a track of
// `trackLength` local units centred on the bar and is scaled in y to `size`.
class ScrollBar : public Component {
 public:
  Ref<GameObject> handle;
  float trackLength = 400.0f;

  float value() const { return value_; }
  void SetValue(float value);
  float size() const { return size_; }
  void SetSize(float size);

 private:
  void PlaceHandle();

  float value_ = 0.0f;
  float size_ = 1.0f;
};

}  // namespace engine
