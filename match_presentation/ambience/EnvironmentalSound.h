#pragma once
#include "engine/core/Component.h"
#include "framework/audio/AudioManager.h"

// A court's background sound, kept looping while sound effects are on.
class EnvironmentalSound : public engine::Component {
 public:
  AudioManager::SE_INDEX _seType = AudioManager::SE_INDEX::SEA_WAVE;

  void Update() override;
  void OnDestroy() override;
};
