/*
 * Keeps a set of sounds addressed by index, each with a clip name, a clip slot and a source made
 * on demand. A loaded clip waits in its slot until EnsureSource moves it into the new source;
 * after that StoreClip hands clips to the source directly. Fades are value tweens on the source's
 * object, and `select` decides what their steps touch: one index, or the whole group when it
 * equals size().
 */
#include "framework/audio/AudioGroup.h"

#include "engine/tween/Easing.h"
#include "engine/tween/Tween.h"

// The clip names start as a copy of the index names, but indexNames_ is only a view, so the names
// behind it must outlive the group.
AudioGroup::AudioGroup(std::span<const std::string_view> indexNames, std::string pathPrefix)
    : handles(indexNames.size()),
      indexNames_(indexNames),
      pathPrefix_(std::move(pathPrefix)),
      clips_(indexNames.size()),
      sources_(indexNames.size()) {
  clipNames.assign(indexNames.begin(), indexNames.end());
}

// The parts are joined as they are, so the prefix must bring its own separator: "Se/" and "Hit"
// give "Se/Hit". An index beyond clipNames falls back to its index name.
std::string AudioGroup::ClipPath(int index) const {
  const auto i = static_cast<std::size_t>(index);
  return pathPrefix_ + (i < clipNames.size() ? clipNames[i] : std::string(IndexName(index)));
}

void AudioGroup::LoadNow(engine::AudioClipLibrary& library) {
  for (int i = 0; i < size(); ++i) StoreClip(i, library.Load(ClipPath(i)));
}

// Skips an index whose clip is in its slot or already on its source. Each request is paired with
// its index, which StoreClip needs once the clip arrives.
std::vector<std::pair<int, std::shared_ptr<engine::AudioLoadRequest>>> AudioGroup::LoadMissing(
    engine::AudioClipLibrary& library) {
  std::vector<std::pair<int, std::shared_ptr<engine::AudioLoadRequest>>> requests;
  for (int i = 0; i < size(); ++i) {
    engine::AudioSource* source = Source(i);
    if (!HasClip(i) && !(source && source->clip())) requests.emplace_back(i, library.LoadAsync(ClipPath(i)));
  }
  return requests;
}

void AudioGroup::StoreClip(int index, std::shared_ptr<const engine::AudioClip> clip) {
  // A source made meanwhile took the empty slot; the clip goes to it so the index still sounds.
  if (engine::AudioSource* source = Source(index)) {
    if (clip && !source->clip()) source->SetClip(std::move(clip));
    return;
  }
  clips_[static_cast<std::size_t>(index)] = std::move(clip);
}

// The index must be in range, as it is not checked here. A source may be made before its clip has
// loaded.
engine::AudioSource& AudioGroup::EnsureSource(int index, engine::GameObject& parent) {
  auto& slot = sources_[static_cast<std::size_t>(index)];
  if (!slot) {
    auto* object = engine::GameObject::Create(std::string(IndexName(index)), &parent);
    slot = object->AddComponent<engine::AudioSource>();
    slot->SetClip(std::move(clips_[static_cast<std::size_t>(index)]));
    clips_[static_cast<std::size_t>(index)].reset();
  }
  return *slot;
}

// Null for an index out of range and for one without a source yet, so callers such as Stop and
// IsPlaying accept both.
engine::AudioSource* AudioGroup::Source(int index) const {
  return InRange(index) ? sources_[static_cast<std::size_t>(index)].get() : nullptr;
}

bool AudioGroup::IsPlaying(int index) const {
  engine::AudioSource* source = Source(index);
  return source && source->isPlaying();
}

bool AudioGroup::AnyPlaying() const {
  for (int i = 0; i < size(); ++i) {
    if (IsPlaying(i)) return true;
  }
  return false;
}

void AudioGroup::Stop(int index) {
  if (engine::AudioSource* source = Source(index)) source->Stop();
}

void AudioGroup::StopAll() {
  for (int i = 0; i < size(); ++i) Stop(i);
}

// Ends every tween on the source's object, not just fades, and without their completion callbacks.
void AudioGroup::StopTweens(int index) {
  if (engine::AudioSource* source = Source(index)) engine::Tween::Stop(source->gameObject());
}

// Old tweens go first so that two fades do not fight over one volume. The callbacks capture this
// group, which must outlive the fade, and read `select` when they run, so the caller sets it
// beforehand.
void AudioGroup::StartFade(int index, float from, float to, float seconds, bool fadeOut) {
  engine::AudioSource* source = Source(index);
  if (!source) return;
  StopTweens(index);
  auto fade = engine::Tween::ValueTo(&source->gameObject(), from, to, [this](float value) { FadeStep(value); });
  fade.Time(seconds).Ease(engine::EaseType::linear).IgnoreTimeScale();
  if (fadeOut) fade.OnComplete([this] { FadeComplete(); });
}

// Each fade counts down from 1 whatever the real volume is. Over 2 seconds, a source at 0.4 keeps
// that volume until the value drops below it after 1.2 seconds.
void AudioGroup::FadeOutAll(float seconds) {
  select = size();
  for (int i = 0; i < size(); ++i) {
    if (IsPlaying(i)) StartFade(i, 1.0f, 0.0f, seconds, true);
  }
}

void AudioGroup::FadeStep(float value) {
  if (select != size()) {
    if (engine::AudioSource* source = Source(select)) source->SetVolume(value);
    return;
  }
  // A whole-group fade only ever lowers a volume.
  for (int i = 0; i < size(); ++i) {
    engine::AudioSource* source = Source(i);
    if (source && source->volume() > value) source->SetVolume(value);
  }
}

// In a whole-group fade the first tween to finish stops every source; the others were given the
// same duration.
void AudioGroup::FadeComplete() {
  if (select != size()) {
    Stop(select);
    return;
  }
  StopAll();
}
