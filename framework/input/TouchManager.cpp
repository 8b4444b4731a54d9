/*
 * Turns the engine's touches into a record per finger once per update and answers queries from it.
 * Update clears the phases, then stores each touch's phase and hands its world position to
 * TouchPosition, which files it under that phase, works out movement and time, and casts the
 * finger's ray. The phase must be stored before TouchPosition runs, because the ray cast picks its
 * position through it. Positions, movement and hits stay in the arrays after a touch ends, so only
 * the phase tells whether a finger has a touch in this frame.
 */
#include "framework/input/TouchManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Screen.h"

namespace {
using engine::Vector2;
using engine::Vector3;
using TOUCH_TYPE = TouchManager::TOUCH_TYPE;

// Finger numbers outside the arrays read as a finger without a touch instead of running off them.
bool ValidFinger(int f) { return f >= 0 && f < TouchManager::TOUCH_MAX; }

// A resting finger counts as MOVE and a cancelled touch as UP, so callers handle three phases; an
// unlisted phase gives MAX, which Update skips.
TOUCH_TYPE TypeOfPhase(engine::TouchPhase phase) {
  switch (phase) {
    case engine::TouchPhase::Began: return TOUCH_TYPE::DOWN;
    case engine::TouchPhase::Moved:
    case engine::TouchPhase::Stationary: return TOUCH_TYPE::MOVE;
    case engine::TouchPhase::Ended:
    case engine::TouchPhase::Canceled: return TOUCH_TYPE::UP;
  }
  return TOUCH_TYPE::MAX;
}

// Lives as long as the program, so GetHitObj can return a reference to it for an invalid finger
// number.
const TouchManager::HitRecord kNoHit{};
}  // namespace

// One counter serves all managers, and the increment comes before the return, so the first stamp
// is 1.
uint64_t TouchManager::NextSampleStamp() {
  static uint64_t last = 0;
  return ++last;
}

void TouchManager::Awake() {
  mTouchType.fill(TOUCH_TYPE::MAX);
  // A zero or negative design size becomes 1, which keeps the division below finite; a 1500 wide
  // screen over 750 gives a scale of 2.
  float nativeW = nativeResolution.x > 0.0f ? nativeResolution.x : 1.0f;
  float nativeH = nativeResolution.y > 0.0f ? nativeResolution.y : 1.0f;
  mNativeScale = {static_cast<float>(engine::Screen::width()) / nativeW,
                  static_cast<float>(engine::Screen::height()) / nativeH};
}

void TouchManager::Update() {
  // Clearing first makes a finger that is no longer in the engine's list read as having no touch.
  mTouchType.fill(TOUCH_TYPE::MAX);
  int count = engine::Input::touchCount();
  for (int f = 0; f < TOUCH_MAX && f < count; ++f) {
    engine::Touch touch = engine::Input::GetTouch(f);
    mTouchType[f] = TypeOfPhase(touch.phase);
    if (mTouchType[f] == TOUCH_TYPE::MAX) continue;
    Vector3 world = ScreenToWorld({touch.position.x, touch.position.y, 0.0f});
    TouchPosition(world, mTouchType[f], f);
  }
}

engine::Camera* TouchManager::TouchCamera() const {
  if (myCamera) return myCamera.get();
  return engine::Camera::main();
}

Vector3 TouchManager::ScreenToWorld(Vector3 screen) const {
  engine::Camera* camera = TouchCamera();
  return camera ? camera->ScreenToWorldPoint(screen) : screen;
}

Vector3 TouchManager::WorldToScreen(Vector3 world) const {
  engine::Camera* camera = TouchCamera();
  return camera ? camera->WorldToScreenPoint(world) : world;
}

void TouchManager::TouchPosition(Vector3 _pos, TOUCH_TYPE _type, int _fingerNo) {
  int f = _fingerNo;
  int s = Index(_type);
  mSampleStamp = NextSampleStamp();
  if (_type == TOUCH_TYPE::DOWN) {
    // With the previous position equal to the new one, the movement of the press frame is zero.
    mTouchPosPrev[f] = _pos;
    mTouchTime[f] = 0.0f;
  } else {
    mTouchPosPrev[f] = mTouchPos[f][s];
  }
  // The press frame's own delta is added too, so the time is already one frame long right after a
  // press.
  mTouchTime[f] += engine::Time::DeltaTime();
  mTouchPos[f][s] = _pos;
  // The lift keeps the last move's movement, so a flick can be read on the UP frame.
  if (_type != TOUCH_TYPE::UP) mTouchDeltaPos[f] = _pos - mTouchPosPrev[f];
  // Seeds the MOVE slot so that the first move is measured from the press: down at x 10, then a
  // move to x 13, gives a movement of 3. It also makes MoveLength zero on the press frame.
  if (_type == TOUCH_TYPE::DOWN) mTouchPos[f][Index(TOUCH_TYPE::MOVE)] = _pos;
  CheckRayHit(f);
}

bool TouchManager::CheckRayHit(int _fingerNo) {
  HitRecord& record = mHitObj[_fingerNo];
  // Emptied before the cast, so a miss or an absent physics world cannot leave the previous
  // sample's hit behind.
  record = HitRecord{};
  Vector3 screen = WorldToScreen(mTouchPos[_fingerNo][Index(mTouchType[_fingerNo])]);
  engine::Camera* camera = TouchCamera();
  // Shared by all fingers: after an update it holds the ray of the last finger sampled.
  mRay = camera ? camera->ScreenPointToRay(screen) : engine::Ray(screen, Vector3::forward());
  engine::PhysicsWorld* world = engine::PhysicsWorld::Current();
  if (!world || !world->Raycast(mRay.origin, mRay.direction, &record.hit)) return false;
  record.collider.Reset(record.hit.collider);
  return true;
}

bool TouchManager::CheckTouchFlg(TOUCH_TYPE _type, int _fingerNo) const {
  return ValidFinger(_fingerNo) && mTouchType[_fingerNo] == _type;
}

bool TouchManager::TouchFlg(int _fingerNo) const {
  return ValidFinger(_fingerNo) && mTouchType[_fingerNo] != TOUCH_TYPE::MAX;
}

// Capped at the fingers tracked here, whereas IsMultiTouch looks at the engine's uncapped count.
int TouchManager::GetTouchCount() const { return std::min(TOUCH_MAX, engine::Input::touchCount()); }

bool TouchManager::IsMultiTouch() const { return engine::Input::touchCount() > 1; }

// MAX asks for the position of the current phase, or zero without a touch. A named phase reads its
// stored slot whatever the finger does now, which is how the press point stays available during a
// drag.
Vector3 TouchManager::GetTouchPos(TOUCH_TYPE _type, int _fingerNo) const {
  if (!ValidFinger(_fingerNo)) return Vector3::zero();
  if (_type == TOUCH_TYPE::MAX) {
    TOUCH_TYPE now = mTouchType[_fingerNo];
    return now == TOUCH_TYPE::MAX ? Vector3::zero() : mTouchPos[_fingerNo][Index(now)];
  }
  return mTouchPos[_fingerNo][Index(_type)];
}

Vector3 TouchManager::GetTouchPosPrev(TOUCH_TYPE _type, int _fingerNo) const {
  if (!ValidFinger(_fingerNo)) return Vector3::zero();
  if (_type == TOUCH_TYPE::MAX && mTouchType[_fingerNo] == TOUCH_TYPE::MAX) return Vector3::zero();
  return mTouchPosPrev[_fingerNo];
}

Vector3 TouchManager::GetTouchPosToNativeScale(TOUCH_TYPE _type, int _fingerNo) const {
  engine::Log::Write("TouchManager", "native_x:" + std::to_string(mNativeScale.x) + " y:" +
                                         std::to_string(mNativeScale.y));
  Vector3 p = GetTouchPos(_type, _fingerNo);
  return {p.x * mNativeScale.x, p.y * mNativeScale.y, p.z};
}

Vector3 TouchManager::GetDeltaPos(int _fingerNo) const {
  return ValidFinger(_fingerNo) ? mTouchDeltaPos[_fingerNo] : Vector3::zero();
}

// Straight distance from the press point to the latest move, not the length of the path; it stays
// readable on the UP frame because a lift does not write the MOVE slot.
float TouchManager::MoveLength(int _fingerNo) const {
  return Length(GetTouchPos(TOUCH_TYPE::DOWN, _fingerNo), GetTouchPos(TOUCH_TYPE::MOVE, _fingerNo));
}

Vector2 TouchManager::MoveVec2Length(int _fingerNo) const {
  Vector3 d = GetTouchPos(TOUCH_TYPE::MOVE, _fingerNo) - GetTouchPos(TOUCH_TYPE::DOWN, _fingerNo);
  return {std::fabs(d.x), std::fabs(d.y)};
}

Vector3 TouchManager::MoveDir(int _fingerNo) const {
  return DirVec3(GetTouchPos(TOUCH_TYPE::DOWN, _fingerNo), GetTouchPos(TOUCH_TYPE::MOVE, _fingerNo));
}

float TouchManager::GetTouchTime(int _fingerNo) const {
  return ValidFinger(_fingerNo) ? mTouchTime[_fingerNo] : 0.0f;
}

// The size is the full width and height around the centre; the edges count as inside and z is
// ignored.
bool TouchManager::CheckTouchInArea(Vector3 _center, Vector3 _size, int _fingerNo) const {
  Vector3 p = GetTouchPos(TOUCH_TYPE::MAX, _fingerNo);
  float halfW = _size.x * 0.5f;
  float halfH = _size.y * 0.5f;
  return p.x >= _center.x - halfW && p.x <= _center.x + halfW && p.y >= _center.y - halfH &&
         p.y <= _center.y + halfH;
}

bool TouchManager::CheckHitObject(const engine::GameObject* _checkObj, int _fingerNo) const {
  // The hit record outlives its touch, so the phase is checked before the record is believed.
  if (!_checkObj || !TouchFlg(_fingerNo)) return false;
  const engine::Collider* collider = mHitObj[_fingerNo].collider.get();
  return collider && &collider->gameObject() == _checkObj;
}

bool TouchManager::CheckHitObject(const engine::Camera& _checkCamera, const engine::GameObject* _checkObj,
                                  int _fingerNo) const {
  if (!_checkObj || !TouchFlg(_fingerNo)) return false;
  engine::PhysicsWorld* world = engine::PhysicsWorld::Current();
  if (!world) return false;
  // The stored world point goes back to the screen through the touch camera, and the given camera
  // then casts from that pixel, so the two cameras may view the scene differently.
  engine::Ray ray = _checkCamera.ScreenPointToRay(WorldToScreen(GetTouchPos(TOUCH_TYPE::MAX, _fingerNo)));
  engine::RaycastHit hit;
  if (!world->Raycast(ray.origin, ray.direction, &hit) || !hit.collider) return false;
  return &hit.collider->gameObject() == _checkObj;
}

const TouchManager::HitRecord& TouchManager::GetHitObj(int _fingerNo) const {
  return ValidFinger(_fingerNo) ? mHitObj[_fingerNo] : kNoHit;
}

float TouchManager::Length(Vector3 _obj, Vector3 _target) { return (_target - _obj).Magnitude(); }

float TouchManager::Length(Vector3 _vec) { return _vec.Magnitude(); }

Vector3 TouchManager::DirVec3(Vector3 _obj, Vector3 _target) {
  float d = Length(_obj, _target);
  // Coinciding points have no direction; returning zero avoids dividing by zero.
  return d == 0.0f ? Vector3::zero() : (_target - _obj) / d;
}

Vector2 TouchManager::DirVec2(Vector3 _obj, Vector3 _target) {
  Vector3 d = DirVec3(_obj, _target);
  return {d.x, d.y};
}

float TouchManager::Rot(Vector3 _obj, Vector3 _target) {
  constexpr float kRadToDeg = 57.29577951308232f;
  Vector3 d = _target - _obj;
  float angle = std::atan2(d.y, d.x) * kRadToDeg;
  // Moves the lower half turn into range: a target straight below gives -90, which becomes 270.
  if (angle < 0.0f) angle += 360.0f;
  // A tiny negative angle such as -0.000001 rounds to exactly 360 in float after the addition, so
  // it is folded back to 0.
  return angle >= 360.0f ? 0.0f : angle;
}
