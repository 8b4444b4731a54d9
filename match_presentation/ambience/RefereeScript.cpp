/*
 * Turns the referee's head towards the ball during play and eases it back to the front afterwards.
 * Each update takes one of two paths: FollowBall sets the head at once and refills a short wait,
 * and ReturnToFront uses up that wait before it moves the head. Mini games leave the head alone.
 */
#include "match_presentation/ambience/RefereeScript.h"

#include <cmath>

#include "data/save/GameSaveData.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "match/context/MatchBall.h"
#include "match/context/MatchContext.h"
#include "match/referee/MainGameManager.h"

namespace {
engine::Vector3 Flat(engine::Vector3 v) { return engine::Vector3{v.x, 0.0f, v.z}.Normalized(); }
}  // namespace

void RefereeScript::Update() {
  if (GameSaveData::CheckSelectMainGameMode(GameSaveData::MainGameMode::MINI_GAME)) return;
  engine::GameObject* head = bodyParts[0].get();
  if (!head) return;
  MainGameManager* referee = context ? context->referee : nullptr;
  if (referee && referee->CheckInPlay() && context->ball) {
    FollowBall(*head, *context->ball);
    return;
  }
  ReturnToFront(*head, engine::Time::DeltaTime());
}

engine::Vector3 RefereeScript::LookDirection(engine::Vector3 ballFloorPos) const {
  engine::Vector3 forward = Flat(transform().forward());
  engine::Vector3 dir = Flat(ballFloorPos - transform().position());
  float angle = engine::Vector3::Angle(forward, dir);
  // With a limit of 60, a ball 90 degrees to one side is 30 too far, so the direction is turned
  // back by 30 and ends at 60 on that same side.
  if (angle <= maxRot) return dir;
  // Turned back about the vertical by the excess, towards the forward direction.
  float side = engine::Vector3::Cross(forward, dir).y >= 0.0f ? 1.0f : -1.0f;
  return engine::Quaternion::AngleAxis(-side * (angle - maxRot), engine::Vector3::up()) * dir;
}

void RefereeScript::FollowBall(engine::GameObject& head, const MatchBall& ball) {
  engine::Vector3 dir = LookDirection(ball.GetBallPos(true));
  head.transform().SetRotation(engine::Quaternion::LookRotation(dir));
  neutralInterval = NEUTRAL_WAIT;
}

void RefereeScript::ReturnToFront(engine::GameObject& head, float dt) {
  if (neutralInterval > 0.0f) {
    neutralInterval -= dt;
    return;
  }
  engine::Vector3 e = head.transform().localEulerAngles();
  // Each step covers a share of the remaining angle, along the shorter way round. At speed 10 and
  // a step of 0.02 s the share is 0.2, so 50 degrees becomes 40 and 350 becomes 352. The clamp
  // stops a long frame from overshooting the front.
  float yaw = e.y + engine::Mathf::DeltaAngle(e.y, 0.0f) * engine::Mathf::Clamp01(neckRotSpeed * dt);
  head.transform().SetLocalEulerAngles({e.x, yaw, e.z});
}
