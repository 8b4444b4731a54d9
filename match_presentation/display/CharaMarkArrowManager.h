#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

struct MatchContext;

// The marks at the screen's edge that point to a human side's player in charge while it is out
// of view during a rally: the mark follows the player along the edge of a box, its arrow turned
// towards the player.
class CharaMarkArrowManager : public engine::Component {
 public:
  static constexpr float COMPLIANCE_SPEED = 0.1f;

  // Scene data.
  std::array<engine::Ref<engine::GameObject>, 2> mark;
  std::array<engine::Ref<engine::GameObject>, 2> arrowAnchor;
  engine::Vector3 showRange{660.0f, 1100.0f, 0.0f};

  engine::Vector3 markPos;
  float dirOfChara = 0.0f;
  // Set by the display before Init.
  MatchContext* context = nullptr;

  void Init();
  void UpdateMethod();

 private:
  void Show(int teamNo, bool show);
  void Follow(int teamNo, engine::Vector3 world);
};
