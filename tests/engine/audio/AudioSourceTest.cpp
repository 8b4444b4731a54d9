/*
 * Drives an AudioSource through an engine stepped in tenths of a second and compares what the
 * source reports with what reached a recording backend. Calls on the source change its own state,
 * and the backend keeps an ordered list of events with clip, source, volume, pitch, loop flag and
 * position. Tests therefore check both sides: the playing flag and time on the source, and the
 * exact event order in the record. A half-second silent clip is used in nearly all of them, so a
 * sound that does not loop runs out on the fifth frame at normal pitch.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

using Kind = RecordingAudioBackend::Kind;

// Builds a zero-filled clip whose length comes from its sample count: 44100 frames a second with
// two samples each, so 0.5 s takes 44100 samples.
std::shared_ptr<const AudioClip> Silence(std::string name, float seconds) {
  return std::make_shared<AudioClip>(std::move(name),
                                     std::vector<int16_t>(static_cast<std::size_t>(seconds * 44100) * 2));
}

class AudioSourceTest : public ::testing::Test {
 protected:
  Engine engine;
  // Members are initialised in the order they are declared, and these depend on it: the audio
  // system needs the engine, the record needs the audio system, and the source needs its object.
  AudioSystem& audio = AudioSystem::Of(engine);
  RecordingAudioBackend& record = *audio.recording();
  GameObject* object = GameObject::Create("BUTTON_COMMON");
  AudioSource* source = object->AddComponent<AudioSource>();
  std::shared_ptr<const AudioClip> clip = Silence("click", 0.5f);
  static constexpr float kFrame = 0.1f;

  // Reduces the record to its event kinds, so a test can compare the whole sequence and notice an
  // extra event as well as a missing one.
  std::vector<Kind> Kinds() const {
    std::vector<Kind> kinds;
    for (const auto& e : record.events()) kinds.push_back(e.kind);
    return kinds;
  }
};

TEST_F(AudioSourceTest, NonLoopingClipStopsBeingPlayedAfterItsLength) {
  source->SetClip(clip);
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  engine.StepFrames(4, kFrame);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_NEAR(source->time(), 0.4f, 1e-5f);
  // The fifth frame brings the position to 0.5 s, the clip's length, which is recorded as End
  // rather than Stop.
  engine.Step(kFrame);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(Kinds(), (std::vector<Kind>{Kind::Play, Kind::End}));
  EXPECT_TRUE(record.Sounding().empty());
}

TEST_F(AudioSourceTest, LoopingClipPlaysOnUntilStopped) {
  source->SetClip(clip);
  source->SetLoop(true);
  source->Play();
  engine.StepFrames(12, kFrame);
  EXPECT_TRUE(source->isPlaying());
  // Twelve frames are 1.2 s; two full passes of 0.5 s leave 0.2 s.
  EXPECT_NEAR(source->time(), 0.2f, 1e-4f);
  EXPECT_EQ(record.Sounding(), std::vector<std::string>{"click"});
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(Kinds(), (std::vector<Kind>{Kind::Play, Kind::Stop}));
  EXPECT_TRUE(record.events()[0].loop);
}

TEST_F(AudioSourceTest, SettingsOfThePlayFrameGoOutWithThePlayAndLaterOnesOnTheirOwn) {
  source->SetClip(clip);
  source->Play();
  source->SetVolume(0.75f);
  source->SetPitch(0.75f);
  source->SetTime(0.2f);
  engine.Step(kFrame);
  // Volume, pitch and time were set after Play but before the step, and they are folded into the
  // one Play event instead of adding their own.
  ASSERT_EQ(record.events().size(), 1u);
  const auto& play = record.events()[0];
  EXPECT_EQ(play.clipName, "click");
  EXPECT_EQ(play.sourceName, "BUTTON_COMMON");
  EXPECT_EQ(play.volume, 0.75f);
  EXPECT_EQ(play.pitch, 0.75f);
  EXPECT_FALSE(play.loop);
  EXPECT_EQ(play.position, 0.2f);
  EXPECT_NEAR(source->time(), 0.2f + 0.75f * kFrame, 1e-5f);  // position runs at the pitch
  source->SetVolume(0.0f);
  // No step is needed here: once the play has gone out, a change of volume is recorded at once.
  EXPECT_EQ(record.events().back().kind, Kind::Volume);
  EXPECT_EQ(record.events().back().volume, 0.0f);
}

TEST_F(AudioSourceTest, PlayRestartsFromTheBeginning) {
  source->SetClip(clip);
  source->Play();
  engine.StepFrames(3, kFrame);
  source->Play();
  EXPECT_EQ(source->time(), 0.0f);
  // Without the restart, 0.3 s plus these 0.4 s would have run past the 0.5 s clip; counted from
  // zero it is still playing.
  engine.StepFrames(4, kFrame);
  EXPECT_TRUE(source->isPlaying());
  // Play on a sounding source first records a Stop for the old sound, so the backend sees the pair
  // close before the new Play.
  EXPECT_EQ(Kinds(), (std::vector<Kind>{Kind::Play, Kind::Stop, Kind::Play}));
  EXPECT_EQ(record.CountOf(Kind::Play, "click"), 2);
}

TEST_F(AudioSourceTest, PauseHoldsThePositionAndTimeScaleDoesNot) {
  source->SetClip(clip);
  source->Play();
  Time::SetTimeScale(0.0f);
  engine.StepFrames(2, kFrame);
  EXPECT_NEAR(source->time(), 0.2f, 1e-5f);  // sound runs on real time
  source->Pause();
  EXPECT_FALSE(source->isPlaying());
  engine.StepFrames(10, kFrame);
  EXPECT_NEAR(source->time(), 0.2f, 1e-5f);
  source->UnPause();
  // The position resumes from 0.2 s, so three more frames reach 0.5 s and end the clip; the ten
  // paused frames add nothing.
  engine.StepFrames(3, kFrame);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(Kinds(), (std::vector<Kind>{Kind::Play, Kind::Pause, Kind::Resume, Kind::End}));
}

TEST_F(AudioSourceTest, MissingClipPlaysSilenceWithALogLineAndIsStillRecorded) {
  // The capture has to exist before the load, because the load itself writes the first expected
  // line.
  Log::Capture log;
  source->SetClip(audio.clips().Load("engine-test-no-such-clip"));
  EXPECT_TRUE(log.Contains("Audio clip not found: engine-test-no-such-clip"));
  source->Play();
  engine.Step(kFrame);
  EXPECT_TRUE(log.Contains("AudioSource BUTTON_COMMON has no clip: playing silence"));
  EXPECT_FALSE(source->isPlaying());
  // The event has an empty clip name, yet the count finds it by the name of the source's object.
  EXPECT_EQ(record.CountOf(Kind::Play, "BUTTON_COMMON"), 1);
  EXPECT_EQ(record.events()[0].clipName, "");
}

TEST_F(AudioSourceTest, PlayAndStopInOneFrameAreBothRecorded) {
  source->SetClip(clip);
  source->Play();
  source->Stop();
  engine.Step(kFrame);
  EXPECT_EQ(Kinds(), (std::vector<Kind>{Kind::Play, Kind::Stop}));
}

TEST_F(AudioSourceTest, DeactivatingOrDestroyingTheObjectStopsTheSound) {
  source->SetClip(clip);
  source->SetLoop(true);
  source->Play();
  engine.Step(kFrame);
  object->SetActive(false);
  EXPECT_FALSE(source->isPlaying());

  GameObject* other = GameObject::Create("other");
  auto* second = other->AddComponent<AudioSource>();
  second->SetClip(clip);
  second->SetLoop(true);
  second->Play();
  engine.Step(kFrame);
  // Destruction waits for the end of the frame, so the step that follows is needed before the
  // second Stop can be counted.
  engine.Destroy(other);
  engine.Step(kFrame);
  // One Stop comes from the deactivated object and one from the destroyed one; both sources loop,
  // so neither sound could have ended by itself.
  EXPECT_EQ(record.CountOf(Kind::Stop, "click"), 2);
  EXPECT_TRUE(record.Sounding().empty());
}

}  // namespace
}  // namespace engine
