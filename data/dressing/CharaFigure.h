#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

// The small chibi player figure: nine limbs, each a dressable part drawn by its own renderer,
// pivoted at its joint so a rig can swing it (arms at the shoulders and elbows, legs at the
// hips). It stands on its root's origin facing -z, about 2.1 units tall.
//
//   Hips ─┬─ Body ─┬─ Head
//         │        ├─ Shoulder_L ── Arm_L      (left is +x: the figure faces -z)
//         │        └─ Shoulder_R ── Arm_R
//         ├─ Leg_L
//         └─ Leg_R
//
// Only the shoulders' names begin with "S", as the dressing reads shoulders by name.
class CharaFigure : public engine::Component {
 public:
  struct Style {
    bool outline = true;  // the model drawn with an outline, and its face and shoulder meshes
    float outlineWidth = 0.02f;
    engine::Color outlineColor = engine::Color::FromBytes(26, 26, 26);
  };

  // Builds the limbs under `root`, undressed (grey), and puts the figure component on it.
  static CharaFigure* Build(engine::GameObject& root, const Style& style);

  // In the order hips, body, head, left and right shoulder, left and right arm, left and right leg.
  std::array<engine::GameObject*, 9> Limbs() const;

  engine::Ref<engine::GameObject> hips, body, head, shoulderL, shoulderR, armL, armR, legL, legR;
};
