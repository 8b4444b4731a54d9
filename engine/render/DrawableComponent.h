#pragma once
#include "engine/core/Component.h"
#include "engine/render/Drawable.h"

namespace engine {

// A component that draws through the canvas: registered with the render system while live.
// Subclasses that override OnEnable or OnDisable call these versions too.
class DrawableComponent : public Component, public Drawable {
 public:
  DrawableComponent() = default;
  DrawableComponent(const DrawableComponent& other) = default;
  ~DrawableComponent() override;

  GameObject& drawableObject() const override { return gameObject(); }
  int sortingOrder() const override { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  int sortingOrder_ = 0;
};

}  // namespace engine
