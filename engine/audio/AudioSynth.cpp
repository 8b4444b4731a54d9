/*
 * Computes short effects from formulas of time. Samples picks the formula and duration for a kind,
 * Render evaluates the formula once per frame, and Generate wraps the result in a named clip. The
 * remaining functions turn a kind into its name or storage key, and a name back into a kind.
 */
#include "engine/audio/AudioSynth.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {

constexpr double kTwoPi = 6.28318530717958647692;

// Mono samples in -1..1 written to both channels.
std::vector<int16_t> Render(double seconds, double (*sample)(double t, double seconds)) {
  // 0.2 seconds at 44,100 Hz give 8,820 frames, or 17,640 interleaved samples.
  const int frames = static_cast<int>(seconds * AudioClip::kFrequency);
  std::vector<int16_t> pcm(static_cast<std::size_t>(frames) * AudioClip::kChannels);
  for (int i = 0; i < frames; ++i) {
    const double t = static_cast<double>(i) / AudioClip::kFrequency;
    // Clamping before scaling keeps the value within 32,000 either way, so the cast cannot
    // overflow 16 bits.
    const auto v = static_cast<int16_t>(std::clamp(sample(t, seconds), -1.0, 1.0) * 32000.0);
    pcm[2 * i] = v;
    pcm[2 * i + 1] = v;
  }
  return pcm;
}

// A short tick: a high tone that dies within a few milliseconds.
double Click(double t, double) { return std::sin(kTwoPi * 2200.0 * t) * std::exp(-t * 400.0) * 0.8; }

// A referee's whistle: a bright tone with a fast warble, faded in and out.
double Whistle(double t, double seconds) {
  // The smallest term wins: a rise over the first 20 ms, full level, then a fall over the last 50
  // ms. In a 0.6 second whistle the level is 0.5 both at 0.01 s and at 0.575 s.
  const double envelope = std::min({1.0, t / 0.02, (seconds - t) / 0.05});
  const double pitch = 2900.0 + 60.0 * std::sin(kTwoPi * 28.0 * t);
  return std::sin(kTwoPi * pitch * t) * envelope * 0.5;
}

// A ball on a desk: a falling thump.
double Bounce(double t, double) {
  // Starts at 370 and sinks towards 110; at 0.1 s it is about 123.
  const double frequency = 110.0 + 260.0 * std::exp(-t * 30.0);
  return std::sin(kTwoPi * frequency * t) * std::exp(-t * 22.0) * 0.9;
}

}  // namespace

AudioClip AudioSynth::Generate(Kind kind, std::string name) { return AudioClip(std::move(name), Samples(kind)); }

std::vector<int16_t> AudioSynth::Samples(Kind kind) {
  switch (kind) {
    case Kind::Click: return Render(0.03, Click);
    case Kind::Whistle: return Render(0.6, Whistle);
    case Kind::Bounce: return Render(0.2, Bounce);
  }
  return {};
}

std::optional<AudioSynth::Kind> AudioSynth::KindFromName(std::string_view name) {
  if (name == "click") return Kind::Click;
  if (name == "whistle") return Kind::Whistle;
  if (name == "bounce") return Kind::Bounce;
  return std::nullopt;
}

std::string_view AudioSynth::NameOf(Kind kind) {
  switch (kind) {
    case Kind::Click: return "click";
    case Kind::Whistle: return "whistle";
    case Kind::Bounce: return "bounce";
  }
  return "";
}

std::string AudioSynth::KeepKey(Kind kind) {
  // A click gives "synth 1 click 44100x2", so a new version, rate or channel count no longer
  // matches older copies.
  return "synth " + std::to_string(kVersion) + " " + std::string(NameOf(kind)) + " " +
         std::to_string(AudioClip::kFrequency) + "x" + std::to_string(AudioClip::kChannels);
}

}  // namespace engine
