#pragma once
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioLoadRequest.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

// One group of the sound catalogue (music, effects, girl or boy lines): a clip name per index,
// the loaded clips waiting for their source, one audio source per index made on first use,
// the handles of the voice routines, and the fades that address one index or the whole group.
// Indexes are plain numbers here; the manager checks them before it asks for anything.
class AudioGroup {
 public:
  // `indexNames` names the sources' objects; the clip of an index loads from
  // `pathPrefix` + its entry of `clipNames` (one per index, in index order).
  AudioGroup(std::span<const std::string_view> indexNames, std::string pathPrefix);

  int size() const { return static_cast<int>(indexNames_.size()); }
  bool InRange(int index) const { return index >= 0 && index < size(); }
  std::string_view IndexName(int index) const { return indexNames_[static_cast<std::size_t>(index)]; }
  std::string ClipPath(int index) const;

  // The clip names; set before loading (a list shorter than the group is padded with the
  // index names, so every index keeps its own slot).
  std::vector<std::string> clipNames;

  void LoadNow(engine::AudioClipLibrary& library);
  // Background loads of every slot still empty.
  std::vector<std::pair<int, std::shared_ptr<engine::AudioLoadRequest>>> LoadMissing(engine::AudioClipLibrary& library);
  void StoreClip(int index, std::shared_ptr<const engine::AudioClip> clip);
  bool HasClip(int index) const { return clips_[static_cast<std::size_t>(index)] != nullptr; }

  // The index's source, made under `parent` on first use, taking the slot's clip.
  engine::AudioSource& EnsureSource(int index, engine::GameObject& parent);
  engine::AudioSource* Source(int index) const;
  bool IsPlaying(int index) const;
  bool AnyPlaying() const;
  void Stop(int index);
  void StopAll();
  void StopTweens(int index);

  // The index a running fade addresses; size() addresses the whole group.
  int select = 0;
  // The index last started.
  int last = 0;
  // Routine handles of the voice lines (empty slots for groups that keep none).
  std::vector<engine::RoutineHandle> handles;

  // A linear fade on unscaled time from `from` to `to`; each value goes to FadeStep and, for a
  // fade-out, the end to FadeComplete. Stops the source's tweens first.
  void StartFade(int index, float from, float to, float seconds, bool fadeOut);
  // Fade-outs of every playing source from 1 to 0, addressing the whole group.
  void FadeOutAll(float seconds);
  void FadeStep(float value);
  void FadeComplete();

 private:
  std::span<const std::string_view> indexNames_;
  std::string pathPrefix_;
  std::vector<std::shared_ptr<const engine::AudioClip>> clips_;
  std::vector<engine::Ref<engine::AudioSource>> sources_;
};
