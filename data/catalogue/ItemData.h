#pragma once
#include <string>

#include "data/tables/GameDataParams.h"
#include "data/tables/StatusType.h"
#include "engine/core/Component.h"
#include "engine/math/Color.h"

// A strengthening item, carried by the item's display object.
class ItemData : public engine::Component {
 public:
  std::string name;
  std::string info;
  GameDataParams::Rarity rarity = GameDataParams::Rarity::NORMAL;
  StatusType status;
  engine::Color panelColor;
  std::string objName;  // template of the display object: "Item/" + objName
  std::string icon;     // picture on the display object
};
