#pragma once
#include <array>
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/render/Ray.h"
#include "framework/core/SingletonCustom.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

// The per-frame touch picture: up to four fingers, each DOWN, MOVE, UP or none in this frame,
// with world positions through the touch camera, movement, and what the finger's ray hit.
// A finger number is the touch's index in this frame's list, not a lasting identity.
// The picture is rebuilt in this component's update pass, so a query made earlier in the same
// frame sees the previous frame's picture.
class TouchManager : public SingletonCustom<TouchManager> {
 public:
  enum class TOUCH_TYPE { DOWN = 0, MOVE = 1, UP = 2, MAX = 3 };
  static constexpr int TOUCH_MAX = 4;

  // What a finger's ray hit at its last sample; an empty collider when nothing (or when the
  // collider has been destroyed since).
  struct HitRecord {
    engine::RaycastHit hit;
    engine::Ref<engine::Collider> collider;
  };

  // The touch camera (scene data). Unset: the main camera; with no camera at all a screen point
  // is used as the world point.
  engine::Ref<engine::Camera> myCamera;
  // The interface's design resolution, standing in for the toolkit camera's native size.
  engine::Vector2 nativeResolution{750.0f, 1334.0f};

  engine::Vector3 mCalcVector3;
  engine::Vector2 mCalcVector2;

  void Awake() override;
  void Update() override;

  bool CheckTouchDown(int _fingerNo = 0) const { return CheckTouchFlg(TOUCH_TYPE::DOWN, _fingerNo); }
  bool CheckTouchMove(int _fingerNo = 0) const { return CheckTouchFlg(TOUCH_TYPE::MOVE, _fingerNo); }
  bool CheckTouchUp(int _fingerNo = 0) const { return CheckTouchFlg(TOUCH_TYPE::UP, _fingerNo); }
  bool CheckTouchFlg(TOUCH_TYPE _type, int _fingerNo = 0) const;
  bool TouchFlg(int _fingerNo = 0) const;
  int GetTouchCount() const;
  bool IsMultiTouch() const;

  engine::Vector3 GetTouchPos(TOUCH_TYPE _type = TOUCH_TYPE::MAX, int _fingerNo = 0) const;
  engine::Vector3 GetTouchPosPrev(TOUCH_TYPE _type = TOUCH_TYPE::MAX, int _fingerNo = 0) const;
  engine::Vector3 GetTouchPosToNativeScale(TOUCH_TYPE _type = TOUCH_TYPE::MAX, int _fingerNo = 0) const;
  engine::Vector3 GetDeltaPos(int _fingerNo = 0) const;
  engine::Vector3 GetMouseDeltaPos() const { return GetDeltaPos(0); }
  float MoveLength(int _fingerNo = 0) const;
  engine::Vector2 MoveVec2Length(int _fingerNo = 0) const;
  engine::Vector3 MoveDir(int _fingerNo = 0) const;
  float GetTouchTime(int _fingerNo = 0) const;
  bool CheckTouchInArea(engine::Vector3 _center, engine::Vector3 _size, int _fingerNo = 0) const;

  bool CheckHitObject(const engine::GameObject* _checkObj, int _fingerNo = 0) const;
  bool CheckHitObject(const engine::Camera& _checkCamera, const engine::GameObject* _checkObj,
                      int _fingerNo = 0) const;
  const HitRecord& GetHitObj(int _fingerNo = 0) const;
  void SetCamera(engine::Camera* _camera) { myCamera.Reset(_camera); }
  engine::Vector2 GetNativeScale() const { return mNativeScale; }
  const engine::Ray& GetLastRay() const { return mRay; }
  // Tells this manager's finger positions and hits apart from any other's and from their own
  // earlier values: a new stamp with every sample, never 0 and never reused by another manager.
  uint64_t SampleStamp() const { return mSampleStamp; }

  static float Length(engine::Vector3 _obj, engine::Vector3 _target);
  static float Length(engine::Vector3 _vec);
  static engine::Vector3 DirVec3(engine::Vector3 _obj, engine::Vector3 _target);
  static engine::Vector2 DirVec2(engine::Vector3 _obj, engine::Vector3 _target);
  // Angle of _target - _obj in the x-y plane, degrees counter-clockwise from +x, in [0, 360).
  static float Rot(engine::Vector3 _obj, engine::Vector3 _target);

 private:
  static int Index(TOUCH_TYPE t) { return static_cast<int>(t); }
  engine::Camera* TouchCamera() const;
  engine::Vector3 ScreenToWorld(engine::Vector3 screen) const;
  engine::Vector3 WorldToScreen(engine::Vector3 world) const;
  void TouchPosition(engine::Vector3 _pos, TOUCH_TYPE _type, int _fingerNo = 0);
  bool CheckRayHit(int _fingerNo = 0);

  engine::Vector2 mNativeScale{1.0f, 1.0f};
  std::array<TOUCH_TYPE, TOUCH_MAX> mTouchType{};
  std::array<std::array<engine::Vector3, 3>, TOUCH_MAX> mTouchPos{};
  std::array<engine::Vector3, TOUCH_MAX> mTouchPosPrev{};
  std::array<engine::Vector3, TOUCH_MAX> mTouchDeltaPos{};
  std::array<float, TOUCH_MAX> mTouchTime{};
  std::array<HitRecord, TOUCH_MAX> mHitObj{};
  engine::Ray mRay;
  uint64_t mSampleStamp = NextSampleStamp();
  static uint64_t NextSampleStamp();
};
