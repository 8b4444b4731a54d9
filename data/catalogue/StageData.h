#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "data/catalogue/MaterialData.h"
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

// The court template's data: materials, ball looks, benches and decoration.
class StageData : public engine::Component {
 public:
  MaterialData fieldMaterial;
  MaterialData floorMaterial;
  std::vector<MaterialData> ballMaterial;
  std::vector<engine::Color> ballOutLineColor;
  MaterialData deskMaterial;
  // Side 0 and side 1; x and z as fractions of the half court.
  std::array<engine::Vector3, 2> benchPosition{};
  std::optional<std::string> nearsideObject;  // decoration template names
  std::optional<std::string> farsideObject;

  const MaterialData& GetFieldMaterial() const { return fieldMaterial; }
  const MaterialData& GetFloorMaterial() const { return floorMaterial; }
  const MaterialData& GetDeskMaterial() const { return deskMaterial; }
  const std::optional<std::string>& GetNearSideObject() const { return nearsideObject; }
  const std::optional<std::string>& GetFarSideObject() const { return farsideObject; }
  const std::vector<engine::Color>& GetBallOutLineColor() const { return ballOutLineColor; }
  engine::Vector3 GetBenchPosition(int _playerNo) const;
  const MaterialData& GetBallMaterial(int _no) const;
  const MaterialData& GetRandomBallMaterial() const;
  // Red, with an information line, for a number outside the list.
  engine::Color GetBallOutLineColor(int outlineNo) const;
};
