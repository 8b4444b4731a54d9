#include "engine/audio/AudioClipLibrary.h"
#include "engine/core/BuildPaths.h"

#include <sys/stat.h>

#include "engine/audio/AudioDecoder.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr const char* kTag = "Audio";

bool SafeName(std::string_view name) {
  if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos ||
      name.find('\0') != std::string_view::npos) {
    return false;
  }
  while (!name.empty()) {
    const std::size_t end = name.find('/');
    if (name.substr(0, end) == "..") return false;
    if (end == std::string_view::npos) break;
    name.remove_prefix(end + 1);
  }
  return true;
}

// The start asks for a few hundred names, most of them with no file: plain strings and stat
// calls keep each probe cheap (a filesystem::path splits its whole text whenever one is made).
std::string SoundFile(const std::filesystem::path& folder, const std::string& name, const char* extension) {
  return folder.empty() ? name + extension : folder.native() + '/' + name + extension;
}

bool Exists(const std::string& path) {
  struct stat info;
  return ::stat(path.c_str(), &info) == 0;
}

bool IsRegularFile(const std::string& path) {
  struct stat info;
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace

AudioClipLibrary::AudioClipLibrary(std::filesystem::path folder) : folder_(std::move(folder)) {}

AudioClipLibrary::~AudioClipLibrary() {
  for (auto& p : pending_) p.result.wait();
}

std::filesystem::path AudioClipLibrary::DefaultFolder() { return std::filesystem::path(engine::BuildPaths::AssetDir()) / "sound"; }

void AudioClipLibrary::AssignSynth(std::string name, AudioSynth::Kind kind) { synths_[std::move(name)] = kind; }

void AudioClipLibrary::KeepSynthsIn(std::string baked, std::string store) {
  bakedSynths_ = SoundCache(std::move(baked));
  keptSynths_ = SoundCache(std::move(store));
}

// A kept copy that is there but unusable is passed over with a line saying why.
std::optional<std::vector<int16_t>> AudioClipLibrary::ReadKept(AudioSynth::Kind kind, std::string& problems) const {
  const std::string key = AudioSynth::KeepKey(kind);
  const std::string_view name = AudioSynth::NameOf(kind);
  for (const SoundCache* cache : {&bakedSynths_, &keptSynths_}) {
    std::string why;
    if (auto pcm = cache->Load(name, key, why)) return pcm;
    if (!why.empty()) problems += "Kept sound " + cache->PathFor(name) + " passed over (" + why + ")\n";
  }
  return std::nullopt;
}

const std::vector<int16_t>& AudioClipLibrary::SynthSamples(AudioSynth::Kind kind, std::string& problems) const {
  std::lock_guard lock(synthMutex_);
  auto it = synthSamples_.find(kind);
  if (it != synthSamples_.end()) return it->second;
  auto pcm = ReadKept(kind, problems);
  if (!pcm) {
    pcm = AudioSynth::Samples(kind);
    keptSynths_.Store(AudioSynth::NameOf(kind), AudioSynth::KeepKey(kind), *pcm);
  }
  return synthSamples_.emplace(kind, std::move(*pcm)).first->second;
}

std::shared_ptr<const AudioClip> AudioClipLibrary::Find(std::string_view name) const {
  auto it = cache_.find(name);
  return it == cache_.end() ? nullptr : it->second;
}

std::optional<AudioSynth::Kind> AudioClipLibrary::FindSynth(std::string_view name) const {
  auto it = synths_.find(name);
  return it == synths_.end() ? std::nullopt : std::optional(it->second);
}

// Reads only the folder, which never changes; the synth is looked up by the caller on the main
// thread, since AssignSynth may run while a background load does. What went wrong is handed
// back, so background loads log on the main thread in frame order.
AudioClipLibrary::Decoded AudioClipLibrary::Decode(const std::string& name,
                                                   std::optional<AudioSynth::Kind> synth) const {
  if (!SafeName(name)) return {nullptr, "Audio clip name refused: " + name};
  std::string problems;
  for (const char* extension : {".wav", ".ogg"}) {
    const std::string path = SoundFile(folder_, name, extension);
    if (!IsRegularFile(path)) continue;
    std::string error;
    if (auto pcm = AudioDecoder::DecodeFile(path, error)) {
      return {std::make_shared<AudioClip>(name, std::move(*pcm)), problems};
    }
    problems += "Audio clip " + name + " could not be read: " + error + "\n";
  }
  if (!synth) return {nullptr, problems};
  auto clip = std::make_shared<AudioClip>(name, SynthSamples(*synth, problems));
  return {std::move(clip), problems};
}

bool AudioClipLibrary::HasSource(const std::string& name) const {
  if (synths_.contains(name)) return true;
  for (const char* extension : {".wav", ".ogg"}) {
    if (Exists(SoundFile(folder_, name, extension))) return true;
  }
  return false;
}

std::shared_ptr<const AudioClip> AudioClipLibrary::Report(const std::string& name, Decoded decoded) {
  if (!decoded.clip && SafeName(name) && reportedMissing_.insert(name).second) {
    decoded.problems += "Audio clip not found: " + name;
  }
  std::string_view text = decoded.problems;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    if (end != 0) Log::Write(kTag, text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return decoded.clip;
}

void AudioClipLibrary::Remember(const std::string& name, const std::shared_ptr<const AudioClip>& clip) {
  if (clip) cache_[name] = clip;
}

std::shared_ptr<const AudioClip> AudioClipLibrary::Load(std::string_view name) {
  if (auto clip = Find(name)) return clip;
  const std::string key(name);
  auto clip = Report(key, Decode(key, FindSynth(key)));
  Remember(key, clip);
  return clip;
}

std::shared_ptr<AudioLoadRequest> AudioClipLibrary::LoadAsync(std::string_view name) {
  auto request = std::make_shared<AudioLoadRequest>(std::string(name));
  std::string key(name);
  if (HasSource(key)) {
    AudioDecoder::PrepareOnce();
    pending_.push_back({request, std::async(std::launch::async, [this, key, synth = FindSynth(key)] {
                          return Decode(key, synth);
                        })});
  } else {
    // Nothing to decode needs no thread: the answer is made on the main thread when the frame
    // collects it, with the synths assigned by then.
    pending_.push_back(
        {request, std::async(std::launch::deferred, [this, key] { return Decode(key, FindSynth(key)); })});
  }
  return request;
}

void AudioClipLibrary::CompletePending() {
  auto pending = std::move(pending_);
  pending_.clear();
  for (auto& p : pending) {
    auto clip = Find(p.request->name());
    auto decoded = Report(p.request->name(), p.result.get());
    if (!clip) {
      clip = decoded;
      Remember(p.request->name(), clip);
    }
    p.request->Complete(clip);
  }
}

}  // namespace engine
