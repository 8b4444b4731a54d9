/*
 * Stores a material's properties in two maps by name, one for colours and one for floats, with
 * fallbacks for names not set. Colours and floats are separate, so one name may stand in both.
 */
#include "engine/render/Material.h"

namespace engine {

Material::Material(std::string name, Color color) : name_(std::move(name)) { SetColor(color); }

// Storing needs an owned key, while lookups take the string_view directly thanks to the maps'
// std::less<> comparator.
void Material::SetColor(std::string_view property, Color color) { colors_.insert_or_assign(std::string(property), color); }

Color Material::GetColor(std::string_view property) const {
  auto it = colors_.find(property);
  if (it != colors_.end()) return it->second;
  return property == "_Color" ? Color::white() : Color::black();
}

void Material::SetFloat(std::string_view property, float value) { floats_.insert_or_assign(std::string(property), value); }

float Material::GetFloat(std::string_view property) const {
  auto it = floats_.find(property);
  // An unset float reads the same as one set to 0; HasProperty tells them apart.
  return it != floats_.end() ? it->second : 0.0f;
}

bool Material::HasProperty(std::string_view property) const {
  return colors_.find(property) != colors_.end() || floats_.find(property) != floats_.end();
}

// The copy has its own property maps but shares the texture through its shared_ptr.
std::shared_ptr<Material> Material::Instantiate() const {
  auto copy = std::make_shared<Material>(*this);
  copy->name_ = name_ + " (Instance)";
  return copy;
}

}  // namespace engine
