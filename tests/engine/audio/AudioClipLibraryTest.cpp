#include "engine/audio/AudioClipLibrary.h"
#include "engine/core/BuildPaths.h"

#include <gtest/gtest.h>

#include "support/WavFile.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <latch>
#include <thread>
#include <cstdint>
#include <fstream>

#include "engine/audio/AudioDecoder.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundCache.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

void WriteWav(const std::filesystem::path& path, int frequency, double seconds) {
  testsupport::WriteWav(path, frequency, seconds);
}

class AudioClipLibraryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::remove_all(folder);
    WriteWav(folder / "tone.wav", 22050, 0.5);
    WriteWav(folder / "Girl" / "TITLE_CALL.wav", 44100, 0.25);
    std::filesystem::create_directories(folder / "broken");
    std::ofstream(folder / "broken" / "noise.wav") << "not a sound";
  }

  // One folder per test: CTest runs the tests side by side.
  std::filesystem::path folder = std::filesystem::path(engine::BuildPaths::TestOutputDir()) / "audio-library" /
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name();
  AudioClipLibrary library{folder};
};

TEST_F(AudioClipLibraryTest, WavFilesLoadByNameInTheClipFormat) {
  auto tone = library.Load("tone");
  ASSERT_TRUE(tone);
  EXPECT_EQ(tone->name(), "tone");
  EXPECT_EQ(tone->frequency(), 44100);
  EXPECT_EQ(tone->channels(), 2);
  EXPECT_NEAR(tone->length(), 0.5f, 0.01f);
  EXPECT_EQ(library.Load("tone"), tone);  // kept for the run
  auto line = library.Load("Girl/TITLE_CALL");
  ASSERT_TRUE(line);
  EXPECT_NEAR(line->length(), 0.25f, 0.01f);
}

TEST_F(AudioClipLibraryTest, MissingDamagedAndUnsafeNamesGiveNothingWithALogLine) {
  Log::Capture log;
  EXPECT_FALSE(library.Load("nothing"));
  EXPECT_TRUE(log.Contains("Audio clip not found: nothing"));
  EXPECT_FALSE(library.Load("broken/noise"));
  EXPECT_TRUE(log.Contains("Audio clip broken/noise could not be read"));
  EXPECT_FALSE(library.Load("../audio-library/tone"));
  EXPECT_FALSE(library.Load("Girl/../../tone"));
  EXPECT_FALSE(library.Load("/etc/passwd"));
  EXPECT_TRUE(log.Contains("Audio clip name refused: ../audio-library/tone"));
}

// Ogg clips go through SDL_mixer, which the program opens only when it is first needed.
TEST_F(AudioClipLibraryTest, OggClipWithoutAnOpenDeviceSaysSoAndFallsBackToTheSynth) {
  std::ofstream(folder / "SPIKE.ogg") << "OggS";
  library.AssignSynth("SPIKE", AudioSynth::Kind::Bounce);
  Log::Capture log;
  auto clip = library.Load("SPIKE");
  EXPECT_TRUE(log.Contains("Audio clip SPIKE could not be read: no audio device is open to decode it"));
  ASSERT_TRUE(clip);
  EXPECT_NEAR(clip->length(), 0.2f, 1e-3f);
}

TEST_F(AudioClipLibraryTest, AssignedSynthStandsInWhenNoFileExists) {
  library.AssignSynth("WHISTLE_LONG", AudioSynth::Kind::Whistle);
  library.AssignSynth("tone", AudioSynth::Kind::Click);
  auto whistle = library.Load("WHISTLE_LONG");
  ASSERT_TRUE(whistle);
  EXPECT_NEAR(whistle->length(), 0.6f, 1e-3f);
  EXPECT_NE(whistle->pcm()[1000], 0);
  EXPECT_NEAR(library.Load("tone")->length(), 0.5f, 0.01f);  // a file wins over the synth
}

TEST_F(AudioClipLibraryTest, SynthsAreReadFromTheBuildsCopyThenTheKeptOneAndMadeOncePerEffect) {
  const std::string baked = (folder / "baked").string(), kept = (folder / "kept").string();
  // Planted copies that differ from what the synthesiser makes show which copy was read.
  std::vector<int16_t> bakedClick = {5, 5}, keptClick = {6, 6}, keptBounce = {7, 7};
  SoundCache(baked).Store("click", AudioSynth::KeepKey(AudioSynth::Kind::Click), bakedClick);
  SoundCache(kept).Store("click", AudioSynth::KeepKey(AudioSynth::Kind::Click), keptClick);
  SoundCache(kept).Store("bounce", AudioSynth::KeepKey(AudioSynth::Kind::Bounce), keptBounce);
  library.KeepSynthsIn(baked, kept);
  library.AssignSynth("BUTTON_COMMON", AudioSynth::Kind::Click);
  library.AssignSynth("SPIKE", AudioSynth::Kind::Bounce);
  library.AssignSynth("WHISTLE_LONG", AudioSynth::Kind::Whistle);
  library.AssignSynth("WHISTLE_SHORT", AudioSynth::Kind::Whistle);
  EXPECT_EQ(library.Load("BUTTON_COMMON")->pcm(), bakedClick);
  EXPECT_EQ(library.Load("SPIKE")->pcm(), keptBounce);
  auto whistle = library.Load("WHISTLE_LONG");
  EXPECT_EQ(whistle->pcm(), AudioSynth::Samples(AudioSynth::Kind::Whistle));
  EXPECT_EQ(library.Load("WHISTLE_SHORT")->pcm(), whistle->pcm());
  EXPECT_EQ(library.Load("WHISTLE_SHORT")->name(), "WHISTLE_SHORT");
  // What had to be synthesised is kept for the next run; the build's copies are only read.
  std::string why;
  EXPECT_EQ(SoundCache(kept).Load("whistle", AudioSynth::KeepKey(AudioSynth::Kind::Whistle), why), whistle->pcm());
  EXPECT_FALSE(std::filesystem::exists(SoundCache(baked).PathFor("whistle")));
}

// A copy from another synthesiser version, another effect's copy under this one's name, or a
// damaged one must never play: the effect is made afresh and the line says why.
TEST_F(AudioClipLibraryTest, StaleWrongOrDamagedKeptSynthsAreMadeAfresh) {
  const std::string baked = (folder / "baked").string(), kept = (folder / "kept").string();
  const std::string whistleKey = AudioSynth::KeepKey(AudioSynth::Kind::Whistle);
  SoundCache(baked).Store("whistle", "synth 0 whistle 44100x2", {1, 1});
  SoundCache(kept).Store("whistle", AudioSynth::KeepKey(AudioSynth::Kind::Bounce), {2, 2});
  SoundCache(baked).Store("click", AudioSynth::KeepKey(AudioSynth::Kind::Click), {3, 3});
  const std::string click = SoundCache(baked).PathFor("click");
  std::filesystem::resize_file(click, std::filesystem::file_size(click) - 1);
  library.KeepSynthsIn(baked, kept);
  library.AssignSynth("WHISTLE_LONG", AudioSynth::Kind::Whistle);
  library.AssignSynth("SWITCH", AudioSynth::Kind::Click);
  Log::Capture log;
  EXPECT_EQ(library.Load("WHISTLE_LONG")->pcm(), AudioSynth::Samples(AudioSynth::Kind::Whistle));
  EXPECT_EQ(library.Load("SWITCH")->pcm(), AudioSynth::Samples(AudioSynth::Kind::Click));
  EXPECT_TRUE(log.Contains("Kept sound " + baked + "/whistle.qsnd passed over (made for synth 0 whistle 44100x2)"));
  EXPECT_TRUE(log.Contains("Kept sound " + kept + "/whistle.qsnd passed over (made for " +
                           AudioSynth::KeepKey(AudioSynth::Kind::Bounce) + ")"));
  EXPECT_TRUE(log.Contains("Kept sound " + baked + "/click.qsnd passed over (damaged samples)"));
  std::string why;
  EXPECT_EQ(SoundCache(kept).Load("whistle", whistleKey, why), AudioSynth::Samples(AudioSynth::Kind::Whistle));
}

TEST_F(AudioClipLibraryTest, BackgroundLoadIsDoneFromTheNextFrame) {
  Engine engine;
  AudioSystem& audio = *engine.AddSystem(std::make_unique<AudioSystem>(engine, nullptr, folder));
  AudioClipLibrary& clips = audio.clips();
  Log::Capture log;
  auto found = clips.LoadAsync("tone");
  auto missing = clips.LoadAsync("engine-test-missing");
  EXPECT_FALSE(found->isDone());
  EXPECT_FALSE(missing->isDone());
  engine.Step(0.1f);
  ASSERT_TRUE(found->isDone());
  ASSERT_TRUE(found->clip());
  EXPECT_NEAR(found->clip()->length(), 0.5f, 0.01f);
  EXPECT_TRUE(clips.IsLoaded("tone"));
  EXPECT_TRUE(missing->isDone());
  EXPECT_FALSE(missing->clip());
  EXPECT_TRUE(log.Contains("Audio clip not found: engine-test-missing"));
}

// The synth table is read on the main thread only, so assigning while files decode is safe
// (a data race before; ThreadSanitizer shows it).
TEST_F(AudioClipLibraryTest, SynthsAssignedWhileBackgroundLoadsRunLeaveThemIntact) {
  library.AssignSynth("WHISTLE_LONG", AudioSynth::Kind::Whistle);
  std::vector<std::shared_ptr<AudioLoadRequest>> requests;
  for (int i = 0; i < 8; ++i) {
    requests.push_back(library.LoadAsync(i % 2 ? "tone" : "WHISTLE_LONG"));
    for (int k = 0; k < 50; ++k) library.AssignSynth("extra" + std::to_string(i * 50 + k), AudioSynth::Kind::Click);
  }
  auto late = library.LoadAsync("late");  // nothing to decode yet: made when collected
  library.AssignSynth("late", AudioSynth::Kind::Click);
  library.CompletePending();
  for (const auto& r : requests) {
    ASSERT_TRUE(r->isDone());
    EXPECT_TRUE(r->clip()) << r->name();
  }
  EXPECT_TRUE(late->clip());
}

// SDL chooses its audio converters on the first conversion of a process, unguarded, so the
// first decodes, started together on several threads, race for it. A forked child is a fresh
// first use (CTest runs each test in its own process), so the race is run in many of them,
// once with the threads released together and once through background loads.
TEST_F(AudioClipLibraryTest, FirstDecodesOnSeveralThreadsAtOnceAllSucceed) {
  constexpr int kProcesses = 40;
  constexpr int kThreads = 16;
  WriteWav(folder / "blip.wav", 22050, 0.002);
  auto together = [this] {
    std::atomic<int> ready = 0;
    std::atomic<int> decoded = 0;
    std::vector<std::thread> threads;
    for (int k = 0; k < kThreads; ++k) {
      threads.emplace_back([&] {
        std::string error;
        ++ready;
        while (ready < kThreads) std::this_thread::yield();
        if (AudioDecoder::DecodeFile(folder / "blip.wav", error)) ++decoded;
      });
    }
    for (auto& t : threads) t.join();
    return decoded == kThreads;
  };
  auto inBackground = [this] {
    AudioClipLibrary clips(folder);
    std::vector<std::shared_ptr<AudioLoadRequest>> requests;
    for (int k = 0; k < 2 * kThreads; ++k) requests.push_back(clips.LoadAsync(k % 2 ? "tone" : "Girl/TITLE_CALL"));
    clips.CompletePending();
    return std::all_of(requests.begin(), requests.end(), [](const auto& r) { return r->clip() != nullptr; });
  };
  for (const std::function<bool()>& race : {std::function<bool()>(together), std::function<bool()>(inBackground)}) {
    int failed = 0;
    for (int i = 0; i < kProcesses; ++i) {
      pid_t child = fork();
      ASSERT_GE(child, 0);
      if (child == 0) _exit(race() ? 0 : 1);
      int status = 0;
      ASSERT_EQ(waitpid(child, &status, 0), child);
      if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) ++failed;
    }
    EXPECT_EQ(failed, 0) << failed << " of " << kProcesses << " processes lost a clip";
  }
}

class Loader : public Component {};

Routine AwaitLoad(std::shared_ptr<AudioLoadRequest> request, bool* resumed) {
  co_await request->Wait();
  *resumed = true;
}

TEST_F(AudioClipLibraryTest, RoutineCanAwaitABackgroundLoad) {
  Engine engine;
  AudioSystem& audio = *engine.AddSystem(std::make_unique<AudioSystem>(engine, nullptr, folder));
  Loader* loader = GameObject::Create("loader")->AddComponent<Loader>();
  bool resumed = false;
  auto request = audio.clips().LoadAsync("tone");
  loader->StartRoutine(AwaitLoad(request, &resumed));
  engine.Step(0.1f);
  EXPECT_FALSE(resumed);  // done at the end of the frame, after the routine pass
  engine.Step(0.1f);
  EXPECT_TRUE(resumed);
  EXPECT_TRUE(request->clip());
}

}  // namespace
}  // namespace engine
