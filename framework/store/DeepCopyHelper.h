#pragma once

// Independent copies of data records. The records the game copies (lists of numbers, a team's
// player records) are plain values, so a copy shares nothing with its original.
class DeepCopyHelper {
 public:
  template <class T>
  static T DeepCopy(const T& target) {
    return T(target);
  }
};
