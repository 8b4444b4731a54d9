#pragma once
#include "engine/math/Color.h"

// How one sub-mesh of a character mesh takes its colour: the main or trim colour of one of the
// part's material slots, or a colour of its own (skin, eyes). `shade` darkens slot colours, so
// shorts read as a second tone of the shirt.
struct CharaPaint {
  enum class Source { Main, Sub, Fixed };

  Source source = Source::Main;
  int slot = 0;
  engine::Color fixed;
  float shade = 1.0f;

  static constexpr CharaPaint Main(int slot, float shade = 1.0f) { return {Source::Main, slot, {}, shade}; }
  static constexpr CharaPaint Sub(int slot) { return {Source::Sub, slot, {}, 1.0f}; }
  static constexpr CharaPaint Fixed(engine::Color c) { return {Source::Fixed, 0, c, 1.0f}; }
};
