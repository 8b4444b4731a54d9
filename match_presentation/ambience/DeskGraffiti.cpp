/*
 * Fills the desk's sprites with randomly chosen pictures and records each choice. Start clears the
 * record and makes the first choice; SetGraffiti can be called again for a new one, and
 * CheckAlreadySelected searches the latest record.
 */
#include "match_presentation/ambience/DeskGraffiti.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/math/Quaternion.h"
#include "engine/sprite/ArtLibrary.h"

void DeskGraffiti::Start() {
  selectData.assign(arraySprite.size(), {0, 0});
  SetGraffiti();
}

void DeskGraffiti::SetGraffiti() {
  if (arrayCollectionData.empty()) return;
  // Fits the record to the sprite list, which may have changed size since Start. Entries skipped
  // below keep their earlier pair.
  selectData.resize(arraySprite.size());
  for (std::size_t i = 0; i < arraySprite.size(); ++i) {
    engine::SpriteRenderer* sprite = arraySprite[i].get();
    if (!sprite) continue;
    int col = engine::Random::Range(0, static_cast<int>(arrayCollectionData.size()));
    const auto& names = arrayCollectionData[static_cast<std::size_t>(col)];
    if (names.empty()) continue;
    int idx = engine::Random::Range(0, static_cast<int>(names.size()));
    selectData[i] = {col, idx};
    sprite->SetImage(engine::ArtLibrary::Default().Picture(names[static_cast<std::size_t>(idx)]));
    sprite->SetEnabled(true);
    // Lying face up on the desk, turned about the vertical.
    sprite->transform().SetRotation(engine::Quaternion::Euler(0.0f, engine::Random::Range(0.0f, 360.0f), 0.0f) *
                                    engine::Quaternion::Euler(90.0f, 0.0f, 0.0f));
  }
}

bool DeskGraffiti::CheckAlreadySelected(int col, int idx) const {
  for (const auto& chosen : selectData)
    if (chosen.first == col && chosen.second == idx) return true;
  return false;
}
