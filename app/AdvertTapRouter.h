#pragma once
#include "engine/core/EngineSystem.h"

namespace engine {
class AdvertPlaceholderView;
class Engine;
class Input;
}  // namespace engine

namespace quorvel {

// Hands each new touch (the mouse in the window, a finger, a scripted touch headless) to the
// advert placeholder first, right after input is sampled: a tap the placeholder takes (its close
// button, its panel, anything while a panel is open) never reaches the game below.
class AdvertTapRouter : public engine::EngineSystem {
 public:
  AdvertTapRouter(engine::Engine& engine, engine::Input& input) : engine_(engine), input_(input) {}
  void SampleInput() override;

 private:
  engine::Engine& engine_;
  engine::Input& input_;
};

}  // namespace quorvel
