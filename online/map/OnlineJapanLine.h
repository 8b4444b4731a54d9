#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

// One of the map's four guide lines. It runs from its own edge of the map to the crosshair: it
// follows the crosshair across, and its length factor (local scale x) is 1 with the crosshair
// at the centre and 0 with the crosshair on the line's own edge.
class OnlineJapanLine : public engine::Component {
 public:
  enum class STATE_TYPE { UP, BOTTOM, LEFT, RIGHT };

  // The map's half height and half width.
  static constexpr float HALF_HEIGHT = 245.0f;
  static constexpr float HALF_WIDTH = 295.0f;

  // Set by the screen's builder.
  STATE_TYPE StateType = STATE_TYPE::UP;
  engine::Ref<engine::GameObject> obj;
  engine::Ref<engine::GameObject> target;

  engine::Vector3 pos;
  engine::Vector3 scale{1, 1, 1};

  // The length factor for a crosshair at (x, y).
  static float LengthFactor(STATE_TYPE type, float x, float y);

  void Start() override;
  // After the map has placed the crosshair for the frame.
  void LateUpdate() override;
};
