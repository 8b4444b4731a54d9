#pragma once
#include <deque>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/DrawableComponent.h"

namespace engine {

// A ribbon behind a moving object: the positions it passed through in the last `time` seconds
// of game time, drawn facing the camera, `startWidth` and `startColor` at the object fading to
// `endWidth` and `endColor` at the tail. While not emitting it adds no points; old ones still
// age away.
class TrailRenderer : public DrawableComponent {
 public:
  float time() const { return time_; }
  void SetTime(float seconds) { time_ = seconds > 0.0f ? seconds : 0.0f; }
  float startWidth() const { return startWidth_; }
  void SetStartWidth(float w) { startWidth_ = w; }
  float endWidth() const { return endWidth_; }
  void SetEndWidth(float w) { endWidth_ = w; }
  Color startColor() const { return startColor_; }
  void SetStartColor(Color c) { startColor_ = c; }
  Color endColor() const { return endColor_; }
  void SetEndColor(Color c) { endColor_ = c; }
  float minVertexDistance() const { return minVertexDistance_; }
  void SetMinVertexDistance(float d) { minVertexDistance_ = d; }
  bool emitting() const { return emitting_; }
  void SetEmitting(bool on) { emitting_ = on; }

  void Clear() { points_.clear(); }
  int positionCount() const { return static_cast<int>(points_.size()); }

  void OnEnable() override;
  void LateUpdate() override;
  void Draw(Canvas& canvas) override;

 private:
  struct Point {
    Vector3 position;
    double time;
  };
  void DropOld(double now);

  std::deque<Point> points_;
  float time_ = 5.0f;
  float startWidth_ = 1.0f;
  float endWidth_ = 0.0f;
  Color startColor_ = Color::white();
  Color endColor_ = Color::white();
  float minVertexDistance_ = 0.1f;
  bool emitting_ = true;
};

}  // namespace engine
