/*
 * Keeps picture definitions in a list addressed by index, with a lookup from each name to its
 * first index. Definitions are only ever appended, so an index once handed out keeps its meaning.
 * With an art source set, Resolve extends the list on demand.
 */
#include "engine/sprite/SpriteCollection.h"

#include "engine/sprite/ArtLibrary.h"

namespace engine {

std::shared_ptr<SpriteCollection> SpriteCollection::FromArt(std::string name, const std::vector<std::string>& spriteNames,
                                                            ArtLibrary& art) {
  auto collection = std::make_shared<SpriteCollection>(std::move(name));
  for (const auto& spriteName : spriteNames) collection->Add(art.Definition(spriteName));
  collection->SetArtSource(&art);
  return collection;
}

std::shared_ptr<SpriteCollection> SpriteCollection::FromArt(std::string name, const std::vector<std::string>& spriteNames) {
  return FromArt(std::move(name), spriteNames, ArtLibrary::Default());
}

int SpriteCollection::Add(SpriteDefinition definition) {
  // The source must be settled before the sizes, which are taken from it: a 64 by 32 image with
  // nothing else set gets the full source and a size of 64 by 32.
  if (definition.image && definition.source.width <= 0) {
    definition.source = Rect(0, 0, static_cast<float>(definition.image->width), static_cast<float>(definition.image->height));
  }
  if (definition.width <= 0) definition.width = static_cast<int>(definition.source.width);
  if (definition.height <= 0) definition.height = static_cast<int>(definition.source.height);
  int index = count();
  // try_emplace keeps an earlier entry of the same name, and it has to read the name before the
  // definition is moved away.
  index_.try_emplace(definition.name, index);
  definitions_.push_back(std::move(definition));
  return index;
}

int SpriteCollection::Add(std::string name, std::shared_ptr<const Image> image, SliceBorders borders) {
  SpriteDefinition d;
  d.name = std::move(name);
  d.image = std::move(image);
  d.borders = borders;
  return Add(std::move(d));
}

int SpriteCollection::FindIndex(std::string_view name) const {
  auto it = index_.find(std::string(name));
  return it == index_.end() ? -1 : it->second;
}

int SpriteCollection::Resolve(std::string_view name) {
  int index = FindIndex(name);
  if (index >= 0 || !art_) return index;
  return Add(art_->Definition(name));
}

const SpriteDefinition* SpriteCollection::At(int index) const {
  if (index < 0 || index >= count()) return nullptr;
  // Points into the vector, so a later Add, even one made by Resolve, can leave it dangling; keep
  // the index instead.
  return &definitions_[index];
}

}  // namespace engine
