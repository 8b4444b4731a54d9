#pragma once
#include <array>
#include <string>

#include "data/tables/GameDataParams.h"
#include "data/catalogue/MaterialData.h"
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

// A bat (racket) template's data, with one entry per colour variant 0 to 2.
class BatData : public engine::Component {
 public:
  struct BasicParam {
    GameDataParams::BattingType battingType = GameDataParams::BattingType::RIGHT_HANDED;
    GameDataParams::BatMainColorType ballTrailColor = GameDataParams::BatMainColorType::RED;
    MaterialData material;
    std::string hitEffect;  // particle template name; empty for none
  };

  std::string objName;  // template "Bat/" + objName
  std::string name;
  std::string batDesc;
  float power = 100.0f;
  float speed = 100.0f;
  std::array<BasicParam, 3> basicParam = {
      BasicParam{GameDataParams::BattingType::RIGHT_HANDED, GameDataParams::BatMainColorType::RED, {}, {}},
      BasicParam{GameDataParams::BattingType::LEFT_HANDED, GameDataParams::BatMainColorType::BLUE, {}, {}},
      BasicParam{GameDataParams::BattingType::SWITCH_HITTER, GameDataParams::BatMainColorType::YELLOW, {}, {}}};
  GameDataParams::ReceiveSeType seType = GameDataParams::ReceiveSeType::NORMAL;
  GameDataParams::Rarity rarity = GameDataParams::Rarity::NORMAL;
  engine::Vector3 previewEulerAngles;
  engine::Vector3 previewPosOffset;
  float length = 1.0f;  // height of the bat's capsule collider

  float GetPower(int /*_colorType*/) const { return power; }
  // With `_percentConvert` the speed as a share of the speed range (100 → 0, 300 → 1).
  float GetSpeed(int /*_colorType*/, bool _percentConvert = false) const {
    return _percentConvert ? (speed - GameDataParams::MIN_SPEED) / (GameDataParams::MAX_SPEED - GameDataParams::MIN_SPEED)
                           : speed;
  }
  GameDataParams::BattingType GetBattingType(int _colorType) const { return Param(_colorType).battingType; }
  GameDataParams::BatMainColorType GetBallTrailColor(int _colorType) const { return Param(_colorType).ballTrailColor; }
  const std::string& GetHitEffect(int _colorType) const { return Param(_colorType).hitEffect; }
  const MaterialData& GetMaterial(int _colorType) const { return Param(_colorType).material; }
  float GetBatLength() const { return length; }

 private:
  const BasicParam& Param(int colorType) const { return basicParam.at(static_cast<std::size_t>(colorType)); }
};
