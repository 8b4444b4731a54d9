#include "data/dressing/DressablePartRenderer.h"

#include "data/dressing/DressablePart.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace {

constexpr const char* kLogTag = "DressablePartRenderer";

// A slot the part does not have paints grey, so a short slot list shows rather than crashes.
engine::Color SlotColour(const CharaPaint& paint, const std::vector<MaterialData>& slots) {
  if (paint.source == CharaPaint::Source::Fixed) return paint.fixed;
  if (paint.slot < 0 || paint.slot >= static_cast<int>(slots.size())) return engine::Color::gray();
  const MaterialData& m = slots[static_cast<std::size_t>(paint.slot)];
  engine::Color c = paint.source == CharaPaint::Source::Main ? m.color : m.subColor;
  return {c.r * paint.shade, c.g * paint.shade, c.b * paint.shade, c.a};
}

}  // namespace

void DressablePartRenderer::Apply() {
  auto* part = gameObject().GetComponent<DressablePart>();
  auto* filter = gameObject().GetComponent<engine::MeshFilter>();
  auto* renderer = gameObject().GetComponent<engine::MeshRenderer>();
  if (!part || !filter || !renderer) return;
  if (applied_ && part->mesh == appliedMesh_ && part->materials == appliedMaterials_) return;
  if (!applied_ || part->mesh != appliedMesh_) {
    const CharaMeshLibrary::Entry* entry = CharaMeshLibrary::Find(part->mesh);
    // An unknown name keeps the mesh in use, so a bad catalogue row shows a figure, not a hole.
    if (entry) {
      current_ = entry;
    } else {
      engine::Log::Write(kLogTag, "no character mesh named \"" + part->mesh + "\" on " + gameObject().name());
    }
  }
  applied_ = true;
  appliedMesh_ = part->mesh;
  appliedMaterials_ = part->materials;
  if (!current_) return;
  filter->SetSharedMesh(current_->mesh);
  renderer->SetSharedMaterials(Paint(part->materials));
}

std::vector<std::shared_ptr<engine::Material>> DressablePartRenderer::Paint(
    const std::vector<MaterialData>& slots) const {
  std::vector<std::shared_ptr<engine::Material>> materials;
  for (std::size_t i = 0; i < current_->paints.size(); ++i) {
    const CharaPaint& paint = current_->paints[i];
    std::string name = paint.source == CharaPaint::Source::Fixed || paint.slot >= static_cast<int>(slots.size())
                           ? "Chara"
                           : slots[static_cast<std::size_t>(paint.slot)].name;
    auto material = std::make_shared<engine::Material>(name + "/" + std::to_string(i), SlotColour(paint, slots));
    if (outlineWidth > 0.0f) {
      material->SetFloat("_Outline", outlineWidth);
      material->SetColor("_OutlineColor", outlineColor);
    }
    materials.push_back(std::move(material));
  }
  return materials;
}
