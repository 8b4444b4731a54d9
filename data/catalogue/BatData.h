#pragma once
#include <array>
#include <string>

#include "data/tables/GameDataParams.h"
#include "data/catalogue/MaterialData.h"
#include "data/save/GameSaveData.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class CapsuleCollider;
class MeshFilter;
class MeshRenderer;
}  // namespace engine

// A bat (racket) template's data, with one entry per colour variant 0 to 2. The template's
// object also carries the bat's mesh, renderer and capsule collider, found on first use.
class BatData : public engine::Component {
 public:
  using BAT_COLOR_TYPE = GameSaveData::BAT_COLOR_TYPE;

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
  float length = 1.0f;  // the template gives its capsule collider this height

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
  float GetPower(BAT_COLOR_TYPE _colorType) const { return GetPower(static_cast<int>(_colorType)); }
  float GetSpeed(BAT_COLOR_TYPE _colorType, bool _percentConvert = false) const {
    return GetSpeed(static_cast<int>(_colorType), _percentConvert);
  }
  GameDataParams::BattingType GetBattingType(BAT_COLOR_TYPE c) const { return GetBattingType(static_cast<int>(c)); }
  GameDataParams::BatMainColorType GetBallTrailColor(BAT_COLOR_TYPE c) const {
    return GetBallTrailColor(static_cast<int>(c));
  }
  const std::string& GetHitEffect(BAT_COLOR_TYPE c) const { return GetHitEffect(static_cast<int>(c)); }
  const MaterialData& GetMaterial(BAT_COLOR_TYPE c) const { return GetMaterial(static_cast<int>(c)); }

  // Components of the bat's own object; null where it has none (a row not on a template).
  engine::CapsuleCollider* GetCollider();
  engine::MeshFilter* GetMeshFilter();
  engine::MeshRenderer* GetMeshRenderer();
  // The capsule collider's height; without a collider, the row's length.
  float GetBatLength();
  // The renderer draws the bat in that colour variant's material.
  void ChangeColor(int _colorType);
  void ChangeColor(BAT_COLOR_TYPE _colorType) { ChangeColor(static_cast<int>(_colorType)); }

 private:
  const BasicParam& Param(int colorType) const { return basicParam.at(static_cast<std::size_t>(colorType)); }
  template <class T>
  T* Find(engine::Ref<T>& kept);

  engine::Ref<engine::MeshFilter> meshFilter;
  engine::Ref<engine::MeshRenderer> meshRenderer;
  engine::Ref<engine::CapsuleCollider> collider;
};
