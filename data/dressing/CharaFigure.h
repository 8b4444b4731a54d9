#pragma once
#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/FramePreparer.h"
#include "data/dressing/CharaMeshLibrary.h"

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
//
// Before each frame drawn the figure measures its height on screen through the cameras that
// see it and has its limbs drawn at the detail that height needs: distant when small, as in a
// match, far when middling, close when large. Each detail is kept a little past the height that
// brings it in, so a figure near a threshold does not switch to and fro.
class CharaFigure : public engine::FramePreparer {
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

  static constexpr float CLOSE_FROM_PIXELS = 150.0f;    // this tall on screen or taller: close
  static constexpr float FAR_BELOW_PIXELS = 120.0f;     // shorter than this: far, or distant
  static constexpr float FAR_FROM_PIXELS = 105.0f;      // a distant figure this tall or taller: far
  static constexpr float DISTANT_BELOW_PIXELS = 90.0f;  // shorter than this: distant

  // The figure's height in pixels in the camera that shows it largest (0 when none shows it).
  float ScreenHeight() const;
  CharaMeshLibrary::Detail detail() const { return detail_; }
  void PrepareFrame() override;

  engine::Ref<engine::GameObject> hips, body, head, shoulderL, shoulderR, armL, armR, legL, legR;

 private:
  CharaMeshLibrary::Detail detail_ = CharaMeshLibrary::Detail::Close;
};
