#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

// Small generated effects that stand in for recorded sounds. Deterministic: the same kind
// always gives the same samples.
class AudioSynth {
 public:
  enum class Kind { Click, Whistle, Bounce };
  // Bump whenever an effect changes its sound: every kept copy then misses and is made afresh.
  static constexpr uint32_t kVersion = 1;

  static AudioClip Generate(Kind kind, std::string name);
  // Interleaved samples in the clip format.
  static std::vector<int16_t> Samples(Kind kind);
  // "click", "whistle", "bounce".
  static std::optional<Kind> KindFromName(std::string_view name);
  static std::string_view NameOf(Kind kind);
  // Everything the samples depend on, the version first: what a kept copy must have been made for.
  static std::string KeepKey(Kind kind);
};

}  // namespace engine
