#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

// The headless output: plays nothing and writes down everything that was asked of it, so
// tests can read what sounded, at what volume and when.
class RecordingAudioBackend : public AudioBackend {
 public:
  enum class Kind { Play, Stop, End, Pause, Resume, Seek, Volume, Pitch, Loop };
  struct Event {
    Kind kind;
    int voice;
    std::string clipName;
    std::string sourceName;
    float volume;
    float pitch;
    bool loop;
    float position;  // seconds into the clip (Play and Seek)
    double time;     // engine real time
  };

  void Play(int voice, const VoiceStart& start) override;
  void Stop(int voice, double now) override;
  void End(int voice, double now) override;
  void Pause(int voice, double now) override;
  void Resume(int voice, double now) override;
  void Seek(int voice, float position, double now) override;
  void SetVolume(int voice, float volume, double now) override;
  void SetPitch(int voice, float pitch, double now) override;
  void SetLoop(int voice, bool loop, double now) override;

  const std::vector<Event>& events() const { return events_; }
  // By clip name, or by the playing object's name when no clip has that name.
  std::vector<Event> EventsOf(std::string_view name) const;
  int CountOf(Kind kind, std::string_view name) const;
  // Clips sounding now (played and neither stopped nor ended; paused ones included).
  std::vector<std::string> Sounding() const;
  void Clear() { events_.clear(); }

 private:
  void Record(Kind kind, int voice, double now, float position = 0.0f);

  struct Voice {
    std::string clipName;
    std::string sourceName;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
  };
  std::map<int, Voice> voices_;
  std::vector<Event> events_;
};

}  // namespace engine
