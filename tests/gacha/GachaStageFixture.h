/*
 * Starts an engine with preferences in memory and a recording audio output, and has the sound
 * manager loaded before a test body runs. A test builds a contact with Contact(), hands it to the
 * piece under test, steps some frames and reads the sounds back through Plays(). The random seed
 * is fixed, so unqueued rolls repeat from run to run.
 */
#pragma once
#include <gtest/gtest.h>
#include "engine/core/BuildPaths.h"

#include <filesystem>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Collision.h"
#include "engine/physics/SphereCollider.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/tween/TweenSystem.h"
#include "framework/audio/AudioManager.h"
#include "framework/core/FrameworkHooks.h"

namespace gacha_testing {

// Sixty of these make a second, so Step(30) is half a second of game time.
inline constexpr float kFrame = 1.0f / 60.0f;

// An engine with the sound manager on a recording output, for stage pieces that are handed their
// contacts directly (the other body, its tag and the relative speed).
class GachaStageFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    FrameworkHooks::Reset();
    engine::Log::SetTagEnabled("Audio", false);
    engine::Random::Seed(11);
    std::filesystem::create_directories(folder_);
    audio_ = engine_.AddSystem(
        std::make_unique<engine::AudioSystem>(engine_, std::make_unique<engine::RecordingAudioBackend>(), folder_));
    engine::TweenSystem::Of(engine_);
    // The manager loads its sounds over several frames, so SetUp steps until it reports them
    // loaded.
    engine::GameObject::Create("AudioManager")->AddComponent<AudioManager>();
    while (!AudioManager::Instance()->IsLoadResource()) Step();
    // Drops whatever was recorded during loading, so Plays() reports the test's own sounds.
    audio_->recording()->Clear();
  }
  void TearDown() override {
    FrameworkHooks::Reset();
    engine::Log::SetTagEnabled("Audio", true);
  }

  void Step(int frames = 1) { engine_.StepFrames(frames, kFrame); }
  // A body tagged `tag` and a contact with it at a vertical relative speed.
  engine::Collision Contact(const std::string& tag, float relativeY) {
    auto* other = engine::GameObject::Create("Other" + tag);
    other->SetTag(tag);
    engine::Collision collision;
    collision.collider = other->AddComponent<engine::SphereCollider>();
    collision.relativeVelocity = {0.0f, relativeY, 0.0f};
    collision.contacts = {engine::ContactPoint{}};
    return collision;
  }
  // Other kinds of event for the same sound are filtered out, so the size of the result is the
  // number of times it was started.
  std::vector<engine::RecordingAudioBackend::Event> Plays(std::string_view sound) {
    std::vector<engine::RecordingAudioBackend::Event> plays;
    for (const auto& e : audio_->recording()->EventsOf(sound))
      if (e.kind == engine::RecordingAudioBackend::Kind::Play) plays.push_back(e);
    return plays;
  }

  std::filesystem::path folder_ = std::filesystem::path(engine::BuildPaths::TestOutputDir()) / "gacha-stage-audio";
  // The order of these members matters: they are destroyed in reverse, so the engine goes while
  // the preference store is still installed and alive.
  engine::MemoryPreferenceStore prefs_;
  engine::PreferenceStore::Scoped installedPrefs_{prefs_};
  engine::Engine engine_;
  engine::AudioSystem* audio_ = nullptr;
};

}  // namespace gacha_testing
