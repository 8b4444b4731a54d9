#pragma once
#include <optional>
#include <string_view>

namespace engine {

// Every named ease, numbered as the game's own tween vocabulary numbers them.
enum class EaseType {
  easeInQuad = 0,
  easeOutQuad,
  easeInOutQuad,
  easeInCubic,
  easeOutCubic,
  easeInOutCubic,
  easeInQuart,
  easeOutQuart,
  easeInOutQuart,
  easeInQuint,
  easeOutQuint,
  easeInOutQuint,
  easeInSine,
  easeOutSine,
  easeInOutSine,
  easeInExpo,
  easeOutExpo,
  easeInOutExpo,
  easeInCirc,
  easeOutCirc,
  easeInOutCirc,
  linear,
  spring,
  easeInBounce,
  easeOutBounce,
  easeInOutBounce,
  easeInBack,
  easeOutBack,
  easeInOutBack,
  easeInElastic,
  easeOutElastic,
  easeInOutElastic,
  punch,
  easeOutBackPowerful,
  easeInBackPowerful,
  easeOutBackFeeble,
  easeInBackFeeble,
};
inline constexpr int kEaseTypeCount = 37;

// The one set of easing equations of the project (Penner's equations with duration 1).
// Each takes start, end and the progress `value` from 0 to 1.
//
// The equations are evaluated as written, with no special cases beyond the elastic ones:
// easeInExpo(0, 1, 0) is 1/1024 and easeOutExpo(0, 1, 1) is 1 - 1/1024. A tween never relies
// on that: it writes its exact end value when its time is up.
//
// The default ease of a tween that names none is easeOutExpo, the classic tweening default:
// quick to leave, gentle to land.
class Easing {
 public:
  static constexpr EaseType kDefault = EaseType::easeOutExpo;
  static constexpr float kBackOvershoot = 1.70158f;
  static constexpr float kBackOvershootPowerful = 5.00158f;
  static constexpr float kBackOvershootFeeble = 1.00158f;

  static float Evaluate(EaseType type, float start, float end, float value);
  // Where a tween of this ease rests when its time is up: `end`, except a punch, which
  // kicks away and comes back to `start`.
  static float RestValue(EaseType type, float start, float end);

  // Angles in degrees, the short way round.
  static float Clerp(float start, float end, float value);
  // 0 at 0 and 1, a decaying swing of `amplitude` in between.
  static float Punch(float amplitude, float value);
  static float BackIn(float start, float end, float value, float overshoot);
  static float BackOut(float start, float end, float value, float overshoot);

  static std::string_view Name(EaseType type);
  // Exact names, any letter case; both spellings of the powerful back eases are accepted.
  static std::optional<EaseType> FromName(std::string_view name);
};

}  // namespace engine
