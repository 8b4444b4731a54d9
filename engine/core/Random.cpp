/*
 * Serves draws from a queue first and from one shared generator when that queue is empty. Integers
 * and floats have separate queues, and queued values are returned as they are, without a check
 * against the requested range and without advancing the generator. Seeding also empties the
 * queues.
 */
#include "engine/core/Random.h"

#include <algorithm>
#include <utility>

namespace engine {

std::mt19937_64& Random::Generator() {
  // The fixed seed makes a run that never calls Seed draw the same sequence each time.
  static std::mt19937_64 generator(0x51A7u);
  return generator;
}

std::deque<int>& Random::IntQueue() {
  static std::deque<int> queue;
  return queue;
}

std::deque<float>& Random::FloatQueue() {
  static std::deque<float> queue;
  return queue;
}

void Random::Seed(uint64_t seed) {
  Generator().seed(seed);
  ClearQueued();
}

Random::State Random::Save() { return {Generator(), IntQueue(), FloatQueue()}; }

void Random::Restore(State state) {
  Generator() = state.generator;
  IntQueue() = std::move(state.ints);
  FloatQueue() = std::move(state.floats);
}

int Random::Range(int minInclusive, int maxExclusive) {
  // Looked at before the range, so even a call with an empty range uses up a queued value.
  if (!IntQueue().empty()) {
    int v = IntQueue().front();
    IntQueue().pop_front();
    return v;
  }
  if (maxExclusive <= minInclusive) return minInclusive;
  // The distribution includes both ends, so Range(0, 3) draws from 0 to 2.
  std::uniform_int_distribution<int64_t> d(minInclusive, static_cast<int64_t>(maxExclusive) - 1);
  return static_cast<int>(d(Generator()));
}

int64_t Random::RangeInclusive(int64_t minInclusive, int64_t maxInclusive) {
  if (!IntQueue().empty()) {
    int v = IntQueue().front();
    IntQueue().pop_front();
    return v;
  }
  if (maxInclusive <= minInclusive) return minInclusive;
  return std::uniform_int_distribution<int64_t>(minInclusive, maxInclusive)(Generator());
}

float Random::Range(float minInclusive, float maxInclusive) {
  if (!FloatQueue().empty()) {
    float v = FloatQueue().front();
    FloatQueue().pop_front();
    return v;
  }
  if (maxInclusive < minInclusive) std::swap(minInclusive, maxInclusive);
  // 24 bits of the draw over an inclusive grid, so both ends can come out.
  constexpr uint32_t steps = (1u << 24);
  // For example k = 8388608 gives t = 0.5, so Range(2, 4) returns 3. Every k up to 2^24 is exact
  // as a float.
  uint32_t k = static_cast<uint32_t>(Generator()() % (steps + 1));
  float t = static_cast<float>(k) / static_cast<float>(steps);
  return minInclusive + (maxInclusive - minInclusive) * t;
}

float Random::Value() { return Range(0.0f, 1.0f); }

void Random::QueueInt(int value) { IntQueue().push_back(value); }
void Random::QueueFloat(float value) { FloatQueue().push_back(value); }

void Random::ClearQueued() {
  IntQueue().clear();
  FloatQueue().clear();
}

}  // namespace engine
