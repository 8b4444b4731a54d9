#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "framework/debug/GizmoCanvas.h"

// A shape a scene editor draws at the object (a ray, line, box or sphere offset from it); the
// running game never asks for it. The label is kept but not drawn.
class GizmoManager : public engine::Component {
 public:
  enum class GizmoType { RAY = 0, LINE = 1, CUBE = 2, WIRE_CUBE = 3, SPHERE = 4, WIRE_SPHERE = 5 };

  struct GizmoData {
    engine::Vector3 vec1;
    engine::Vector3 vec2;
    engine::Color color;
    std::string label;

    GizmoData(engine::Vector3 vec1_, engine::Vector3 vec2_, engine::Color color_, std::string label_)
        : vec1(vec1_), vec2(vec2_), color(color_), label(std::move(label_)) {}
  };

  GizmoType gsType() const { return mType; }
  void gsType(GizmoType type) { mType = type; }
  const GizmoData& gsData() const { return mData; }
  void gsData(GizmoData data) { mData = std::move(data); }
  void SetVec1(engine::Vector3 v) { mData.vec1 = v; }
  void SetVec2(engine::Vector3 v) { mData.vec2 = v; }
  void SetColor(engine::Color c) { mData.color = c; }
  void SetLabel(std::string label) { mData.label = std::move(label); }
  bool GetIsShowSelectOnly() const { return isShowSelectOnly; }
  void SetIsShowSelectOnly(bool _flg) { isShowSelectOnly = _flg; }

  // Whether an editor draws it now: always, or only while the object is selected.
  bool WantsDrawing(bool selected) const { return !isShowSelectOnly || selected; }
  // Draws the shape at the object's world position p: a ray from p + vec1 along vec2, a line
  // from p + vec1 to p + vec2, a box centred at p + vec1 of size vec2 (a wire box for any
  // other type), or a sphere centred at p + vec1 of radius vec2.x.
  void DrawGizmos(GizmoCanvas& canvas) const;

  // Scene settings.
  GizmoType mType = GizmoType::RAY;
  GizmoData mData{{0, 0, 0}, {10, 10, 10}, engine::Color::white(), "label"};
  bool isShowSelectOnly = false;
};
