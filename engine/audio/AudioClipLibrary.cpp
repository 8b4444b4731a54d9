#include "engine/audio/AudioClipLibrary.h"
#include "engine/core/BuildPaths.h"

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
  for (const auto& part : std::filesystem::path(name)) {
    if (part == "..") return false;
  }
  return true;
}

}  // namespace

AudioClipLibrary::AudioClipLibrary(std::filesystem::path folder) : folder_(std::move(folder)) {}

AudioClipLibrary::~AudioClipLibrary() {
  for (auto& p : pending_) p.result.wait();
}

std::filesystem::path AudioClipLibrary::DefaultFolder() { return std::filesystem::path(engine::BuildPaths::AssetDir()) / "sound"; }

void AudioClipLibrary::AssignSynth(std::string name, AudioSynth::Kind kind) { synths_[std::move(name)] = kind; }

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
    const std::filesystem::path path = folder_ / (name + extension);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) continue;
    std::string error;
    if (auto pcm = AudioDecoder::DecodeFile(path, error)) {
      return {std::make_shared<AudioClip>(name, std::move(*pcm)), problems};
    }
    problems += "Audio clip " + name + " could not be read: " + error + "\n";
  }
  if (synth) return {std::make_shared<AudioClip>(AudioSynth::Generate(*synth, name)), problems};
  return {nullptr, problems};
}

bool AudioClipLibrary::HasSource(const std::string& name) const {
  if (synths_.contains(name)) return true;
  std::error_code ec;
  for (const char* extension : {".wav", ".ogg"}) {
    if (std::filesystem::exists(folder_ / (name + extension), ec)) return true;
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
