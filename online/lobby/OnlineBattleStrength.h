#pragma once
#include <array>
#include <string>

#include "data/tables/GameDataParams.h"

// The CPU strength of an online battle: the first three battles of a device are the weakest,
// later ones are drawn from the server's weights (one list against weaker rivals, one against
// stronger ones), and the fourth and fifth are held at COMMON at most.
class OnlineBattleStrength {
 public:
  using Strength = GameDataParams::AiStrength;
  static constexpr int STRENGTH_NUM = 5;
  using Weights = std::array<int, STRENGTH_NUM>;
  static constexpr const char* WEAKER_DEFAULT = "0,0,20,50,30";
  static constexpr const char* STRONGER_DEFAULT = "0,0,0,30,70";

  // Both weight lists of a difficulty text. A text that is not two parts takes both defaults;
  // a part that is not five decimal integers takes its own default.
  static std::array<Weights, 2> Parse(const std::string& text);
  // `battles`: online battles started before this one; `winShare`: the rival's share of wins;
  // `draw`: 0 to 99. A draw no weight reaches keeps `before`.
  static Strength Choose(int battles, float winShare, int draw, const std::array<Weights, 2>& lists, Strength before);
};
