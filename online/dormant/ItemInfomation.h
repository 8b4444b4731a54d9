#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class ItemData;
namespace engine {
class TextMesh;
}

// Would write an item's name and description into two texts. Its one operation is named like
// an enable hook but is none, so nothing ever calls it and the texts keep what they were given.
class ItemInfomation : public engine::Component {
 public:
  engine::Ref<ItemData> itemData;
  engine::Ref<engine::TextMesh> itemName;
  engine::Ref<engine::TextMesh> itemDesc;

  void OnEnbale();
};
