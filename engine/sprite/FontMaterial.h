#pragma once
#include <string>

#include "engine/math/Color.h"

namespace engine {

// The look of a text mesh's glyphs, shared between labels and swapped at run time through
// `FontMaterialRenderer`: a name and the face colour.
struct FontMaterial {
  std::string name;
  Color faceColor = Color::white();
};

}  // namespace engine
