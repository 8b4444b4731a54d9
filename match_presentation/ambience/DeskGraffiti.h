#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/core/SingletonCustom.h"

// Scribbles on the desk top: each sprite shows a random picture of a random collection, turned
// at random. The same picture may come up twice.
class DeskGraffiti : public SingletonCustom<DeskGraffiti> {
 public:
  // Picture names, one list per collection.
  std::vector<std::vector<std::string>> arrayCollectionData;
  std::vector<engine::Ref<engine::SpriteRenderer>> arraySprite;
  // Per sprite: the collection and the picture chosen.
  std::vector<std::pair<int, int>> selectData;

  void Start() override;
  void SetGraffiti();
  bool CheckAlreadySelected(int col, int idx) const;
};
