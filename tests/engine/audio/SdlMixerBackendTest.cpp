#include "engine/audio/SdlMixerBackend.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSynth.h"

namespace engine {
namespace {

// SDL's dummy driver opens a device on any machine, so the mixer, opened by the program when
// first needed, is driven through every call the backend makes.
TEST(SdlMixerBackendTest, DummyDeviceOpensAndPlaysThroughTheOpenedMixer) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  auto device = SdlMixerBackend::Open();
  unsetenv("SDL_AUDIODRIVER");
  ASSERT_TRUE(device);
  ASSERT_EQ(SDL_WasInit(SDL_INIT_AUDIO), static_cast<Uint32>(SDL_INIT_AUDIO));
  const AudioClip clip = AudioSynth::Generate(AudioSynth::Kind::Whistle, "WHISTLE_LONG");
  VoiceStart start;
  start.clip = &clip;
  start.loop = true;
  start.volume = 0.5f;
  device->Play(1, start);
  device->SetVolume(1, 0.25f, 0.0);
  device->Pause(1, 0.0);
  device->Resume(1, 0.0);
  device->Seek(1, 0.3f, 0.0);
  device->Play(2, start);
  device->Stop(1, 0.0);
  device->End(2, 0.0);
  device.reset();
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

}  // namespace
}  // namespace engine
