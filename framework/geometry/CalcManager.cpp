/*
 * Answers questions of chance, geometry, ballistic flight, camera framing and character width from
 * the arguments alone, plus the engine's random source for the draws; no function here writes a
 * member. The overloads on game objects pass their positions on to the ones on points. The flight
 * functions build on each other: Gravity settles the sign, the apex height gives the fall time,
 * and the fall time gives the landing point, so a change to one reaches the rest. Angle functions
 * do not share one zero direction or range, so their results cannot be mixed freely.
 */
#include "framework/geometry/CalcManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/math/Mathf.h"

using engine::Vector2;
using engine::Vector3;

namespace {
constexpr float kRad2Deg = 57.29578f;

// With `direct` the caller gives gravity as a signed acceleration, so -9.8 becomes 9.8; without it
// the value is already a downward strength. The flight formulas below count on a positive result.
float Gravity(float g, bool direct) { return direct ? -g : g; }
}  // namespace

// A percentage test: 30 passes on the draws 0 to 29.
bool CalcManager::IsPerCheck(int _value) { return engine::Random::Range(0, 100) < _value; }

// The draw is a whole number here too, so 0.5 passes only on 0, just as 1.0 does.
bool CalcManager::IsPerCheck(float _value) { return static_cast<float>(engine::Random::Range(0, 100)) < _value; }

bool CalcManager::GetHalfProbability() { return engine::Random::Range(0, 2) == 0; }

float CalcManager::RandomPlusOrMinus() { return engine::Random::Range(0, 2) == 1 ? -1.0f : 1.0f; }

float CalcManager::RandomPlusOrMinus(float _value) { return engine::Random::Range(0, 2) == 1 ? _value : -_value; }

Vector2 CalcManager::DirVec2(const engine::GameObject& obj, const engine::GameObject& target) {
  return DirVec2(obj.transform().position(), target.transform().position());
}

// Going through the angle gives a unit vector without a division by the length. Identical points
// give an angle of 0 and so (1, 0); z is ignored.
Vector2 CalcManager::DirVec2(Vector3 obj, Vector3 target) {
  float theta = std::atan2(target.y - obj.y, target.x - obj.x);
  return {std::cos(theta), std::sin(theta)};
}

float CalcManager::Length(const engine::GameObject& obj, const engine::GameObject& target) {
  return Length(obj.transform().position(), target.transform().position());
}

float CalcManager::Length(Vector3 obj, Vector3 target) { return Vector3::Distance(obj, target); }

float CalcManager::Length(Vector2 obj, Vector2 target) { return Vector2::Distance(obj, target); }

// Measures in the xy plane, so a difference in depth does not count.
float CalcManager::Vec2Length(Vector3 _obj, Vector3 _target) { return Vector2::Distance(_obj.xy(), _target.xy()); }

Vector3 CalcManager::Vec3Center(Vector3 a, Vector3 b) { return (a + b) * 0.5f; }

Vector2 CalcManager::Vec2Center(Vector2 a, Vector2 b) { return (a + b) * 0.5f; }

// Positive when rhs lies counterclockwise of lhs: (1, 0) and (0, 1) give 1. Parallel vectors give
// 0.
float CalcManager::Vec2Cross(Vector2 lhs, Vector2 rhs) { return lhs.x * rhs.y - lhs.y * rhs.x; }

// `_include` decides for both ends at once: 5 in the range 5 to 10 passes with it and fails
// without it.
bool CalcManager::CheckRange(int _value, int _min, int _max, bool _include) {
  return _include ? (_min <= _value && _value <= _max) : (_min < _value && _value < _max);
}

bool CalcManager::CheckRange(float _value, float _min, float _max, bool _include) {
  return _include ? (_min <= _value && _value <= _max) : (_min < _value && _value < _max);
}

// Measures counterclockwise from straight up: a target above the centre gives 0, to the left 90,
// below 180. The offset moves atan2's range to -90 to 270, so a target up and to the right gives
// -45, not 315.
float CalcManager::AngleUsingVec(Vector3 _center, Vector3 _target) {
  return std::atan2(_center.y - _target.y, _center.x - _target.x) * kRad2Deg + 90.0f;
}

// Both limits are inclusive and must use the -90 to 270 scale of AngleUsingVec: a target at -45 is
// not found in a range of 300 to 330.
bool CalcManager::CheckRotArea(Vector3 _center, Vector3 _traget, float _start, float _end) {
  float angle = AngleUsingVec(_center, _traget);
  return _start <= angle && angle <= _end;
}

// The signs of ta and tb tell on which side of line CD the points A and B lie; tc and td do the
// same for C and D against AB. Each pair must differ in sign or hold a zero, so touching counts.
// For A(0,0), B(2,2), C(0,2), D(2,0) they are 4, -4, -4 and 4, and the segments cross.
bool CalcManager::CheckIntersection(float ax, float ay, float bx, float by, float cx, float cy, float dx, float dy) {
  float ta = (ay - cy) * (cx - dx) + (cx - ax) * (cy - dy);
  float tb = (by - cy) * (cx - dx) + (cx - bx) * (cy - dy);
  float tc = (ay - by) * (ax - cx) + (ax - bx) * (cy - ay);
  float td = (ay - by) * (ax - dx) + (ax - bx) * (dy - ay);
  return tc * td <= 0.0f && ta * tb <= 0.0f;
}

// Unsigned, from 0 to 180 degrees. A zero vector has no direction, so it gives 0 before the
// division.
float CalcManager::AngleVec(Vector3 _vec1, Vector3 _vec2) {
  float lengths = _vec1.Magnitude() * _vec2.Magnitude();
  if (lengths == 0.0f) return 0.0f;
  // Clamped so rounding on (anti)parallel vectors cannot push acos out of its domain.
  return std::acos(engine::Mathf::Clamp(Vector3::Dot(_vec1, _vec2) / lengths, -1.0f, 1.0f)) * kRad2Deg;
}

// The angle of a vector about one axis; about Z, up is 0 and left is 90. Only degrees are wrapped
// to start from 0: (1, 0, 0) about Z gives 270 in degrees but about -1.57 in radians.
float CalcManager::Rot(Vector3 _vec, AXIS _axis, bool _deg) {
  float theta = 0.0f;
  switch (_axis) {
    case AXIS::Z: theta = std::atan2(-_vec.x, _vec.y); break;
    case AXIS::Y: theta = std::atan2(_vec.x, _vec.z); break;
    case AXIS::X: theta = std::atan2(_vec.z, _vec.y); break;
    case AXIS::NONE: return 0.0f;
  }
  if (!_deg) return theta;
  float degrees = theta * kRad2Deg;
  return degrees < 0.0f ? degrees + 360.0f : degrees;
}

float CalcManager::VecToAngular(Vector3 _vec, AXIS _axis, bool _deg) {
  float value = 0.0f;
  switch (_axis) {
    case AXIS::X: value = _vec.z / std::sqrt(_vec.y * _vec.y + _vec.z * _vec.z); break;
    case AXIS::Y: value = _vec.x / std::sqrt(_vec.x * _vec.x + _vec.z * _vec.z); break;
    case AXIS::Z: value = _vec.x / std::sqrt(_vec.x * _vec.x + _vec.y * _vec.y); break;
    case AXIS::NONE: return 0.0f;
  }
  return _deg ? value * kRad2Deg : value;
}

// The signed angle in degrees from one direction to another about an axis. toDirection is first
// projected onto the plane across the axis; fromDirection is only normalized, so it should already
// lie in that plane.
float CalcManager::Rot(Vector3 /*origin*/, Vector3 fromDirection, Vector3 toDirection, Vector3 axis) {
  Vector3 from = fromDirection.Normalized();
  Vector3 n = axis.Normalized();
  Vector3 projected = (toDirection - n * Vector3::Dot(n, toDirection)).Normalized();
  float angle = std::acos(engine::Mathf::Clamp(Vector3::Dot(from, projected), -1.0f, 1.0f)) * kRad2Deg;
  // acos loses the sign, so the side is taken from the cross product: from x to y about +z gives
  // 90, and about -z it gives -90.
  return Vector3::Dot(Vector3::Cross(n, from), projected) < 0.0f ? -angle : angle;
}

Vector3 CalcManager::PosRotation2D(Vector3 _pos, Vector3 _center, float _rot, AXIS _axis) {
  float theta = _rot * engine::Mathf::Deg2Rad;
  float c = std::cos(theta);
  float s = std::sin(theta);
  Vector3 d = _pos - _center;
  // Starting from the input keeps the coordinate along the axis, and AXIS::NONE returns the point
  // unchanged.
  Vector3 out = _pos;
  // Turns the offset clockwise in the (u, w) plane: with AXIS::Z and 90 degrees about the origin,
  // (1, 0) goes to (0, -1). The order of the arguments sets the direction, so swapping u and w
  // would reverse the turn.
  auto turn = [&](float cu, float du, float cw, float dw, float& u, float& w) {
    u = cu + du * c + dw * s;
    w = cw - du * s + dw * c;
  };
  switch (_axis) {
    case AXIS::X: turn(_center.z, d.z, _center.y, d.y, out.z, out.y); break;
    case AXIS::Y: turn(_center.x, d.x, _center.z, d.z, out.x, out.z); break;
    case AXIS::Z: turn(_center.x, d.x, _center.y, d.y, out.x, out.y); break;
    case AXIS::NONE: break;
  }
  return out;
}

std::vector<Vector3> CalcManager::GetGridPos(int _row, int _column, float _wGap, float _hGap) const {
  std::vector<Vector3> points;
  // Each count is tested by itself, since two negative ones would multiply to a positive total.
  if (_row <= 0 || _column <= 0) return points;
  for (int i = 0; i < _row * _column; ++i) {
    // `_row` is the number of points along x before y steps on: with 3 by 2, index 4 lands at one
    // `_wGap` and one `_hGap`.
    points.emplace_back(static_cast<float>(i % _row) * _wGap, static_cast<float>(i / _row) * _hGap, 0.0f);
  }
  return points;
}

// Upward speed is used up at g per second, so 20 against 10 peaks after 2 s. Gravity must not be
// 0.
float CalcManager::GetVelocityTopTime(float _velocity, float _g, bool _direct) {
  return _velocity / Gravity(_g, _direct);
}

float CalcManager::GetVelocityTopPos(float _velocity, float _startHeight, float _g, bool _direct) {
  return _velocity * _velocity / (2.0f * Gravity(_g, _direct)) + _startHeight;
}

// Asks for the fall position at the apex height itself, where the drop is about 0 and the time
// comes down to that of the climb.
Vector3 CalcManager::GetVelocityTopPos(Vector3 _velocity, Vector3 _startPos, float _g, bool _direct) {
  float apex = GetVelocityTopPos(_velocity.y, _startPos.y, _g, _direct);
  return GetVelocityFallPositionY(_velocity, _startPos, apex, _g, _direct);
}

// Adds the climb to the apex and the fall from it, so of two crossings of the height it gives the
// later one. With an upward speed of 10, gravity 10 and start and ground at 0, the apex is 5 and
// the time 1 + 1 = 2 s.
float CalcManager::GetVelocityFallGroundTime(Vector3 _velocity, Vector3 _startPos, float _groundHeight, float _g,
                                             bool _direct) {
  float g = Gravity(_g, _direct);
  float apex = GetVelocityTopPos(_velocity.y, _startPos.y, _g, _direct);
  // A height above the apex is never reached: answer the apex time instead of NaN.
  float drop = std::max(0.0f, apex - _groundHeight);
  return _velocity.y / g + std::sqrt(2.0f * g * drop) / g;
}

Vector3 CalcManager::GetVelocityFallPositionY(Vector3 _velocity, Vector3 _startPos, float _y, float _g,
                                              bool _direct) {
  float t = GetVelocityFallGroundTime(_velocity, _startPos, _y, _g, _direct);
  return {_startPos.x + _velocity.x * t, _y, _startPos.z + _velocity.z * t};
}

Vector3 CalcManager::GetVelocityFallPositionX(Vector3 _velocity, Vector3 _startPos, float _x, float _g,
                                              bool _direct) {
  // Sideways speed is constant, so the distance gives the time: 6 units at 3 take 2 s.
  // `_velocity.x` must not be 0, and a plane behind the motion gives a negative time.
  return GetVelocityTimeToPosition(_velocity, _startPos, (_x - _startPos.x) / _velocity.x, _g, _direct);
}

Vector3 CalcManager::GetVelocityFallPositionZ(Vector3 _velocity, Vector3 _startPos, float _z, float _g,
                                              bool _direct) {
  // The same by depth, so `_velocity.z` must not be 0.
  return GetVelocityTimeToPosition(_velocity, _startPos, (_z - _startPos.z) / _velocity.z, _g, _direct);
}

Vector3 CalcManager::GetVelocityTimeToPosition(Vector3 _velocity, Vector3 _startPos, float _time, float _g,
                                               bool _direct) {
  float g = Gravity(_g, _direct);
  return _startPos + Vector3{_velocity.x * _time, _velocity.y * _time - 0.5f * g * _time * _time, _velocity.z * _time};
}

// The inverse of GetVelocityTimeToPosition: the launch velocity that reaches the target after
// `_time`, which must not be 0. To the same height in 2 s under gravity 10, the upward part is 20
// / 2 = 10.
Vector3 CalcManager::GetVelocityPositionVec(Vector3 _startPos, Vector3 _targetPos, float _time, float _g,
                                            bool _direct) {
  float g = Gravity(_g, _direct);
  return {(_targetPos.x - _startPos.x) / _time, (_targetPos.y - _startPos.y + 0.5f * g * _time * _time) / _time,
          (_targetPos.z - _startPos.z) / _time};
}

// The upward speed whose apex lies `_targetHeight` above the start: 5 under gravity 10 needs 10.
// The height is relative, and a negative one gives NaN under positive gravity.
float CalcManager::GetVelocityTopVec(float _targetHeight, float _g, bool _direct) {
  return std::sqrt(2.0f * Gravity(_g, _direct) * _targetHeight);
}

CalcManager::DateTime CalcManager::RandomDateTime(DateTime _startDateTime, DateTime _endDatetime) {
  // A reversed span gives the start rather than a draw over a negative range.
  if (_startDateTime > _endDatetime) return _startDateTime;
  auto total = std::chrono::duration_cast<std::chrono::milliseconds>(_endDatetime - _startDateTime).count();
  // A whole-millisecond draw: a float draw would step by seconds over a span of days.
  return _startDateTime + std::chrono::milliseconds(engine::Random::RangeInclusive(0, total));
}

int CalcManager::ArraySum(std::span<const int> values) {
  int sum = 0;
  for (int v : values) sum += v;
  return sum;
}

float CalcManager::ArraySum(std::span<const float> values) {
  float sum = 0.0f;
  for (float v : values) sum += v;
  return sum;
}

// Copies the weights to float so both overloads share one draw; whole numbers above 16777216 may
// be rounded by this.
int CalcManager::GetRandomIndex(std::span<const int> _weightTable) {
  std::vector<float> weights(_weightTable.begin(), _weightTable.end());
  return GetRandomIndex(std::span<const float>(weights));
}

// Draws a point on the weights laid end to end and walks along until an entry covers it. For {1,
// 2, 3} and a draw of 2.5, the first entry leaves 1.5, which the second covers, so the index is 1.
int CalcManager::GetRandomIndex(std::span<const float> _weightTable) {
  float r = engine::Random::Range(0.0f, ArraySum(_weightTable));
  int lastPositive = -1;
  for (std::size_t i = 0; i < _weightTable.size(); ++i) {
    if (_weightTable[i] >= r) return static_cast<int>(i);
    if (_weightTable[i] > 0.0f) lastPositive = static_cast<int>(i);
    r -= _weightTable[i];
  }
  // Rounding at the top end can leave r above every weight: fall back to the last index that
  // could have been drawn, so callers never index with -1.
  if (lastPositive >= 0) return lastPositive;
  // Reached only when no weight is positive: -1 marks an empty table, which callers must check
  // for.
  return _weightTable.empty() ? -1 : 0;
}

bool CalcManager::CheckInSight(Vector3 _basePos, Vector3 _targetPos, Vector3 _sightVec, float _sightAngle,
                               float _sightLength, AXIS _axis) {
  // Drops the component along the axis, so the test runs in the plane across it; AXIS::NONE keeps
  // all three. The vectors were passed by value, so the caller's stay as they are.
  auto flatten = [_axis](Vector3& v) {
    if (_axis == AXIS::X) v.x = 0.0f;
    if (_axis == AXIS::Y) v.y = 0.0f;
    if (_axis == AXIS::Z) v.z = 0.0f;
  };
  flatten(_basePos);
  flatten(_targetPos);
  flatten(_sightVec);
  Vector3 toTarget = _targetPos - _basePos;
  // `_sightAngle` is the full opening, so 60 allows 30 to each side of the sight line. Both limits
  // are inclusive.
  return Vector3::Angle(toTarget, _sightVec) <= _sightAngle / 2.0f && toTarget.Magnitude() <= _sightLength;
}

// The width and height seen at a distance, from a vertical field of view in degrees: 90 at
// distance 10 gives a height of 20, and an aspect of 1.5 makes the width 30.
Vector3 CalcManager::CalcCameraViewSize(float _fieldOfView, float _aspect, float _distance) {
  float height = 2.0f * _distance * std::tan(_fieldOfView * 0.5f * engine::Mathf::Deg2Rad);
  return {height * _aspect, height, 0.0f};
}

// The inverse for the height: 20 at 90 degrees gives a distance of 10. An angle of 0 would divide
// by zero.
float CalcManager::CalcCameraDistance(float _frustumHeight, float _fieldOfView) {
  return _frustumHeight * 0.5f / std::tan(_fieldOfView * 0.5f * engine::Mathf::Deg2Rad);
}

// Shifts every code unit by one fixed distance without a check, so the text should hold only
// characters that have a counterpart there; a plain space is shifted like the rest.
std::u16string CalcManager::ConvertToFullWidth(std::u16string_view text) {
  std::u16string out(text);
  for (char16_t& c : out) c = static_cast<char16_t>(c + ConvertionConstant);
  return out;
}

// Takes the same distance off again, so it restores text that ConvertToFullWidth produced.
// Characters that are already half width are shifted as well.
std::u16string CalcManager::ConvertToHalfWidth(std::u16string_view text) {
  std::u16string out(text);
  for (char16_t& c : out) c = static_cast<char16_t>(c - ConvertionConstant);
  return out;
}
