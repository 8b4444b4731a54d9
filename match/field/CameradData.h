#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"

// The match camera's objects and measures. The camera's local position is in the root's
// space; turning the rotation anchor about y turns the whole view around the court.
struct CameradData {
  engine::Ref<engine::Camera> camera;
  engine::Ref<engine::GameObject> rotationAnchor;
  engine::Ref<engine::GameObject> root;
  engine::Vector3 defPos;     // the overview pose, taken at set-up
  engine::Vector3 offsetPos;  // the last position given to the limit test
  engine::Vector3 viewSize;   // visible width and height at the court surface
  float fieldOfViewHalf = 0.0f;
};
