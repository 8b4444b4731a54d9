#pragma once
#include <string>
#include <vector>

#include "data/catalogue/MaterialData.h"
#include "engine/core/Component.h"

// One drawn part of a character model as the dressing sees it: its material slots and its
// mesh, both by name and colour, for the renderer to apply.
class DressablePart : public engine::Component {
 public:
  DressablePart() = default;
  DressablePart(int slotCount, std::string mesh_) : materials(static_cast<std::size_t>(slotCount)), mesh(std::move(mesh_)) {}

  std::vector<MaterialData> materials;  // one per material slot
  std::string mesh;
};
