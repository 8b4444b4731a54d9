#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "data/catalogue/MaterialData.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

// The court template's data: materials, ball looks, benches and decoration. On the template
// the decoration objects are its children, named as the row names them.
class StageData : public engine::Component {
 public:
  MaterialData fieldMaterial;
  MaterialData floorMaterial;
  std::vector<MaterialData> ballMaterial;
  std::vector<engine::Color> ballOutLineColor;
  MaterialData deskMaterial;
  // Side 0 and side 1; x and z as fractions of the half court.
  std::array<engine::Vector3, 2> benchPosition{};
  engine::Ref<engine::GameObject> nearsideObject;
  engine::Ref<engine::GameObject> farsideObject;
  std::optional<std::string> nearsideObjectName;  // the row's names for the two decorations
  std::optional<std::string> farsideObjectName;

  const MaterialData& GetFieldMaterial() const { return fieldMaterial; }
  const MaterialData& GetFloorMaterial() const { return floorMaterial; }
  const MaterialData& GetDeskMaterial() const { return deskMaterial; }
  engine::GameObject* GetNearSideObject() const { return nearsideObject.get(); }
  engine::GameObject* GetFarSideObject() const { return farsideObject.get(); }
  const std::vector<engine::Color>& GetBallOutLineColor() const { return ballOutLineColor; }
  engine::Vector3 GetBenchPosition(int _playerNo) const;
  const MaterialData& GetBallMaterial(int _no) const;
  const MaterialData& GetRandomBallMaterial() const;
  // Red, with an information line, for a number outside the list.
  engine::Color GetBallOutLineColor(int outlineNo) const;
};
