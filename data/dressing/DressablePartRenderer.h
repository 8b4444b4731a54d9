#pragma once
#include <memory>
#include <string>
#include <vector>

#include "data/catalogue/MaterialData.h"
#include "data/dressing/CharaMeshLibrary.h"
#include "engine/math/Color.h"
#include "engine/render/FramePreparer.h"

namespace engine {
class Material;
}

// The drawing side of a dressable part: brings the object's mesh filter and mesh renderer in
// line with its DressablePart (mesh by name from the character meshes, one material per
// sub-mesh painted from the part's slots). It applies the part once on waking and then checks it
// before each frame drawn, so any dressing call shows in the next frame drawn and a run that
// draws nothing does no dressing work; an unchanged part costs a comparison.
class DressablePartRenderer : public engine::FramePreparer {
 public:
  // Outline drawn around every sub-mesh; 0 for the model without outline.
  float outlineWidth = 0.0f;
  engine::Color outlineColor = engine::Color::black();

  void Awake() override { Apply(); }
  void PrepareFrame() override { Apply(); }
  // Applies the part's data now when it changed since the last call.
  void Apply();

 private:
  std::vector<std::shared_ptr<engine::Material>> Paint(const std::vector<MaterialData>& slots) const;

  bool applied_ = false;
  std::string appliedMesh_;
  std::vector<MaterialData> appliedMaterials_;
  const CharaMeshLibrary::Entry* current_ = nullptr;
};
