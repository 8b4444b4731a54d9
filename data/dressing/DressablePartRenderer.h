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
// draws nothing does no dressing work; an unchanged part costs a comparison. The mesh is painted
// through its vertices (see CharaMeshPainter), so the renderer has one outlined material and,
// for features drawn on the part, one plain material.
class DressablePartRenderer : public engine::FramePreparer {
 public:
  // Outline drawn around every sub-mesh; 0 for the model without outline.
  float outlineWidth = 0.0f;
  engine::Color outlineColor = engine::Color::black();

  // The cut of the mesh drawn; a change shows from the next Apply.
  void SetDetail(CharaMeshLibrary::Detail detail) { detail_ = detail; }
  CharaMeshLibrary::Detail detail() const { return detail_; }

  void Awake() override { Apply(); }
  void PrepareFrame() override { Apply(); }
  // Applies the part's data now when it changed since the last call.
  void Apply();

 private:
  std::vector<std::shared_ptr<engine::Material>> Materials(const std::vector<MaterialData>& slots) const;

  CharaMeshLibrary::Detail detail_ = CharaMeshLibrary::Detail::Close;
  CharaMeshLibrary::Detail appliedDetail_ = CharaMeshLibrary::Detail::Close;
  bool applied_ = false;
  bool materialsSet_ = false;
  std::string appliedMesh_;
  std::vector<MaterialData> appliedMaterials_;
  const CharaMeshLibrary::Entry* current_ = nullptr;
};
