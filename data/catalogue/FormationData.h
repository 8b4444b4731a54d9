/*
 * Holds one formation row as a component, with its seven slots stored by value, so copying the row
 * copies the slots too.
 */
#pragma once
#include <array>
#include <string>

#include "data/tables/GameDataParams.h"
#include "data/catalogue/PlayerData.h"
#include "engine/core/Component.h"

// A formation: seven slots, slot 6 the libero.
class FormationData : public engine::Component {
 public:
  static constexpr int PLAYER_NUM = 7;
  std::string name;
  std::string info;
  GameDataParams::Rarity rarity = GameDataParams::Rarity::NORMAL;
  std::array<PlayerData, PLAYER_NUM> playerData{};
};
