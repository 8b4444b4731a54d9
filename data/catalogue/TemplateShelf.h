#pragma once
#include <map>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// Stored templates loaded for reading: each is built once, by name, under a holder object that
// stays inactive, so a loaded court or bat can be read (its data, mesh, renderer, collider)
// without drawing, colliding or waking. Copies for the scene are made from the registry.
class TemplateShelf {
 public:
  explicit TemplateShelf(std::string holderName) : holderName_(std::move(holderName)) {}

  // The loaded template, built on first use; null without an engine or such a template.
  // Should a scene load take the holder, the next call builds the template again.
  engine::GameObject* Load(const std::string& name);

 private:
  std::string holderName_;
  engine::Ref<engine::GameObject> holder_;
  std::map<std::string, engine::Ref<engine::GameObject>, std::less<>> loaded_;
};
