#pragma once
#include <filesystem>
#include <future>
#include <map>
#include <set>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioLoadRequest.h"
#include "engine/audio/AudioSynth.h"
#include "engine/audio/SoundCache.h"

namespace engine {

// Clips by name. A name is a path below the sound folder without its extension
// ("Girl/TITLE_CALL"); "<name>.wav" is tried first, then "<name>.ogg". When neither exists and
// a synthesised effect was assigned to the name, that effect is generated instead. A name
// that is empty, absolute or climbs out of the folder ("..") finds nothing.
// Loaded clips are kept for the run; a name that found nothing is tried again next time.
// Each synthesised effect is made once for all the names it stands in for, and is read from the
// kept copies when they hold it.
class AudioClipLibrary {
 public:
  explicit AudioClipLibrary(std::filesystem::path folder = DefaultFolder());
  ~AudioClipLibrary();
  AudioClipLibrary(const AudioClipLibrary&) = delete;
  AudioClipLibrary& operator=(const AudioClipLibrary&) = delete;

  static std::filesystem::path DefaultFolder();
  const std::filesystem::path& folder() const { return folder_; }

  void AssignSynth(std::string name, AudioSynth::Kind kind);
  // Where synthesised effects are kept between runs: `baked` (made by the build, only read) is
  // read first, then `store`, where an effect that had to be synthesised is written. Call before
  // the first load.
  void KeepSynthsIn(std::string baked, std::string store);

  // Loads at once; empty (with a log line) when the name yields nothing.
  std::shared_ptr<const AudioClip> Load(std::string_view name);
  // Loads on a worker thread; done at the next CompletePending.
  std::shared_ptr<AudioLoadRequest> LoadAsync(std::string_view name);
  // Collects the background loads; the audio system calls it at the end of every frame.
  void CompletePending();
  std::size_t PendingCount() const { return pending_.size(); }
  bool IsLoaded(std::string_view name) const { return cache_.count(std::string(name)) > 0; }

 private:
  struct Decoded {
    std::shared_ptr<const AudioClip> clip;
    std::string problems;  // log lines, one per line
  };
  struct Pending {
    std::shared_ptr<AudioLoadRequest> request;
    std::future<Decoded> result;
  };

  std::shared_ptr<const AudioClip> Find(std::string_view name) const;
  std::optional<AudioSynth::Kind> FindSynth(std::string_view name) const;
  Decoded Decode(const std::string& name, std::optional<AudioSynth::Kind> synth) const;
  std::shared_ptr<const AudioClip> Report(const std::string& name, Decoded decoded);
  bool HasSource(const std::string& name) const;
  const std::vector<int16_t>& SynthSamples(AudioSynth::Kind kind, std::string& problems) const;
  std::optional<std::vector<int16_t>> ReadKept(AudioSynth::Kind kind, std::string& problems) const;
  void Remember(const std::string& name, const std::shared_ptr<const AudioClip>& clip);

  std::filesystem::path folder_;
  std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> cache_;
  std::map<std::string, AudioSynth::Kind, std::less<>> synths_;
  SoundCache bakedSynths_;
  SoundCache keptSynths_;
  // Background loads ask for effects too.
  mutable std::mutex synthMutex_;
  mutable std::map<AudioSynth::Kind, std::vector<int16_t>> synthSamples_;
  std::vector<Pending> pending_;
  // Names already reported missing: a game without sound files asks for hundreds of them.
  std::set<std::string, std::less<>> reportedMissing_;
};

}  // namespace engine
