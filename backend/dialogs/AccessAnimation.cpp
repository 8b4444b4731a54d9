/*
 * Plays a looping scene of a ball in two flights and a character who hops and changes pose.
 * StartAnimation sets startFlg, FixedUpdate then starts a cycle whenever none is playing, and
 * _PlayAnimation runs the cycle by starting smaller move and scale routines and waiting on them.
 * playFlg is set for the length of a cycle; code that stops the routines midway must clear it too,
 * or no further cycle would start.
 */
#include "backend/dialogs/AccessAnimation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/sprite/Sprite.h"
#include "framework/widgets/SpriteController.h"

namespace {

// Adds half a sine wave to the straight path: at t 0.5 the point is the full height above the
// midpoint, at 0 and 1 it is at the ends.
engine::Vector3 Hop(engine::Vector3 start, engine::Vector3 end, float t, float height) {
  t = std::clamp(t, 0.0f, 1.0f);
  engine::Vector3 point = start + (end - start) * t;
  point.y += std::sin(t * std::numbers::pi_v<float>) * height;
  return point;
}

engine::Vector3 AnchorAt(const std::array<engine::Ref<engine::GameObject>, 3>& anchors, std::size_t index) {
  return anchors[index] ? anchors[index]->transform().localPosition() : engine::Vector3{};
}

}  // namespace

void AccessAnimation::Init() {
  if (!startFlg) intervalTime = INTERVAL_TIME;
}

void AccessAnimation::StartAnimation() {
  if (startFlg) return;
  // No wait is left, so the first cycle starts at the next fixed step.
  intervalTime = 0.0f;
  startFlg = true;
}

void AccessAnimation::EndAnimation() {
  startFlg = false;
  playFlg = false;
  StopAllRoutines();
}

// The cycle's routines stop with the form; the next fixed step after it shows again starts anew.
void AccessAnimation::OnDisable() { playFlg = false; }

void AccessAnimation::FixedUpdate() {
  if (!startFlg) return;
  if (intervalTime > 0.0f) {
    intervalTime -= engine::Time::FixedDeltaTime();
    return;
  }
  if (!playFlg) StartRoutine(_PlayAnimation());
}

void AccessAnimation::MoveBall(engine::Vector3 start, engine::Vector3 end, float t) {
  if (ball) ball->transform().SetLocalPosition(Hop(start, end, t, BALL_HEIGHT));
}

void AccessAnimation::MoveChara(engine::Vector3 start, engine::Vector3 end, float t) {
  if (chara) chara->transform().SetLocalPosition(Hop(start, end, t, CHARA_HEIGHT));
}

void AccessAnimation::Pose(std::size_t index) {
  // An empty entry keeps the current sprite.
  if (chara && !charaSpriteList[index].empty()) chara->SetSprite(charaSpriteList[index]);
}

engine::Routine AccessAnimation::_PlayAnimation() {
  playFlg = true;
  // Equal ends with t 0 put the ball straight on its first anchor.
  MoveBall(AnchorAt(ballMoveAnchor, 0), AnchorAt(ballMoveAnchor, 0), 0.0f);
  MoveChara(AnchorAt(charaMoveAnchor, 0), AnchorAt(charaMoveAnchor, 0), 0.0f);
  Pose(0);
  engine::RoutineHandle firstFlight = StartRoutine(_MoveBall(0, 1, BALL_MOVE_TIME));
  StartRoutine(_Scale(ball, 1.0f, 0.35f, BALL_MOVE_TIME));
  co_await engine::Wait(0.2f);
  Pose(1);
  co_await engine::Wait(0.2f);
  Pose(2);
  StartRoutine(_Scale(shadow, 1.0f, 0.7f, BALL_MOVE_TIME / 3.0f));
  co_await engine::WaitFor(StartRoutine(_MoveChara(0, 1, BALL_MOVE_TIME / 3.0f)));
  co_await engine::Wait(0.5f);
  // If the first flight outlasts the waits above, the next pose holds back until the ball has
  // landed.
  co_await engine::WaitFor(firstFlight);
  Pose(3);
  StartRoutine(_Scale(ball, 0.5f, 1.0f, BALL_MOVE_TIME));
  engine::RoutineHandle secondFlight = StartRoutine(_MoveBall(1, 2, BALL_MOVE_TIME));
  co_await engine::Wait(0.2f);
  // Starts from the 0.7 that the first hop left, so the shadow does not jump in size.
  StartRoutine(_Scale(shadow, 0.7f, 1.0f, BALL_MOVE_TIME * 0.5f));
  StartRoutine(_MoveChara(1, 2, BALL_MOVE_TIME * 0.5f));
  co_await engine::Wait(0.5f);
  Pose(1);
  co_await engine::WaitFor(secondFlight);
  playFlg = false;
}

engine::Routine AccessAnimation::_MoveBall(std::size_t from, std::size_t to, float time) {
  float elapsed = 0.0f;
  co_await engine::NextFrame();
  while (true) {
    // The cap makes the last step exactly 1, so the ball ends on its anchor however long the frame
    // was; time must be above zero, as it divides below.
    elapsed = std::min(elapsed + engine::Time::DeltaTime(), time);
    MoveBall(AnchorAt(ballMoveAnchor, from), AnchorAt(ballMoveAnchor, to), elapsed / time);
    if (elapsed >= time) break;
    co_await engine::NextFrame();
  }
}

engine::Routine AccessAnimation::_MoveChara(std::size_t from, std::size_t to, float time) {
  float elapsed = 0.0f;
  co_await engine::NextFrame();
  while (true) {
    elapsed = std::min(elapsed + engine::Time::DeltaTime(), time);
    // The anchors are looked up each frame, so the path follows them if they move.
    MoveChara(AnchorAt(charaMoveAnchor, from), AnchorAt(charaMoveAnchor, to), elapsed / time);
    if (elapsed >= time) break;
    co_await engine::NextFrame();
  }
}

engine::Routine AccessAnimation::_Scale(engine::Ref<SpriteController> target, float from, float to, float time) {
  float elapsed = 0.0f;
  co_await engine::NextFrame();
  while (target) {
    elapsed = std::min(elapsed + engine::Time::DeltaTime(), time);
    // Halfway from 1.0 to 0.35 the scale is 0.675; the end value is set directly, free of
    // rounding.
    float s = elapsed >= time ? to : from + (to - from) * (elapsed / time);
    target->transform().SetLocalScale({s, s, s});
    if (elapsed >= time) break;
    co_await engine::NextFrame();
  }
}
