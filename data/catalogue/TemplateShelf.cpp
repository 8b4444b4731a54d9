/*
 * Loads templates by name under one shared holder and returns the earlier object while its
 * reference still holds.
 */
#include "data/catalogue/TemplateShelf.h"

#include "engine/core/Engine.h"

engine::GameObject* TemplateShelf::Load(const std::string& name) {
  if (auto it = loaded_.find(name); it != loaded_.end() && it->second) return it->second.get();
  engine::Engine* engine = engine::Engine::CurrentOrNull();
  // Checked before the holder is made, so an unknown name creates nothing.
  if (!engine || !engine->templates().Has(name)) return nullptr;
  if (!holder_) {
    holder_.Reset(engine::GameObject::Create(holderName_));
    // Must come before Instantiate, so the template is built under an inactive parent.
    holder_->SetActive(false);
  }
  engine::GameObject* loaded = engine->templates().Instantiate(name, holder_.get());
  loaded_[name].Reset(loaded);
  return loaded;
}
