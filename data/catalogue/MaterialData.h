#pragma once
#include <string>

#include "engine/math/Color.h"

// A material as the catalogues name it: a name and the colours the generated art paints
// with (main colour and trim). The renderer makes its own material from it.
struct MaterialData {
  std::string name;
  engine::Color color;
  engine::Color subColor;

  bool operator==(const MaterialData&) const = default;
};
