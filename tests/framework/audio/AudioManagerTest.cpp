/*
 * Tests the audio manager against a recording backend, which logs play, stop and end events with
 * their engine times. A test creates the manager, usually steps until its catalogue has loaded and
 * the log is cleared, makes requests, steps 1/60 s frames and then reads the log or the sources'
 * volumes. Requests are acted on in later frames, so nearly every check needs a step first.
 * Switches live in an in-memory preference store installed for the test's lifetime. The final test
 * runs the splash scene in the framework's own fixture.
 */
#include "framework/audio/AudioManager.h"
#include "engine/core/BuildPaths.h"

#include <gtest/gtest.h>

#include "support/WavFile.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/tween/TweenSystem.h"
#include "framework/core/FrameworkHooks.h"
#include "framework/debug/DebugManager.h"
#include "tests/framework/FrameworkFixture.h"

namespace {

using SE = AudioManager::SE_INDEX;
using BGM = AudioManager::BGM_INDEX;
using GIRL = AudioManager::VOICE_GIRL_INDEX;
using BOY = AudioManager::VOICE_BOY_INDEX;
using Kind = engine::RecordingAudioBackend::Kind;

constexpr float kFrame = 1.0f / 60.0f;

// A quiet square wave at 22,050 Hz.
void WriteWav(const std::filesystem::path& path, double seconds) { testsupport::WriteWav(path, 22050, seconds, 800); }

class AudioManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FrameworkHooks::Reset();
    // Leftovers of an earlier run could make a clip load that the test expects to be missing.
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    // Just these three lines get files. The overlap test relies on the 0.5 s length of the boy's
    // two.
    WriteWav(folder_ / "Boy" / "GOOD_0.wav", 0.5);
    WriteWav(folder_ / "Boy" / "GOOD_1.wav", 0.5);
    WriteWav(folder_ / "Girl" / "NICE.wav", 0.5);
    // The engine owns both systems; the fixture keeps plain pointers, valid as long as engine_
    // lives.
    audio_ = engine_.AddSystem(
        std::make_unique<engine::AudioSystem>(engine_, std::make_unique<engine::RecordingAudioBackend>(), folder_));
    input_ = engine_.AddSystem(std::make_unique<engine::Input>());
    engine::TweenSystem::Of(engine_);
  }
  void TearDown() override { FrameworkHooks::Reset(); }

  // Steps no frame, so a test can look at the manager exactly as creation leaves it.
  AudioManager& Create() {
    manager_ = engine::GameObject::Create("AudioManager")->AddComponent<AudioManager>();
    return *manager_;
  }
  // A manager whose catalogue has loaded.
  AudioManager& Loaded() {
    Create();
    while (!manager_->IsLoadResource()) Step();
    // Drops what was recorded during loading, so that later counts start from zero.
    Rec().Clear();
    return *manager_;
  }
  void Step(int frames = 1) { engine_.StepFrames(frames, kFrame); }
  // Rounds to the nearest whole frame, 0.4 s to 24; plain truncation could lose a frame when the
  // product falls just under a whole number.
  void StepSeconds(float seconds) { Step(static_cast<int>(seconds * 60.0f + 0.5f)); }
  double Now() const { return engine::Time::RealtimeExact(); }

  engine::RecordingAudioBackend& Rec() { return *audio_->recording(); }
  int Plays(std::string_view name) { return Rec().CountOf(Kind::Play, name); }
  // Engine time of the name's first event of the kind, or -1.
  double FirstTime(Kind kind, std::string_view name) {
    // Takes the first match, so it can answer with an earlier play if the same name sounded before
    // in the test.
    for (const auto& e : Rec().EventsOf(name)) {
      if (e.kind == kind) return e.time;
    }
    return -1.0;
  }

  // Named after the running test, so no two tests of this fixture share clips.
  std::filesystem::path folder_ = std::filesystem::path(engine::BuildPaths::TestOutputDir()) / "audio-manager" /
                                  ::testing::UnitTest::GetInstance()->current_test_info()->name();
  // The order of these three matters. The store is installed before the engine is built, and on
  // destruction the engine goes first, while the store is still in place.
  engine::MemoryPreferenceStore prefs_;
  engine::PreferenceStore::Scoped installedPrefs_{prefs_};
  engine::Engine engine_;
  engine::AudioSystem* audio_ = nullptr;
  engine::Input* input_ = nullptr;
  AudioManager* manager_ = nullptr;
};

// ---- catalogue and loading

TEST_F(AudioManagerTest, EveryIndexHasTheNameOfItsEnumerationValue) {
  EXPECT_EQ(AudioManager::IndexName(SE::BUTTON_COMMON), "BUTTON_COMMON");
  EXPECT_EQ(AudioManager::IndexName(SE::MIMIGAME_EFFECT), "MIMIGAME_EFFECT");
  EXPECT_EQ(static_cast<int>(SE::MAX_NUM), 62);
  EXPECT_EQ(AudioManager::IndexName(BGM::MINIGAME), "MINIGAME");
  EXPECT_EQ(static_cast<int>(BGM::MAX_NUM), 10);
  EXPECT_EQ(static_cast<int>(GIRL::MAX_NUM), 105);
  EXPECT_EQ(static_cast<int>(BOY::MAX_NUM), 67);
  EXPECT_EQ(static_cast<int>(GIRL::PERFECT), 46);
  EXPECT_EQ(static_cast<int>(BOY::PERFECT), 45);
  EXPECT_EQ(AudioManager::IndexName(GIRL::TUTORIAL_11), "TUTORIAL_11");
  EXPECT_EQ(AudioManager::IndexName(BOY::TRAIN_PANEL), "TRAIN_PANEL");
  // The first 45 voice lines have the same names in both sets. After that they drift apart:
  // PERFECT is 45 for the boy but 46 for the girl.
  for (int i = 0; i < 45; ++i) {
    EXPECT_EQ(AudioManager::IndexName(static_cast<GIRL>(i)), AudioManager::IndexName(static_cast<BOY>(i))) << i;
  }
}

TEST_F(AudioManagerTest, MissingClipsAreRetriedInTheBackgroundBeforeTheCatalogueReportsLoaded) {
  Create();
  EXPECT_FALSE(manager_->IsLoadResource());
  int frames = 0;
  // The limit of 30 turns a catalogue that never loads into a failed check instead of an endless
  // loop.
  while (!manager_->IsLoadResource() && frames < 30) {
    Step();
    ++frames;
  }
  EXPECT_TRUE(manager_->IsLoadResource());
  // Within a couple of frames, so the splash's 40-frame fade is never held up.
  EXPECT_LE(frames, 3);
}

TEST_F(AudioManagerTest, CatalogueThatLoadsAtOnceIsReportedLoadedBeforeTheFirstFrame) {
  // One copy for each folder searched: the root for music and effects, and one for each voice set.
  WriteWav(folder_ / "tone.wav", 0.1);
  WriteWav(folder_ / "Girl" / "tone.wav", 0.1);
  WriteWav(folder_ / "Boy" / "tone.wav", 0.1);
  auto* object = engine::GameObject::Create("AudioManager");
  // Kept inactive so that the names can be replaced before the manager wakes and loads them;
  // activating it then loads everything with no frame stepped.
  object->SetActive(false);
  auto* manager = object->AddComponent<AudioManager>();
  for (auto* names : {&manager->arrayBgmName(), &manager->arraySeName(), &manager->arrayVoiceGirlName(),
                      &manager->arrayVoiceBoyName()}) {
    for (auto& name : *names) name = "tone";
  }
  object->SetActive(true);
  EXPECT_TRUE(manager->IsLoadResource());
}

// ---- sound switches

TEST_F(AudioManagerTest, FirstStartHasEverySwitchOn) {
  Create();
  EXPECT_TRUE(manager_->IsBgmFlg());
  EXPECT_TRUE(manager_->IsSeFlg());
  EXPECT_TRUE(manager_->IsVoiceFlg());
  EXPECT_TRUE(manager_->IsSound());
  // The default comes from the missing key and is not written back.
  EXPECT_FALSE(prefs_.HasKey("PREF_BGM_FLG"));
}

TEST_F(AudioManagerTest, SwitchesAreReadFromTheStoreAtCreation) {
  // Mixed values, off, on, off, would reveal a switch that reads another one's key.
  prefs_.SetInt("PREF_SE_FLG", 0);
  prefs_.SetInt("PREF_BGM_FLG", 1);
  prefs_.SetInt("PREF_VOICE_FLG", 0);
  Create();
  EXPECT_FALSE(manager_->IsSeFlg());
  EXPECT_TRUE(manager_->IsBgmFlg());
  EXPECT_FALSE(manager_->IsVoiceFlg());
}

TEST_F(AudioManagerTest, SettersWriteTheirOwnKeyAndSaveAtOnce) {
  Create();
  AudioManager& m = *manager_;
  const struct {
    std::function<void(bool)> set;
    std::function<bool()> is;
    const char* key;
  } cases[] = {
      {[&m](bool on) { m.SetBgmFlg(on); }, [&m] { return m.IsBgmFlg(); }, "PREF_BGM_FLG"},
      {[&m](bool on) { m.SetSeFlg(on); }, [&m] { return m.IsSeFlg(); }, "PREF_SE_FLG"},
      {[&m](bool on) { m.SetVoiceFlg(on); }, [&m] { return m.IsVoiceFlg(); }, "PREF_VOICE_FLG"},
  };
  for (const auto& c : cases) {
    c.set(false);
    EXPECT_FALSE(c.is()) << c.key;
    // Looks at the saved values, not the current ones, so a setter that forgot to save would fail
    // here.
    EXPECT_EQ(std::get<int>(prefs_.SavedValues().at(c.key)), 0) << c.key;
    c.set(true);
    EXPECT_EQ(std::get<int>(prefs_.SavedValues().at(c.key)), 1) << c.key;
  }
  EXPECT_FALSE(prefs_.HasUnsavedChanges());
}

TEST_F(AudioManagerTest, SoundIsOnWhileAnyGroupIsOn) {
  Create();
  manager_->SetSoundFlg(false);
  EXPECT_FALSE(manager_->IsSound());
  manager_->SetVoiceFlg(true);
  EXPECT_TRUE(manager_->IsSound());
}

TEST_F(AudioManagerTest, ReversingTheVoiceSwitchWritesOnlyTheVoiceKey) {
  // Music starts off while voice is on by default, so a reversal that touched all groups would
  // show up as a changed music key.
  prefs_.SetInt("PREF_BGM_FLG", 0);
  Create();
  manager_->ReverseVoiceFlg();
  EXPECT_FALSE(manager_->IsVoiceFlg());
  EXPECT_EQ(prefs_.GetInt("PREF_VOICE_FLG", -1), 0);
  EXPECT_EQ(prefs_.GetInt("PREF_BGM_FLG", -1), 0);
  manager_->ReverseBgmFlg();
  EXPECT_EQ(prefs_.GetInt("PREF_BGM_FLG", -1), 1);
}

TEST_F(AudioManagerTest, ReversingAnyValueOtherThanOffTurnsTheSwitchOff) {
  prefs_.SetInt("PREF_SE_FLG", 7);
  Create();
  EXPECT_FALSE(manager_->IsSeFlg());
  // 7 does not read as on, yet it reverses to 0 and not to 1: only a stored 0 turns into on.
  manager_->ReverseSeFlg();
  EXPECT_EQ(prefs_.GetInt("PREF_SE_FLG", -1), 0);
}

// ---- effects

TEST_F(AudioManagerTest, EffectSoundsOnTheNextFrameNeverWithinTheCall) {
  Loaded();
  manager_->SePlay(SE::WIN);
  // The source does not exist until the effect first sounds, so callers must expect null right
  // after a request.
  EXPECT_EQ(manager_->GetSource(SE::WIN), nullptr);
  Step();
  EXPECT_EQ(Plays("WIN"), 1);
  // The clip may be so short that it ends within the same step, and either state proves that it
  // played.
  EXPECT_TRUE(manager_->IsSePlaying(SE::WIN) || Rec().CountOf(Kind::End, "WIN") == 1);
}

TEST_F(AudioManagerTest, EffectDelayCountsGameTimeAndStandsStillWhilePaused) {
  Loaded();
  manager_->SePlay(SE::WIN, false, 0, 1, 1, 0.5f);
  engine::Time::SetTimeScale(0.0f);
  // Two seconds at scale zero use up none of the 0.5 s delay. Afterwards 0.4 s is still too short
  // and 0.55 s is enough.
  StepSeconds(2.0f);
  EXPECT_EQ(Plays("WIN"), 0);
  engine::Time::SetTimeScale(1.0f);
  StepSeconds(0.4f);
  EXPECT_EQ(Plays("WIN"), 0);
  StepSeconds(0.15f);
  EXPECT_EQ(Plays("WIN"), 1);
}

TEST_F(AudioManagerTest, ReplayingAnEffectRestartsItsOneSourceAtTheAskedPosition) {
  Loaded();
  manager_->SePlay(SE::RUN, true);
  manager_->SePlay(SE::KICK, true);
  Step();
  engine::AudioSource* run = manager_->GetSource(SE::RUN);
  ASSERT_NE(run, nullptr);
  // Each effect has a single source: the same pointer comes back with the new volume and pitch,
  // and the looping KICK beside it is not disturbed.
  manager_->SePlay(SE::RUN, true, 0.0f, 0.4f, 0.75f);
  Step();
  EXPECT_EQ(manager_->GetSource(SE::RUN), run);
  EXPECT_EQ(Plays("RUN"), 2);
  EXPECT_FLOAT_EQ(run->volume(), 0.4f);
  EXPECT_FLOAT_EQ(run->pitch(), 0.75f);
  EXPECT_TRUE(manager_->IsSePlaying(SE::KICK));
  manager_->SeStop(SE::RUN);
  EXPECT_FALSE(manager_->IsSePlaying(SE::RUN));
  EXPECT_TRUE(manager_->IsSePlaying(SE::KICK));
}

TEST_F(AudioManagerTest, ButtonSoundIsAGeneratedClick) {
  Loaded();
  manager_->SePlay(SE::BUTTON_COMMON);
  Step();
  auto events = Rec().EventsOf("BUTTON_COMMON");
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.front().clipName, "BUTTON_COMMON");
}

TEST_F(AudioManagerTest, DelayedEffectSurvivesAStopOfEveryEffect) {
  Loaded();
  manager_->SePlay(SE::WIN, false, 0, 1, 1, 0.3f);
  // MAX_NUM stands for every effect here. It reaches sounding effects only; a request still in its
  // delay lives on, unlike a voice line, which a full stop without fade cancels.
  manager_->SeStop(SE::MAX_NUM);
  StepSeconds(0.4f);
  EXPECT_EQ(Plays("WIN"), 1);
}

TEST_F(AudioManagerTest, SwitchOffWhenTheWaitEndsDropsTheRequestAndOffAndOnWithinTheWaitPlaysIt) {
  Loaded();
  manager_->SePlay(SE::WIN, false, 0, 1, 1, 0.2f);
  // The switch is read once, when the delay ends. Being off at 0.2 s loses the request for good,
  // and switching on later does not bring it back.
  manager_->SetSeFlg(false);
  StepSeconds(0.3f);
  manager_->SetSeFlg(true);
  StepSeconds(0.3f);
  EXPECT_EQ(Plays("WIN"), 0);

  manager_->SePlay(SE::LOSE, false, 0, 1, 1, 0.2f);
  // Off and on again before the delay ends goes unnoticed, so the effect plays.
  manager_->SetSeFlg(false);
  manager_->SetSeFlg(true);
  StepSeconds(0.3f);
  EXPECT_EQ(Plays("LOSE"), 1);
}

TEST_F(AudioManagerTest, IndexesOutOfRangeOnlyLogAndTouchNothing) {
  Loaded();
  engine::Log::Capture log;
  manager_->SePlay(SE::MAX_NUM);
  manager_->SePlay(static_cast<SE>(-1));
  manager_->BgmPlay(BGM::MAX_NUM);
  manager_->VoicePlay(GIRL::MAX_NUM);
  manager_->VoicePlay(static_cast<BOY>(500));
  StepSeconds(0.1f);
  EXPECT_FALSE(manager_->IsSePlaying(static_cast<SE>(62)));
  EXPECT_FALSE(manager_->IsBgmPlaying(BGM::MAX_NUM));
  EXPECT_FALSE(manager_->IsVoicePlaying(BOY::MAX_NUM));
  // For the stop calls MAX_NUM means all, so values above it are needed to be out of range: 70
  // over 62, 11 over 10 and 106 over 105.
  manager_->SeStop(static_cast<SE>(70));
  manager_->BgmStop(static_cast<BGM>(11), false);
  manager_->VoiceStop(static_cast<GIRL>(106), true);
  manager_->ChangeSePitch(SE::MAX_NUM, 2.0f);
  // Five plays, three queries, three stops and one pitch change, each logging once.
  EXPECT_EQ(log.Count("Over Index"), 12u);
  EXPECT_TRUE(Rec().events().empty());
}

// ---- music

TEST_F(AudioManagerTest, NewTrackWaitsUntilNoTrackPlays) {
  Loaded();
  manager_->BgmPlay(BGM::MENU, true);
  // The second request is held while MENU loops, not dropped, and starts once no music plays. The
  // two frames after the stop leave it time to notice.
  manager_->BgmPlay(BGM::BOSS, true);
  StepSeconds(1.0f);
  EXPECT_TRUE(manager_->IsBgmPlaying(BGM::MENU));
  EXPECT_FALSE(manager_->IsBgmPlaying(BGM::BOSS));
  manager_->BgmStop(BGM::MENU, false);
  Step(2);
  EXPECT_TRUE(manager_->IsBgmPlaying(BGM::BOSS));
  EXPECT_EQ(manager_->lastBgmNo(), static_cast<int>(BGM::BOSS));
}

TEST_F(AudioManagerTest, ReplayingThePlayingTrackWaitsForItsEndAndFadesItInAgain) {
  Loaded();
  manager_->BgmPlay(BGM::MENU, true);
  StepSeconds(0.5f);
  manager_->BgmPlay(BGM::MENU, true);
  StepSeconds(0.5f);
  EXPECT_EQ(Plays("MENU"), 1);
  // The second request for MENU has been waiting behind MENU itself. Its restart begins near
  // silence, not at the old volume, and reaches full within 0.3 s.
  manager_->BgmStop(BGM::MENU, false);
  Step(2);
  EXPECT_EQ(Plays("MENU"), 2);
  EXPECT_LT(manager_->GetSource(BGM::MENU)->volume(), 0.2f);
  StepSeconds(0.3f);
  EXPECT_FLOAT_EQ(manager_->GetSource(BGM::MENU)->volume(), 1.0f);
}

TEST_F(AudioManagerTest, ScreenPatternFadesTheOldTrackOutThenTheNewOneIn) {
  Loaded();
  manager_->BgmPlay(BGM::MENU, true, 0, 0.75f);
  StepSeconds(0.5f);
  engine::AudioSource* menu = manager_->GetSource(BGM::MENU);
  ASSERT_FLOAT_EQ(menu->volume(), 0.75f);

  const double start = Now();
  // Both requests are made in one frame: the stop starts the fade and the new track waits for its
  // end, so callers need no timing of their own.
  manager_->BgmStop(BGM::MAX_NUM, true);
  manager_->BgmPlay(BGM::MAIN_GAME, true, 0, 0.75f);
  // A fade of all music from 1.0 leaves a track at 0.75 alone for its first 0.125 s.
  StepSeconds(0.1f);
  EXPECT_FLOAT_EQ(menu->volume(), 0.75f);
  StepSeconds(0.15f);
  // 0.25 s into a 0.5 s fade from 1.0 the level is 0.5, now below the track's own 0.75, so the
  // track follows it.
  EXPECT_NEAR(menu->volume(), 0.5f, 0.05f);
  StepSeconds(0.35f);
  EXPECT_FALSE(menu->isPlaying());
  const double stopped = FirstTime(Kind::Stop, "MENU");
  EXPECT_NEAR(stopped - start, 0.5, 2.5 * kFrame);

  const double started = FirstTime(Kind::Play, "MAIN_GAME");
  ASSERT_GT(started, 0.0);
  // The new track has to follow the stop within about a frame, leaving no audible gap.
  EXPECT_LE(started - stopped, 1.5 * kFrame);
  StepSeconds(0.4f);
  EXPECT_FLOAT_EQ(manager_->GetSource(BGM::MAIN_GAME)->volume(), 0.75f);
}

TEST_F(AudioManagerTest, FadesRunOnThroughAPause) {
  Loaded();
  manager_->BgmPlay(BGM::MENU, true);
  StepSeconds(0.5f);
  engine::Time::SetTimeScale(0.0f);
  manager_->BgmStop(BGM::MENU, true);
  // Longer than the 0.5 s fade, all of it at time scale zero, so the fade must run on real time.
  StepSeconds(0.6f);
  EXPECT_FALSE(manager_->IsBgmPlaying(BGM::MENU));
  engine::Time::SetTimeScale(1.0f);
}

TEST_F(AudioManagerTest, StoppingOneTrackWithFadeStartsFromItsCurrentVolume) {
  Loaded();
  manager_->BgmPlay(BGM::MENU, true, 0, 0.8f);
  StepSeconds(0.5f);
  manager_->BgmStop(BGM::MENU, true);
  StepSeconds(0.25f);
  // Half of 0.8 after half the fade. A fade from 1.0, as used for all music, would be at 0.5 here,
  // outside the tolerance.
  EXPECT_NEAR(manager_->GetSource(BGM::MENU)->volume(), 0.4f, 0.04f);
  EXPECT_TRUE(manager_->IsBgmPlaying(BGM::MENU));
  StepSeconds(0.3f);
  EXPECT_FALSE(manager_->IsBgmPlaying(BGM::MENU));
}

TEST_F(AudioManagerTest, MusicSwitchedOffAtTheEndOfTheWaitDropsTheTrackForGood) {
  Loaded();
  manager_->BgmPlay(BGM::MENU, true, 0, 1, 1, 0.3f);
  manager_->SetBgmFlg(false);
  // The 0.3 s wait ends while music is off. Switching it on afterwards must not revive the
  // request.
  StepSeconds(0.5f);
  manager_->SetBgmFlg(true);
  StepSeconds(0.5f);
  EXPECT_EQ(Plays("MENU"), 0);
}

TEST_F(AudioManagerTest, VolumeChangeAddressesTheLastTrack) {
  Loaded();
  manager_->BgmVolumeChange(0.0f);  // nothing has played: track 0 has no source
  EXPECT_EQ(manager_->GetSource(BGM::MAIN_GAME), nullptr);
  manager_->BgmPlay(BGM::TOURNAMENT, true, 0, 0.75f);
  StepSeconds(0.5f);
  // The call names no track: it acts on the one played last, here TOURNAMENT.
  manager_->BgmVolumeChange(0.375f);
  EXPECT_FLOAT_EQ(manager_->GetSource(BGM::TOURNAMENT)->volume(), 0.375f);
}

TEST_F(AudioManagerTest, RestartPlaysTheLastTrackLoopedAtFullVolume) {
  Loaded();
  manager_->BgmPlay(BGM::GACHA, false, 0, 0.5f);
  Step(2);
  manager_->BgmStop(BGM::MAX_NUM, false);
  // Stopping all music does not forget the last track. The restart ignores how GACHA was first
  // asked for, unlooped at 0.5, and plays it looped at 1.0.
  manager_->RestartPlay();
  StepSeconds(0.5f);
  engine::AudioSource* gacha = manager_->GetSource(BGM::GACHA);
  EXPECT_TRUE(gacha->isPlaying());
  EXPECT_TRUE(gacha->loop());
  EXPECT_FLOAT_EQ(gacha->volume(), 1.0f);
}

// ---- voices

TEST_F(AudioManagerTest, BoyLinesNeverOverlapWhileGirlLinesStartAtOnce) {
  Loaded();
  manager_->VoicePlay(BOY::GOOD_0);
  Step(2);
  // GOOD_0 still sounds for most of its 0.5 s, so GOOD_1 has to wait, while the girl's line, asked
  // for at the same moment, starts on the next frame.
  manager_->VoicePlay(BOY::GOOD_1);
  manager_->VoicePlay(GIRL::NICE);
  Step();
  EXPECT_EQ(Plays("Girl/NICE"), 1);
  EXPECT_EQ(Plays("Boy/GOOD_1"), 0);
  StepSeconds(0.7f);
  ASSERT_EQ(Plays("Boy/GOOD_1"), 1);
  // Checked by the recorded times, so even a short overlap would fail.
  EXPECT_GE(FirstTime(Kind::Play, "Boy/GOOD_1"), FirstTime(Kind::End, "Boy/GOOD_0"));
}

TEST_F(AudioManagerTest, StoppingALineInItsDelayCancelsOnlyTheNewestRoutine) {
  Loaded();
  manager_->VoicePlay(GIRL::GOAL, false, 0, 1, 1, 0.2f);
  StepSeconds(0.1f);
  manager_->VoiceStop(GIRL::GOAL);
  StepSeconds(0.3f);
  EXPECT_EQ(Plays("GOAL"), 0);

  manager_->VoicePlay(GIRL::GOAL, false, 0, 1, 1, 0.5f);
  // Two requests for one line are now waiting, and the stop reaches only the later one, due at 0.2
  // s. The older one still plays at 0.5 s, which the time check below tells apart.
  manager_->VoicePlay(GIRL::GOAL, false, 0, 1, 1, 0.2f);
  manager_->VoiceStop(GIRL::GOAL);
  const double asked = Now();
  StepSeconds(0.6f);
  EXPECT_EQ(Plays("GOAL"), 1);
  EXPECT_NEAR(FirstTime(Kind::Play, "GOAL") - asked, 0.5, 2 * kFrame);
}

TEST_F(AudioManagerTest, StopOfEveryLineWithoutFadeCancelsWaitingLinesOfThatSetOnly) {
  Loaded();
  manager_->VoicePlay(BOY::NICE, false, 0, 1, 1, 0.2f);
  manager_->VoicePlay(GIRL::NICE, false, 0, 1, 1, 0.2f);
  // The enumeration type selects the set, so the girl's line with the same name and delay is left
  // alone. A null source proves that the boy's line never started.
  manager_->VoiceStop(BOY::MAX_NUM, false);
  StepSeconds(0.3f);
  EXPECT_EQ(Plays("Girl/NICE"), 1);
  EXPECT_EQ(manager_->GetSource(BOY::NICE), nullptr);
}

TEST_F(AudioManagerTest, FadingEveryLineOutLowersThenStopsBothSets) {
  Loaded();
  manager_->VoicePlay(GIRL::TITLE_CALL, true);
  manager_->VoicePlay(BOY::TITLE_CALL, true);
  Step(2);
  // One call for each set, since MAX_NUM of one type does not cover the other. Halfway through the
  // 0.5 s fade both are at 0.5.
  manager_->VoiceStop(GIRL::MAX_NUM, true);
  manager_->VoiceStop(BOY::MAX_NUM, true);
  StepSeconds(0.25f);
  EXPECT_NEAR(manager_->GetSource(GIRL::TITLE_CALL)->volume(), 0.5f, 0.05f);
  EXPECT_NEAR(manager_->GetSource(BOY::TITLE_CALL)->volume(), 0.5f, 0.05f);
  StepSeconds(0.3f);
  EXPECT_FALSE(manager_->IsVoicePlaying(GIRL::TITLE_CALL));
  EXPECT_FALSE(manager_->IsVoicePlaying(BOY::TITLE_CALL));
}

TEST_F(AudioManagerTest, VoiceWithFadeRisesFromSilence) {
  Loaded();
  // The last argument asks for a fade in, so the volume climbs to the requested 0.6, not to 1.
  manager_->VoicePlay(GIRL::TITLE_CALL, true, 0, 0.6f, 1, 0, true);
  Step(2);
  EXPECT_LT(manager_->GetSource(GIRL::TITLE_CALL)->volume(), 0.2f);
  StepSeconds(0.3f);
  EXPECT_FLOAT_EQ(manager_->GetSource(GIRL::TITLE_CALL)->volume(), 0.6f);
}

// ---- timed requests, developer key and seams

TEST_F(AudioManagerTest, TimedRequestPlaysAfterItsWaitAndEmptiesItsRecord) {
  Loaded();
  EXPECT_EQ(manager_->mTagPlayLists[0].mType, AudioManager::AUDIO_TYPE::NONE);
  EXPECT_EQ(manager_->mTagPlayLists[0].mSeIndex, SE::MAX_NUM);
  // Filling a slot is the whole request; the manager finds it while stepping, waits 0.3 s and
  // plays.
  manager_->mTagPlayLists[3].tagSePlayList(SE::CRACKER, true, 0.3f);
  StepSeconds(0.2f);
  EXPECT_EQ(Plays("CRACKER"), 0);
  StepSeconds(0.2f);
  EXPECT_EQ(Plays("CRACKER"), 1);
  // The slot is set back to NONE after playing, which frees it and keeps the effect from sounding
  // again.
  EXPECT_EQ(manager_->mTagPlayLists[3].mType, AudioManager::AUDIO_TYPE::NONE);
}

// A developer shortcut: only the build with the developer tools answers the key.
TEST_F(AudioManagerTest, TestKeyPlaysTheEffectsOneAfterAnotherInToolsBuildsOnly) {
  Loaded();
  engine::Log::Capture log;
  for (int press = 0; press < 2; ++press) {
    // Press and release each get a frame of their own, so that the second round counts as a new
    // press.
    input_->PressKey(engine::KeyCode::T);
    Step();
    input_->ReleaseKey(engine::KeyCode::T);
    Step();
  }
  if (!DebugManager::kToolsBuilt) {
    EXPECT_FALSE(log.Contains("再生 : BUTTON_COMMON"));
    EXPECT_EQ(manager_->testSeNo, 0);
    return;
  }
  EXPECT_TRUE(log.Contains("再生 : BUTTON_COMMON"));
  EXPECT_TRUE(log.Contains("再生 : SE_TURN_OVER"));
  // Two presses played the first two effects, and the counter already points at the next.
  EXPECT_EQ(manager_->testSeNo, 2);
}

TEST_F(AudioManagerTest, SeamsReachTheManager) {
  AudioManager::InstallHooks();
  FrameworkHooks& hooks = FrameworkHooks::Get();
  // Without a manager the answer is true, so a caller waiting for sound is not held up forever.
  EXPECT_TRUE(hooks.isSoundLoaded());  // no manager: nothing to wait for
  Create();
  EXPECT_FALSE(hooks.isSoundLoaded());
  while (!manager_->IsLoadResource()) Step();
  EXPECT_TRUE(hooks.isSoundLoaded());

  manager_->SePlay(SE::RUN, true);
  manager_->VoicePlay(GIRL::NICE, true);
  manager_->BgmPlay(BGM::MENU, true);
  Step(2);
  // Covers effects and voices only; the music goes on through it.
  hooks.stopEffectsAndVoices();
  EXPECT_FALSE(manager_->IsSePlaying(SE::RUN));
  EXPECT_FALSE(manager_->IsVoicePlaying(GIRL::NICE));
  EXPECT_TRUE(manager_->IsBgmPlaying(BGM::MENU));

  // Lets the music's fade in finish, which could otherwise still be raising the volume that is set
  // next.
  StepSeconds(0.3f);
  hooks.setMusicVolume(0.0f);
  EXPECT_FLOAT_EQ(manager_->GetSource(BGM::MENU)->volume(), 0.0f);
  hooks.playButtonSound();
  Step();
  EXPECT_EQ(Plays("BUTTON_COMMON"), 1);
}

// ---- the splash

class AudioManagerSplashTest : public framework_testing::FrameworkFixture {};

TEST_F(AudioManagerSplashTest, SplashLoadsTheResidentSceneOnlyOnceTheCatalogueIsLoaded) {
  engine_.LoadSceneNow(kFirstSceneName);
  AudioManager* manager = engine_.FindObjectOfType<AudioManager>();
  ASSERT_NE(manager, nullptr);
  // Not called, only tested for being set: the fixture cleared the hooks, so something since then
  // must have installed it.
  ASSERT_TRUE(FrameworkHooks::Get().isSoundLoaded);
  // StepUntil gives -1 if the scene never changes. It stops on the very frame of the change, so
  // the next check shows that loading was finished by then.
  ASSERT_GT(StepUntil([&] { return engine_.ActiveSceneName() != kFirstSceneName; }), 0);
  EXPECT_TRUE(manager->IsLoadResource());
  EXPECT_EQ(engine_.FindObjectOfType<AudioManager>(), manager);  // it survives the load
}

}  // namespace
