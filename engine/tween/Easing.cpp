/*
 * Maps a progress value to a point between a start and an end along a named curve. Evaluate passes
 * through EvaluateD, which picks the curve family and derives its in, out or in-out variant from
 * the number of the ease, so the order of EaseType, the offsets in that switch and the name table
 * must change together. The arithmetic is done in double and narrowed to float at the public
 * methods. Nothing is stored between calls.
 */
#include "engine/tween/Easing.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

namespace engine {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kElasticPeriod = 0.3;
// A quarter period puts the wave at -1 when t is 0, which makes the elastic curves meet their end
// or start there.
constexpr double kElasticShift = kElasticPeriod / 4.0;

// Indexed by the number of the ease, so an entry out of order would give both Name and FromName
// the wrong ease.
constexpr std::array<std::string_view, kEaseTypeCount> kNames = {
    "easeInQuad",     "easeOutQuad",      "easeInOutQuad",     "easeInCubic",
    "easeOutCubic",   "easeInOutCubic",   "easeInQuart",       "easeOutQuart",
    "easeInOutQuart", "easeInQuint",      "easeOutQuint",      "easeInOutQuint",
    "easeInSine",     "easeOutSine",      "easeInOutSine",     "easeInExpo",
    "easeOutExpo",    "easeInOutExpo",    "easeInCirc",        "easeOutCirc",
    "easeInOutCirc",  "linear",           "spring",            "easeInBounce",
    "easeOutBounce",  "easeInOutBounce",  "easeInBack",        "easeOutBack",
    "easeInOutBack",  "easeInElastic",    "easeOutElastic",    "easeInOutElastic",
    "punch",          "easeOutBackPowerful", "easeInBackPowerful", "easeOutBackFeeble",
    "easeInBackFeeble",
};

double Sq(double v) { return v * v; }

// Four parabolas, each shifted to its own lowest point. The factor 7.5625 is 2.75 squared, so the
// first arc reaches exactly 1 at v = 1 / 2.75, and the second starts there at 0.25 + 0.75 = 1,
// without a jump.
double BounceOut(double s, double e, double v) {
  const double d = e - s;
  if (v < 1.0 / 2.75) return d * (7.5625 * v * v) + s;
  if (v < 2.0 / 2.75) {
    v -= 1.5 / 2.75;
    return d * (7.5625 * v * v + 0.75) + s;
  }
  if (v < 2.5 / 2.75) {
    v -= 2.25 / 2.75;
    return d * (7.5625 * v * v + 0.9375) + s;
  }
  v -= 2.625 / 2.75;
  return d * (7.5625 * v * v + 0.984375) + s;
}

// BounceOut played backwards and measured from the far end.
double BounceIn(double s, double e, double v) {
  const double d = e - s;
  return d - BounceOut(0.0, d, 1.0 - v) + s;
}

// The last factor is negative while v is below k / (k + 1), so the curve first dips behind s; with
// k = 1.70158 that lasts until about v = 0.63.
double BackInD(double s, double e, double v, double k) { return s + (e - s) * v * v * ((k + 1.0) * v - k); }

double BackOutD(double s, double e, double v, double k) {
  v -= 1.0;
  return s + (e - s) * (v * v * ((k + 1.0) * v + k) + 1.0);
}

double ElasticWave(double t) { return std::sin((t - kElasticShift) * 2.0 * kPi / kElasticPeriod); }

double Quad(EaseType type, double s, double e, double v) {
  const double d = e - s;
  switch (type) {
    case EaseType::easeInQuad: return d * v * v + s;
    case EaseType::easeOutQuad: return -d * v * (v - 2.0) + s;
    default:
      v *= 2.0;
      if (v < 1.0) return d / 2.0 * v * v + s;
      // Both halves meet at the middle: v = 0.5 becomes 0 here and gives d / 2 + s.
      v -= 1.0;
      return -d / 2.0 * (v * (v - 2.0) - 1.0) + s;
  }
}

// Cubic (3), quartic (4) and quintic (5) share one shape, with the sign of the odd powers.
double Power(int n, int inOut, double s, double e, double v) {
  const double d = e - s;
  // An even power of v - 1 is positive where an odd one is negative, so the sign flips the curve
  // back: at v = 0 the out form gives 1 * (-1 + 1) = 0 for a cubic and -1 * (1 - 1) = 0 for a
  // quartic.
  const double sign = (n % 2 == 1) ? 1.0 : -1.0;
  if (inOut == 0) return d * std::pow(v, n) + s;
  if (inOut == 1) return sign * d * (std::pow(v - 1.0, n) + sign) + s;
  v *= 2.0;
  if (v < 1.0) return d / 2.0 * std::pow(v, n) + s;
  return sign * d / 2.0 * (std::pow(v - 2.0, n) + 2.0 * sign) + s;
}

double Sine(int inOut, double s, double e, double v) {
  const double d = e - s;
  if (inOut == 0) return -d * std::cos(v * kPi / 2.0) + d + s;
  if (inOut == 1) return d * std::sin(v * kPi / 2.0) + s;
  return -d / 2.0 * (std::cos(kPi * v) - 1.0) + s;
}

// The in-out form misses both ends by d / 2048, as its halves start and finish on a power of 2 to
// the -10.
double Expo(int inOut, double s, double e, double v) {
  const double d = e - s;
  if (inOut == 0) return s + d * std::pow(2.0, 10.0 * (v - 1.0));
  if (inOut == 1) return s + d * (1.0 - std::pow(2.0, -10.0 * v));
  const double t = 2.0 * v;
  if (t < 1.0) return s + d / 2.0 * std::pow(2.0, 10.0 * (t - 1.0));
  return s + d / 2.0 * (2.0 - std::pow(2.0, -10.0 * (t - 1.0)));
}

// Outside 0..1 the circle has no value; the root is taken of zero there rather than NaN.
double Root(double x) { return std::sqrt(std::max(0.0, x)); }

double Circ(int inOut, double s, double e, double v) {
  const double d = e - s;
  if (inOut == 0) return -d * (Root(1.0 - v * v) - 1.0) + s;
  if (inOut == 1) return d * Root(1.0 - Sq(v - 1.0)) + s;
  v *= 2.0;
  if (v < 1.0) return -d / 2.0 * (Root(1.0 - v * v) - 1.0) + s;
  // The second half is measured back from its end, so v runs from -1 to 0 and the root grows from
  // 0 to 1.
  v -= 2.0;
  return d / 2.0 * (Root(1.0 - v * v) + 1.0) + s;
}

double Bounce(int inOut, double s, double e, double v) {
  if (inOut == 0) return BounceIn(s, e, v);
  if (inOut == 1) return BounceOut(s, e, v);
  const double d = e - s;
  // Each half is a full bounce over the whole distance, scaled by 0.5; the second is then raised
  // by half the distance.
  if (v < 0.5) return BounceIn(0.0, d, 2.0 * v) * 0.5 + s;
  return BounceOut(0.0, d, 2.0 * v - 1.0) * 0.5 + d * 0.5 + s;
}

double BackInOut(double s, double e, double v) {
  // Each half covers only half the distance, so it needs a larger k for the same swing: about
  // 2.595 dips a fifth of a half, which is a tenth of the whole, as 1.70158 does in the
  // single-ended forms.
  const double k = static_cast<double>(Easing::kBackOvershoot) * 1.525;
  const double d = e - s;
  const double t = 2.0 * v;
  if (t < 1.0) return s + d / 2.0 * t * t * ((k + 1.0) * t - k);
  return s + d / 2.0 * (Sq(t - 2.0) * ((k + 1.0) * (t - 2.0) + k) + 2.0);
}

double Elastic(int inOut, double s, double e, double v) {
  // The formulas do not land on both ends by themselves: easeInElastic at 0 would be off by d /
  // 2048. The tests are exact, so only 0 and 1 themselves are caught.
  if (v == 0.0) return s;
  if (v == 1.0) return e;
  const double d = e - s;
  if (inOut == 0) return s - d * std::pow(2.0, 10.0 * (v - 1.0)) * ElasticWave(v - 1.0);
  if (inOut == 1) return e + d * std::pow(2.0, -10.0 * v) * ElasticWave(v);
  // t runs from -1 to 1, with the in half below 0. At t = 0 the wave is -1, so the out half begins
  // at e - d / 2, the middle.
  const double t = 2.0 * v - 1.0;
  if (2.0 * v < 1.0) return s - 0.5 * d * std::pow(2.0, 10.0 * t) * ElasticWave(t);
  return e + 0.5 * d * std::pow(2.0, -10.0 * t) * ElasticWave(t);
}

double Spring(double s, double e, double v) {
  // Above 1 the fractional power of 1 - v would be NaN, so progress is clamped first. At 1 the
  // sine term vanishes and f is exactly 1.
  v = std::clamp(v, 0.0, 1.0);
  const double f = (std::sin(v * kPi * (0.2 + 2.5 * v * v * v)) * std::pow(1.0 - v, 2.2) + v) * (1.0 + 1.2 * (1.0 - v));
  return s + (e - s) * f;
}

double PunchD(double amplitude, double v) {
  // The period does not divide 1 evenly, so without this a small remainder of the swing would be
  // left at 1.
  if (v == 0.0 || v == 1.0) return 0.0;
  return amplitude * std::pow(2.0, -10.0 * v) * std::sin(v * 2.0 * kPi / kElasticPeriod);
}

double EvaluateD(EaseType type, double s, double e, double v) {
  // Subtracting the number of a family's first ease gives 0 for in, 1 for out and 2 for in-out:
  // easeInOutQuart is 8, and 8 - 6 = 2.
  const int index = static_cast<int>(type);
  switch (type) {
    case EaseType::easeInQuad:
    case EaseType::easeOutQuad:
    case EaseType::easeInOutQuad: return Quad(type, s, e, v);
    case EaseType::easeInCubic:
    case EaseType::easeOutCubic:
    case EaseType::easeInOutCubic: return Power(3, index - 3, s, e, v);
    case EaseType::easeInQuart:
    case EaseType::easeOutQuart:
    case EaseType::easeInOutQuart: return Power(4, index - 6, s, e, v);
    case EaseType::easeInQuint:
    case EaseType::easeOutQuint:
    case EaseType::easeInOutQuint: return Power(5, index - 9, s, e, v);
    case EaseType::easeInSine:
    case EaseType::easeOutSine:
    case EaseType::easeInOutSine: return Sine(index - 12, s, e, v);
    case EaseType::easeInExpo:
    case EaseType::easeOutExpo:
    case EaseType::easeInOutExpo: return Expo(index - 15, s, e, v);
    case EaseType::easeInCirc:
    case EaseType::easeOutCirc:
    case EaseType::easeInOutCirc: return Circ(index - 18, s, e, v);
    case EaseType::linear: return s + (e - s) * std::clamp(v, 0.0, 1.0);
    case EaseType::spring: return Spring(s, e, v);
    case EaseType::easeInBounce:
    case EaseType::easeOutBounce:
    case EaseType::easeInOutBounce: return Bounce(index - 23, s, e, v);
    case EaseType::easeInBack: return BackInD(s, e, v, Easing::kBackOvershoot);
    case EaseType::easeOutBack: return BackOutD(s, e, v, Easing::kBackOvershoot);
    case EaseType::easeInOutBack: return BackInOut(s, e, v);
    case EaseType::easeInElastic:
    case EaseType::easeOutElastic:
    case EaseType::easeInOutElastic: return Elastic(index - 29, s, e, v);
    // Here the end is not a destination: e - s is the height of the swing around s.
    case EaseType::punch: return s + PunchD(e - s, v);
    case EaseType::easeOutBackPowerful: return BackOutD(s, e, v, Easing::kBackOvershootPowerful);
    case EaseType::easeInBackPowerful: return BackInD(s, e, v, Easing::kBackOvershootPowerful);
    case EaseType::easeOutBackFeeble: return BackOutD(s, e, v, Easing::kBackOvershootFeeble);
    case EaseType::easeInBackFeeble: return BackInD(s, e, v, Easing::kBackOvershootFeeble);
  }
  // Reached only by a number outside the enum, which jumps straight to the end.
  return e;
}

bool SameLetters(std::string_view a, std::string_view b) {
  // The size test comes first because equal reads as many characters from b as a has. The casts
  // matter since tolower is undefined for negative char values.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

float Easing::Evaluate(EaseType type, float start, float end, float value) {
  return static_cast<float>(EvaluateD(type, start, end, value));
}

float Easing::RestValue(EaseType type, float start, float end) { return type == EaseType::punch ? start : end; }

float Easing::Clerp(float start, float end, float value) {
  const float d = end - start;
  // One turn is added or taken, so both angles should lie within the same 0..360 range. From 350
  // to 10 the difference is -340, and the result runs from 350 to 370; it is not wrapped back.
  // Exactly 180 apart goes the direct way.
  if (d < -180.0f) return start + (360.0f - start + end) * value;
  if (d > 180.0f) return start - (360.0f - end + start) * value;
  return start + d * value;
}

float Easing::Punch(float amplitude, float value) { return static_cast<float>(PunchD(amplitude, value)); }

float Easing::BackIn(float start, float end, float value, float overshoot) {
  return static_cast<float>(BackInD(start, end, value, overshoot));
}

float Easing::BackOut(float start, float end, float value, float overshoot) {
  return static_cast<float>(BackOutD(start, end, value, overshoot));
}

std::string_view Easing::Name(EaseType type) {
  // A negative number becomes a huge index and fails the range test too, giving an empty name.
  const auto i = static_cast<std::size_t>(type);
  return i < kNames.size() ? kNames[i] : std::string_view{};
}

std::optional<EaseType> Easing::FromName(std::string_view name) {
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    if (SameLetters(name, kNames[i])) return static_cast<EaseType>(i);
  }
  // The second spelling stays out of the table, so Name returns the one with a single l.
  if (SameLetters(name, "easeOutBackPowerfull")) return EaseType::easeOutBackPowerful;
  if (SameLetters(name, "easeInBackPowerfull")) return EaseType::easeInBackPowerful;
  return std::nullopt;
}

}  // namespace engine
