#pragma once
#include <optional>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace engine {

// Small generated effects that stand in for recorded sounds. Deterministic: the same kind
// always gives the same samples.
class AudioSynth {
 public:
  enum class Kind { Click, Whistle, Bounce };

  static AudioClip Generate(Kind kind, std::string name);
  // "click", "whistle", "bounce".
  static std::optional<Kind> KindFromName(std::string_view name);
};

}  // namespace engine
