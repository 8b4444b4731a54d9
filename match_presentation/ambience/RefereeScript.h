#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

class MatchBall;
struct MatchContext;

// The referee beside the net, whose head follows the ball while the rally runs (never more
// than 60° from straight ahead) and turns back to the front a moment after it ends.
class RefereeScript : public engine::Component {
 public:
  static constexpr float NEUTRAL_WAIT = 0.25f;

  // [0] the head.
  std::array<engine::Ref<engine::GameObject>, 1> bodyParts{};
  float neckRotSpeed = 10.0f;
  float maxRot = 60.0f;
  float neutralInterval = 0.0f;
  // The match on whose court it stands; none off a match.
  MatchContext* context = nullptr;

  void Update() override;
  // The direction the head looks towards a ball at `ballFloorPos`, held within `maxRot` of the
  // referee's forward direction on the ground plane.
  engine::Vector3 LookDirection(engine::Vector3 ballFloorPos) const;

 private:
  void FollowBall(engine::GameObject& head, const MatchBall& ball);
  void ReturnToFront(engine::GameObject& head, float dt);
};
