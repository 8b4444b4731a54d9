#pragma once
#include <memory>
#include <vector>

#include "data/dressing/CharaMeshLibrary.h"
#include "engine/math/Color.h"
#include "engine/render/Mesh.h"

// Turns a character mesh and the colours of its paints into the mesh a part draws: every piece
// coloured through its vertices, the outlined pieces in sub-mesh 0 and the features drawn on
// them (when there are any) in sub-mesh 1, so a part is set up and outlined once rather than
// once per paint. Figures dressed alike share one painted mesh while any of them holds it.
class CharaMeshPainter {
 public:
  // Sub-mesh 0 takes the outlined material, sub-mesh 1 the plain one.
  static constexpr int OUTLINED = 0;
  static constexpr int DRAWN_ON = 1;

  // `colours` has one colour per sub-mesh of the entry; a missing one paints grey.
  static std::shared_ptr<engine::Mesh> Paint(const CharaMeshLibrary::Entry& entry,
                                             const std::vector<engine::Color>& colours);
};
