/*
 * String constants that give each template's load name a single spelling, so callers share one
 * compile-time value. Several carry an "Effect/" prefix as part of the name, which must be passed
 * whole.
 */
#pragma once
#include <string_view>

// Names of stored templates loaded by name.
class ResourceName {
 public:
  static constexpr std::string_view AUDIO_MANAGER = "AudioManager";
  static constexpr std::string_view EFFECT_WAVE = "Effect/WaveEffect";
  static constexpr std::string_view EFFECT_SUPER_CHARA = "Effect/SuperCharaEffect";
  static constexpr std::string_view EFFECT_SUPER_SHOOT = "Effect/SuperShootEffect";
  static constexpr std::string_view EFFECT_SUPERGAUGE_MAX = "Effect/GaugeMaxEffect";
  static constexpr std::string_view CHARA_UNIFORM = "CharaUniform";
  static constexpr std::string_view CHARA_UNIFORM_NO_OUT_LINE = "CharaUniformNoOutLine";
};
