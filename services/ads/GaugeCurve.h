#pragma once
#include <vector>

// A fill curve over normalised time: keys of (time, value), straight between keys and flat
// beyond the ends. A loading gauge picks one per load, so it fills unevenly, like a real load.
class GaugeCurve {
 public:
  struct Key {
    float time;
    float value;
  };

  GaugeCurve() = default;
  // Keys are sorted by time; an empty curve reads 0 everywhere.
  explicit GaugeCurve(std::vector<Key> keys);

  float Evaluate(float time) const;
  bool empty() const { return keys_.empty(); }

 private:
  std::vector<Key> keys_;
};
