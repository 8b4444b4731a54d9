#pragma once
#include <cstdint>
#include <deque>
#include <random>

namespace engine {

// The one shared random source. Seedable; tests can also queue exact draws, which are
// returned before the generator is asked again.
class Random {
 public:
  static void Seed(uint64_t seed);
  // Integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
  static int Range(int minInclusive, int maxExclusive);
  // Integer in [minInclusive, maxInclusive] over spans past int's (milliseconds of years);
  // queued integers come first. minInclusive when the range is empty.
  static int64_t RangeInclusive(int64_t minInclusive, int64_t maxInclusive);
  // Real in [minInclusive, maxInclusive].
  static float Range(float minInclusive, float maxInclusive);
  // Real in [0, 1].
  static float Value();

  // The generator and the queued draws, so that draws made aside (data generated while the
  // game runs) leave the game's seeded sequence where it was.
  struct State {
    std::mt19937_64 generator;
    std::deque<int> ints;
    std::deque<float> floats;
  };
  static State Save();
  static void Restore(State state);

  static void QueueInt(int value);
  static void QueueFloat(float value);
  static void ClearQueued();

 private:
  static std::mt19937_64& Generator();
  static std::deque<int>& IntQueue();
  static std::deque<float>& FloatQueue();
};

}  // namespace engine
