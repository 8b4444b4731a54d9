#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Decoded sound: 16-bit PCM in one fixed format (44,100 Hz, stereo interleaved), so every
// backend can play any clip without converting it per play.
class AudioClip {
 public:
  static constexpr int kFrequency = 44100;
  static constexpr int kChannels = 2;

  AudioClip(std::string name, std::vector<int16_t> interleaved);

  const std::string& name() const { return name_; }
  // Sample frames per channel.
  int samples() const { return static_cast<int>(pcm_.size() / kChannels); }
  int frequency() const { return kFrequency; }
  int channels() const { return kChannels; }
  // Seconds.
  float length() const { return static_cast<float>(samples()) / kFrequency; }
  const std::vector<int16_t>& pcm() const { return pcm_; }
  // Unique for the run, so backends can cache per clip.
  uint64_t id() const { return id_; }

 private:
  std::string name_;
  std::vector<int16_t> pcm_;
  uint64_t id_;
};

}  // namespace engine
