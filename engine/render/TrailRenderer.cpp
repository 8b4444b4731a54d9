/*
 * Records where the object has been and draws a camera-facing ribbon through those points.
 * LateUpdate ages the points and adds new ones; Draw works on a copy, so drawing never changes the
 * trail.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"

namespace engine {

void TrailRenderer::OnEnable() {
  DrawableComponent::OnEnable();
  points_.clear();  // a trail does not bridge the time it was switched off
}

// Points are added in time order, so the oldest is in front and the loop can stop at the first one
// young enough.
void TrailRenderer::DropOld(double now) {
  while (!points_.empty() && now - points_.front().time > time_) points_.pop_front();
}

void TrailRenderer::LateUpdate() {
  double now = Time::GameTimeExact();
  DropOld(now);
  if (!emitting_) return;
  Vector3 here = transform().position();
  if (points_.empty() || Vector3::Distance(points_.back().position, here) >= minVertexDistance_) {
    points_.push_back({here, now});
  }
}

void TrailRenderer::Draw(Canvas& canvas) {
  if (points_.empty() || time_ <= 0.0f) return;
  const Camera* camera = canvas.camera();
  double now = Time::GameTimeExact();
  // The ribbon runs from the oldest point to where the object is now.
  std::vector<Point> line(points_.begin(), points_.end());
  if (emitting_) line.push_back({transform().position(), now});
  auto fraction = [&](const Point& p) { return static_cast<float>((now - p.time) / time_); };
  // Offset from the centre line to one edge, at right angles to both the path and the view. The
  // direction comes from the neighbouring points, clamped at the ends. With widths 1 to 0 and time
  // 5, a point aged 2.5 gets 0.25 on each side.
  auto side = [&](std::size_t i) {
    Vector3 along = line[std::min(i + 1, line.size() - 1)].position - line[i > 0 ? i - 1 : 0].position;
    Vector3 toViewer = camera ? (camera->orthographic() ? -camera->transform().forward()
                                                        : camera->transform().position() - line[i].position)
                              : Vector3::back();
    float t = fraction(line[i]);
    return Vector3::Cross(along, toViewer).Normalized() * (Mathf::Lerp(startWidth_, endWidth_, t) * 0.5f);
  };
  for (std::size_t i = 0; i + 1 < line.size(); ++i) {
    Vector3 a = line[i].position, b = line[i + 1].position;
    if (a == b) continue;
    Vector3 sa = side(i), sb = side(i + 1);
    float mid = (fraction(line[i]) + fraction(line[i + 1])) * 0.5f;
    canvas.FillQuad({a + sa, b + sb, b - sb, a - sa}, Color::Lerp(startColor_, endColor_, mid));
  }
}

}  // namespace engine
