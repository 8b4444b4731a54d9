/*
 * Sorts the keys once, then finds the value between two neighbouring keys by linear interpolation.
 */
#include "services/ads/GaugeCurve.h"

#include <algorithm>

GaugeCurve::GaugeCurve(std::vector<Key> keys) : keys_(std::move(keys)) {
  std::stable_sort(keys_.begin(), keys_.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

float GaugeCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0.0f;
  if (time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  // First key later than time; the early returns guarantee a key on both sides. Keys (0.2, 0.45)
  // and (0.6, 0.6) give 0.525 at 0.4.
  auto next = std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Key& k) { return t < k.time; });
  const Key& b = *next;
  const Key& a = *(next - 1);
  float span = b.time - a.time;
  if (span <= 0.0f) return b.value;
  return a.value + (b.value - a.value) * (time - a.time) / span;
}
