#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Easing.h"

namespace engine {

// What a tween animates.
enum class TweenKind { Position, Scale, Rotation, Color, Value };

// How its target is given: an end value, a start value it returns from, an amount added
// or multiplied at its start, or a shake of that amount that settles back.
enum class TweenMode { To, From, Add, Multiply, Shake };

enum class LoopType { None, Loop, PingPong };

// Which channels of a vector a tween writes; the others are left to whoever else moves them.
enum class Axes : uint8_t { X = 1, Y = 2, Z = 4, XY = 3, XZ = 5, YZ = 6, All = 7 };

using TweenChannels = std::array<float, 4>;

// One running animation, owned by the tween system. Settings are written by the builder
// before the first frame; the tween reads its start values when its delay is over.
class ActiveTween {
 public:
  uint64_t id = 0;
  // The animated object; the tween pauses while it is inactive and ends silently once it is
  // destroyed. Value tweens may run without one.
  Ref<GameObject> object;
  bool bound = false;
  TweenKind kind = TweenKind::Value;
  TweenMode mode = TweenMode::To;
  uint8_t mask = 0;
  // End value (To), start value (From), or amount (Add, Multiply, Shake).
  TweenChannels value{};
  std::optional<TweenChannels> explicitFrom;
  // Colour and value tweens read and write through these.
  std::function<TweenChannels()> get;
  std::function<void(const TweenChannels&)> set;

  bool local = false;
  float time = 1.0f;
  float speed = 0.0f;  // units per second; used instead of `time` when above 0
  float delay = 0.0f;
  EaseType ease = Easing::kDefault;
  LoopType loop = LoopType::None;
  bool ignoreTimeScale = false;
  std::function<void()> onStart;
  std::function<void()> onUpdate;
  // With a loop, called at the end of every run (every leg of a ping-pong).
  std::function<void()> onComplete;

  bool stopped = false;

  // Advances by `seconds`; true when the tween has ended or was stopped meanwhile.
  bool Advance(double seconds);
  bool begun() const { return begun_; }

 private:
  void Prepare();
  void Begin();
  void Apply(double progress);
  void ApplyRest();
  TweenChannels Read() const;
  void Write(const TweenChannels& values);
  float ShakeOffset(float amount, double progress);
  bool Call(const std::function<void()>& callback);

  bool prepared_ = false;
  bool begun_ = false;
  bool backward_ = false;
  double waited_ = 0.0;
  double elapsed_ = 0.0;
  double duration_ = 0.0;
  TweenChannels home_{};
  TweenChannels from_{};
  TweenChannels to_{};
  uint32_t shakeState_ = 0;
};

}  // namespace engine
