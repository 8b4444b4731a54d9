#pragma once
#include <cstdint>

#include "engine/math/Color.h"

// A colour as four 8-bit channels, converted to and from the engine's colour the engine's way.
struct Color32 {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  uint8_t a = 0;

  static Color32 From(engine::Color c) {
    uint32_t v = c.ToRGBA32();
    return {static_cast<uint8_t>(v >> 24), static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 8),
            static_cast<uint8_t>(v)};
  }
  engine::Color ToColor() const { return engine::Color::FromBytes(r, g, b, a); }
  bool operator==(const Color32&) const = default;
};
