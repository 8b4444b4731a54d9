#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/sprite/FontMaterial.h"

namespace engine {

// Holds the font material of the text mesh (or rich label) on its object. Setting a material
// swaps the look at once: the text takes the material's face colour. Null leaves the text's
// colour as it is.
class FontMaterialRenderer : public Component {
 public:
  const std::shared_ptr<const FontMaterial>& sharedMaterial() const { return material_; }
  void SetSharedMaterial(std::shared_ptr<const FontMaterial> material);

 private:
  std::shared_ptr<const FontMaterial> material_;
};

}  // namespace engine
