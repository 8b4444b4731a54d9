/*
 * Turns play and stop calls for music, effects and voice lines into work on four AudioGroup
 * members. A play call casts its enumerator to a plain number and starts a coroutine, which waits,
 * reads the player's switch, takes the index's source from the group and starts it; stop, pitch
 * and volume calls act on that source directly. Awake must come first: it reads the switches and
 * loads the clips, leaving a background routine to retry the gaps. Update counts down the timed
 * request table and sends due entries through the same play and stop methods. Fades find their
 * target through the group's `select`, so each one sets it.
 */
#include "framework/audio/AudioManager.h"

#include <string>

#include "engine/audio/AudioSynth.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/prefs/PreferenceStore.h"
#include "framework/core/FrameworkHooks.h"
#include "framework/debug/DebugManager.h"

namespace {

// Clip names are the index names; no recorded sound ships, so a few effects are generated
// and every other index plays silence until a file of its name is placed in the sound folder.
constexpr std::array<std::string_view, 10> kBgmNames = {
    "MAIN_GAME",
    "MENU",
    "BOSS",
    "ONLINE_BATTLE",
    "GACHA",
    "ONLINE_FIND_RIVAL",
    "TOURNAMENT",
    "SCHOOL_CHIME",
    "TEAM_EDIT",
    "MINIGAME",
};
// The position of a name is the number of its SE_INDEX enumerator, so both lists must change
// together and in the same order. The array's length is also the group's size: 62 names make 0 to
// 61 valid and leave MAX_NUM, 62, just outside.
constexpr std::array<std::string_view, 62> kSeNames = {
    "BUTTON_COMMON",
    "SE_TURN_OVER",
    "ONLINE_WIN",
    "POINT_GET",
    "ONLINE_VS",
    "ONLINE_EFFECT1",
    "ONLINE_EFFECT2",
    "ONLINE_TARGET1",
    "ONLINE_TARGET2",
    "SE_OBJ_CONTACT_HEAVY",
    "SWITCH",
    "GACHA_GET_0",
    "GACHA_GET_1",
    "GACHA_CAPSULE_OPEN",
    "GACHA_RESULT",
    "GACHA_RARE_AURA",
    "GACHA_CUTIN",
    "TOURNAMENT_OPEN",
    "EXPLOSION",
    "WIN",
    "LOSE",
    "DRAW",
    "MULTI_RESULT",
    "TOURNAMENT_VICTORY",
    "GET_SCORE",
    "SLIDE_IN",
    "FIREWORKS_SHOOT_UP",
    "FIREWORKS_EXPLO",
    "CRACKER",
    "WHISTLE_LONG",
    "WHISTLE_SHORT",
    "RUN",
    "KICK",
    "SLIDING",
    "CHEER_JOY",
    "CHEER_EXPECT",
    "CHEER_DEPRESS",
    "CHEER_PAFUPAFU",
    "CHARA_BREAK",
    "TRAIN",
    "SEA_WAVE",
    "RAIN",
    "STAND_SERVE",
    "THROW",
    "FRAME_HIT",
    "COURT_HIT",
    "CHARA_HIT",
    "NET",
    "PANEL_HIT",
    "BALL_SUPER_SHOT",
    "BALL_GAUGE_MAX",
    "BALL_GAUGE_MAX_2",
    "MAX_GAUGE",
    "RECEIVE",
    "TOSS",
    "SPIKE",
    "CATCH_SUPER",
    "NICE_CATCH",
    "SUPER_SHOOT_HIT",
    "SAFE",
    "SET_END",
    "MIMIGAME_EFFECT",
};
// Holds two names the boy table lacks, KEEP_FOR_FIVE and PERFECT_GAME. The numbers of the two
// voice sets therefore agree only up to FOUR_HIT (44): PERFECT is 46 here and 45 for the boy. A
// number of one set must not be cast to the other's enumeration.
constexpr std::array<std::string_view, 105> kVoiceGirlNames = {
    "TITLE_CALL",
    "TIP_OFF",
    "START_FIRST_QUARTER",
    "START_SECOND_QUARTER",
    "START_THIRD_QUARTER",
    "START_FOURTH_QUARTER",
    "END_FIRST_QUARTER",
    "END_SECOND_QUARTER",
    "END_THIRD_QUARTER",
    "END_FOURTH_QUARTER",
    "START_FIRST_PERIOD",
    "START_SECOND_PERIOD",
    "START_THIRD_PERIOD",
    "START_FOURTH_PERIOD",
    "END_FIRST_PERIOD",
    "END_SECOND_PERIOD",
    "END_THIRD_PERIOD",
    "END_FOURTH_PERIOD",
    "TIME_UP",
    "HALF_TIME",
    "OVER_TIME",
    "THREE_POINT",
    "THROW_IN",
    "FREE_THROW",
    "OUT_OF_BOUNDS",
    "GOAL",
    "GOAL_OPPONENT",
    "GAME_START",
    "TWO_SET_START",
    "THREE_SET_START",
    "FOUR_SET_START",
    "FIVE_SET_START",
    "ONE_SET_END",
    "TWO_SET_END",
    "THREE_SET_END",
    "FOUR_SET_END",
    "FIVE_SET_END",
    "GAME_SET",
    "BALL_DEAD",
    "SET_POINT",
    "MATCH_POINT",
    "NICE",
    "BALL_IN",
    "BALL_OUT",
    "FOUR_HIT",
    "KEEP_FOR_FIVE",
    "PERFECT",
    "PERFECT_GAME",
    "ONE_PLAYER",
    "TWO_PLAYER",
    "RESULT_WIN",
    "RESULT_LOSE",
    "RESULT_DRAW",
    "RESULT_RESTART",
    "ONLINE_RESULT_WIN_0",
    "ONLINE_RESULT_WIN_1",
    "ONLINE_RESULT_WIN_2",
    "ONLINE_RESULT_WIN_3",
    "ONLINE_RESULT_WIN_4",
    "ONLINE_RESULT_WIN_5",
    "ONLINE_RESULT_LOSE_0",
    "ONLINE_RESULT_LOSE_1",
    "ONLINE_RESULT_LOSE_2",
    "ONLINE_RESULT_LOSE_3",
    "ONLINE_RESULT_LOSE_4",
    "ONLINE_RESULT_DRAW_0",
    "ONLINE_RESULT_DRAW_1",
    "ONLINE_RESULT_DRAW_2",
    "ONLINE_RESULT_DRAW_3",
    "TOURNAMENT_OPEN_0",
    "TOURNAMENT_OPEN_1",
    "TOURNAMENT_OPEN_2",
    "TOURNAMENT_OPEN_3",
    "TOURNAMENT_OPEN_4",
    "TOURNAMENT_MATCH_0",
    "TOURNAMENT_MATCH_1",
    "TOURNAMENT_MATCH_2",
    "TOURNAMENT_WIN_0",
    "TOURNAMENT_WIN_1",
    "TOURNAMENT_WIN_2",
    "TOURNAMENT_LOSE_REGRET_0",
    "TOURNAMENT_LOSE_REGRET_1",
    "TOURNAMENT_LOSE_REGRET_2",
    "TOURNAMENT_LOSE_REGRET_3",
    "TOURNAMENT_LOSE_REGRET_4",
    "TOURNAMENT_LOSE_ENCOURAGE_0",
    "TOURNAMENT_LOSE_ENCOURAGE_1",
    "TOURNAMENT_LOSE_ENCOURAGE_2",
    "TOURNAMENT_LOSE_ENCOURAGE_3",
    "TOURNAMENT_LOSE_ENCOURAGE_4",
    "TOURNAMENT_VICTORY_0",
    "TOURNAMENT_VICTORY_1",
    "TOURNAMENT_VICTORY_2",
    "TUTORIAL_0",
    "TUTORIAL_1",
    "TUTORIAL_2",
    "TUTORIAL_3",
    "TUTORIAL_4",
    "TUTORIAL_5",
    "TUTORIAL_6",
    "TUTORIAL_7",
    "TUTORIAL_8",
    "TUTORIAL_9",
    "TUTORIAL_10",
    "TUTORIAL_11",
};
// Follows VOICE_BOY_INDEX entry by entry; the entries after the shared match calls (GOOD_0
// onwards) exist only in this set.
constexpr std::array<std::string_view, 67> kVoiceBoyNames = {
    "TITLE_CALL",
    "TIP_OFF",
    "START_FIRST_QUARTER",
    "START_SECOND_QUARTER",
    "START_THIRD_QUARTER",
    "START_FOURTH_QUARTER",
    "END_FIRST_QUARTER",
    "END_SECOND_QUARTER",
    "END_THIRD_QUARTER",
    "END_FOURTH_QUARTER",
    "START_FIRST_PERIOD",
    "START_SECOND_PERIOD",
    "START_THIRD_PERIOD",
    "START_FOURTH_PERIOD",
    "END_FIRST_PERIOD",
    "END_SECOND_PERIOD",
    "END_THIRD_PERIOD",
    "END_FOURTH_PERIOD",
    "TIME_UP",
    "HALF_TIME",
    "OVER_TIME",
    "THREE_POINT",
    "THROW_IN",
    "FREE_THROW",
    "OUT_OF_BOUNDS",
    "GOAL",
    "GOAL_OPPONENT",
    "GAME_START",
    "TWO_SET_START",
    "THREE_SET_START",
    "FOUR_SET_START",
    "FIVE_SET_START",
    "ONE_SET_END",
    "TWO_SET_END",
    "THREE_SET_END",
    "FOUR_SET_END",
    "FIVE_SET_END",
    "GAME_SET",
    "BALL_DEAD",
    "SET_POINT",
    "MATCH_POINT",
    "NICE",
    "BALL_IN",
    "BALL_OUT",
    "FOUR_HIT",
    "PERFECT",
    "ONE_PLAYER",
    "TWO_PLAYER",
    "RESULT_WIN",
    "RESULT_LOSE",
    "RESULT_DRAW",
    "RESULT_RESTART",
    "GOOD_0",
    "GOOD_1",
    "GOOD_2",
    "GOOD_3",
    "GOOD_4",
    "GOOD_5",
    "GOOD_6",
    "GOOD_7",
    "BAD_0",
    "BAD_1",
    "BAD_2",
    "BAD_3",
    "BAD_4",
    "NORMAL_0",
    "TRAIN_PANEL",
};

// Ties a clip name to the kind of generated sound that stands in for a recording.
struct SynthEffect {
  // Compared as text, not through SE_INDEX, so the compiler does not notice a misspelling. It
  // matches an effect's clip path as it stands because the effect group's path prefix is empty.
  std::string_view name;
  engine::AudioSynth::Kind kind;
};
// Several names may share one kind; effects not listed here get no generated sound.
constexpr std::array<SynthEffect, 8> kSynthEffects = {{
    {"BUTTON_COMMON", engine::AudioSynth::Kind::Click},
    {"SWITCH", engine::AudioSynth::Kind::Click},
    {"WHISTLE_LONG", engine::AudioSynth::Kind::Whistle},
    {"WHISTLE_SHORT", engine::AudioSynth::Kind::Whistle},
    {"RECEIVE", engine::AudioSynth::Kind::Bounce},
    {"TOSS", engine::AudioSynth::Kind::Bounce},
    {"SPIKE", engine::AudioSynth::Kind::Bounce},
    {"COURT_HIT", engine::AudioSynth::Kind::Bounce},
}};

// Scoped enumerations do not convert to int by themselves. MAX_NUM passes through as the group's
// size, which the stop methods treat as "all" and the range checks refuse.
template <class E>
constexpr int ToInt(E e) {
  return static_cast<int>(e);
}

// Searches anew on each call, so the hooks keep no pointer that could outlive the manager. Gives
// null when there is no engine or no manager in it.
AudioManager* LiveManager() {
  engine::Engine* engine = engine::Engine::CurrentOrNull();
  return engine ? engine->FindObjectOfType<AudioManager>() : nullptr;
}

}  // namespace

// ---- request records

void AudioManager::tagPlayList::Fill(AUDIO_TYPE type, bool active, float waitTime, bool loop, float setTime,
                                     float volume) {
  // Any type other than NONE arms the slot, and a request still pending in it is overwritten. The
  // four index fields are left alone: a stale one does no harm, since UpdatePlayLists reads only
  // the field that belongs to `mType`.
  mType = type;
  mActive = active;
  mWaitTime = waitTime;
  mLoopFlg = loop;
  mSetTime = setTime;
  mVolume = volume;
}

// Queues a play or a stop, depending on `_active`. MAX_NUM with `_active` false stops all effects
// when due; with `_active` true it only logs. For a stop, the loop, time and volume values are not
// used.
void AudioManager::tagPlayList::tagSePlayList(SE_INDEX _index, bool _active, float _waitTime, bool _loop,
                                              float _setTime, float _volume) {
  Fill(AUDIO_TYPE::SE, _active, _waitTime, _loop, _setTime, _volume);
  mSeIndex = _index;
}

// A timed music stop fades out, and a timed play still waits for the current track to end once its
// own wait is over.
void AudioManager::tagPlayList::tagBgmPlayList(BGM_INDEX _index, bool _active, float _waitTime, bool _loop,
                                               float _setTime, float _volume) {
  Fill(AUDIO_TYPE::BGM, _active, _waitTime, _loop, _setTime, _volume);
  mBgmIndex = _index;
}

// The enumeration type of the argument alone chooses between the girl and the boy overload.
void AudioManager::tagPlayList::tagVoicePlayList(VOICE_GIRL_INDEX _index, bool _active, float _waitTime, bool _loop,
                                                 float _setTime, float _volume) {
  Fill(AUDIO_TYPE::VOICE_GIRL, _active, _waitTime, _loop, _setTime, _volume);
  mVoiceGirlIndex = _index;
}

void AudioManager::tagPlayList::tagVoicePlayList(VOICE_BOY_INDEX _index, bool _active, float _waitTime, bool _loop,
                                                 float _setTime, float _volume) {
  Fill(AUDIO_TYPE::VOICE_BOY, _active, _waitTime, _loop, _setTime, _volume);
  mVoiceBoyIndex = _index;
}

// ---- names and seams

std::string_view AudioManager::IndexName(BGM_INDEX _index) { return kBgmNames.at(static_cast<std::size_t>(_index)); }
// `at` throws std::out_of_range for MAX_NUM; a negative value becomes a huge unsigned number and
// throws as well.
std::string_view AudioManager::IndexName(SE_INDEX _index) { return kSeNames.at(static_cast<std::size_t>(_index)); }
// Gives the bare name, without the "Girl/" prefix used for loading.
std::string_view AudioManager::IndexName(VOICE_GIRL_INDEX _index) {
  return kVoiceGirlNames.at(static_cast<std::size_t>(_index));
}
std::string_view AudioManager::IndexName(VOICE_BOY_INDEX _index) {
  return kVoiceBoyNames.at(static_cast<std::size_t>(_index));
}

// The lambdas capture nothing, so they may be installed before a manager exists and stay valid
// after it is gone.
void AudioManager::InstallHooks() {
  FrameworkHooks& hooks = FrameworkHooks::Get();
  hooks.isSoundLoaded = [] {
    AudioManager* manager = LiveManager();
    // Without a manager there is nothing to wait for, so the sound counts as loaded and a caller
    // waiting on this hook is not held up.
    return !manager || manager->IsLoadResource();
  };
  hooks.playButtonSound = [] {
    if (AudioManager* manager = LiveManager()) manager->SePlay(SE_INDEX::BUTTON_COMMON);
  };
  hooks.stopEffectsAndVoices = [] {
    AudioManager* manager = LiveManager();
    if (!manager) return;
    // MAX_NUM addresses the whole group in all three calls, and `false` cuts the voices at once
    // instead of fading them.
    manager->SeStop(SE_INDEX::MAX_NUM);
    manager->VoiceStop(VOICE_BOY_INDEX::MAX_NUM, false);
    manager->VoiceStop(VOICE_GIRL_INDEX::MAX_NUM, false);
  };
  // Reaches only the track started last, through BgmVolumeChange.
  hooks.setMusicVolume = [](float volume) {
    if (AudioManager* manager = LiveManager()) manager->BgmVolumeChange(volume);
  };
}

// ---- creation and loading

AudioManager::AudioManager()
    : mBgm(kBgmNames, ""), mSe(kSeNames, ""), mVoiceGirl(kVoiceGirlNames, VOICE_GIRL_PATH),
      mVoiceBoy(kVoiceBoyNames, VOICE_BOY_PATH) {}

// The order matters: the generated effects are registered before the groups load, and the routine
// comes last because it retries only the slots which that load left empty.
void AudioManager::Awake() {
  engine::Engine& engine = gameObject().engine();
  engine.DontDestroyOnLoad(&gameObject());
  engine::PreferenceStore& prefs = engine::PreferenceStore::Current();
  // The second argument is the default, so a player with no stored choice starts with the sound
  // on.
  mSeFlg = prefs.GetInt(PREF_SE_FLG, 1);
  mBgmFlg = prefs.GetInt(PREF_BGM_FLG, 1);
  mVoiceFlg = prefs.GetInt(PREF_VOICE_FLG, 1);
  isLoadResource_ = false;
  // Empties the request table; requests entered before this point are lost.
  mTagPlayLists.fill(tagPlayList{});

  engine::AudioClipLibrary& library = engine::AudioSystem::Of(engine).clips();
  for (const SynthEffect& effect : kSynthEffects) library.AssignSynth(std::string(effect.name), effect.kind);
  for (AudioGroup* group : LoadOrder()) group->LoadNow(library);
  StartRoutine(LoadResourceRoutine());
}

// Every retry goes out at once and they are collected together, so a catalogue without
// sound files is settled within a couple of frames rather than a frame per clip.
engine::Routine AudioManager::LoadResourceRoutine() {
  engine::AudioClipLibrary& library = engine::AudioSystem::Of(gameObject().engine()).clips();
  // Keeps what StoreClip needs once the load ends. The group pointers refer to members of this
  // manager, and the shared pointer keeps the request alive across frames.
  struct Retry {
    AudioGroup* group;
    int index;
    std::shared_ptr<engine::AudioLoadRequest> request;
  };
  // Lives in the coroutine's frame, so the reference captured by the wait condition below stays
  // valid while the routine is suspended.
  std::vector<Retry> retries;
  for (AudioGroup* group : LoadOrder()) {
    for (auto& [index, request] : group->LoadMissing(library)) retries.push_back({group, index, std::move(request)});
  }
  // With no gaps the routine skips the wait and goes straight to the ready mark.
  if (!retries.empty()) {
    co_await engine::WaitUntil([&retries] {
      for (const Retry& retry : retries) {
        // One unfinished request is enough to go on waiting, so the scan ends there.
        if (!retry.request->isDone()) return false;
      }
      return true;
    });
  }
  for (const Retry& retry : retries) retry.group->StoreClip(retry.index, retry.request->clip());
  // Set whatever the retries found. If it depended on success, one absent sound file would keep
  // IsLoadResource false for good.
  isLoadResource_ = true;
}

// ---- sound switches

void AudioManager::WriteFlag(int& flag, const char* key, int value) {
  // The member changes first, so play routines see the new value at once. Save follows each
  // change, so the choice does not wait for some later save.
  flag = value;
  engine::PreferenceStore& prefs = engine::PreferenceStore::Current();
  prefs.SetInt(key, value);
  prefs.Save();
}

// Switching off stops nothing that already sounds; the switch is read only when a play routine is
// about to start its source. The same holds for effects and voices.
void AudioManager::SetBgmFlg(bool _flg) { WriteFlag(mBgmFlg, PREF_BGM_FLG, _flg ? 1 : 0); }
void AudioManager::SetSeFlg(bool _flg) { WriteFlag(mSeFlg, PREF_SE_FLG, _flg ? 1 : 0); }
void AudioManager::SetVoiceFlg(bool _flg) { WriteFlag(mVoiceFlg, PREF_VOICE_FLG, _flg ? 1 : 0); }

// Goes through the three setters, so each switch is written and saved separately.
void AudioManager::SetSoundFlg(bool _flg) {
  SetBgmFlg(_flg);
  SetSeFlg(_flg);
  SetVoiceFlg(_flg);
}

// 0 becomes 1 and any other value becomes 0, so the result is always a plain 0 or 1.
void AudioManager::ReverseBgmFlg() { WriteFlag(mBgmFlg, PREF_BGM_FLG, mBgmFlg == 0 ? 1 : 0); }
void AudioManager::ReverseSeFlg() { WriteFlag(mSeFlg, PREF_SE_FLG, mSeFlg == 0 ? 1 : 0); }
void AudioManager::ReverseVoiceFlg() { WriteFlag(mVoiceFlg, PREF_VOICE_FLG, mVoiceFlg == 0 ? 1 : 0); }

// ---- effects

void AudioManager::LogOverIndex() { engine::Log::Write(LOG_TAG, OVER_INDEX_TEXT); }

void AudioManager::SePlay(SE_INDEX _seIndex, bool _loop, float _setTime, float _volume, float _pitch, float _delay) {
  StartRoutine(_SePlay(_seIndex, _loop, _setTime, _volume, _pitch, _delay));
}

// The index is checked before the group is touched, so an index out of range only logs.
engine::Routine AudioManager::_SePlay(SE_INDEX _seIndex, bool _loop, float _setTime, float _volume, float _pitch,
                                      float _delay) {
  // The delay comes before the switch and index checks, so a switch changed during the wait
  // counts, and a bad index is logged only after the wait and only while effects are on.
  co_await engine::Wait(_delay);
  if (mSeFlg == 0) co_return;
  const int index = ToInt(_seIndex);
  if (!mSe.InRange(index)) {
    LogOverIndex();
    co_return;
  }
  engine::AudioSource& source = mSe.EnsureSource(index, gameObject());
  // The source is reused for every play of this index and may still hold an earlier volume, pitch
  // or loop setting, so all three are set each time.
  source.SetVolume(_volume);
  source.SetPitch(_pitch);
  source.SetLoop(_loop);
  source.Play();
  source.SetTime(_setTime);
}

// MAX_NUM is tested first because it also fails the range check and would otherwise only be
// logged.
void AudioManager::SeStop(SE_INDEX _seIndex) {
  if (_seIndex == SE_INDEX::MAX_NUM) {
    mSe.StopAll();
  } else if (!mSe.InRange(ToInt(_seIndex))) {
    LogOverIndex();
  } else {
    mSe.Stop(ToInt(_seIndex));
  }
}

// MAX_NUM does not mean "any of the group" here: it is out of range, so it logs and gives false.
bool AudioManager::IsGroupPlaying(const AudioGroup& group, int index) const {
  if (!group.InRange(index)) {
    LogOverIndex();
    return false;
  }
  return group.IsPlaying(index);
}

void AudioManager::ChangeGroupPitch(AudioGroup& group, int index, float pitch) {
  if (!group.InRange(index)) {
    LogOverIndex();
    return;
  }
  // An index that was never played has no source, and the change is dropped. For effects the pitch
  // lasts until the next SePlay sets its own; the music and voice routines set none.
  if (engine::AudioSource* source = group.Source(index)) source->SetPitch(pitch);
}

bool AudioManager::IsSePlaying(SE_INDEX _seIndex) { return IsGroupPlaying(mSe, ToInt(_seIndex)); }
void AudioManager::ChangeSePitch(SE_INDEX _seIndex, float _pitch) { ChangeGroupPitch(mSe, ToInt(_seIndex), _pitch); }

// ---- music

void AudioManager::BgmPlay(BGM_INDEX _bgmIndex, bool _loop, float _setTime, float _volume, float /*_pitch*/,
                           float _delay) {
  StartRoutine(_BgmPlay(_bgmIndex, _loop, _setTime, _volume, _delay));
}

// After the delay it looks once per frame whether any track plays, and nothing here stops the old
// one. A looping track therefore holds the new one back until someone calls BgmStop.
engine::Routine AudioManager::_BgmPlay(BGM_INDEX _bgmIndex, bool _loop, float _setTime, float _volume, float _delay) {
  co_await engine::Wait(_delay);
  while (mBgm.AnyPlaying()) co_await engine::NextFrame();
  // Read after both waits, so music switched off in the meantime does not start.
  if (mBgmFlg == 0) co_return;
  const int index = ToInt(_bgmIndex);
  if (!mBgm.InRange(index)) {
    LogOverIndex();
    co_return;
  }
  engine::AudioSource& source = mBgm.EnsureSource(index, gameObject());
  // StartFade first stops tweens left on this source, so an earlier fade-out cannot pull the new
  // volume down.
  mBgm.StartFade(index, 0.0f, _volume, FADE_IN_TIME, false);
  // Starts silent, so nothing is heard at the source's former volume before the fade's first step.
  source.SetVolume(0.0f);
  source.Play();
  source.SetTime(_setTime);
  source.SetLoop(_loop);
  // BgmVolumeChange and RestartPlay act on this index.
  mBgm.last = index;
  // The fade's steps go to the index in `select`. No suspension lies between StartFade and this
  // line, so the two stay together.
  mBgm.select = index;
}

void AudioManager::BgmStop(BGM_INDEX _bgmIndex, bool _fade) {
  const int index = ToInt(_bgmIndex);
  if (_bgmIndex == BGM_INDEX::MAX_NUM) {
    if (_fade) {
      // Fades each playing track from 1, whatever its current volume.
      mBgm.FadeOutAll(FADE_OUT_TIME);
    } else {
      mBgm.StopAll();
    }
    return;
  }
  if (!mBgm.InRange(index)) {
    LogOverIndex();
    return;
  }
  engine::AudioSource* source = mBgm.Source(index);
  // No source means the track was never played, so there is nothing to stop.
  if (!source) return;
  if (!_fade) {
    source->Stop();
    return;
  }
  mBgm.select = index;
  // Starts from the current volume: a track at 0.6 falls from 0.6 to 0 in half a second instead of
  // jumping to 1 first.
  if (source->isPlaying()) mBgm.StartFade(index, source->volume(), 0.0f, FADE_OUT_TIME, true);
}

bool AudioManager::IsBgmPlaying(BGM_INDEX _bgmIndex) { return IsGroupPlaying(mBgm, ToInt(_bgmIndex)); }

void AudioManager::BgmVolumeChange(float _volume) {
  // `last` is 0 before the first play, but index 0 has no source then, so the call does nothing.
  // The value is not remembered: the next track fades in to its own volume.
  if (engine::AudioSource* source = mBgm.Source(mBgm.last)) source->SetVolume(_volume);
}

void AudioManager::ChangeBgmPitch(BGM_INDEX _bgmIndex, float _pitch) {
  ChangeGroupPitch(mBgm, ToInt(_bgmIndex), _pitch);
}

// Repeats the track started last, looped and at full volume whatever its first settings were.
// Before any play that is index 0, MAIN_GAME. It waits like any new track while one is playing.
void AudioManager::RestartPlay() { StartRoutine(_BgmPlay(static_cast<BGM_INDEX>(mBgm.last), true, 0.0f, 1.0f, 0.0f)); }

void AudioManager::SetBgmFade(float _value) { mBgm.FadeStep(_value); }
void AudioManager::CompleteFadeBgm() { mBgm.FadeComplete(); }

// ---- voices

// The handle slot of an index out of range is never touched: the call only logs.
void AudioManager::StartVoice(AudioGroup& group, bool waitForGroup, const int& flag, int index, bool loop,
                              float setTime, float volume, float delay, bool fade) {
  if (!group.InRange(index)) {
    LogOverIndex();
    return;
  }
  // One slot per index, so StopVoice can cancel only the routine started last for that index.
  auto& handle = group.handles[static_cast<std::size_t>(index)];
  handle = {};
  handle = StartRoutine(_VoicePlay(group, waitForGroup, flag, index, loop, setTime, volume, delay, fade));
}

engine::Routine AudioManager::_VoicePlay(AudioGroup& group, bool waitForGroup, const int& flag, int index, bool loop,
                                         float setTime, float volume, float delay, bool fade) {
  // `group` and `flag` are references to the manager's members, so they survive the suspensions,
  // and the check below sees the switch as it is after the waits, not as it was at the call.
  co_await engine::Wait(delay);
  while (waitForGroup && group.AnyPlaying()) co_await engine::NextFrame();
  if (flag == 0) co_return;
  engine::AudioSource& source = group.EnsureSource(index, gameObject());
  // A fade still running on this source would overwrite the volume set next.
  group.StopTweens(index);
  if (fade) {
    source.SetVolume(0.0f);
  } else {
    source.SetVolume(volume);
  }
  source.Play();
  source.SetTime(setTime);
  source.SetLoop(loop);
  group.last = index;
  group.select = index;
  // Comes after `select` is set, so every step already finds this index.
  if (fade) group.StartFade(index, 0.0f, volume, FADE_IN_TIME, false);
}

void AudioManager::VoicePlay(VOICE_GIRL_INDEX _voiceIndex, bool _loop, float _setTime, float _volume,
                             float /*_pitch*/, float _delay, bool _fade) {
  // `false` lets girl lines overlap: a new index starts while another is still speaking. Only the
  // same index restarts, as it has a single source.
  StartVoice(mVoiceGirl, false, mVoiceFlg, ToInt(_voiceIndex), _loop, _setTime, _volume, _delay, _fade);
}

// Boy lines never overlap: each waits until no boy line plays.
void AudioManager::VoicePlay(VOICE_BOY_INDEX _voiceIndex, bool _loop, float _setTime, float _volume,
                             float /*_pitch*/, float _delay, bool _fade) {
  // A looping boy line therefore blocks all later ones until it is stopped.
  StartVoice(mVoiceBoy, true, mVoiceFlg, ToInt(_voiceIndex), _loop, _setTime, _volume, _delay, _fade);
}

// The two voice sets share this method. Besides silencing the source it must cancel the routine: a
// line still in its delay or waiting its turn is not playing yet and would sound after the stop.
void AudioManager::StopVoice(AudioGroup& group, int index, bool fade) {
  const auto cancel = [this, &group](int i) {
    auto& handle = group.handles[static_cast<std::size_t>(i)];
    // The slot is empty for an index that was never started or was already stopped.
    if (handle) StopRoutine(handle);
    handle = {};
  };
  // The voice enumerations' MAX_NUM equals the group's size (105 for the girl, 67 for the boy),
  // which is how "all" arrives here. It must be caught before the range check.
  if (index == group.size()) {
    if (fade) {
      group.FadeOutAll(FADE_OUT_TIME);
      return;
    }
    // Visits every index, playing or not, because a waiting routine shows only in its handle.
    for (int i = 0; i < group.size(); ++i) {
      cancel(i);
      group.StopTweens(i);
      group.Stop(i);
    }
    return;
  }
  if (!group.InRange(index)) {
    LogOverIndex();
    return;
  }
  // Done before the source is looked up: a line waiting for its first play has a routine but no
  // source yet.
  cancel(index);
  engine::AudioSource* source = group.Source(index);
  if (!source) return;
  if (!fade) {
    // Ends a running fade too, so it cannot go on changing the volume of a stopped source.
    group.StopTweens(index);
    source->Stop();
    return;
  }
  // Set before the fade starts, since its steps are sent to this index.
  group.select = index;
  if (source->isPlaying()) group.StartFade(index, source->volume(), 0.0f, FADE_OUT_TIME, true);
}

void AudioManager::VoiceStop(VOICE_GIRL_INDEX _voiceIndex, bool _fade) { StopVoice(mVoiceGirl, ToInt(_voiceIndex), _fade); }
void AudioManager::VoiceStop(VOICE_BOY_INDEX _voiceIndex, bool _fade) { StopVoice(mVoiceBoy, ToInt(_voiceIndex), _fade); }

bool AudioManager::IsVoicePlaying(VOICE_GIRL_INDEX _voiceIndex) { return IsGroupPlaying(mVoiceGirl, ToInt(_voiceIndex)); }
bool AudioManager::IsVoicePlaying(VOICE_BOY_INDEX _voiceIndex) { return IsGroupPlaying(mVoiceBoy, ToInt(_voiceIndex)); }

void AudioManager::ChangeVoicePitch(VOICE_GIRL_INDEX _voiceIndex, float _pitch) {
  ChangeGroupPitch(mVoiceGirl, ToInt(_voiceIndex), _pitch);
}
void AudioManager::ChangeVoicePitch(VOICE_BOY_INDEX _voiceIndex, float _pitch) {
  ChangeGroupPitch(mVoiceBoy, ToInt(_voiceIndex), _pitch);
}

void AudioManager::VoiceVolumeChange(AUDIO_TYPE _type, float _volume) {
  // Types other than the two voice sets have no group here and are ignored.
  AudioGroup* group = _type == AUDIO_TYPE::VOICE_GIRL ? &mVoiceGirl : _type == AUDIO_TYPE::VOICE_BOY ? &mVoiceBoy : nullptr;
  if (!group) return;
  // Only the line started last changes; other girl lines sounding at the same time keep their
  // volume.
  if (engine::AudioSource* source = group->Source(group->last)) source->SetVolume(_volume);
}

// Replays the line started last, looped, at full volume and without a fade; before any play that
// is index 0, TITLE_CALL. Other types do nothing.
void AudioManager::RestartPlayVoice(AUDIO_TYPE _type) {
  if (_type == AUDIO_TYPE::VOICE_BOY) VoicePlay(static_cast<VOICE_BOY_INDEX>(mVoiceBoy.last), true, 0, 1, 1, 0, false);
  if (_type == AUDIO_TYPE::VOICE_GIRL) {
    VoicePlay(static_cast<VOICE_GIRL_INDEX>(mVoiceGirl.last), true, 0, 1, 1, 0, false);
  }
}

void AudioManager::SetVoiceGirlFade(float _value) { mVoiceGirl.FadeStep(_value); }
void AudioManager::SetVoiceBoyFade(float _value) { mVoiceBoy.FadeStep(_value); }
void AudioManager::CompleteFadeVoiceGirl() { mVoiceGirl.FadeComplete(); }
void AudioManager::CompleteFadeVoiceBoy() { mVoiceBoy.FadeComplete(); }

// ---- per frame

void AudioManager::Update() {
  // The effect test key is a developer shortcut: a player's T key does nothing.
  if constexpr (DebugManager::kToolsBuilt) UpdateTestKey();
  // Runs in every build, unlike the test key.
  UpdatePlayLists();
}

// Plays the effect at `testSeNo` and moves on by one, so repeated presses walk through the whole
// list.
void AudioManager::UpdateTestKey() {
  if (!engine::Input::GetKeyDown(engine::KeyCode::T)) return;
  const int count = mSe.size();
  // Adding count - 1 steps back by one without going negative: with 62 effects, 0 becomes 61 % 62
  // = 61, and 6 becomes 67 % 62 = 5.
  if (engine::Input::GetKeyDown(engine::KeyCode::LeftShift)) testSeNo = (testSeNo + count - 1) % count;
  const auto effect = static_cast<SE_INDEX>(testSeNo);
  engine::Log::Write(LOG_TAG, "再生 : " + std::string(IndexName(effect)));
  // Obeys the effect switch: with effects off the name is logged but nothing sounds.
  StartRoutine(_SePlay(effect, false, 0.0f, 1.0f, 1.0f, 0.0f));
  testSeNo = (testSeNo + 1) % count;
}

// Due requests are handed on in table order, so among those due in one frame the lower slot goes
// first.
void AudioManager::UpdatePlayLists() {
  const float delta = engine::Time::DeltaTime();
  for (tagPlayList& request : mTagPlayLists) {
    if (request.mType == AUDIO_TYPE::NONE) continue;
    // With a wait of 0.05 and frames of 0.02 seconds the rest is 0.03, 0.01, then -0.01, so the
    // request runs in the third frame. A wait of 0 runs at the next update.
    request.mWaitTime -= delta;
    if (request.mWaitTime > 0.0f) continue;
    switch (request.mType) {
      case AUDIO_TYPE::SE:
        if (request.mActive) {
          // The wait is already over, so the delay passed on is 0; the table has no pitch, so it
          // is 1.
          StartRoutine(_SePlay(request.mSeIndex, request.mLoopFlg, request.mSetTime, request.mVolume, 1.0f, 0.0f));
        } else {
          SeStop(request.mSeIndex);
        }
        break;
      case AUDIO_TYPE::BGM:
        if (request.mActive) {
          StartRoutine(_BgmPlay(request.mBgmIndex, request.mLoopFlg, request.mSetTime, request.mVolume, 0.0f));
        } else {
          // Only music fades on a timed stop; effects and voices are cut.
          BgmStop(request.mBgmIndex, true);
        }
        break;
      case AUDIO_TYPE::VOICE_GIRL:
        if (request.mActive) {
          VoicePlay(request.mVoiceGirlIndex, request.mLoopFlg, request.mSetTime, request.mVolume, 1.0f, 0.0f, false);
        } else {
          VoiceStop(request.mVoiceGirlIndex, false);
        }
        break;
      case AUDIO_TYPE::VOICE_BOY:
        if (request.mActive) {
          VoicePlay(request.mVoiceBoyIndex, request.mLoopFlg, request.mSetTime, request.mVolume, 1.0f, 0.0f, false);
        } else {
          VoiceStop(request.mVoiceBoyIndex, false);
        }
        break;
      default:
        break;
    }
    request.mWaitTime = 0.0f;
    // Frees the slot. Without this the request would run again in every following frame.
    request.mType = AUDIO_TYPE::NONE;
  }
}
