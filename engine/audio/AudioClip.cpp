/*
 * Builds clips, numbering them from an atomic counter so that threads can construct them
 * concurrently.
 */
#include "engine/audio/AudioClip.h"

#include <atomic>

namespace engine {
namespace {
std::atomic<uint64_t> nextClipId{1};
}  // namespace

AudioClip::AudioClip(std::string name, std::vector<int16_t> interleaved)
    : name_(std::move(name)), pcm_(std::move(interleaved)), id_(nextClipId++) {
  // An odd sample count gets a zero, completing the last stereo frame.
  if (pcm_.size() % kChannels != 0) pcm_.push_back(0);
}

}  // namespace engine
