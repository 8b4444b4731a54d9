/*
 * Named RGBA constants, read straight from the class. Each channel is a float from 0 to 1, and
 * every entry has alpha 1, so a caller that needs transparency must change a copy.
 */
#pragma once
#include "engine/math/Color.h"

// The shared colours of the game's tables and screens.
class ColorPalet {
 public:
  static constexpr engine::Color purple{0.7f, 0.0f, 1.0f, 1.0f};
  static constexpr engine::Color red{1.0f, 0.0f, 0.0f, 1.0f};
  static constexpr engine::Color blue{0.0f, 0.0f, 1.0f, 1.0f};
  static constexpr engine::Color white{1.0f, 1.0f, 1.0f, 1.0f};
  static constexpr engine::Color green{0.0f, 1.0f, 0.0f, 1.0f};
  static constexpr engine::Color lightgreen{0.6f, 1.0f, 0.0f, 1.0f};
  // Green and blue are byte values divided by 255: 235 / 255 gives 0.92156863 and 4 / 255 gives
  // 0.015686275.
  static constexpr engine::Color yellow{1.0f, 0.92156863f, 0.015686275f, 1.0f};
  static constexpr engine::Color gray{0.5f, 0.5f, 0.5f, 1.0f};
  static constexpr engine::Color cyan{0.0f, 1.0f, 1.0f, 1.0f};
  static constexpr engine::Color magenta{1.0f, 0.0f, 1.0f, 1.0f};
  static constexpr engine::Color orange{1.0f, 0.6f, 0.35f, 1.0f};
  static constexpr engine::Color lightblue{0.3f, 0.9f, 1.0f, 1.0f};
  static constexpr engine::Color black{0.0f, 0.0f, 0.0f, 1.0f};
  static constexpr engine::Color pink{1.0f, 0.55f, 1.0f, 1.0f};
  static constexpr engine::Color brown{0.67f, 0.21f, 0.0f, 1.0f};

  // No object can be made, so the class serves purely as a scope for the constants.
  ColorPalet() = delete;
};
