#pragma once
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSystem;

// Plays one clip at a time on its object. Its position runs on the engine's real time
// (times pitch), so whether it is still playing is the same on every machine and headless:
// a clip that is not looping stops being played once its length has passed. Settings made in
// the frame of a Play (loop, volume, time) go out with it. A source without a clip plays
// silence: a log line, a recorded play, and an end at the next frame unless it loops.
// Disabling or destroying the source stops it.
class AudioSource : public Component {
 public:
  AudioSource() = default;
  // Copies the settings, not the playing state (template clones start silent).
  AudioSource(const AudioSource& other);
  ~AudioSource() override;

  const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
  // A new clip stops the one playing.
  void SetClip(std::shared_ptr<const AudioClip> clip);
  float volume() const { return volume_; }
  void SetVolume(float volume);
  float pitch() const { return pitch_; }
  void SetPitch(float pitch);
  bool loop() const { return loop_; }
  void SetLoop(bool loop);
  // Seconds into the clip, from 0 to its length.
  float time() const { return static_cast<float>(time_); }
  void SetTime(float seconds);

  // Playing and not paused.
  bool isPlaying() const { return playing_ && !paused_; }
  // From the beginning, also when already playing.
  void Play();
  void Stop();
  void Pause();
  void UnPause();

  void OnDisable() override { Stop(); }
  void OnDestroy() override { Stop(); }

 private:
  friend class AudioSystem;
  AudioSystem& System();

  std::shared_ptr<const AudioClip> clip_;
  float volume_ = 1.0f;
  float pitch_ = 1.0f;
  bool loop_ = false;
  double time_ = 0.0;
  bool playing_ = false;
  bool paused_ = false;
  bool startPending_ = false;
  int voice_ = 0;
  AudioSystem* system_ = nullptr;
};

}  // namespace engine
