#pragma once
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/DrawableComponent.h"

// A flat full-screen panel of one colour: the loading fade's cover, the splash cover and the
// plain loading panel. Shown while its object is active; only the colour's alpha is animated.
class FadeImage : public engine::DrawableComponent {
 public:
  FadeImage() = default;
  FadeImage(engine::Color color, engine::Vector2 size) : color_(color), size_(size) {}

  engine::Color GetColor() const { return color_; }
  void SetColor(engine::Color color) { color_ = color; }
  float GetAlpha() const { return color_.a; }
  void SetAlpha(float alpha) { color_.a = alpha; }
  engine::Vector2 GetSize() const { return size_; }
  // Visible when its object is active; the drawn alpha is clamped to [0, 1].
  bool IsShown() const;

  void Draw(engine::Canvas& canvas) override;

 private:
  engine::Color color_ = engine::Color::black();
  engine::Vector2 size_{750.0f, 1334.0f};
};
