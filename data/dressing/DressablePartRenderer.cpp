#include "data/dressing/DressablePartRenderer.h"

#include "data/dressing/CharaMeshPainter.h"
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
  const bool meshChanged = !applied_ || part->mesh != appliedMesh_ || detail_ != appliedDetail_;
  const bool slotsChanged = !applied_ || part->materials != appliedMaterials_;
  if (!meshChanged && !slotsChanged) return;
  if (meshChanged) {
    const CharaMeshLibrary::Entry* entry = CharaMeshLibrary::Find(part->mesh, detail_);
    // An unknown name keeps the mesh in use, so a bad catalogue row shows a figure, not a hole.
    if (entry) {
      current_ = entry;
    } else if (!applied_ || part->mesh != appliedMesh_) {
      engine::Log::Write(kLogTag, "no character mesh named \"" + part->mesh + "\" on " + gameObject().name());
    }
  }
  applied_ = true;
  appliedMesh_ = part->mesh;
  appliedDetail_ = detail_;
  appliedMaterials_ = part->materials;
  if (!current_) return;
  std::vector<engine::Color> colours;
  for (const CharaPaint& paint : current_->paints) colours.push_back(SlotColour(paint, part->materials));
  filter->SetSharedMesh(CharaMeshPainter::Paint(*current_, colours));
  // A change of detail alone keeps the materials, and with them any draw-queue shift made on them.
  if (slotsChanged || !materialsSet_) renderer->SetSharedMaterials(Materials(part->materials));
  materialsSet_ = true;
}

std::vector<std::shared_ptr<engine::Material>> DressablePartRenderer::Materials(
    const std::vector<MaterialData>& slots) const {
  // The colours are in the mesh; the materials are white and carry the outline.
  const std::string name = slots.empty() ? std::string("Chara") : slots[0].name;
  auto outlined = std::make_shared<engine::Material>(name + "/outlined", engine::Color::white());
  if (outlineWidth > 0.0f) {
    outlined->SetFloat("_Outline", outlineWidth);
    outlined->SetColor("_OutlineColor", outlineColor);
  }
  auto plain = std::make_shared<engine::Material>(name + "/drawn-on", engine::Color::white());
  return {std::move(outlined), std::move(plain)};
}
