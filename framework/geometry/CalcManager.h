/*
 * Declares the game's shared maths helpers, which callers reach through the class name without
 * making an object, GetGridPos aside. Inputs arrive by value, const reference or read-only view,
 * and results go back as return values. Many helpers form overload sets, so the argument types
 * pick the version that runs. The GetVelocity functions all end in the same two defaults, a
 * gravity and a flag. The public scratch fields at the end are the only mutable state declared
 * here.
 */
#pragma once
#include <chrono>
#include <span>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

// Stateless game maths: dice, weighted choice, distances, angles, plane rotations, segment
// and sight tests, projectile launch and landing formulas.
class CalcManager {
 public:
  // X, Y and Z must keep the values 0 to 2: PolygonCollider3d has its own AXIS enum and converts
  // it to this one by number. NONE exists only here and is the default axis of CheckInSight.
  enum class AXIS { X = 0, Y = 1, Z = 2, NONE = 3 };
  using DateTime = std::chrono::system_clock::time_point;

  // Negative, so gravity is a signed acceleration along y. A caller passing its own _g should keep
  // that sign convention.
  static constexpr float GRAVITY_SCALE = -9.80665f;
  static constexpr int ConvertionConstant = 65248;
  // Being inline, this is one object for the whole program, however many units include the header.
  static inline const engine::Vector3 mVector3Zero{};

  // The argument type picks the overload, so write 50 or 50.0f. A plain 50.0 is a double, which
  // converts equally well to both, and the call does not compile.
  static bool IsPerCheck(int _value);
  static bool IsPerCheck(float _value);
  static bool GetHalfProbability();
  static float RandomPlusOrMinus();
  static float RandomPlusOrMinus(float _value);

  static engine::Vector2 DirVec2(const engine::GameObject& obj, const engine::GameObject& target);
  // Takes positions directly, for callers that have no GameObject at hand.
  static engine::Vector2 DirVec2(engine::Vector3 obj, engine::Vector3 target);
  static float Length(const engine::GameObject& obj, const engine::GameObject& target);
  static float Length(engine::Vector3 obj, engine::Vector3 target);
  static float Length(engine::Vector2 obj, engine::Vector2 target);
  static float Vec2Length(engine::Vector3 _obj, engine::Vector3 _target);
  static engine::Vector3 Vec3Center(engine::Vector3 a, engine::Vector3 b);
  static engine::Vector2 Vec2Center(engine::Vector2 a, engine::Vector2 b);
  static float Vec2Cross(engine::Vector2 lhs, engine::Vector2 rhs);

  // The bounds count as in range unless _include is passed as false. Keep the three numbers of one
  // type: an int value with float bounds matches neither overload better and is ambiguous.
  static bool CheckRange(int _value, int _min, int _max, bool _include = true);
  static bool CheckRange(float _value, float _min, float _max, bool _include = true);
  static float AngleUsingVec(engine::Vector3 _center, engine::Vector3 _target);
  static bool CheckRotArea(engine::Vector3 _center, engine::Vector3 _traget, float _start, float _end);
  static bool CheckIntersection(float ax, float ay, float bx, float by, float cx, float cy, float dx, float dy);
  static float AngleVec(engine::Vector3 _vec1, engine::Vector3 _vec2);
  // _deg defaults to true here but to false in VecToAngular, so pass it explicitly when changing a
  // call from one to the other.
  static float Rot(engine::Vector3 _vec, AXIS _axis, bool _deg = true);
  static float VecToAngular(engine::Vector3 _vec, AXIS _axis, bool _deg = false);
  static float Rot(engine::Vector3 origin, engine::Vector3 fromDirection, engine::Vector3 toDirection,
                   engine::Vector3 axis);
  static engine::Vector3 PosRotation2D(engine::Vector3 _pos, engine::Vector3 _center, float _rot, AXIS _axis);
  // Not static, unlike the other functions here, so it has to be called on a CalcManager instance.
  std::vector<engine::Vector3> GetGridPos(int _row, int _column, float _wGap, float _hGap) const;

  // _g comes before _direct throughout this group, so a caller that wants to change the flag must
  // spell out the gravity too.
  static float GetVelocityTopTime(float _velocity, float _g = GRAVITY_SCALE, bool _direct = true);
  static float GetVelocityTopPos(float _velocity, float _startHeight, float _g = GRAVITY_SCALE, bool _direct = true);
  static engine::Vector3 GetVelocityTopPos(engine::Vector3 _velocity, engine::Vector3 _startPos,
                                           float _g = GRAVITY_SCALE, bool _direct = true);
  static float GetVelocityFallGroundTime(engine::Vector3 _velocity, engine::Vector3 _startPos, float _groundHeight,
                                         float _g = GRAVITY_SCALE, bool _direct = true);
  static engine::Vector3 GetVelocityFallPositionY(engine::Vector3 _velocity, engine::Vector3 _startPos, float _y,
                                                  float _g = GRAVITY_SCALE, bool _direct = true);
  static engine::Vector3 GetVelocityFallPositionX(engine::Vector3 _velocity, engine::Vector3 _startPos, float _x,
                                                  float _g = GRAVITY_SCALE, bool _direct = true);
  static engine::Vector3 GetVelocityFallPositionZ(engine::Vector3 _velocity, engine::Vector3 _startPos, float _z,
                                                  float _g = GRAVITY_SCALE, bool _direct = true);
  static engine::Vector3 GetVelocityTimeToPosition(engine::Vector3 _velocity, engine::Vector3 _startPos, float _time,
                                                   float _g = GRAVITY_SCALE, bool _direct = true);
  static engine::Vector3 GetVelocityPositionVec(engine::Vector3 _startPos, engine::Vector3 _targetPos, float _time,
                                                float _g = GRAVITY_SCALE, bool _direct = true);
  static float GetVelocityTopVec(float _targetHeight, float _g = GRAVITY_SCALE, bool _direct = true);

  static DateTime RandomDateTime(DateTime _startDateTime, DateTime _endDatetime);
  // A span views the caller's numbers without copying them. A vector of int or of float converts
  // to the matching overload by itself.
  static int ArraySum(std::span<const int> values);
  static float ArraySum(std::span<const float> values);
  static int GetRandomIndex(std::span<const int> _weightTable);
  static int GetRandomIndex(std::span<const float> _weightTable);
  static int GetListContentCount() { return 0; }
  static bool CheckInSight(engine::Vector3 _basePos, engine::Vector3 _targetPos, engine::Vector3 _sightVec,
                           float _sightAngle, float _sightLength, AXIS _axis = AXIS::NONE);
  static engine::Vector3 CalcCameraViewSize(float _fieldOfView, float _aspect, float _distance);
  static float CalcCameraDistance(float _frustumHeight, float _fieldOfView);
  // Returns a new string, so the viewed text has to live only until the call returns.
  static std::u16string ConvertToFullWidth(std::u16string_view text);
  static std::u16string ConvertToHalfWidth(std::u16string_view text);

  // Shared scratch values other components write and read back within one step.
  static inline engine::Vector3 mCalcVector3{};
  // One copy serves the whole program and nothing here locks it. A second writer replaces what the
  // first one left, so read a value back before other code can write it.
  static inline engine::Vector2 mCalcVector2{};
  static inline int mCalcInt = 0;
  static inline float mCalcFloat = 0.0f;
};
